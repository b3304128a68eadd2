// Stand-ins for the season routines the match engine calls (see the header).
#include "match/engine/season_calls.h"

#include <algorithm>

#include "match/engine/engine.h"
#include "match/engine/engine_tables.h"
#include "match/players/match_player.h"
#include "match/stats/team_game_stats.h"
#include "match/stats/team_historical_game_stats.h"
#include "season/people/tribunal.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
std::vector<MatchNewsItem> pendingNews;
int tribunalReports = 0;

bool Fits(const TPlayer *p, int slot)
{
    const int want = SlotPosition(slot);
    return p->position == want || p->position2 == want || (slot == 17 && (p->position == 7 || p->position2 == 7));
}
}

void SelectSideForMatch(TTeam *club, int)
{
    if (!club)
        return;
    club->AddPlayersToTeam();
    std::vector<TPlayer *> pool;
    for (TPlayer *p : club->playerlist)
        if (p && p->injury <= 0)
            pool.push_back(p);
    std::stable_sort(pool.begin(), pool.end(), [](const TPlayer *a, const TPlayer *b) { return a->skill > b->skill; });
    for (int slot = 0; slot < TTeam::kSelectionSlots; ++slot)
        club->SetSelection(slot, nullptr);
    auto take = [&](int slot, bool byPosition) {
        for (auto it = pool.begin(); it != pool.end(); ++it) {
            if (!byPosition || Fits(*it, slot)) {
                club->SetSelection(slot, *it);
                pool.erase(it);
                return;
            }
        }
    };
    // The best player of each slot's position first, then the best left over.
    for (int slot = 0; slot < 18; ++slot)
        take(slot, true);
    for (int slot = 0; slot < TTeam::kSelectionSlots; ++slot)
        if (!club->selection[slot])
            take(slot, false);
}

void RemoveInjuredFromSelection(TTeam *club)
{
    if (!club)
        return;
    for (int slot = 0; slot < TTeam::kSelectionSlots; ++slot)
        if (club->selection[slot] && club->selection[slot]->injury > 0)
            club->SetSelection(slot, nullptr);
}

void CreateMatchNews(const std::string &headline, const std::string &body, int league, int club, int club2,
                     int coach)
{
    pendingNews.push_back({headline, body, league, club, club2, coach});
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
void RollUpPlayerMatch(TMatchPlayer *mp, int playoff)
{
    if (!mp || !mp->player)
        return;
    mp->player->UpdatePlayerInfo(mp);
    mp->player->UpdateStats(mp, playoff);
}

void RollUpTeamMatch(TEngine *game, bool records)
{
    TTeamGameStats::UpdateStats(game);
    if (records && game)
        game->CheckRecords();
}

void ArchiveMatch(const TEngine &game) { TTeamHistoricalGameStats::LogGame(game); }

void ClearSeasonCallStandIns()
{
    pendingNews.clear();
    tribunalReports = 0;
}
