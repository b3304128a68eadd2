#pragma once
#include <string>

// A spell out of the game as the injury lists show it: "Day-to-day",
// "<1 week", "7 days", then whole weeks rounded up ("2 weeks" from 8 days).
std::string InjuryTimeText(int days);
