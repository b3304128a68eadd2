#pragma once
#include <string>

// A plain-text picture of the world: date, the user's coach, every league
// with its clubs (players, rookies, staff), the coaches and the windows.
std::string WorldSummary();
