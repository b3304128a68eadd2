/*
 * Sends each statistics news item on to TNews and keeps a bounded copy in one queue shared by the
 * whole program. NewsToHeadCoaches writes through CreateStatsNews, so its items are kept too.
 */
#include "match/awards/stats_news.h"

#include "world/records/news.h"
#include "world/records/coach.h"
#include "world/records/team.h"

namespace {
std::deque<StatsNewsItem> kept;
}

void CreateStatsNews(const std::string &headline, const std::string &body, int league, int club, int club2,
                     int coach, int popup)
{
    // A career writes news for as long as it runs: the copies stop at the latest few.
    if (kept.size() >= kStatsNewsKept)
        kept.pop_front();
    // Dropping the oldest first holds the limit: a full queue of 256 falls to 255 and is back at
    // 256 here.
    kept.push_back({headline, body, league, club, club2, coach, popup});
    TNews::CreateNews(headline, body, league, club, club2, coach, popup);
}

void NewsToHeadCoaches(const TLeague *league, const std::string &headline, const std::string &body)
{
    for (TTeam *club : TTeam::list)
        if (club->league == league && club->usercontrolled == 1 && club->headcoach)
            CreateStatsNews(headline, body, -1, -1, -1, club->headcoach->id, 1);
}

// Hands out the live queue, so later news changes it and may remove the oldest items; copy what
// has to last.
const std::deque<StatsNewsItem> &StatsNewsItems() { return kept; }

void ClearStatsNews() { kept.clear(); }
