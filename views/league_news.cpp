// The league's news (page "News") and the overview's top headlines.
#include "shell/list_rows.h"
#include "views/league_updaters.h"
#include "views/league_view_support.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/news.h"

LeagueNewsFill::LeagueNewsFill()
    : news_(league_view::List("mclLeagueNews")), headlines_(league_view::List("mclLeagueOverviewHeadlines", 0))
{
    if (news_) news_->RemoveAllRows();
    if (headlines_) headlines_->RemoveAllRows();
}

void LeagueNewsFill::Offer(const TNews *n)
{
    if (!n->InLeagueNews(displayedLeague)) return;
    if (news_) news_->AddRowWithData({n->daystr, n->news}, -1);
    ids_.push_back(n);
    // The newest items, as many as the box shows.
    if (headlines_ && headlineIds_.size() < 5) {
        headlines_->AddRowWithData({n->news}, -1);
        headlineIds_.push_back(n);
    }
}

void LeagueNewsFill::Finish()
{
    // News items carry no id of their own: the rows keep the items.
    shell::SetRowObjects(news_, ids_);
    shell::SetRowObjects(headlines_, headlineIds_);
}

void UpdateLeagueNews()
{
    LeagueNewsFill fill;
    for (const TNews *n : TNews::list) fill.Offer(n);
    fill.Finish();
}
