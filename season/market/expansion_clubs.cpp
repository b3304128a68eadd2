// The yearly step of expansion clubs on their league's offseason start: a
// waiting club joins, a club in its first season becomes an ordinary member,
// and a club set to disband leaves with its list and staff let go.
#include <string>

#include "world/records/coach.h"
#include "world/records/league.h"
#include "world/records/news.h"
#include "world/records/player.h"
#include "world/records/team.h"

void TLeague::UpdateExpansionTeams()
{
    for (TTeam *club : TTeam::list)
        if (club->league == this || club->nextLeagueId == id)
            club->UpdateExpansionCriteria();
}

void TTeam::UpdateExpansionCriteria()
{
    switch (expansionStatus) {
    case 1: {
        hireperiod = 7;
        leagueid = nextLeagueId;
        nextLeagueId = -1;
        league = TLeague::FindById(leagueid);
        expansionStatus = 2;
        const std::string leagueName = league ? league->name : std::string();
        TNews::CreateNews(name + " joins league",
                          "Today is a historic day for footy as " + name + " has officially joined the " + leagueName +
                              ". The club will now begin adding players to its list.",
                          leagueid, id, -1, -1);
        break;
    }
    case 2:
        expansionStatus = 0;
        break;
    case -1:
        // Firing and delisting take people off the club's lists: walk copies.
        for (TCoach *c : TCoach::list.Snapshot())
            if (c->team == this) c->Fire(0);
        for (TPlayer *p : TPlayer::list.Snapshot()) {
            if (p->team == this) {
                p->Delist(0);
                p->contract = 0;
                p->salary = 0;
                p->contractextension = 0;
                p->salaryextension = 0;
            }
            if (p->zoneteamid == id) p->zoneteamid = -1;
            if (p->fathersonteamid == id) p->fathersonteamid = -1;
        }
        league = nullptr;
        leagueid = -1;
        nextLeagueId = -1;
        usercontrolled = 0;
        break;
    default:
        break;
    }
}
