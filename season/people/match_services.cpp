// The club and season services the match engine calls, declared by the engine
// in match/engine/season_calls.h and defined here, above it.
#include <algorithm>

#include "match/engine/season_calls.h"
#include "world/records/news.h"
#include "world/records/player.h"
#include "world/records/team.h"
#include "world/records/tribunal.h"

namespace {
std::vector<MatchNewsItem> pendingNews;
int tribunalReports = 0;
}

void SelectSideForMatch(TTeam *club, int flag)
{
    if (club)
        club->SelectTeam(flag);
}

void RemoveInjuredFromSelection(TTeam *club)
{
    if (club)
        club->RemoveInjuredPlayersFromSelection();
}

void CreateMatchNews(const std::string &headline, const std::string &body, int league, int club, int club2,
                     int coach)
{
    pendingNews.push_back({headline, body, league, club, club2, coach});
    TNews::CreateNews(headline, body, league, club, club2, coach);
}

std::vector<MatchNewsItem> &MatchNewsItems() { return pendingNews; }

void ReportToTribunal(TPlayer *)
{
    TTribunal::New();
    ++tribunalReports;
}

int TribunalReportsMade() { return tribunalReports; }

void ImproveSkillThroughPlay(TPlayer *, int) {}
void CheckForReservePlayers() {}

void ClearSeasonCallStandIns()
{
    pendingNews.clear();
    tribunalReports = 0;
}
