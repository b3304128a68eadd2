/*
 * Turns a match engine's team totals into a record and writes the kept records out as text.
 * UpdateStats fills one record obtained from New(), and ExportDebug walks the class's list and
 * writes two lines for each record, first index 0 of every pair and then index 1. The fields of a
 * line are told apart by position alone, so a value that is not kept still holds its place.
 */
#include "world/records/team_game_stats.h"

#include <string>

#include "common/paths.h"
#include "common/text.h"
#include "match/engine/engine.h"
#include "world/records/game_state.h"
#include "world/records/team.h"

namespace {
// A field the export leaves empty.
constexpr int kEmpty = -2147483647 - 1;

// Both parameters are bound to two sides; a source array of another length does not compile.
void CopyPair(TTeamGameStats::Pair &to, const int32_t (&from)[2])
{
    to[0] = from[0];
    to[1] = from[1];
}
}

// The record is stamped with the current year and day, so the call belongs before the game's date
// moves on. A null engine yields nullptr and makes no record.
TTeamGameStats *TTeamGameStats::UpdateStats(const TEngine *engine)
{
    if (!engine)
        return nullptr;
    TTeamGameStats *r = New();
    // The league comes from the home team alone: without one it is 0, even when there is an away
    // team. A missing club is likewise stored as id 0.
    r->league = engine->hometeam ? engine->hometeam->GetLeagueId() : 0;
    r->hometeam = engine->hometeam ? engine->hometeam->id : 0;
    r->awayteam = engine->awayteam ? engine->awayteam->id : 0;
    r->year = currentYear;
    r->dayofgame = currentDay;
    CopyPair(r->stats_kicks, engine->stats_kicks);
    CopyPair(r->stats_handballs, engine->stats_handballs);
    CopyPair(r->stats_tackles, engine->stats_tackles);
    CopyPair(r->stats_spoils, engine->stats_spoils);
    CopyPair(r->stats_marks, engine->stats_marks);
    CopyPair(r->stats_hitouts, engine->stats_hitouts);
    CopyPair(r->stats_effectivedisposals, engine->stats_effectivedisposals);
    CopyPair(r->stats_crumbs, engine->stats_crumbs);
    CopyPair(r->stats_marksinside50, engine->stats_marksinside50);
    CopyPair(r->stats_contestedmarks, engine->stats_contestedmarks);
    CopyPair(r->stats_interceptmarks, engine->stats_interceptmarks);
    CopyPair(r->stats_freekicks, engine->stats_freekicks);
    CopyPair(r->stats_inside50s, engine->stats_inside50s);
    CopyPair(r->stats_rebound50s, engine->stats_rebound50s);
    return r;
}

bool TTeamGameStats::ExportDebug(const std::string &saveLocation, const std::string &gameName)
{
    if (list.Empty())
        return false;
    const std::string folder = JoinPath(saveLocation, "Almanac");
    if (!MakeDirectories(folder))
        return false;
    // The game name never steers the file elsewhere.
    TextWriter out(JoinPath(folder, SafeFileName(gameName + "_season.csv")));
    if (!out.IsOpen())
        return false;
    for (const TTeamGameStats *r : list) {
        for (int side = 0; side < 2; ++side) {
            // The order here is the column order of the file. Disposals are worked out on the
            // spot: 200 kicks and 150 handballs give 350 in the fifth column.
            const int values[] = {r->league,
                                  r->stats_kicks[side],
                                  r->stats_marks[side],
                                  r->stats_handballs[side],
                                  r->stats_kicks[side] + r->stats_handballs[side],
                                  kEmpty,
                                  kEmpty,
                                  r->stats_hitouts[side],
                                  r->stats_tackles[side],
                                  r->stats_rebound50s[side],
                                  r->stats_inside50s[side],
                                  kEmpty,
                                  kEmpty,
                                  r->stats_freekicks[side],
                                  kEmpty,
                                  kEmpty,
                                  r->stats_contestedmarks[side],
                                  r->stats_marksinside50[side]};
            std::string line;
            for (const int &v : values) {
                // Compares addresses, not values, because a later value may equal the first one
                // and still needs its separator.
                if (&v != &values[0])
                    line += '|';
                // The separator is already written, so a kEmpty value leaves a gap while a true
                // zero prints "0". A sum of 350, two empty fields and 40 hitouts read "350|||40".
                if (v != kEmpty)
                    line += std::to_string(v);
            }
            out.WriteLine(line);
        }
    }
    return out.Close();
}
