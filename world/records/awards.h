/*
 * Describes an award in plain numbers and text, holding no pointer to a player, club or league
 * record.
 */
#pragma once
#include "world/records/registered.h"

#include <string>

// An award given.
class TAwards : public Registered<TAwards> {
public:
    TAwards();
    ~TAwards();
    int playerid = 0;
    std::string playername;
    int league = 0;
    std::string team;
    int value = 0;
    int season = 0;
    int week = 0;
    int awardtype = 0;
    std::string award;
};

extern template class Registry<TAwards>;
