#pragma once
#include "world/records/registered.h"

#include <string>

class TPlayer;

// One player's statistics in one game.
class TGameStats : public Registered<TGameStats> {
public:
    TGameStats();
    ~TGameStats();
    TPlayer *player = nullptr;
    int playerid = 0;
    int season = 0;
    int league = 0;  // league id
    int team = 0;    // club id
    std::string teamabbr;
    int week = 0;
    std::string strRound;
    int year = 0;
    int gameid = 0;
    std::string date;
    std::string opponent;
    std::string result;  // "W", "L" or "D"
    int spoils = 0;
    int kicks = 0;
    int marks = 0;
    int handballs = 0;
    int goals = 0;
    int behinds = 0;
    int hitouts = 0;
    int tackles = 0;
    int reboundfifties = 0;
    int insidefifties = 0;
    int clearances = 0;
    int clangers = 0;
    int freekicksfor = 0;
    int freekicksagainst = 0;
    int talvenor = 0;
    int contestedpossessions = 0;
    int uncontestedpossessions = 0;
    int marksinside50 = 0;
    int bounces = 0;
    int assists = 0;
    int minutes = 0;
    int subbedoff = 0;
    int metersgained = 0;
    int possessions = 0;
    int attempts = 0;
    int effectivepossessions = 0;
    int gamescore = 0;

    // Negative when a comes first under `sorttype` (stats_order.cpp).
    static int Compare(const TGameStats *a, const TGameStats *b);
    static void SortList();  // the registry, stably, by `sorttype`
    static inline int sorttype = 0;
};

extern template class Registry<TGameStats>;
