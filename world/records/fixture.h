#pragma once
#include "world/records/registered.h"

#include <array>
#include <string>
#include <vector>

class TTeam;
class TStadium;
class TCoach;
class TLeague;
class TableRow;
struct Table;

// FixtureKind: the value of `playoff`.
constexpr int kPreseasonGame = -1;
constexpr int kHomeAndAwayGame = 0;  // above 0: the id of a finals game

// One game of a league's calendar.
class TFixture : public Registered<TFixture> {
public:
    TFixture();
    ~TFixture();
    static inline int sortby = 0;  // sort code of the fixture comparison

    std::vector<TCoach *> scouting;  // scouts sent to the game
    int week = 0;       // the day of the year of the game
    int league = 0;     // the league's id
    int dayofweek = 0;  // weekday code kept with the fixture; not used for scheduling
    int home = 0;
    int away = 0;
    int round_bye = 0;  // the round number
    std::string Round;  // the round shown
    int year = 0;
    int weather = -1;        // WeatherCode, -1 until forecast
    int temperature = -99;   // -99 until forecast
    int finished = 0;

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

    int stadium = 0;     // the ground's id
    int playoff = 0;     // FixtureKind
    int showgame = 0;    // 1: the user watches it
    int randomnumber = 0;
    int isDeleted = 0;   // 1 once its season is over: skipped everywhere, never saved
    std::array<int, 2> odds{};
    std::array<int, 2> skills{};

    // ---- Fixture record and tables (season/calendar/fixture.cpp) ----
    // A fixture from a TAB-separated fixture line (league, day, weekday code,
    // home, away, kind, ground, round[, scores[, quarter figures]]); nextYear
    // 1 dates it in the following year.
    static TFixture *CreateFixture(const std::string &line, int nextYear);
    // Reads "Fixtures_<league>_<year>.csv" of the running scenario; 1 when it
    // was read and leagueId is not empty. A missing table is normal (0).
    static int LoadData(const std::string &leagueId, int year);
    static int LoadTable(const std::string &content, const std::string &leagueId);
    static int LoadTable(const Table &table, const std::string &leagueId);
    static TFixture *CreateLoadedFixture(const std::string &leagueId, const TableRow &row);
    // Links clubs and grounds of the live fixtures of a league (all when null).
    static void AssignTeams(const TLeague *league);
    int Compare(const TFixture *other) const;
    static void SortList();  // by the current sortby
    static void Purge(int leagueId);  // marks every fixture of the league deleted
    static void ClearLeagueFixtures(int leagueId);

    // ---- Playing a fixture (season/calendar/play_fixture.cpp) ----
    // 1: nothing more to do (played, or nothing to play); 0: the user is to
    // watch it and its preview has just been opened.
    int PlayGame();
    // The stored score applied: ladder, form, coaches, news for a
    // home-and-away game; the series and the premiership for a final.
    void ApplyResult();

    // ---- Fixture generation (season/calendar/fixture_generation.cpp) ----
    static void GenerateFixtureList(int teams, int leagueId, int games, int startDay, int roundOffset, int kind);
};

// The ground with this id, else the first generic ground, else none.
TStadium *FindGroundOrGeneric(int groundId);

extern template class Registry<TFixture>;
