/*
 * Records the ball's passages in two steps: opening one stores where it starts and who has the
 * ball, closing it adds the end point. Opening another while one is active leaves the earlier
 * entry's end at 0.
 */
#include "match/logs/movement_log.h"

#include "match/engine/engine.h"
#include "match/players/match_player.h"
#include "world/records/player.h"

thread_local Registry<TMovementLog> TMovementLog::list;
template class Registry<TMovementLog>;
constinit thread_local TMovementLog *TMovementLog::active = nullptr;

TMovementLog *TMovementLog::Open(const TMatchPlayer *p, int disposalType)
{
    TMovementLog *m = list.Create();
    if (p) {
        m->start_x = static_cast<int>(p->x);
        m->start_y = static_cast<int>(p->y);
        m->pl_id = p->id;
        m->pl_jumper = p->player ? p->player->jumpernumber : p->jumpernumber;
        m->pl_tm = p->teamid;
    }
    if (const TEngine *g = TEngine::game) {
        m->stadx = g->stadiumw;
        m->stady = g->stadiumh;
        m->qtr = g->quarter;
        m->time = g->quartertime;
    }
    m->disposalType = disposalType;
    active = m;
    return m;
}

void TMovementLog::Close(float x, float y)
{
    if (active) {
        active->end_x = static_cast<int>(x);
        active->end_y = static_cast<int>(y);
    }
    // A second Close before the next Open therefore changes nothing.
    active = nullptr;
}

void TMovementLog::ClearItems()
{
    // The active entry lives in the registry, so its pointer must not outlast it.
    active = nullptr;
    list.FreeAll();
}
