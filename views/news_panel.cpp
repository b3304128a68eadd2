// Every screen's news lists, refilled after each refresh. The club screen's
// and the inbox's lists join here as their screens are built.
#include "shell/gadgets/mclistbox.h"
#include "shell/layout.h"
#include "shell/list_rows.h"
#include "views/league_updaters.h"
#include "world/records/game_state.h"
#include "world/records/news.h"
#include "world/records/team.h"
#include "views/view_updaters.h"

namespace {
// The displayed club's items on the team screen; the rows keep the items.
class TeamNewsFill {
public:
    TeamNewsFill() : list_(shell::GadgetAs<ifsoGUI_MCListBox>("mclTeamNews"))
    {
        if (list_) list_->RemoveAllRows();
    }
    void Offer(const TNews *n)
    {
        if (!list_ || !n->InTeamNews(displayedTeam)) return;
        list_->AddRowWithData({n->daystr, n->news}, -1);
        shown_.push_back(n);
    }
    void Finish()
    {
        if (list_) shell::SetRowObjects(list_, shown_);
    }

private:
    ifsoGUI_MCListBox *list_;
    std::vector<const void *> shown_;
};

// The user's inbox: items addressed to the active club's head coach (or to
// the user's coach while he has no club); unread ones light green.
class UserNewsFill {
public:
    UserNewsFill()
        : list_(shell::GadgetAs<ifsoGUI_MCListBox>("mclUserNews")),
          coach_(activeUserTeam ? activeUserTeam->headcoachid : unemployedCoachId)
    {
        if (list_) list_->RemoveAllRows();
    }
    void Offer(const TNews *n)
    {
        if (!list_ || n->usermsg != coach_ || coach_ <= 0) return;
        list_->AddRowWithData({n->daystr, n->news}, -1);
        const int row = list_->NumRows - 1;
        n->read == 0 ? list_->SetRowBackgroundColor(row, 200, 255, 200)
                     : list_->SetRowBackgroundColor(row, 255, 255, 255);
        shown_.push_back(n);
    }
    void Finish()
    {
        if (list_) shell::SetRowObjects(list_, shown_);
    }

private:
    ifsoGUI_MCListBox *list_;
    int coach_;
    std::vector<const void *> shown_;
};
}  // namespace

// One walk of the news fills every list: after many seasons the news
// registry is long, and walking it costs more than the rows it gives.
void UpdateNewsPanel()
{
    LeagueNewsFill league;
    TeamNewsFill team;
    UserNewsFill user;
    for (const TNews *n : TNews::list) {
        league.Offer(n);
        team.Offer(n);
        user.Offer(n);
    }
    league.Finish();
    team.Finish();
    user.Finish();
}
