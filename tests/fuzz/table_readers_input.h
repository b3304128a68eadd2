/*
 * Rebuilds the global record lists from nothing for one input, lays a small linked world under the
 * fuzzed rows, loads them and then runs the code that reads them. FeedTableReaders drives the
 * steps in a fixed order: reset, seeds and date, BaseWorld, one reader, Exercise. The steps hand
 * each other almost nothing; they meet in the static lists of the record types, the current date
 * and the random streams. Nothing is checked against expected values, so a fault shows only as a
 * crash or a sanitizer report.
 */
#pragma once
// One fuzz input through the table readers: the first byte picks a table,
// the rest is its text. After the read, the pickers and generators that lean
// on the table run over what was read. Shared by the libFuzzer target and the
// seeded short run kept in ctest.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/random.h"
#include "common/table.h"
#include "world/records/team_history.h"
#include "world/records/season_stats.h"
#include "world/records/tactic.h"
#include "world/records/finals.h"
#include "world/records/fixture.h"
#include "world/records/injury.h"
#include "world/records/news.h"
#include "world/records/weather.h"
#include "career/clear_all.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/name_tables.h"
#include "world/records/player.h"
#include "world/records/stadium.h"
#include "world/records/team.h"

namespace fuzzing {

// Must equal the number of cases in FeedTableReaders, which takes the first byte modulo this: with
// 19, byte 20 picks case 1. Raising it for a new reader also moves the larger bytes of stored
// inputs to other tables.
inline constexpr int kTables = 19;

// A small world for the rows to link to.
inline void BaseWorld()
{
    TFirstName::LoadTable(ParseTable("0\tAl\n1\tBe\n", false));
    TLastName::LoadTable(ParseTable("Reed\n", false));
    TLeague::CreateLeague("1\tTop\tT\t1\t22\t80\t50\t2\t0\t0\t0\t0\t0\t20\t330\t335\t4\t0\t10000\t8000\t1200\t300\t"
                          "200\t90\t67\t1000\t100\t6\t2\t2020\t0\t0\t0\t18\t8\t0",
                          0, 0);
    TTeam::CreateTeam("1\tNorth\tNorth\tNTH\tBears\t1\t0\t0\t0\t0\tVIC\tFFFFFF\t000000\tblack\t0\t0\t20\t1\t5\t5\t5\t0"
                      "\t\t0\t0\tPlain\tblack",
                      0);
    for (int id = 1; id <= 3; ++id) {
        TTactic *t = TTactic::New();
        t->id = id;
        t->situation = id;
    }
}

inline void Exercise()
{
    TFirstName::GetName(0);
    TFirstName::GetName(1);
    TLastName::GetName();
    TNickname::GetNickname();
    TCities::GetCity(2, "Australia");
    TCities::GetCity(0, "");
    TState::GetRandomState(1);
    TStadium::CreateStadium("");
    // A refused or empty player table may leave no player, and Front needs one.
    if (!TPlayer::list.Empty()) {
        TPlayer *p = TPlayer::list.Front();
        TInjury::ReturnInjury(p, p->gender, 1);
        TInjury::ReturnInjury(p, p->gender, 0);
        p->EstimateSalary(0);
        p->EstimateResignSalary();
        p->EstimateContractOffer(p->team);
        p->AssignRole();
        TArticle::GetArticle("NEWS_MATCH", nullptr, p->team, p->team, nullptr, p, nullptr);
    }
    // Generators only over a handful of clubs: each makes whole lists.
    if (TTeam::list.Count() <= 4 && TLeague::list.Count() <= 4) {
        TTeam::GenerateInitialFictionalPlayers();
        for (TTeam *t : TTeam::list)
            t->GenerateZonedPlayers();
        TTeam::CreateCoaches();
        TCoach::CreateFictionalCoaches();
    }
    for (TLeague *l : TLeague::list) {
        // Takes the size of the whole player list, not of this league, replacing whatever value
        // the field held before the ranking runs.
        l->playersinleague = static_cast<int>(TPlayer::list.Count());
        l->RankSalaries();
        l->UpdateFinalsType();
        l->ResetPlayoffs();
    }
    TPlayoff::AuditPlayoffs();
    TPlayer::UpdateUnknownSalaries();
    TPlayer::UpdateRoles();
    TTeam::CalculateTeamSalary();
    TForecast::InitializeWeather();
    TForecast::UpdateWeather();
    TWeather::ReturnRandomWeather();
}

inline void FeedTableReaders(const uint8_t *data, size_t size)
{
    // Records left by the previous input are dropped here, at the start, so one input gives the
    // same run whatever came before it.
    ResetToProgramStart();
    SeedRand(1);
    SeedCRand(1);
    currentYear = 2020;
    currentDay = 300;
    // Must come before data[0] is read and before size - 1, which would wrap round to a huge
    // length.
    if (size == 0)
        return;
    BaseWorld();
    const int which = data[0] % kTables;
    const std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
    // The two name tables are parsed with false, as BaseWorld parses its own names; the other
    // tables get true.
    const Table table = ParseTable(text, which != 0 && which != 1);
    switch (which) {
    case 0: TFirstName::LoadTable(table); break;
    case 1: TLastName::LoadTable(table); break;
    case 2: TNickname::LoadTable(table); break;
    case 3: TCities::LoadTable(table); break;
    case 4: TState::LoadTable(table); break;
    case 5: TLeague::LoadTable(table); break;
    case 6: TStadium::LoadTable(table); break;
    case 7: TTeam::LoadTable(table); break;
    case 8: TTeamHistory::LoadTable(table); break;
    case 9:
        // LoadPlayer takes single rows, so the loop stands in for a table loader; this case and
        // the next differ only in the last two arguments.
        for (const TableRow &row : table.rows)
            TPlayer::LoadPlayer(row, 0, 0);
        break;
    case 10:
        for (const TableRow &row : table.rows)
            TPlayer::LoadPlayer(row, 1, 1);
        break;
    case 11: TSeasonStats::LoadTable(table); break;
    case 12: TCoach::LoadTable(table); break;
    case 13: TInjury::LoadTable(table); break;
    case 14: TWeather::LoadTable(table); break;
    case 15: TArticle::LoadTable(table); break;
    case 16: TPlayoff::LoadTable(table); break;
    case 17: TPromotion::LoadTable(table); break;
    case 18:
        // Both master readers get the same text, so one input tries its rows on each.
        TMasterPlayoff::LoadTable(table);
        TMasterPromotion::LoadTable(table);
        break;
    }
    Exercise();
}

}  // namespace fuzzing
