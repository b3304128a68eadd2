#pragma once
#include <string>

class TPlayer;
class TPlayerLog;

// A line of the player's history dated today (the date text, a blank and
// the year).
TPlayerLog *WriteHistoryLine(TPlayer *player, const std::string &text);
