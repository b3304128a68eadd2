// The league's news (page "News") and the overview's top headlines.
#include "season/people/news_index.h"
#include "shell/gadgets/mcl_appender.h"
#include "shell/list_rows.h"
#include "views/league_updaters.h"
#include "views/league_view_support.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/news.h"

void UpdateLeagueNews()
{
    ifsoGUI_MCListBox *news = league_view::List("mclLeagueNews");
    ifsoGUI_MCListBox *headlines = league_view::List("mclLeagueOverviewHeadlines", 0);
    std::vector<const TNews *> items;
    if (displayedLeague) items = NewsOfLeague(displayedLeague->id);
    // The newest items, as many as the overview's box shows.
    std::vector<const void *> newest;
    {
        shell::RowAppender newsRows(news, items.size(), true), headlineRows(headlines, 5, true);
        for (const TNews *n : items) {
            newsRows.Add({n->daystr, n->news});
            if (newest.size() < 5) {
                headlineRows.Add({n->news});
                newest.push_back(n);
            }
        }
    }
    // News items carry no id of their own: the rows keep the items.
    shell::SetRowObjects(news, std::vector<const void *>(items.begin(), items.end()));
    shell::SetRowObjects(headlines, newest);
}
