// The season routines the match engine calls (see the header).
#include "match/engine/season_calls.h"

#include <algorithm>

#include "match/engine/engine.h"
#include "match/engine/engine_tables.h"
#include "match/players/match_player.h"
#include "match/stats/team_game_stats.h"
#include "match/stats/team_historical_game_stats.h"
#include "season/people/news.h"
#include "season/people/tribunal.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
// Grows with every CreateMatchNews call and shrinks only when ClearSeasonCallStandIns empties it
// or a holder of the MatchNewsItems reference changes it.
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

// Hands out the live list, not a copy: a later CreateMatchNews may reallocate it, so don't keep
// references or iterators to its items across such a call.
std::vector<MatchNewsItem> &MatchNewsItems() { return pendingNews; }

void ReportToTribunal(TPlayer *)
{
    TTribunal::New();
    ++tribunalReports;
}

int TribunalReportsMade() { return tribunalReports; }

void ImproveSkillThroughPlay(TPlayer *, int) {}
void CheckForReservePlayers() {}
void RollUpPlayerMatch(TMatchPlayer *mp, int playoff)
{
    // A match player without a season record behind him is skipped, so nothing of his game is
    // rolled up.
    if (!mp || !mp->player)
        return;
    mp->player->UpdatePlayerInfo(mp);
    mp->player->UpdateStats(mp, playoff);
}

void RollUpTeamMatch(TEngine *game, bool records)
{
    TTeamGameStats::UpdateStats(game);
    // The flag governs the record check alone; the team statistics above are updated either way.
    if (records && game)
        game->CheckRecords();
}

void ArchiveMatch(const TEngine &game) { TTeamHistoricalGameStats::LogGame(game); }

// Resets this file's own list and counter; news already passed to TNews is not withdrawn.
void ClearSeasonCallStandIns()
{
    pendingNews.clear();
    tribunalReports = 0;
}
