// A club's recent success: wins and finals of the current and the two
// previous seasons, against the games those seasons held.
#include "match/history/team_history.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"

void TLeague::UpdateRecentSuccess()
{
    for (TTeam *club : TTeam::list) {
        if (club->league != this)
            continue;
        int sum = 0;
        for (const TTeamHistory *h : TTeamHistory::list) {
            if (h->teamid != club->id || h->year < currentYear - 2)
                continue;
            sum += h->wins;
            if (h->finals == "Premiers")
                sum += 8;
            if (h->finals == "Runners-Up")
                sum += 3;
            if (!h->finals.empty())
                sum += 1;
            if (h->finals == "Wooden Spoon")
                sum -= 2;
        }
        // A league without games has no measure of success.
        club->recentsuccess = games > 0 ? sum * 100 / (3 * games) : 0;
    }
}
