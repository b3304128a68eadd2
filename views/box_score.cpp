/*
 * Fills the box score panel from a fixture and the world's statistics records, and lists its
 * players again in another order on request. LoadBoxScore takes the quarter scores from the
 * fixture itself, the club totals from matching TTeamGameStats records and the player rows from
 * matching TGameStats records, whose pointers it keeps in currentboxscore. UpdateBoxScorePlayers
 * works from that kept list alone, so a fixture has to be loaded first. The kept pointers are
 * checked against TGameStats::list before any of them is read.
 */
#include "views/box_score.h"

#include "common/stable_sort.h"
#include "views/match_gadgets.h"
#include "world/records/fixture.h"
#include "world/records/game_stats.h"
#include "world/records/player.h"
#include "world/records/team.h"
#include "world/records/team_game_stats.h"

#include <unordered_set>

using namespace matchview;

namespace {
// Borrowed pointers in the order last listed. Sorting happens in place, so each new sort starts
// from the order the previous one left.
std::vector<TGameStats *> currentboxscore;

// Goals and behinds joined by a point: 3 and 2 give "3.2". The index q is not checked and has to
// be 0 to 3.
std::string QuarterText(const std::array<int, 4> &goals, const std::array<int, 4> &behinds, int q)
{
    return std::to_string(goals[static_cast<size_t>(q)]) + "." + std::to_string(behinds[static_cast<size_t>(q)]);
}

// A null club leaves the first cell blank, so the quarters and the total keep their columns. The
// total is the score passed in, not a sum of the quarters.
void ScoreRow(ifsoGUI_MCListBox *list, const TTeam *club, const std::array<int, 4> &goals,
              const std::array<int, 4> &behinds, int score)
{
    std::vector<std::string> cells{club ? club->abbr : std::string()};
    for (int q = 0; q < 4; ++q)
        cells.push_back(QuarterText(goals, behinds, q));
    cells.push_back(std::to_string(score));
    AddRow(list, cells);
}

// Team records hold club ids, so a match needs the same week, year, home id and away id; a missing
// club counts as id 0. In each pair, index 0 is the home figure and goes left, index 1 the away
// figure and goes right.
void MatchStats(ifsoGUI_MCListBox *list, const TFixture &f)
{
    const int home = f.hometeam ? f.hometeam->id : 0;
    const int away = f.awayteam ? f.awayteam->id : 0;
    for (const TTeamGameStats *t : TTeamGameStats::list) {
        if (t->dayofgame != f.week || t->year != f.year || t->hometeam != home || t->awayteam != away)
            continue;
        auto row = [&](const char *name, int h, int a) { AddRow(list, {std::to_string(h), name, std::to_string(a)}); };
        auto pair = [&](const char *name, const TTeamGameStats::Pair &p) { row(name, p[0], p[1]); };
        pair("Kicks", t->stats_kicks);
        pair("Handballs", t->stats_handballs);
        row("Disposals", t->stats_kicks[0] + t->stats_handballs[0], t->stats_kicks[1] + t->stats_handballs[1]);
        pair("Tackles", t->stats_tackles);
        pair("Spoils", t->stats_spoils);
        pair("Marks", t->stats_marks);
        pair("Intercept Marks", t->stats_interceptmarks);
        pair("Marks Inside 50", t->stats_marksinside50);
        pair("Contested Marks", t->stats_contestedmarks);
        pair("Inside 50s", t->stats_inside50s);
        pair("Rebound 50s", t->stats_rebound50s);
        pair("Hitouts", t->stats_hitouts);
        pair("Loose ball gets", t->stats_crumbs);
        pair("Effective Disposals", t->stats_effectivedisposals);
        pair("Free Kicks", t->stats_freekicks);
    }
}

// The caller supplies the club's abbreviation: LoadBoxScore from the fixture's club,
// UpdateBoxScorePlayers from the record. A record without a player keeps its figures under a blank
// name.
void PlayerRow(ifsoGUI_MCListBox *list, const TGameStats &g, const std::string &abbr)
{
    const TPlayer *p = g.player;
    AddRow(list, {p ? p->firstname + " " + p->lastname : std::string(), abbr, std::to_string(g.kicks),
                  std::to_string(g.handballs), std::to_string(g.kicks + g.handballs), std::to_string(g.marks),
                  std::to_string(g.goals), std::to_string(g.behinds), std::to_string(g.hitouts),
                  std::to_string(g.tackles), std::to_string(g.freekicksfor), std::to_string(g.freekicksagainst)});
}

// The records listed may have gone with the world they belonged to.
bool StillInWorld()
{
    // Only addresses are compared here; a kept pointer is not followed, because its record may
    // already be freed.
    std::unordered_set<const TGameStats *> live;
    for (const TGameStats *g : TGameStats::list)
        live.insert(g);
    for (const TGameStats *g : currentboxscore)
        if (!live.count(g))
            return false;
    return true;
}
}  // namespace

void LoadBoxScore(const TFixture *fixture)
{
    if (!fixture)
        return;
    const TFixture &f = *fixture;
    Show("pnlBoxScore");
    ifsoGUI_MCListBox *score = List("mclBoxScoreScore");
    ifsoGUI_MCListBox *stats = List("mclBoxScoreMatchStats");
    ifsoGUI_MCListBox *players = List("mclBoxScorePlayerStats");
    for (ifsoGUI_MCListBox *list : {score, stats, players})
        if (list)
            list->RemoveAllRows();
    Show("mclBoxScorePlayerStats");

    ScoreRow(score, f.hometeam, f.homegoals, f.homebehinds, f.homescore);
    ScoreRow(score, f.awayteam, f.awaygoals, f.awaybehinds, f.awayscore);

    if (stats) {
        // Column 1 holds the statistic's name, so only the outer two columns are labelled with the
        // clubs.
        stats->SetColumnLabel(0, f.hometeam ? f.hometeam->abbr : std::string());
        stats->SetColumnLabel(2, f.awayteam ? f.awayteam->abbr : std::string());
    }
    MatchStats(stats, f);

    currentboxscore.clear();
    // A missing club is -1 here, so records with team 0 are not listed as its players.
    const int home = f.hometeam ? f.hometeam->id : -1;
    const int away = f.awayteam ? f.awayteam->id : -1;
    for (TGameStats *g : TGameStats::list) {
        if (g->week != f.week || g->year != f.year || (g->team != home && g->team != away))
            continue;
        currentboxscore.push_back(g);
        const TTeam *club = g->team == home ? f.hometeam : f.awayteam;
        PlayerRow(players, *g, club ? club->abbr : std::string());
    }
}

void UpdateBoxScorePlayers(int sortCode)
{
    // Checked before the table is cleared: if a record has gone, the rows on screen stay and only
    // the kept list is dropped.
    if (!StillInWorld()) {
        currentboxscore.clear();
        return;
    }
    ifsoGUI_MCListBox *players = List("mclBoxScorePlayerStats");
    if (players)
        players->RemoveAllRows();
    // The comparison takes no sort code of its own, so the code is set in the shared static for
    // the length of the sort.
    const int saved = TGameStats::sorttype;
    TGameStats::sorttype = sortCode;
    StableMergeSort(currentboxscore, [](const TGameStats *a, const TGameStats *b) { return TGameStats::Compare(a, b); });
    TGameStats::sorttype = saved;
    for (const TGameStats *g : currentboxscore)
        PlayerRow(players, *g, g->teamabbr);
}
