#pragma once
#include "world/records/registered.h"

#include <array>

class TTeam;
class TStadium;

// One game of a league's calendar.
class TFixture : public Registered<TFixture> {
public:
    static inline int sortby = 0;  // sort code of the fixture comparison

    // ---- The result, as the news templates read it ----
    TTeam *hometeam = nullptr;
    TTeam *awayteam = nullptr;
    TStadium *stadiumfield = nullptr;
    int homescore = 0;
    int awayscore = 0;
    // Cumulative after quarters 1 to 4.
    std::array<int, 4> homegoals{};
    std::array<int, 4> awaygoals{};
    std::array<int, 4> homebehinds{};
    std::array<int, 4> awaybehinds{};
};
