#pragma once
// Money typed into a salary box: every digit of the text, in order, read as
// whole dollars ("$1,234,567" is 1234567), and the thousands the world keeps.
#include <string>
#include <string_view>

// The most a salary box takes, in thousands: $1,000,000,000, the top the
// contract page's step buttons reach.
inline constexpr int kMaxSalaryThousands = 1'000'000;

// The digits of the text read as one number; 0 when there are none. False
// when they make a number above what a salary can be (kMaxSalaryThousands
// thousand dollars); `dollars` is then the cap plus one.
bool ExtractNumber(std::string_view text, long long &dollars);
// The box's salary in thousands (dollars / 1000, rounded down); a box
// without a digit, empty included, is 0. The box takes blanks, "$",
// thousands commas and digits: a minus sign or letters are refused, as is
// an amount beyond a salary; false then, with the message to show.
bool ReadSalaryBox(std::string_view text, int &thousands, std::string &message);
