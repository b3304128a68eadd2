// The "History" page: premiers by season, one season's final ladder, the
// league records, the awards and the game explorer.
#include "common/lookup_tables.h"
#include "match/stats/archive_index.h"
#include "shell/list_rows.h"
#include "views/draft_views.h"
#include "views/league_updaters.h"
#include "views/league_view_support.h"
#include "world/records/awards.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"
#include "world/records/team_historical_game_stats.h"
#include "world/records/team_history.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <vector>
#include <cstddef>

using namespace league_view;

namespace {
// The displayed league's season lines, newest year first and by rank: a
// copy, so the registry keeps its order.
std::vector<const TTeamHistory *> HistoriesOfLeague()
{
    std::vector<const TTeamHistory *> lines;
    if (!displayedLeague) return lines;
    for (const TTeamHistory *h : TTeamHistory::list)
        if (h->leagueid == displayedLeague->id) lines.push_back(h);
    std::stable_sort(lines.begin(), lines.end(), [](const auto *a, const auto *b) { return TTeamHistory::Compare(a, b) < 0; });
    return lines;
}

constexpr int kExplorerRows = 31;
}  // namespace

void UpdateHistoryYears()
{
    shell::Show("cmbLeagueHistoryYear");
    shell::Show("mclLeagueHistory");
    ifsoGUI_Combobox *years = Combo("cmbLeagueHistoryYear");
    ifsoGUI_Combobox *draftYears = Combo("cmbDraftHistoryYear");
    if (years) years->RemoveAll();
    if (draftYears) draftYears->RemoveAll();
    int last = 0, added = 0;
    for (const TTeamHistory *h : HistoriesOfLeague()) {
        if (added > 0 && h->year == last) continue;
        last = h->year;
        for (ifsoGUI_Combobox *c : {years, draftYears})
            if (c) c->AddItem(std::to_string(h->year), h->year, {}, added == 0 ? 1 : 0);
        ++added;
    }
    // The draft history follows its year box at once, not only when a box
    // is changed by hand.
    UpdateDraftHistory();
    if (added > 0) {
        UpdateLeagueHistory();
        return;
    }
    shell::Hide("cmbLeagueHistoryYear");
    shell::Hide("mclLeagueHistory");
    if (ifsoGUI_MCListBox *champions = List("mclLeagueChampions")) champions->RemoveAllRows();
}

void UpdateLeagueHistory()
{
    ifsoGUI_MCListBox *champions = List("mclLeagueChampions");
    ifsoGUI_MCListBox *season = List("mclLeagueHistory");
    if (champions) champions->RemoveAllRows();
    if (season) season->RemoveAllRows();
    if (!displayedLeague) return;
    ifsoGUI_Combobox *years = Combo("cmbLeagueHistoryYear");
    const int chosen = years ? years->GetSelectedData() : 0;
    struct Group {
        int year = 0;
        std::string premiers, runnersUp, minor, spoon;
        bool Any() const { return !premiers.empty() || !runnersUp.empty() || !minor.empty() || !spoon.empty(); }
    } group;
    bool open = false;
    std::vector<int> seasonIds;
    const auto close = [&] {
        if (open && champions)
            champions->AddRowWithData({std::to_string(group.year), group.premiers, group.runnersUp, group.minor, group.spoon}, -1);
    };
    for (const TTeamHistory *h : HistoriesOfLeague()) {
        if (!open || h->year != group.year) {
            close();
            group = Group{};
            group.year = h->year;
            open = true;
        }
        if (h->finals == "Premiers") group.premiers = h->name;
        if (h->finals == "Runners-Up") group.runnersUp = h->name;
        if (h->finals == "Wooden Spoon") group.spoon = h->name;
        if (h->rank == 1) group.minor = h->name;
        if (season && h->year == chosen) {
            season->AddRowWithData({h->name, std::to_string(h->rank), std::to_string(h->wins + h->draws + h->losses),
                                    std::to_string(h->wins), std::to_string(h->losses), std::to_string(h->draws),
                                    std::to_string(h->goals), std::to_string(h->against), std::to_string(h->points),
                                    PercentageText(h->pctage), h->finals},
                                   -1);
            seasonIds.push_back(h->teamid);
        }
    }
    if (open && group.Any()) close();
    shell::SetRowIds(season, seasonIds);
}

void UpdateLeagueRecords()
{
    ifsoGUI_MCListBox *list = List("mclLeagueRecords");
    if (!list) return;
    list->RemoveAllRows();
    if (!displayedLeague) return;
    for (size_t slot = 0; slot < recordTitles.size() && slot < displayedLeague->recordText.size(); ++slot)
        list->AddRowWithData({std::string(recordTitles[slot]), displayedLeague->recordText[slot]}, -1);
}

namespace {
// Awards made during play keep their league's id. Older records carry none
// (0): those are known by the abbreviation their text begins with (the
// longest that fits, so "KFL W ..." is not taken for "KFL"), and only while
// no other league has that abbreviation: custom leagues of one kind share
// theirs, and a guess between them would list one's winners under the other.
bool AwardOfLeague(const TAwards &a, const TLeague &league)
{
    if (a.league != 0) return a.league == league.id;
    const TLeague *owner = nullptr;
    int owners = 0;
    for (const TLeague *l : TLeague::list) {
        if (l->abbr.empty() || a.award.size() <= l->abbr.size() || a.award[l->abbr.size()] != ' ' ||
            a.award.compare(0, l->abbr.size(), l->abbr) != 0)
            continue;
        if (owner && l->abbr.size() < owner->abbr.size()) continue;
        owners = owner && l->abbr.size() == owner->abbr.size() ? owners + 1 : 1;
        owner = l;
    }
    return owners == 1 && owner == &league;
}
}  // namespace

void UpdateLeagueAwards()
{
    ifsoGUI_MCListBox *list = List("mclLeagueAwards", 0);
    if (!list) return;
    list->RemoveAllRows();
    if (!displayedLeague) return;
    // Season by season, newest first: the winners of the medal, the best
    // young player, the goalkicking and the grand final's best on ground,
    // each with his club at the time. Winners level share the season on
    // lines of their own, so no cell holds more than one name.
    constexpr int kColumnTypes[] = {4, 5, 6, 8};
    using Winners = std::array<std::vector<std::string>, std::size(kColumnTypes)>;
    std::map<int, Winners, std::greater<>> seasons;
    for (const TAwards *a : TAwards::list) {
        if (!AwardOfLeague(*a, *displayedLeague)) continue;
        for (size_t c = 0; c < std::size(kColumnTypes); ++c)
            if (a->awardtype == kColumnTypes[c])
                seasons[a->season][c].push_back(a->playername + (a->team.empty() ? std::string() : " (" + a->team + ")"));
    }
    for (const auto &[season, winners] : seasons) {
        size_t lines = 0;
        for (const auto &names : winners) lines = std::max(lines, names.size());
        for (size_t line = 0; line < lines; ++line) {
            std::vector<std::string> cells{line == 0 ? std::to_string(season) : std::string()};
            for (const auto &names : winners) cells.push_back(line < names.size() ? names[line] : std::string());
            list->AddRowWithData(cells, -1);
        }
    }
}

void UpdateGameExplorer()
{
    ifsoGUI_MCListBox *list = List("mclLeagueAwards", 1);
    if (!list) return;
    list->RemoveAllRows();
    ifsoGUI_Combobox *combo = Combo("cmbLeagueGameExplorer");
    const int measure = combo ? combo->GetSelectedData() : 0;
    if (measure < 1 || measure > 19 || !displayedLeague || TTeamHistoricalGameStats::list.Count() == 0) return;
    // The measure is worked out here, beside each game, rather than in the
    // records' own sort field: drawing the list changes nothing in the world.
    const bool smallestFirst = measure == 2 || measure == 5 || measure == 7 || measure == 19;
    // Only the first rows are shown: those of a stable sort, found by a
    // partial sort. The round list of the top performers sorts the archive
    // by year, league and round text, all descending, after the explorer has
    // drawn, so games level on the measure stand in that order the next time
    // (newest year first, round text by character codes), then by archive order.
    struct Game {
        int value;
        size_t order;
        const TTeamHistoricalGameStats *g;
    };
    std::vector<Game> games;
    for (const TTeamHistoricalGameStats *g : ArchivedGamesOf(displayedLeague->id)) {
        const int value = g->MeasureValue(measure);
        if (value >= 0) games.push_back({value, games.size(), g});
    }
    const size_t shown = std::min(games.size(), static_cast<size_t>(kExplorerRows));
    std::partial_sort(games.begin(), games.begin() + static_cast<std::ptrdiff_t>(shown), games.end(),
                      [&](const Game &a, const Game &b) {
                          if (a.value != b.value) return smallestFirst ? a.value < b.value : a.value > b.value;
                          if (a.g->year != b.g->year) return a.g->year > b.g->year;
                          if (a.g->league != b.g->league) return a.g->league > b.g->league;
                          if (const int c = a.g->strRound.compare(b.g->strRound)) return c > 0;
                          return a.order < b.order;
                      });
    games.resize(shown);
    const auto clubName = [](int id) {
        const TTeam *t = TTeam::FindById(id);
        return t ? t->name : std::string();
    };
    for (const Game &game : games) {
        const TTeamHistoricalGameStats *g = game.g;
        list->AddRowWithData({g->date + " " + std::to_string(g->year), clubName(g->home), g->homescorestring,
                              std::to_string(g->homescore[3]), clubName(g->away), g->awayscorestring,
                              std::to_string(g->awayscore[3]), std::to_string(game.value)},
                             -1);
    }
}
