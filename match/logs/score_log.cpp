/*
 * Keeps the scoring chart's entries. Each one copies the clock, both scores and the logged kick
 * position as they stand at the call, so later play does not change it.
 */
#include "match/logs/score_log.h"

#include "common/frontend.h"
#include "match/engine/running_match.h"
#include "match/engine/engine.h"
#include "match/players/match_player.h"
#include "world/records/team.h"

thread_local Registry<TScoreLog> TScoreLog::list;
template class Registry<TScoreLog>;

// Eight ticks make a second and 480 a minute: 1000 ticks give 2 minutes and 125 - 120 = 5 seconds,
// padded to "005" and cut to "2:05".
std::string TScoreLog::ClockText(int ticks)
{
    const int minutes = ticks / 480;
    const std::string seconds = "00" + std::to_string(ticks / 8 - minutes * 60);
    return std::to_string(minutes) + ":" + seconds.substr(seconds.size() - 2);
}

TScoreLog *TScoreLog::AddScore(const TMatchPlayer *scorer, int type)
{
    TScoreLog *s = list.Create();
    if (const TEngine *g = TEngine::game) {
        s->time = ClockText(g->quartertime);
        s->timeint = g->quartertime;
        s->quarter = g->quarter;
        s->homescore = g->homescore;
        s->awayscore = g->awayscore;
        s->x = g->poslogx;
        s->y = g->poslogy;
    }
    if (scorer) {
        s->player = scorer->player;
        s->team = scorer->team;
        if (scorer->team)
            s->teamabbr = scorer->team->abbr;
    }
    s->goaltype = type;
    return s;
}

void TScoreLog::ClearItems()
{
    if (!matchRun.detached)
        FE().RemoveScoreMapLabels();
    list.FreeAll();
}
