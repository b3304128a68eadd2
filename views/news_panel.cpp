// Every screen's news lists, refilled after each refresh: the league's, the
// displayed club's and the user's inbox. The news index gives each list its
// items, since after many seasons the news is long and a walk over all of it
// costs more than the rows it gives.
#include "season/people/news_index.h"
#include "shell/gadgets/mcl_appender.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/layout.h"
#include "shell/list_rows.h"
#include "shell/newest_first_rows.h"
#include "views/league_updaters.h"
#include "world/records/game_state.h"
#include "world/records/news.h"
#include "world/records/team.h"
#include "views/view_updaters.h"

#include <array>
#include <string_view>

namespace {
// The displayed club's items on the team screen; the rows keep the items.
void FillTeamNews()
{
    auto *list = shell::GadgetAs<ifsoGUI_MCListBox>("mclTeamNews");
    if (!list) return;
    std::vector<const TNews *> items;
    if (displayedTeam) items = NewsOfClub(displayedTeam->id);
    shell::ShowNewestFirst(list, items, [](const TNews *n) { return std::array<std::string_view, 2>{n->daystr, n->news}; });
}

// The user's inbox: items addressed to the active club's head coach (or to
// the user's coach while he has no club); unread ones light green.
void FillInbox()
{
    auto *list = shell::GadgetAs<ifsoGUI_MCListBox>("mclUserNews");
    if (!list) return;
    std::vector<const TNews *> items;
    if (const int coach = TNews::InboxCoachId(); coach > 0) items = NewsOfInbox(coach);
    {
        shell::RowAppender rows(list, items.size(), true);
        for (const TNews *n : items) {
            const int row = rows.Add({n->daystr, n->news});
            n->read == 0 ? list->SetRowBackgroundColor(row, 200, 255, 200)
                         : list->SetRowBackgroundColor(row, 255, 255, 255);
        }
    }
    shell::SetRowObjects(list, std::vector<const void *>(items.begin(), items.end()));
}
}  // namespace

void UpdateNewsPanel()
{
    UpdateLeagueNews();
    FillTeamNews();
    FillInbox();
}
