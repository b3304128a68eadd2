// The box score of a played fixture: the score by quarter, both clubs'
// statistics side by side and every player's statistics.
#include "kit/kit.h"
#include "shell/list_setup.h"
#include "screens/screen.h"
#include "views/box_score.h"
#include "world/records/season_stats.h"

namespace shell {

namespace {
const GadgetRow kRows[] = {
    // kind        name                      parent         x    y    w        h        caption flags
    {Kind::Panel,  "pnlBoxScore",            nullptr,       10,  180, W(-24),  H(-188), "",     kTinted | kAlpha08 | kHidden},
    {Kind::MCList, "mclBoxScoreScore",       "pnlBoxScore", 10,  10,  340,     48,      "",     kNoFocusFrame},
    {Kind::MCList, "mclBoxScoreMatchStats",  "pnlBoxScore", 10,  60,  340,     H(-248), "",     kNoFocusFrame},
    {Kind::MCList, "mclBoxScorePlayerStats", "pnlBoxScore", 360, 10,  W(-414), H(-258), "",     kNoFocusFrame},
};

constexpr int kC = kAlignCentre;
const ColumnRow kColumns[] = {
    {"mclBoxScoreScore",       "Team",      80,  "0"},
    {"mclBoxScoreScore",       "Q1",        50,  "2"},
    {"mclBoxScoreScore",       "Q2",        50,  "2"},
    {"mclBoxScoreScore",       "Q3",        50,  "2"},
    {"mclBoxScoreScore",       "Q4",        50,  "2"},
    {"mclBoxScoreScore",       "Fnl",       60,  "2"},
    {"mclBoxScoreMatchStats",  "Home",      80,  "0"},
    {"mclBoxScoreMatchStats",  "Statistic", 180, "0"},
    {"mclBoxScoreMatchStats",  "Away",      80,  "0"},
    {"mclBoxScorePlayerStats", "Player",    160, "0", kAlignLeft},
    {"mclBoxScorePlayerStats", "Team",      40,  "0", kC},
    {"mclBoxScorePlayerStats", "Kicks",     40,  "0", kC},
    {"mclBoxScorePlayerStats", "HBs",       40,  "0", kC},
    {"mclBoxScorePlayerStats", "Disp",      40,  "0", kC},
    {"mclBoxScorePlayerStats", "MKs",       40,  "0", kC},
    {"mclBoxScorePlayerStats", "Goals",     40,  "0", kC},
    {"mclBoxScorePlayerStats", "BHs",       40,  "0", kC},
    {"mclBoxScorePlayerStats", "HOs",       40,  "0", kC},
    {"mclBoxScorePlayerStats", "Tkl",       40,  "0", kC},
    {"mclBoxScorePlayerStats", "FF",        40,  "0", kC},
    {"mclBoxScorePlayerStats", "FA",        40,  "0", kC},
};

constexpr unsigned kStatsList = kListWhite | kListHeaders | kListFixedCols | kListNoBorder;
const ListStyle kLists[] = {
    {"mclBoxScoreScore",       kListNoBars},
    {"mclBoxScoreMatchStats",  kStatsList | kListNoRowHeads},
    {"mclBoxScorePlayerStats", kStatsList},
};

void AfterBuild()
{
    AddColumns(kColumns);
    StyleLists(kLists);
}

// The sort code of a header of the player list; -1 keeps the season code.
int SortCodeOfColumn(int column)
{
    constexpr int kCodes[] = {-1, -1, 4, 6, 5, 3, 2, 10, 13, 11, 19, 20};
    return column >= 0 && column < static_cast<int>(std::size(kCodes)) ? kCodes[column] : -1;
}

const Handler kHandlers[] = {
    {"mclBoxScorePlayerStats", ActionKind::Other, [](const ifsoGUI_Event &e) {
         if (e.id != ifsoGUI_EVENT_CLICK || e.y != -2) return Flow::Next;
         const int saved = TSeasonStats::sorttype;
         const int code = SortCodeOfColumn(e.x);
         UpdateBoxScorePlayers(code < 0 ? TSeasonStats::sorttype : code);
         TSeasonStats::sorttype = saved;
         return Flow::Next;
     }},
};
}  // namespace

const ScreenDef &BoxScoreScreen()
{
    static const ScreenDef screen{kRows, kHandlers, AfterBuild};
    return screen;
}

}  // namespace shell
