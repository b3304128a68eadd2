#include "world/records/club_player_lists.h"

#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <algorithm>
#include <utility>
#include <vector>

void TLeague::AddPlayersToTeam()
{
    if (TTeam::list.Empty() || TPlayer::list.Empty())
        return;
    for (TTeam *club : TTeam::list)
        if (club->league == this)
            club->playerlist.clear();
    for (TPlayer *p : TPlayer::list) {
        if (!p->team || p->team->league != this)
            continue;
        p->team->playerlist.push_back(p);
        p->freeagencylevel = level;
    }
}

void AddPlayersToEveryLeague()
{
    if (TTeam::list.Empty() || TPlayer::list.Empty())
        return;
    // The same lists, in the same order, as a walk per league gives.
    std::vector<const TLeague *> leagues;
    for (const TLeague *l : TLeague::list)
        leagues.push_back(l);
    const auto listed = [&leagues](const TLeague *l) {
        return l && std::find(leagues.begin(), leagues.end(), l) != leagues.end();
    };
    for (TTeam *club : TTeam::list)
        if (listed(club->league))
            club->playerlist.clear();
    // Runs every day over the whole world, where most players may have no club.
    for (TPlayer *p : PlayersInOrder([&](const TPlayer &q) { return q.team && listed(q.team->league); })) {
        p->team->playerlist.push_back(p);
        p->freeagencylevel = p->team->league->level;
    }
}

void TTeam::GeneratePlayerList()
{
    playerlist.clear();
    for (TPlayer *p : TPlayer::list)
        if (p->team == this)
            playerlist.push_back(p);
}

void TTeam::GenerateReservePlayerList()
{
    playerlist.clear();
    const TTeam *parent = parentclub != 0 ? TTeam::FindById(parentclub) : nullptr;
    const auto selectedByParent = [parent](const TPlayer *p) {
        return std::find(parent->selection.begin(), parent->selection.end(), p) != parent->selection.end();
    };
    // One walk keeps registry order, the club's own and the parent's players mixed.
    for (TPlayer *p : TPlayer::list) {
        if (p->team == this)
            playerlist.push_back(p);
        else if (parent && p->team == parent && !selectedByParent(p))
            playerlist.push_back(p);
    }
}

void TTeam::AddPlayersToTeam() { GenerateReservePlayerList(); }

void CountTeamPlayers()
{
    for (TTeam *club : TTeam::list) {
        club->players = 0;
        club->rookies = 0;
    }
    // Runs every day over the whole world: counts need no order.
    TPlayer::list.ForEachUnordered([](const TPlayer *p) {
        if (!p->team)
            return;
        ++p->team->players;
        if (p->status == 1)  // Rookie; a Rookie-B is listed but not counted here
            ++p->team->rookies;
    });
}
