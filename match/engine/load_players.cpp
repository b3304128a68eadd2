// A side's match players made from its club's selection.
#include <algorithm>
#include <vector>

#include "match/engine/engine.h"
#include "match/engine/season_calls.h"
#include "match/players/match_player.h"
#include "world/records/team.h"

namespace {
// Makes one side's match players from the filled slots of its club's selection. LoadPlayers clears
// the active rucks and creates the side; if a club not run by the user fields only 1 to 20 men, it
// destroys them, has the selection redone and creates the side again. ForgetLinks takes a player
// out of the shared lists and pointers before he is destroyed.
int32_t CreateSide(TTeam *team, int32_t side)
{
    int32_t created = 0;
    for (int slot = 0; slot < TTeam::kSelectionSlots; ++slot) {
        if (TPlayer *pl = team->selection[slot]) {
            TMatchPlayer::CreatePlayer(team, slot, side, pl);
            ++created;
        }
    }
    return created;
}

void DestroySide(int32_t side)
{
    // Walks a snapshot, because destroying players changes the registry itself.
    for (TMatchPlayer *p : TMatchPlayer::list.Snapshot()) {
        if (p->teamid == side) {
            // Has to come before Destroy: a bench entry or static pointer still naming him would
            // dangle.
            p->ForgetLinks();
            p->Destroy();
        }
    }
}
}

void TMatchPlayer::ForgetLinks()
{
    auto &bench = Bench(teamid);
    bench.erase(std::remove(bench.begin(), bench.end(), this), bench.end());
    for (auto &row : playerbyid)
        for (TMatchPlayer *&slot : row)
            if (slot == this)
                slot = nullptr;
    for (int side = 0; side < 2; ++side) {
        for (TMatchPlayer **link : {&activeRuck[side], &closestplayer[side], &crumber[side]})
            if (*link == this)
                *link = nullptr;
    }
    for (TMatchPlayer **link : {&tackler, &lastkicked, &clearer, &inside50er, &lasthandballer, &TEngine::playerwithball})
        if (*link == this)
            *link = nullptr;
    if (TEngine *g = TEngine::game) {
        if (g->homeruck == this)
            g->homeruck = nullptr;
        if (g->awayruck == this)
            g->awayruck = nullptr;
    }
}

int32_t TEngine::LoadPlayers(TTeam *team, int32_t side)
{
    TMatchPlayer::activeRuck[0] = TMatchPlayer::activeRuck[1] = nullptr;
    if (!team)
        return 0;
    int32_t created = CreateSide(team, side);
    if (created > 0 && created < 21 && team->usercontrolled != 1) {
        // A computer-run club short of a full side picks again; the first
        // side's match players must leave no link behind.
        DestroySide(side);
        team->AddPlayersToTeam();
        SelectSideForMatch(team, 1);
        created = CreateSide(team, side);
    }
    // The re-pick happens once, so a side still short after it counts as loaded; 0 means that not
    // one player was created.
    return created > 0 ? 1 : 0;
}
