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
void UpdateTeamNews()
{
    auto *list = shell::GadgetAs<ifsoGUI_MCListBox>("mclTeamNews");
    if (!list) return;
    list->RemoveAllRows();
    std::vector<const void *> shown;
    for (const TNews *n : TNews::list) {
        if (!n->InTeamNews(displayedTeam)) continue;
        list->AddRowWithData({n->daystr, n->news}, -1);
        shown.push_back(n);
    }
    shell::SetRowObjects(list, shown);
}

// The user's inbox: items addressed to the active club's head coach (or to
// the user's coach while he has no club); unread ones light green.
void UpdateUserNews()
{
    auto *list = shell::GadgetAs<ifsoGUI_MCListBox>("mclUserNews");
    if (!list) return;
    list->RemoveAllRows();
    const int coach = activeUserTeam ? activeUserTeam->headcoachid : unemployedCoachId;
    std::vector<const void *> shown;
    for (const TNews *n : TNews::list) {
        if (n->usermsg != coach || coach <= 0) continue;
        list->AddRowWithData({n->daystr, n->news}, -1);
        const int row = list->NumRows - 1;
        n->read == 0 ? list->SetRowBackgroundColor(row, 200, 255, 200) : list->SetRowBackgroundColor(row, 255, 255, 255);
        shown.push_back(n);
    }
    shell::SetRowObjects(list, shown);
}
}  // namespace

void UpdateNewsPanel()
{
    UpdateLeagueNews();
    UpdateTeamNews();
    UpdateUserNews();
}
