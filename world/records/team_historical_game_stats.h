#pragma once
#include "world/records/registered.h"

#include <array>
#include <string>

class TEngine;

// One played game kept for the records and the almanac.
class TTeamHistoricalGameStats : public Registered<TTeamHistoricalGameStats> {
public:
    TTeamHistoricalGameStats();
    ~TTeamHistoricalGameStats();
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

    // ---- The results archive (results_archive.cpp) ----
    // The record of a finished match, built from its values (names and round
    // texts go in as they stand, whatever characters they hold).
    static TTeamHistoricalGameStats *LogGame(const TEngine &engine);
    // A record read from a historical-game line of 24 TAB-separated fields;
    // missing fields read 0 or "", numbers are read leniently.
    static TTeamHistoricalGameStats *LogGameStats(const std::string &line);
    // The historical-game line of a record, for whoever keeps lines.
    std::string GameLine() const;

    // sortdesc from sortby, then every record's sortfield for measure sortby.
    static void GetSortField();
    // Negative when a comes first under sortdesc.
    static int Compare(const TTeamHistoricalGameStats *a, const TTeamHistoricalGameStats *b);
    static void SortList();
    // The measure's value for this record (sortfield keeps it).
    int MeasureValue(int measure) const;
};

extern template class Registry<TTeamHistoricalGameStats>;
