#pragma once
#include <string>

// "st", "nd", "rd" or "th" for a number written in decimal; only 11, 12 and
// 13 themselves take "th" against their last digit (111 is "st").
std::string GetOrdinalSuffix(int n);
