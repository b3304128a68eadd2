#pragma once
#include <string>

// Money is kept in thousands of dollars everywhere; this is the one place it
// becomes text: 1500 -> "$1,500,000", -25 -> "-$25,000", 0 -> "$0".
// Computed in 64 bits, so no amount an int can hold overflows.
std::string FormatMoney(int thousands);
