// The left panel's team statistics and the list of scores of a watched match.
#include "views/live_match.h"

#include "match/engine/engine.h"
#include "match/logs/score_log.h"
#include "views/match_gadgets.h"
#include "world/records/player.h"

using namespace matchview;

// The share is truncated, then raised by one from 50 to 98. Counts of 2 and 1 give 66, shown as
// 67, against 33, which together make 100. A total of zero returns 0 before the division.
int SideShare(const int (&c)[2], int side)
{
    const int total = c[0] + c[1];
    if (total <= 0 || side < 0 || side > 1)
        return 0;
    const int p = static_cast<int>(static_cast<float>(c[side]) * 100.0f / static_cast<float>(total));
    return p >= 50 && p <= 98 ? p + 1 : p;
}

namespace {
std::string Percent(int value) { return std::to_string(value) + "%"; }

// Whole-number division drops the fraction: 50 effective out of 70 disposals is 71. A side without
// disposals gets 0 instead of a division by zero.
int EffectiveShare(const TEngine &g, int side)
{
    const int disposals = g.stats_kicks[side] + g.stats_handballs[side];
    return disposals > 0 ? g.stats_effectivedisposals[side] * 100 / disposals : 0;
}

// Each row is the home value, the name, then the away value, with index 0 as home. The rows are
// the same 19 in the same order each time, so once the list holds them FillRows only rewrites
// changed cells.
void FillTeamStats(const TEngine &g)
{
    ifsoGUI_MCListBox *list = matchview::List("mclTeamMatchStats");
    if (!list)
        return;
    Rows rows;
    rows.reserve(19);
    auto row = [&](const char *name, const std::string &home, const std::string &away) {
        rows.push_back({home, name, away});
    };
    auto counts = [&](const char *name, const int (&c)[2]) { row(name, std::to_string(c[0]), std::to_string(c[1])); };
    counts("Kicks", g.stats_kicks);
    counts("Handballs", g.stats_handballs);
    row("Disposals", std::to_string(g.stats_kicks[0] + g.stats_handballs[0]),
        std::to_string(g.stats_kicks[1] + g.stats_handballs[1]));
    counts("Effective Disposals", g.stats_effectivedisposals);
    row("Effective Disposal %", Percent(EffectiveShare(g, 0)), Percent(EffectiveShare(g, 1)));
    row("Posession %", Percent(SideShare(g.stats_possession, 0)), Percent(SideShare(g.stats_possession, 1)));
    row("% Time in Forward Half", Percent(SideShare(g.stats_forwardhalf, 0)), Percent(SideShare(g.stats_forwardhalf, 1)));
    counts("Marks", g.stats_marks);
    counts("Inside 50s", g.stats_inside50s);
    counts("Rebound 50s", g.stats_rebound50s);
    counts("Marks Inside 50", g.stats_marksinside50);
    counts("Contested Marks", g.stats_contestedmarks);
    counts("Intercept Marks", g.stats_interceptmarks);
    counts("Hitouts", g.stats_hitouts);
    counts("Spoils", g.stats_spoils);
    counts("Loose ball gets", g.stats_crumbs);
    counts("Tackles", g.stats_tackles);
    counts("Free Kicks", g.stats_freekicks);
    counts("Interchanges", g.stats_interchanges);
    FillRows(list, rows);
}

// Rebuilds the scores from the log, relying on its entries being in match order. The first
// quarter's heading is written up front, so it appears even while the log is empty.
void FillScores()
{
    ifsoGUI_MCListBox *list = matchview::List("mclMatchScores");
    if (!list)
        return;
    // Read before the refill, because a new score changes the row count and makes FillRows clear
    // the list. Setting it again afterwards keeps the user's scroll position.
    const int top = list->TopItem;
    Rows rows;
    rows.push_back({"", "Q1", "", "", ""});
    int quarter = 1, home = 0, away = 0;
    for (const TScoreLog *s : TScoreLog::list) {
        // A new quarter's heading carries the score so far: if the last entry of Q1 stood at 13-7,
        // the Q2 heading shows 13-7.
        if (s->quarter != quarter) {
            rows.push_back({"", "Q" + std::to_string(s->quarter), "", "",
                            std::to_string(home) + "-" + std::to_string(away)});
            quarter = s->quarter;
        }
        if (s->goaltype == 1 || s->goaltype == 2)
            rows.push_back({s->teamabbr, s->time, s->goaltype == 1 ? "GOAL!" : "Behind",
                            s->player ? s->player->lastname : std::string(),
                            std::to_string(s->homescore) + "-" + std::to_string(s->awayscore)});
        // Taken from every entry, including kinds that get no row, and only after the heading
        // test, so a heading shows the score before its quarter's first entry.
        home = s->homescore;
        away = s->awayscore;
    }
    FillRows(list, rows);
    list->SetTopItem(top);
}
}  // namespace

// Without a running game the team statistics keep what they last showed, while the scores are
// still refilled from the log.
void UpdateMatchStatsPanel()
{
    if (const TEngine *g = TEngine::game)
        FillTeamStats(*g);
    FillScores();
}
