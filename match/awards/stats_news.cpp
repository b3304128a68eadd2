#include "match/awards/stats_news.h"

#include "world/records/news.h"
#include "world/records/coach.h"
#include "world/records/team.h"

namespace {
std::vector<StatsNewsItem> pending;
}

void CreateStatsNews(const std::string &headline, const std::string &body, int league, int club, int club2,
                     int coach, int popup)
{
    pending.push_back({headline, body, league, club, club2, coach, popup});
    TNews::CreateNews(headline, body, league, club, club2, coach, popup);
}

void NewsToHeadCoaches(const TLeague *league, const std::string &headline, const std::string &body)
{
    for (TTeam *club : TTeam::list)
        if (club->league == league && club->usercontrolled == 1 && club->headcoach)
            CreateStatsNews(headline, body, -1, -1, -1, club->headcoach->id, 1);
}

std::vector<StatsNewsItem> &StatsNewsItems() { return pending; }

void ClearStatsNews() { pending.clear(); }
