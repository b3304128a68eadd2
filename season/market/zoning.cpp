// Zoning: the zones of a league's clubs, players ageing out of them and the
// clubs signing from them onto their lists.
#include <algorithm>
#include <string>

#include "season/market/cap_room.h"
#include "season/market/market_lines.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

void TLeague::GenerateZonedPlayers()
{
    for (TTeam *club : TTeam::list)
        if (club->league == this)
            club->GenerateZonedPlayers();
}

void TLeague::UpdateZonedPlayers()
{
    for (TTeam *club : TTeam::list)
        if (club->league == this)
            club->UpdateZonedPlayers();
}

void TLeague::AddZonedPlayersToList()
{
    for (TTeam *club : TTeam::list)
        if (club->league == this && ComputerRunsList(club))
            club->AddZonedPlayersToList(currentDay < draftday ? 1 : 0);
}

void TTeam::UpdateZonedPlayers()
{
    if (!league || league->zoning != 1)
        return;
    for (TPlayer *p : TPlayer::list) {
        if (p->zoneteamid != id)
            continue;
        const bool unattachedInLevel4 = !p->team && p->age > 17 && league->level == 4;
        if (p->age > 21 || unattachedInLevel4) {
            p->zoneteamid = -2;
            --zonedplayers;
        }
    }
}

void TTeam::AddZonedPlayersToList(int mode)
{
    if ((mode != 0 && mode != 1) || !league)
        return;
    const int P = league->playersonteam;
    if (players >= (mode == 0 ? P : P - 6))
        return;
    for (TPlayer *p : TPlayer::list) {
        if (p->zoneteamid != id)
            continue;
        // The zone's count is left as it is: it is counted afresh from the
        // youngsters still waiting before the zone is refilled.
        if (players >= P) {
            if (p->age > 20)
                p->zoneteamid = 0;
            continue;
        }
        p->SetTeam(this);
        playerlist.push_back(p);
        p->zoneteamid = 0;
        p->contract = 2;
        // Paid the lower of what he would ask on the market and what his
        // club would offer him, within the room left under the cap, never
        // less than the league's minimum: at the bare minimum the yearly
        // intake kept most of the state league on that one salary; either
        // figure alone, or the lower of the two paid whatever the room,
        // drove its payroll past half as much again as its cap. He goes on
        // the payroll at once: the day's next signing sees what is left.
        p->salary = PayWithinCapRoom(*this, std::min(p->EstimateSalary(0), p->EstimateContractOffer(this)));
        AddToPayroll(*this, *p);
        ++players;
        LogTransaction(this, FullName(p) + " signs with " + name + " as a zoned player selection.");
        LogPlayerHistory(p, "Signs a contract with " + name + " as a zoned player selection.");
    }
}
