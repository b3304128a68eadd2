#pragma once
#include "world/records/registered.h"

#include <array>
#include <string>

// One played game kept for the records and the almanac.
class TTeamHistoricalGameStats : public Registered<TTeamHistoricalGameStats> {
public:
    int home = 0;  // club ids
    int away = 0;
    std::string hometeam;  // names
    std::string awayteam;
    int week = 0;  // day of the game
    std::string date;
    std::string strRound;
    int stadium = 0;  // ground id
    int year = 0;
    int league = 0;  // league id
    int sortfield = 0;
    std::array<int, 4> homescore{};  // points after each quarter
    std::array<int, 4> awayscore{};
    int homegoals = 0;
    int awaygoals = 0;
    int homebehinds = 0;
    int awaybehinds = 0;
    std::string homescorestring;
    std::string awayscorestring;

    static inline int sortby = 0;
    static inline int sortdesc = 0;
};
