// The box score of a played fixture: the score by quarter, both clubs'
// statistics side by side and every player's statistics.
#include "kit/kit.h"
#include "screens/screen.h"
#include "shell/list_columns.h"
#include "views/box_score.h"
#include "world/records/season_stats.h"

namespace shell {

namespace {
// Shared by the match and player statistics lists, so a change here alters both. The score list
// has flags of its own.
constexpr uint32_t kStatsList = kNoFocusFrame | kPlainList | kHeaders;

// Rows refer to their parent by name, so renaming a list means changing the parent of each of its
// columns too. The column widths of the score list (80 + 4 x 50 + 60) and of the match statistics
// (80 + 180 + 80) both add up to the 340 of their lists, so widening one column takes room from
// the others. The order of the player list's columns also matters to SortCodeOfColumn.
const GadgetRow kRows[] = {
    // kind        name                      parent         x    y    w        h        caption flags
    {Kind::Panel,  "pnlBoxScore",            nullptr,       10,  180, W(-24),  H(-188), "",     kHidden},
    {Kind::MCList, "mclBoxScoreScore",       "pnlBoxScore", 10,  10,  340,     48,      "",     kNoFocusFrame | kNoBars},
    {Kind::Column, "0",                      "mclBoxScoreScore", 0, 0, 80,     0,       "Team"},
    {Kind::Column, "2",                      "mclBoxScoreScore", 0, 0, 50,     0,       "Q1"},
    {Kind::Column, "2",                      "mclBoxScoreScore", 0, 0, 50,     0,       "Q2"},
    {Kind::Column, "2",                      "mclBoxScoreScore", 0, 0, 50,     0,       "Q3"},
    {Kind::Column, "2",                      "mclBoxScoreScore", 0, 0, 50,     0,       "Q4"},
    {Kind::Column, "2",                      "mclBoxScoreScore", 0, 0, 60,     0,       "Fnl"},
    {Kind::MCList, "mclBoxScoreMatchStats",  "pnlBoxScore", 10,  60,  340,     H(-248), "",     kStatsList},
    {Kind::Column, "0",                      "mclBoxScoreMatchStats", 0, 0, 80, 0,      "Home"},
    {Kind::Column, "0",                      "mclBoxScoreMatchStats", 0, 0, 180, 0,     "Statistic"},
    {Kind::Column, "0",                      "mclBoxScoreMatchStats", 0, 0, 80, 0,      "Away"},
    {Kind::MCList, "mclBoxScorePlayerStats", "pnlBoxScore", 360, 10,  W(-414), H(-258), "",     kStatsList},
    {Kind::Column, "0",                      "mclBoxScorePlayerStats", 0, 0, 160, 0,    "Player"},
    {Kind::Column, "0",                      "mclBoxScorePlayerStats", 0, 0, 40, 0,     "Team", kCentre},
    {Kind::Column, "0",                      "mclBoxScorePlayerStats", 0, 0, 40, 0,     "Kicks", kCentre},
    {Kind::Column, "0",                      "mclBoxScorePlayerStats", 0, 0, 40, 0,     "HBs",  kCentre},
    {Kind::Column, "0",                      "mclBoxScorePlayerStats", 0, 0, 40, 0,     "Disp", kCentre},
    {Kind::Column, "0",                      "mclBoxScorePlayerStats", 0, 0, 40, 0,     "MKs",  kCentre},
    {Kind::Column, "0",                      "mclBoxScorePlayerStats", 0, 0, 40, 0,     "Goals", kCentre},
    {Kind::Column, "0",                      "mclBoxScorePlayerStats", 0, 0, 40, 0,     "BHs",  kCentre},
    {Kind::Column, "0",                      "mclBoxScorePlayerStats", 0, 0, 40, 0,     "HOs",  kCentre},
    {Kind::Column, "0",                      "mclBoxScorePlayerStats", 0, 0, 40, 0,     "Tkl",  kCentre},
    {Kind::Column, "0",                      "mclBoxScorePlayerStats", 0, 0, 40, 0,     "FF",   kCentre},
    {Kind::Column, "0",                      "mclBoxScorePlayerStats", 0, 0, 40, 0,     "FA",   kCentre},
};

// The sort code of a header of the player list; -1 keeps the season code.
int SortCodeOfColumn(int column)
{
    // One entry for each of the twelve player columns, in the order of kRows: column 2, Kicks,
    // gives 4 and column 6, Goals, gives 2. A column added or moved there needs the same change
    // here, or a header sorts by its neighbour's code.
    constexpr int kCodes[] = {-1, -1, 4, 6, 5, 3, 2, 10, 13, 11, 19, 20};
    // A column outside the table gets -1 as well, so it is treated like Player and Team.
    return column >= 0 && column < static_cast<int>(std::size(kCodes)) ? kCodes[column] : -1;
}

const Handler kHandlers[] = {
    {"mclBoxScorePlayerStats", ActionKind::Other, [](const ifsoGUI_Event &e) {
         // A y of -2 marks a click on the header, with the column in x; clicks on the players'
         // rows are left alone.
         if (e.id != ifsoGUI_EVENT_CLICK || e.y != -2) return Flow::Next;
         // The sort code is static, shared with whatever else reads it. It is saved before the
         // refill and put back after it, so a click here leaves the season's own order unchanged.
         const int saved = TSeasonStats::sorttype;
         const int code = SortCodeOfColumn(e.x);
         // A click on Goals passes 2; one on Player passes the present season code, whatever that
         // is.
         UpdateBoxScorePlayers(code < 0 ? TSeasonStats::sorttype : code);
         TSeasonStats::sorttype = saved;
         return Flow::Next;
     }},
};
}  // namespace

// The definition is built on the first call and the same object is returned from then on, so
// callers may keep the reference.
const ScreenDef &BoxScoreScreen()
{
    static const ScreenDef screen{kRows, kHandlers};
    return screen;
}

}  // namespace shell
