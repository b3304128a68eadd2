#pragma once
// The news that the statistics, records and awards write.
//
// Every item goes out through TNews::CreateNews. A copy of each, with all of
// its arguments, is kept in the order written, so what the statistics said can
// be read back without the inbox's rules (pop-ups carry no flag in TNews).
// The copies belong to the world that made them (a new or loaded world starts
// with none) and only the latest kStatsNewsKept are kept.
#include <cstddef>
#include <deque>
#include <string>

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

inline constexpr size_t kStatsNewsKept = 256;

void CreateStatsNews(const std::string &headline, const std::string &body, int league, int club, int club2,
                     int coach, int popup);
// One copy for every human-controlled club of the league that has a head
// coach, addressed to that coach, with league and clubs -1 (pop-up items).
void NewsToHeadCoaches(const TLeague *league, const std::string &headline, const std::string &body);

// Oldest first.
const std::deque<StatsNewsItem> &StatsNewsItems();
void ClearStatsNews();
