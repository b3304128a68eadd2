// The "Player Statistics" page (season or career figures), the overview's
// leading goalscorers and disposal averages, and the "Top Performers"
// sub-page of the history (the best single-game figures of one round).
#include "common/lookup_tables.h"
#include "common/text.h"
#include "kit/tabber.h"
#include "match/stats/archive_index.h"
#include "match/stats/game_record_index.h"
#include "match/stats/season_record_index.h"
#include "shell/gadgets/mcl_appender.h"
#include "shell/list_rows.h"
#include "views/league_updaters.h"
#include "views/list_fill.h"
#include "views/league_view_support.h"
#include "world/records/career_stats.h"
#include "world/records/game_state.h"
#include "world/records/game_stats.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/season_stats.h"
#include "world/records/team.h"
#include "world/records/team_historical_game_stats.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

using namespace league_view;

// Cuts, without rounding, to five characters above 10 and four otherwise, which leaves two
// decimals for usual figures: 247 disposals in 20 games are 12.35 and show as "12.35", 17 in 2
// show as "8.50". Exactly 10 falls on the shorter side and shows as "10.0". No games gives "0.00"
// instead of a division by zero.
std::string AverageText(int disposals, int games)
{
    const double average = games > 0 ? static_cast<double>(disposals) / games : 0.0;
    std::string text = FixedText(average);
    text.resize(std::min(text.size(), average > 10 ? size_t{5} : size_t{4}));
    return text;
}

namespace {
// A position outside the table gives an empty text rather than a read past its end.
std::string Position(const TPlayer *p)
{
    const int pos = p->position;
    return pos >= 0 && pos < static_cast<int>(positionAbbreviations.size())
               ? std::string(positionAbbreviations[static_cast<size_t>(pos)]) : std::string();
}

// Builds the sixteen cells that career and season rows have in common, from any record type with
// these counters. The jumper number and club are passed in because their source differs: career
// rows take the player's present number and no club, season rows take both from the record. The
// player must not be null; the callers skip records without one.
template <class R>
std::vector<std::string> StatsRow(int jumper, const TPlayer *p, const std::string &club, const R &r)
{
    const int disposals = r.kicks + r.handballs;
    return {std::to_string(jumper), FullName(p->firstname, p->lastname), club, Position(p),
            std::to_string(r.games), std::to_string(r.kicks), std::to_string(r.handballs), std::to_string(disposals),
            AverageText(disposals, r.games), std::to_string(r.marks), std::to_string(r.goals),
            std::to_string(r.behinds), std::to_string(r.hitouts), std::to_string(r.tackles),
            std::to_string(r.freekicksfor), std::to_string(r.freekicksagainst)};
}

// A five-place table: a record enters before the first place it strictly beats.
struct Leaders {
    // Kept from highest to lowest, with at most five entries.
    std::vector<std::pair<double, const TSeasonStats *>> places;
    void Offer(double value, const TSeasonStats *r)
    {
        // Equal values stay behind those already placed, so the earlier record wins a tie: with
        // 50, 40 and 40 in place, a new 40 goes last and a 45 goes second. A value that beats
        // nothing is put at the end and dropped again if that makes six.
        auto at = std::find_if(places.begin(), places.end(), [&](const auto &p) { return value > p.first; });
        places.insert(at, {value, r});
        if (places.size() > 5) places.pop_back();
    }
};

std::string ClubAbbr(const TTeam *t) { return t ? t->abbr : std::string(); }

void FillLeaders(const Leaders &goals, const Leaders &averages)
{
    // The second gadget of this name; the first, index 0, holds the news headlines that
    // UpdateLeagueNews fills.
    ifsoGUI_MCListBox *scorers = List("mclLeagueOverviewHeadlines", 1);
    ifsoGUI_MCListBox *disposers = List("mclLeagueOverviewDisposers");
    std::vector<int> scorerIds, disposerIds;
    if (scorers) {
        scorers->RemoveAllRows();
        // The players are followed without a check because UpdateLeagueStats offers just records
        // that have one.
        for (const auto &[value, r] : goals.places) {
            scorers->AddRowWithData({FullName(r->player->firstname, r->player->lastname), ClubAbbr(r->team),
                                     std::to_string(r->goals)}, -1);
            scorerIds.push_back(r->PlayerId());
        }
    }
    if (disposers) {
        disposers->RemoveAllRows();
        for (const auto &[value, r] : averages.places) {
            // The average is worked out again from the record so that it is cut to the same text
            // as in the statistics list.
            disposers->AddRowWithData({FullName(r->player->firstname, r->player->lastname), ClubAbbr(r->team),
                                       AverageText(r->kicks + r->handballs, r->games)}, -1);
            disposerIds.push_back(r->PlayerId());
        }
    }
    shell::SetRowIds(scorers, scorerIds);
    shell::SetRowIds(disposers, disposerIds);
}

// The displayed league's archived games, in archive order, through the
// archive's index by league; the archive keeps its order and its records
// their sort values.
template <class Take>
void ForArchivedGames(Take take)
{
    // With no league displayed take is not called, which leaves the year and round choices empty.
    if (!displayedLeague) return;
    for (const TTeamHistoricalGameStats *g : ArchivedGamesOf(displayedLeague->id)) take(g);
}
}  // namespace

void UpdateStatsYears()
{
    // The seasons with records, from the index of season records (which
    // learns only of the records made since it last looked).
    const std::vector<int> seasons = SeasonsWithRecords();
    // Newest first by their texts (the same as by number for four-digit years).
    std::set<std::string, std::greater<>> years;
    for (int season : seasons) years.insert(std::to_string(season));
    ifsoGUI_Combobox *combo = Combo("cmbLeagueStatsYear");
    // Refilling the combo must come before UpdateLeagueStats, which reads the year selected here.
    if (!combo) return;
    combo->RemoveAll();
    // The -1 is what UpdateLeagueStats recognises as career figures.
    combo->AddItem("Career", -1);
    int selected = 0, index = 0;
    for (const std::string &year : years) {
        combo->AddItem(year, StrToInt(year));
        ++index;
        // Years count from 1 because "Career" is item 0. The newest year is chosen first and gives
        // way to the displayed league's own season if that is listed: with 2003 and 2002 and a
        // league in 2002, selected goes from 1 to 2. With no seasons "Career" stays selected.
        if (index == 1 || (displayedLeague && StrToInt(year) == displayedLeague->season)) selected = index;
    }
    combo->SetSelected(selected);
}

void UpdateLeagueStats()
{
    ifsoGUI_MCListBox *list = List("mclLeagueStats");
    ifsoGUI_Combobox *combo = Combo("cmbLeagueStatsYear");
    // Without the combo the page falls back to career figures.
    const int year = combo ? combo->GetSelectedData() : -1;
    const int leagueId = displayedLeague ? displayedLeague->id : -1;
    std::vector<int> ids;
    auto *tabs = shell::GadgetAs<ifsoGUI_Tabber>("tabLeague");
    shell::RowAppender rows(list, 0, true);
    // Career rows are written just while a tab other than the first is current, so a walk over
    // every career record is spared on tab 0.
    if (list && year == -1 && tabs && tabs->GetCurrentTab() != 0 && displayedLeague) {
        for (const TCareerStats *r : TCareerStats::list) {
            if (r->league != leagueId || !r->player) continue;
            rows.Add(StatsRow(r->player->jumpernumber, r->player, "", *r));
            // Each id is added together with its row, and skipped records add neither, so row and
            // player stay matched.
            ids.push_back(r->playerid);
        }
    }
    // The league's records of the year shown and of this season, each in
    // registry order, from the index instead of a walk of every record.
    if (list) {
        for (const TSeasonStats *r : SeasonRecordsOf(leagueId, year)) {
            if (!r->player) continue;
            std::vector<std::string> row = StatsRow(r->jumpernumber, r->player, ClubAbbr(r->team), *r);
            // Season rows have these two cells more than career rows, eighteen in all.
            row.push_back(std::to_string(r->gamescore));
            row.push_back(std::to_string(r->talvenor));
            rows.Add(std::move(row));
            ids.push_back(r->PlayerId());
        }
    }
    // The rows are finished before the ids are set on them below.
    rows.Finish();
    Leaders goals, averages;
    // The leaders come from the current year whichever year the combo shows, so browsing old
    // seasons does not change the overview.
    for (const TSeasonStats *r : SeasonRecordsOf(leagueId, currentYear)) {
        if (!r->player) continue;
        goals.Offer(r->goals, r);
        // Without a game there is no average: the test prevents a division by zero and keeps such
        // players off the table.
        if (r->games >= 1) averages.Offer(static_cast<double>(r->kicks + r->handballs) / r->games, r);
    }
    shell::SetRowIds(list, ids);
    FillLeaders(goals, averages);
}

void UpdateTopPerformerYears()
{
    ifsoGUI_Combobox *combo = Combo("cmbLeagueTopPerformerYear");
    if (!combo) return;
    combo->RemoveAll();
    // Oldest first, each year once.
    std::set<int> years;
    ForArchivedGames([&](const TTeamHistoricalGameStats *g) { years.insert(g->year); });
    for (int year : years) combo->AddItem(std::to_string(year), year);
    // Selects the first item, the oldest year. UpdateTopPerformerRounds reads this selection, and
    // UpdateTopPerformers reads both, so they have to run in that order.
    combo->SetSelected(0);
}

void UpdateTopPerformerRounds()
{
    ifsoGUI_Combobox *combo = Combo("cmbLeagueTopPerformerRound");
    ifsoGUI_Combobox *years = Combo("cmbLeagueTopPerformerYear");
    if (!combo) return;
    combo->RemoveAll();
    // With no year combo the year is 0, and the rounds are looked up for that.
    const int year = years ? years->GetSelectedData() : 0;
    // Each round text once, by character codes from the highest, so "9"
    // comes before "10" and "10" before "1".
    std::set<std::string, std::greater<>> rounds;
    ForArchivedGames([&](const TTeamHistoricalGameStats *g) {
        if (g->year == year) rounds.insert(g->strRound);
    });
    // The text is for display; the number stored with it is what UpdateTopPerformers uses to find
    // the round's records.
    for (const std::string &round : rounds) combo->AddItem("Round " + round, RoundOfRoundText(round));
    combo->SetSelected(0);
}

void UpdateTopPerformers()
{
    ifsoGUI_MCListBox *list = List("mclLeagueTopPerformer");
    if (!list) return;
    list->RemoveAllRows();
    struct Best {
        const char *caption;
        // Pointers to members let one loop below handle all eight categories; a new category with
        // one or two counters needs just another entry in the table.
        int TGameStats::*a;
        int TGameStats::*b;  // added to a (disposals), or null
        int value = 0, count = 0;
        std::string names;
    };
    std::array<Best, 8> best{{{"Disposals:", &TGameStats::kicks, &TGameStats::handballs, 0, 0, {}},
                              {"Goals:", &TGameStats::goals, nullptr, 0, 0, {}},
                              {"Kicks:", &TGameStats::kicks, nullptr, 0, 0, {}},
                              {"Handballs:", &TGameStats::handballs, nullptr, 0, 0, {}},
                              {"Hitouts:", &TGameStats::hitouts, nullptr, 0, 0, {}},
                              {"Behinds:", &TGameStats::behinds, nullptr, 0, 0, {}},
                              {"Tackles:", &TGameStats::tackles, nullptr, 0, 0, {}},
                              {"Metres Gained:", &TGameStats::metersgained, nullptr, 0, 0, {}}}};
    ifsoGUI_Combobox *years = Combo("cmbLeagueTopPerformerYear");
    ifsoGUI_Combobox *rounds = Combo("cmbLeagueTopPerformerRound");
    const int year = years ? years->GetSelectedData() : 0;
    const int round = rounds ? rounds->GetSelectedData() : 0;
    if (displayedLeague) {
        for (const TGameStats *g : GameRecordsOfRound(displayedLeague->id, year, round)) {
            // A record without a player still counts towards the best value, under an empty name.
            const std::string name = g->player ? FullName(g->player->firstname, g->player->lastname) : std::string();
            for (Best &s : best) {
                const int t = g->*s.a + (s.b ? g->*s.b : 0);
                // A higher figure starts the names afresh, which also discards an "Achieved by"
                // text left by the old best.
                if (t > s.value) {
                    s.value = t;
                    s.count = 1;
                    s.names = name;
                } else if (t > 0 && t == s.value) {
                    ++s.count;
                    s.names += ", " + name;
                    // Up to five names are listed. The sixth equal figure replaces them with
                    // "Achieved by 6 players", and a seventh rewrites that with the new count.
                    if (s.count > 5) s.names = "Achieved by " + std::to_string(s.count) + " players";
                }
            }
        }
    }
    // All eight rows are written even when no records were found; those then show 0 and no names.
    for (const Best &s : best) list->AddRowWithData({s.caption, std::to_string(s.value), s.names}, -1);
}
