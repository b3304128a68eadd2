// Every screen's news lists, refilled after each refresh. The club screen's
// and the inbox's lists join here as their screens are built.
#include "shell/gadgets/mclistbox.h"
#include "shell/layout.h"
#include "shell/list_rows.h"
#include "views/league_updaters.h"
#include "world/records/game_state.h"
#include "world/records/news.h"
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
}  // namespace

void UpdateNewsPanel()
{
    UpdateLeagueNews();
    UpdateTeamNews();
}
