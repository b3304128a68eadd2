// The league's news (page "News") and the overview's top headlines.
#include "season/people/news_index.h"
#include "shell/gadgets/mcl_appender.h"
#include "shell/list_rows.h"
#include "shell/newest_first_rows.h"
#include "views/league_updaters.h"
#include "views/league_view_support.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/news.h"

#include <array>
#include <string_view>

void UpdateLeagueNews()
{
    ifsoGUI_MCListBox *news = league_view::List("mclLeagueNews");
    ifsoGUI_MCListBox *headlines = league_view::List("mclLeagueOverviewHeadlines", 0);
    std::vector<const TNews *> items;
    if (displayedLeague) items = NewsOfLeague(displayedLeague->id);
    // News items carry no id of their own: the rows keep the items. After a
    // day only the day's items are written.
    shell::ShowNewestFirst(news, items, [](const TNews *n) { return std::array<std::string_view, 2>{n->daystr, n->news}; });
    // The newest items, as many as the overview's box shows.
    std::vector<const void *> newest;
    {
        shell::RowAppender headlineRows(headlines, 5, true);
        for (const TNews *n : items) {
            if (newest.size() == 5) break;
            headlineRows.Add({n->news});
            newest.push_back(n);
        }
    }
    shell::SetRowObjects(headlines, newest);
}
