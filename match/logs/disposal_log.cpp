/*
 * Collects one record per disposal and writes them out as tab-separated rows. An entry copies the
 * engine's and the player's values at the moment of the call, so later movement does not alter it.
 * The file also holds the common routine that empties all the match logs together.
 */
#include "match/logs/disposal_log.h"

#include <cstdio>

#include "common/paths.h"
#include "common/text.h"
#include "match/engine/engine.h"
#include "match/logs/commentary.h"
#include "match/logs/match_debug.h"
#include "match/logs/movement_log.h"
#include "match/logs/score_log.h"
#include "match/players/match_player.h"
#include "world/records/team.h"

thread_local Registry<TDisposalLog> TDisposalLog::list;
template class Registry<TDisposalLog>;

TDisposalLog *TDisposalLog::AddEntry(const TMatchPlayer *p, int disposalType)
{
    TDisposalLog *d = list.Create();
    // Without a match or a player the entry is still made, with the missing fields left at 0.
    if (const TEngine *g = TEngine::game) {
        // The league comes from the home club, whichever side disposes.
        d->league = g->hometeam ? g->hometeam->leagueid : 0;
        d->stadx = g->stadiumw;
        d->stady = g->stadiumh;
        d->qtr = g->quarter;
        d->time = g->quartertime;
    }
    if (p) {
        d->x = static_cast<int>(p->x);
        d->y = static_cast<int>(p->y);
        d->pl_id = p->id;
        d->pl_tm = p->teamid;
    }
    d->disposalType = disposalType;
    return d;
}

void TDisposalLog::ClearItems() { list.FreeAll(); }

namespace {
std::string Ratio(int v, int divisor)
{
    // A ground size of 0 gives an empty column instead of a division by zero.
    if (divisor < 1)
        return "";
    char buf[32];
    // The division is done in float, so 1 of 3 prints as 0.333333343.
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(static_cast<float>(v) / static_cast<float>(divisor)));
    return buf;
}
}

bool TDisposalLog::PrintStats(const std::string &saveLocation, const std::string &gameName)
{
    const std::string folder = JoinPath(saveLocation, "Almanac");
    if (!MakeDirectories(folder))
        return false;
    // The game name never steers the file elsewhere.
    TextWriter out(JoinPath(folder, SafeFileName(gameName + "_disposal_log.csv")));
    if (!out.IsOpen())
        return false;
    for (const TDisposalLog *d : list) {
        std::string line;
        // The tab precedes each value, so a row begins with an empty column.
        for (int v : {d->league, d->x, d->y, d->stadx, d->stady, d->pl_id, d->pl_tm, d->qtr, d->time,
                      d->disposalType})
            line += "\t" + std::to_string(v);
        line += "\t" + Ratio(d->x, d->stadx) + "\t" + Ratio(d->y, d->stady);
        out.WriteLine(line);
    }
    return out.Close();
}

void ClearMatchLogs()
{
    TMovementLog::ClearItems();
    TScoreLog::ClearItems();
    TCommentary::ClearItems();
    // While debugMode is 1 the entries pile up across matches.
    if (debugMode != 1)
        TDisposalLog::ClearItems();
}
