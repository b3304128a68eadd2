// The league's news (page "News") and the overview's top headlines.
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
    if (news) news->RemoveAllRows();
    if (headlines) headlines->RemoveAllRows();
    std::vector<const void *> ids, headlineIds;
    for (const TNews *n : TNews::list) {
        if (!n->InLeagueNews(displayedLeague)) continue;
        if (news) news->AddRowWithData({n->daystr, n->news}, -1);
        ids.push_back(n);
        // The newest items, as many as the box shows.
        if (headlines && headlineIds.size() < 5) {
            headlines->AddRowWithData({n->news}, -1);
            headlineIds.push_back(n);
        }
    }
    // News items carry no id of their own: the rows keep the items.
    shell::SetRowObjects(news, ids);
    shell::SetRowObjects(headlines, headlineIds);
}
