#pragma once
// The news that the statistics, records and awards write.
//
// LATER: TNews::CreateNews (headline, body, league, club, second club, coach,
// pop-up) is not on our branch yet; until it is, the items wait here in the
// order they were written, with every argument the real call takes, so that
// wiring them through is one line in CreateStatsNews.
#include <string>
#include <vector>

class TLeague;

struct StatsNewsItem {
    std::string headline;
    std::string body;
    int league = -1;
    int club = -1;
    int club2 = -1;
    int coach = -1;
    int popup = 0;
};

void CreateStatsNews(const std::string &headline, const std::string &body, int league, int club, int club2,
                     int coach, int popup);
// One copy for every human-controlled club of the league that has a head
// coach, addressed to that coach, with league and clubs -1 (pop-up items).
void NewsToHeadCoaches(const TLeague *league, const std::string &headline, const std::string &body);

std::vector<StatsNewsItem> &StatsNewsItems();
void ClearStatsNews();
