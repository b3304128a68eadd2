#pragma once
#include "world/records/registered.h"

#include <string>

class TPlayer;

// A dated line of a player's history.
class TPlayerLog : public Registered<TPlayerLog> {
public:
    TPlayerLog();
    ~TPlayerLog();
    TPlayer *player = nullptr;
    int playerid = 0;
    std::string newsdate;  // the day's date text, a blank and the year
    std::string news;

    // A new line for the player (link and id) dated with `dateText` (the
    // day's date text) and the current year.
    static TPlayerLog *CreateLog(TPlayer *player, const std::string &text,
                                 const std::string &dateText);
};

extern template class Registry<TPlayerLog>;
