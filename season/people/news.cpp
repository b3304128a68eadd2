#include "world/records/news.h"

#include "common/frontend.h"
#include "world/records/dates.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"

#include <string>

TNews *TNews::New()
{
    // While a save is read the file's order is kept.
    return loadFlag == 1 ? list.Create() : list.CreateFirst();
}

namespace {
// The coach screen as a pop-up item leaves it.
void RefreshCoachScreen()
{
    FE().HideAllPanels();
    FE().RefreshCoachPanels();
}

bool Addresses(const TTeam *club, const TNews *item)
{
    if (club->id == item->team || club->id == item->team2)
        return true;
    // A club without a head coach is never addressed through its coach, even
    // by an item addressed to nobody (-1).
    return club->headcoach && club->headcoach->id == item->usermsg;
}

void PopUp(const TNews *item)
{
    for (TTeam *club : TTeam::list) {
        if (!Addresses(club, item) || club->usercontrolled != 1)
            continue;
        if (club->headcoach && club->headcoach->ignoreNews == 1)
            continue;
        yourCoach = club->headcoach;
        activeUserTeam = club;
        simtodate = currentDay;  // the advance stops after today's work
        RefreshCoachScreen();
        FE().SelectCoachButton();
        FE().ShowCoachScreen(0);
    }
    // A clubless human coach reads it at once; his advance goes on.
    for (TCoach *coach : std::vector<TCoach *>(TCoach::unemployedhumans)) {
        if (!coach || coach->id != item->usermsg)
            continue;
        yourCoach = coach;
        activeUserTeam = nullptr;
        unemployedCoachId = item->usermsg;
        RefreshCoachScreen();
        FE().ShowUnemployedCoachScreen();
    }
}
}  // namespace

TNews *TNews::CreateNews(const std::string &headline, const std::string &body, int league, int team, int team2,
                         int usermsg, int popup)
{
    TNews *item = New();
    item->news = headline;
    item->body = body;
    item->league = league;
    item->team = team;
    item->team2 = team2;
    item->usermsg = usermsg;
    item->day = currentDay;
    item->daystr = GetFullDateString(currentYear, currentDay, 2) + " " + std::to_string(currentYear);
    if (popup != 0)
        PopUp(item);
    return item;
}

void TNews::CheckForDeletion()
{
    if (league == -1 && team == -1 && team2 == -1)
        Destroy();
}

void TNews::UpdateNewsPanel() { FE().UpdateNewsPanel(); }

bool TNews::InLeagueNews(const TLeague *shown) const { return shown && league == shown->id; }

bool TNews::InTeamNews(const TTeam *shown) const { return shown && (team == shown->id || team2 == shown->id); }

int TNews::InboxCoachId() { return activeUserTeam ? activeUserTeam->headcoachid : unemployedCoachId; }

bool TNews::InInbox() const { return usermsg == InboxCoachId(); }
