#pragma once
#include "world/records/registered.h"

#include <array>
#include <string>

class TEngine;

// One played game's club totals; every pair is (home, away). A game's record
// is found by day, year and the two clubs, not by league.
class TTeamGameStats : public Registered<TTeamGameStats> {
public:
    TTeamGameStats();
    ~TTeamGameStats();
    using Pair = std::array<int, 2>;

    int league = 0;  // league id of the home club
    int hometeam = 0;
    int awayteam = 0;
    int year = 0;
    int dayofgame = 0;
    Pair stats_kicks{};
    Pair stats_handballs{};
    Pair stats_tackles{};
    Pair stats_spoils{};
    Pair stats_marks{};
    Pair stats_hitouts{};
    Pair stats_effectivedisposals{};
    Pair stats_crumbs{};
    Pair stats_marksinside50{};
    Pair stats_contestedmarks{};
    Pair stats_interceptmarks{};
    Pair stats_freekicks{};
    Pair stats_inside50s{};
    Pair stats_rebound50s{};

    // A record of the match's side totals, dated today (team_game_stats.cpp).
    static TTeamGameStats *UpdateStats(const TEngine *engine);
    // The diagnostic export "Almanac/<game>_season.csv" under the save
    // location; false when nothing was written (no record, or the file
    // could not be made).
    static bool ExportDebug(const std::string &saveLocation, const std::string &gameName);
};

extern template class Registry<TTeamGameStats>;
