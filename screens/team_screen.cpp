// The team screen: any club's information, news, players, fixtures,
// statistics, list management, coaches and history. Its list columns and
// its views' sorts follow the tables below.
#include "gfx/interface_fonts.h"
#include "kit/kit.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "screens/screen.h"
#include "shell/list_columns.h"
#include "screens/team_actions.h"

namespace shell {

namespace {
// The flags each multi-column list on this screen starts from; a row then adds its own, such as
// kTable or kNoHBar. A change here reaches all of the lists at once. The tab strips spell out the
// same two flags themselves and would not follow.
constexpr uint32_t kList = kNoFocusFrame | kNoBorder;

// A gadget's parent is given by name, and each row stands after the row it names, so a new row
// must go below its parent. Columns follow their list directly. That matters for mclTeamInfo, a
// name used by two lists in different panels: only position shows which columns belong to which.
// Sizes step inward with the nesting: pnlTeam is W(-24) wide and tabTeam, set in by 10 on each
// side, is W(-44). mclTeamZonedListCurrent and lblTeamZoned occupy the same spot and both start
// hidden, so whichever applies has to be shown later.
const GadgetRow kRows[] = {
    // kind          name                        parent              x            y        w            h            caption                       flags
    {Kind::Panel,    "pnlTeam",                  nullptr,            10,          180,     W(-24),      H(-188),     "",                           kTinted | kAlpha08 | kNoFocusFrame | kHidden},
    {Kind::Tabber,   "tabTeam",                  "pnlTeam",          10,          10,      W(-44),      H(-208),     "",                           kNoFocusFrame | kNoBorder},
    {Kind::TabPage,  "pgTeamInformation",        "tabTeam",          0,           0,       0,           0,           "Information"},
    {Kind::TabPage,  "pgTeamNews",               "tabTeam",          0,           0,       0,           0,           "News"},
    {Kind::TabPage,  "pgTeamPlayers",            "tabTeam",          0,           0,       0,           0,           "Players"},
    {Kind::TabPage,  "pgTeamFixtures",           "tabTeam",          0,           0,       0,           0,           "Fixtures"},
    {Kind::TabPage,  "pgTeamStatistics",         "tabTeam",          0,           0,       0,           0,           "Statistics"},
    {Kind::TabPage,  "pgTeamListManagement",     "tabTeam",          0,           0,       0,           0,           "List Management"},
    {Kind::TabPage,  "pgTeamCoaches",            "tabTeam",          0,           0,       0,           0,           "Coaches"},
    {Kind::TabPage,  "pgTeamHistory",            "tabTeam",          0,           0,       0,           0,           "History"},
    {Kind::TabPage,  "pgTeamEditor",             "tabTeam",          0,           0,       0,           0,           "Editor"},

    {Kind::Panel,    "pnlTeamInfo1",             "pgTeamInformation", 10,         10,      360,         300},
    {Kind::MCList,   "mclTeamInfo",              "pnlTeamInfo1",     10,          10,      340,         270,         "",                           kList | kWhiteList},
    {Kind::Column,   "",                         "mclTeamInfo",      0,           0,       160,         0,           "Stat"},
    {Kind::Column,   "",                         "mclTeamInfo",      0,           0,       180,         0,           "Value"},
    {Kind::Panel,    "pnlTeamInfo2",             "pgTeamInformation", 10,         320,     360,         H(-588)},
    {Kind::MCList,   "mclTeamInfo",              "pnlTeamInfo2",     10,          10,      340,         H(-608),     "",                           kList | kWhiteList},
    // The list draws no header: its round numbers fit 30.
    {Kind::Column,   "",                         "mclTeamInfo",      0,           0,       30,          0,           "Round"},
    {Kind::Column,   "",                         "mclTeamInfo",      0,           0,       100,         0,           "Date"},
    {Kind::Column,   "",                         "mclTeamInfo",      0,           0,       180,         0,           "Team"},
    {Kind::Panel,    "pnlTeamInfo3",             "pgTeamInformation", 380,        10,      300,         240},
    {Kind::MCList,   "mclTeamCareerGames",       "pnlTeamInfo3",     10,          10,      280,         220,         "",                           kList | kWhiteList},
    {Kind::Column,   "",                         "mclTeamCareerGames", 0,         0,       200,         0,           "Stat"},
    {Kind::Column,   "",                         "mclTeamCareerGames", 0,         0,       60,          0,           "Value"},
    {Kind::Panel,    "pnlTeamInfo4",             "pgTeamInformation", 380,        260,     300,         240},
    {Kind::MCList,   "mclTeamCareerGoals",       "pnlTeamInfo4",     10,          10,      280,         220,         "",                           kList | kWhiteList},
    {Kind::Column,   "",                         "mclTeamCareerGoals", 0,         0,       200,         0,           "Stat"},
    {Kind::Column,   "",                         "mclTeamCareerGoals", 0,         0,       60,          0,           "Value"},

    {Kind::Panel,    "pnlTeamNewsLeft",          "pgTeamNews",       10,          10,      HalfW(-40),  H(-258),     "",                           kNoBorder},
    {Kind::MCList,   "mclTeamNews",              "pgTeamNews",       10,          10,      HalfW(-40),  H(-268),     "",                           kList | kWhiteList | kTable | kNoHBar},
    {Kind::Column,   "",                         "mclTeamNews",      40,          180,     170,         0,           "Date"},
    {Kind::Column,   "",                         "mclTeamNews",      40,          HalfW(-220), HalfW(-210), 0,         "Headline"},
    {Kind::Panel,    "pnlTeamNewsRight",         "pgTeamNews",       HalfW(-10),  10,      HalfW(-40),  H(-268),     "",                           kNoBorder},
    {Kind::Label,    "lblTeamNewsHeadline",      "pnlTeamNewsRight", 10,          10,      HalfW(-60),  60,          "",                           0, nullptr, nullptr, nullptr, &fontExpressway24},
    {Kind::MLText,   "lblTeamNewsBody",          "pnlTeamNewsRight", 10,          70,      HalfW(-60),  H(-348),     "",                           kReadOnly | kWordWrap | kDisabled | kNoBorder},

    {Kind::MCList,   "mclTeamPlayerListCurrent", "pgTeamPlayers",    10,          10,      W(-84),      H(-288),     "",                           kList | kWhiteList | kTable, nullptr, nullptr, nullptr, &fontExpressway14B},
    {Kind::Column,   "0",                        "mclTeamPlayerListCurrent", 0,   0,       50,          0,           "#",                          kCentre},
    {Kind::Column,   "0",                        "mclTeamPlayerListCurrent", 160, 250,     160,         0,           "Player"},
    {Kind::Column,   "0",                        "mclTeamPlayerListCurrent", 0,   0,       50,          0,           "Team",                       kCentre},
    {Kind::Column,   "1",                        "mclTeamPlayerListCurrent", 0,   0,       50,          0,           "Pos",                        kCentre},
    {Kind::Column,   "1",                        "mclTeamPlayerListCurrent", 0,   0,       50,          0,           "Age",                        kCentre},
    {Kind::Column,   "0",                        "mclTeamPlayerListCurrent", 0,   0,       50,          0,           "Skill",                      kCentre},
    {Kind::Column,   "0",                        "mclTeamPlayerListCurrent", 0,   0,       50,          0,           "Ctr",                        kCentre},
    {Kind::Column,   "0",                        "mclTeamPlayerListCurrent", 0,   0,       80,          0,           "Salary"},
    {Kind::Column,   "0",                        "mclTeamPlayerListCurrent", 0,   0,       100,         0,           "Role"},
    {Kind::Column,   "0",                        "mclTeamPlayerListCurrent", 0,   0,       100,         0,           "Status"},
    {Kind::Column,   "0",                        "mclTeamPlayerListCurrent", 0,   0,       100,         0,           "Morale"},
    {Kind::MCList,   "mclTeamFixture",           "pgTeamFixtures",   10,          10,      W(-64),      H(-258),     "",                           kList | kWhiteList | kTable | kNoFill},
    {Kind::Column,   "",                         "mclTeamFixture",   40,          200,     160,         0,           "Week"},
    {Kind::Column,   "",                         "mclTeamFixture",   40,          60,      50,          0,           "Round"},
    {Kind::Column,   "",                         "mclTeamFixture",   40,          200,     160,         0,           "Stadium"},
    {Kind::Column,   "",                         "mclTeamFixture",   40,          200,     160,         0,           "Home Team"},
    {Kind::Column,   "2",                        "mclTeamFixture",   40,          200,     80,          0,           "Score"},
    {Kind::Column,   "",                         "mclTeamFixture",   40,          200,     160,         0,           "Away Team"},
    {Kind::Column,   "2",                        "mclTeamFixture",   0,           0,       80,          0,           "Score"},
    {Kind::Column,   "1",                        "mclTeamFixture",   0,           0,       40,          0,           "Stats"},
    {Kind::MCList,   "mclTeamInfoStats",         "pgTeamStatistics", 10,          10,      W(-64),      H(-258),     "",                           kList | kWhiteList | kHeaders, nullptr, nullptr, nullptr, &fontExpressway14B},
    {Kind::Column,   "",                         "mclTeamInfoStats", 0,           0,       24,          0,           "#",                          kCentre},
    {Kind::Column,   "",                         "mclTeamInfoStats", 0,           0,       160,         0,           "Player"},
    {Kind::Column,   "",                         "mclTeamInfoStats", 0,           0,       40,          0,           "Pos",                        kCentre},
    {Kind::Column,   "",                         "mclTeamInfoStats", 0,           0,       41,          0,           "Games",                      kCentre},
    {Kind::Column,   "",                         "mclTeamInfoStats", 0,           0,       40,          0,           "Kicks",                      kCentre},
    {Kind::Column,   "",                         "mclTeamInfoStats", 0,           0,       40,          0,           "HBs",                        kCentre},
    {Kind::Column,   "",                         "mclTeamInfoStats", 0,           0,       40,          0,           "Disp",                       kCentre},
    {Kind::Column,   "",                         "mclTeamInfoStats", 0,           0,       40,          0,           "Avg",                        kCentre},
    {Kind::Column,   "",                         "mclTeamInfoStats", 0,           0,       40,          0,           "MKs",                        kCentre},
    {Kind::Column,   "",                         "mclTeamInfoStats", 0,           0,       40,          0,           "Goals",                      kCentre},
    {Kind::Column,   "",                         "mclTeamInfoStats", 0,           0,       40,          0,           "BHs",                        kCentre},
    {Kind::Column,   "",                         "mclTeamInfoStats", 0,           0,       40,          0,           "HOs",                        kCentre},
    {Kind::Column,   "",                         "mclTeamInfoStats", 0,           0,       40,          0,           "Tkl",                        kCentre},
    {Kind::Column,   "",                         "mclTeamInfoStats", 0,           0,       40,          0,           "FF",                         kCentre},
    {Kind::Column,   "",                         "mclTeamInfoStats", 0,           0,       40,          0,           "FA",                         kCentre},

    {Kind::Tabber,   "tabTeamLists",             "pgTeamListManagement", 10,      10,      W(-64),      H(-258),     "",                           kNoFocusFrame | kNoBorder},
    {Kind::TabPage,  "pgTeamTransactions",       "tabTeamLists",     0,           0,       0,           0,           "Transactions"},
    {Kind::TabPage,  "pgTeamCurrentList",        "tabTeamLists",     0,           0,       0,           0,           "Current List"},
    {Kind::TabPage,  "pgTeamInjuryList",         "tabTeamLists",     0,           0,       0,           0,           "Injury List"},
    {Kind::TabPage,  "pgTeamZonedPlayers",       "tabTeamLists",     0,           0,       0,           0,           "Zoned Players"},
    {Kind::MCList,   "mclTeamTransactions",      "pgTeamTransactions", 10,        10,      W(-64),      H(-258),     "",                           kList | kWhiteList | kTable},
    {Kind::Column,   "",                         "mclTeamTransactions", 40,       120,     100,         0,           "Date"},
    {Kind::Column,   "",                         "mclTeamTransactions", 100,      800,     610,         0,           "Transaction"},
    {Kind::MCList,   "mclTeamListCurrent",       "pgTeamCurrentList", 10,         10,      W(-84),      H(-308),     "",                           kList | kWhiteList | kTable},
    {Kind::Column,   "",                         "mclTeamListCurrent", 0,         0,       24,          0,           "#",                          kCentre},
    {Kind::Column,   "",                         "mclTeamListCurrent", 160,       250,     160,         0,           "Player"},
    {Kind::Column,   "",                         "mclTeamListCurrent", 0,         0,       50,          0,           "Pos",                        kCentre},
    {Kind::Column,   "",                         "mclTeamListCurrent", 0,         0,       40,          0,           "Age",                        kCentre},
    {Kind::Column,   "",                         "mclTeamListCurrent", 0,         0,       50,          0,           "Skill",                      kCentre},
    {Kind::Column,   "",                         "mclTeamListCurrent", 0,         0,       50,          0,           "Ctr",                        kCentre},
    {Kind::Column,   "",                         "mclTeamListCurrent", 0,         0,       80,          0,           "Salary",                     kCentre},
    {Kind::Column,   "",                         "mclTeamListCurrent", 0,         0,       100,         0,           "Role",                       kCentre},
    {Kind::Column,   "",                         "mclTeamListCurrent", 0,         0,       100,         0,           "Status",                     kCentre},
    {Kind::Column,   "",                         "mclTeamListCurrent", 0,         0,       100,         0,           "Morale",                     kCentre},
    {Kind::MCList,   "mclTeamInjuryList",        "pgTeamInjuryList", 10,          10,      W(-84),      H(-308),     "",                           kList | kWhiteList | kTable},
    {Kind::Column,   "",                         "mclTeamInjuryList", 0,          0,       50,          0,           "#",                          kCentre},
    {Kind::Column,   "",                         "mclTeamInjuryList", 160,        250,     160,         0,           "Player"},
    {Kind::Column,   "",                         "mclTeamInjuryList", 0,          0,       50,          0,           "Pos",                        kCentre},
    {Kind::Column,   "",                         "mclTeamInjuryList", 0,          0,       50,          0,           "Age",                        kCentre},
    {Kind::Column,   "",                         "mclTeamInjuryList", 0,          0,       50,          0,           "Skill",                      kCentre},
    {Kind::Column,   "",                         "mclTeamInjuryList", 0,          0,       130,         0,           "Injury",                     kCentre},
    {Kind::Column,   "",                         "mclTeamInjuryList", 0,          0,       80,          0,           "Time Out",                   kCentre},
    {Kind::Column,   "",                         "mclTeamInjuryList", 0,          0,       100,         0,           "Status",                     kCentre},
    {Kind::MCList,   "mclTeamZonedListCurrent",  "pgTeamZonedPlayers", 10,        10,      W(-84),      H(-308),     "",                           kList | kHidden | kWhiteList | kTable},
    {Kind::Column,   "",                         "mclTeamZonedListCurrent", 0,    0,       24,          0,           "#",                          kCentre},
    {Kind::Column,   "",                         "mclTeamZonedListCurrent", 160,  250,     160,         0,           "Player"},
    {Kind::Column,   "",                         "mclTeamZonedListCurrent", 0,    0,       50,          0,           "Pos",                        kCentre},
    {Kind::Column,   "",                         "mclTeamZonedListCurrent", 0,    0,       40,          0,           "Age",                        kCentre},
    {Kind::Column,   "",                         "mclTeamZonedListCurrent", 0,    0,       50,          0,           "Skill",                      kCentre},
    {Kind::Column,   "",                         "mclTeamZonedListCurrent", 0,    0,       50,          0,           "Ctr",                        kCentre},
    {Kind::Column,   "",                         "mclTeamZonedListCurrent", 0,    0,       80,          0,           "Salary",                     kCentre},
    {Kind::Column,   "",                         "mclTeamZonedListCurrent", 0,    0,       100,         0,           "Role",                       kCentre},
    {Kind::Column,   "",                         "mclTeamZonedListCurrent", 0,    0,       100,         0,           "Status",                     kCentre},
    {Kind::Column,   "",                         "mclTeamZonedListCurrent", 0,    0,       100,         0,           "Morale",                     kCentre},
    {Kind::Label,    "lblTeamZoned",             "pgTeamZonedPlayers", 10,        10,      W(-84),      24,          "This team participates in a league which does not use the zoning rule to recruit players.", kCentre | kNoBackground | kHidden},

    {Kind::MCList,   "mclAllCoaches",            "pgTeamCoaches",    10,          10,      W(-64),      H(-243),     "",                           kList | kWhiteList | kTable, nullptr, nullptr, nullptr, &fontExpressway14B},
    {Kind::Column,   "",                         "mclAllCoaches",    0,           0,       160,         0,           "Name"},
    {Kind::Column,   "",                         "mclAllCoaches",    0,           0,       40,          0,           "Age",                        kCentre},
    {Kind::Column,   "",                         "mclAllCoaches",    0,           0,       160,         0,           "Role",                       kCentre},
    {Kind::Column,   "",                         "mclAllCoaches",    0,           0,       80,          0,           "Salary",                     kCentre},
    {Kind::Column,   "",                         "mclAllCoaches",    0,           0,       80,          0,           "Contract"},

    {Kind::Tabber,   "tabTeamHistory",           "pgTeamHistory",    10,          10,      W(-64),      H(-268),     "",                           kNoFocusFrame | kNoBorder},
    {Kind::TabPage,  "pgTeamHistoryLines",       "tabTeamHistory",   0,           0,       0,           0,           "History"},
    {Kind::TabPage,  "pgTeamRecords",            "tabTeamHistory",   0,           0,       0,           0,           "Records"},
    {Kind::MCList,   "mclTeamHistory",           "pgTeamHistoryLines", 10,        10,      W(-94),      H(-288),     "",                           kList | kWhiteList | kTable | kRowHeaders | kNoHBar},
    {Kind::Column,   "",                         "mclTeamHistory",     30,        200,     50,          0,           "Season"},
    {Kind::Column,   "",                         "mclTeamHistory",     0,         0,       160,         0,           "Team",                       kCentre},
    {Kind::Column,   "",                         "mclTeamHistory",     0,         0,       50,          0,           "League",                     kCentre},
    {Kind::Column,   "",                         "mclTeamHistory",     0,         0,       50,          0,           "Rank",                       kCentre},
    {Kind::Column,   "",                         "mclTeamHistory",     0,         0,       50,          0,           "Games",                      kCentre},
    {Kind::Column,   "",                         "mclTeamHistory",     0,         0,       50,          0,           "Wins",                       kCentre},
    {Kind::Column,   "",                         "mclTeamHistory",     0,         0,       50,          0,           "Losses",                     kCentre},
    {Kind::Column,   "",                         "mclTeamHistory",     0,         0,       50,          0,           "Draws",                      kCentre},
    {Kind::Column,   "",                         "mclTeamHistory",     0,         0,       50,          0,           "GF",                         kCentre},
    {Kind::Column,   "",                         "mclTeamHistory",     0,         0,       50,          0,           "GA",                         kCentre},
    {Kind::Column,   "",                         "mclTeamHistory",     0,         0,       50,          0,           "Pts",                        kCentre},
    {Kind::Column,   "",                         "mclTeamHistory",     0,         0,       50,          0,           "Pct",                        kCentre},
    {Kind::Column,   "",                         "mclTeamHistory",     0,         0,       120,         0,           "Finals",                     kCentre},
    {Kind::MCList,   "mclTeamRecords",           "pgTeamRecords",    10,          10,      W(-104),     H(-288),     "",                           kList | kWhiteList | kNoHBar},
    {Kind::Column,   "",                         "mclTeamRecords",   160,         240,     200,         0,           "Record"},
    {Kind::Column,   "",                         "mclTeamRecords",   0,           0,       W(-304),     0,           ""},

};


// Sets the colours that the rows above have no field for. It finds its gadgets by name, so it has
// to run after kRows has been built; a name that is not found is skipped without any error, and a
// gadget renamed in the table would just keep its default colour.
void AfterBuild()
{
    // Only the two inner tab strips, those within List Management and History, are tinted. The
    // outer tabTeam keeps its own colour, which sets the two levels of tabs apart.
    for (const char *name : {"tabTeamLists", "tabTeamHistory"})
        if (ifsoGUI_Base *tabs = Gadget(name)) tabs->SetGadgetColor(200, 200, 200);
    // Set once and left alone: when a news item is opened, NewsClicked replaces the label's
    // caption and does not touch its colour.
    if (ifsoGUI_Base *headline = Gadget("lblTeamNewsHeadline")) headline->SetGadgetColor(240, 240, 255);
}
}  // namespace

// Gives the definition that joins the layout, the click handlers and the colouring step. The
// Editor tab's page, pgTeamEditor, is created here with nothing in it; TeamEditorScreen fills it
// using that name as the parent, so this screen must be built first and the page's name must stay
// the same in both.
const ScreenDef &TeamScreen()
{
    // The handlers know columns only by number, counted from 0 in the order of kRows, so inserting
    // or moving a column means changing team_actions.cpp too. For mclTeamPlayerListCurrent, column
    // 1 is "Player", the one that opens a player, and column 10 is "Morale", which sorts by codes
    // 29 and 30. For mclTeamInfoStats, column 7 is "Avg", which has its own sort. Nothing checks
    // this agreement when the program is built: a shifted column would still compile and would
    // sort by, or open, the wrong thing.
    static const ScreenDef screen{kRows, TeamHandlers(), &AfterBuild};
    // The static is made on the first call and reused afterwards, so every caller gets the same
    // object and may hold on to the reference.
    return screen;
}

}  // namespace shell
