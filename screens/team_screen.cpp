// The team screen: any club's information, news, players, fixtures,
// statistics, list management, coaches and history. Its list columns and
// its views' sorts follow the tables below.
#include "gfx/interface_fonts.h"
#include "kit/kit.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/list_specs.h"
#include "screens/screen.h"
#include "screens/team_actions.h"

namespace shell {

namespace {
constexpr uint32_t kList = kNoFocusFrame | kNoBorder;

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
    {Kind::MCList,   "mclTeamInfo",              "pnlTeamInfo1",     10,          10,      340,         270,         "",                           kList},
    {Kind::Panel,    "pnlTeamInfo2",             "pgTeamInformation", 10,         320,     360,         H(-588)},
    {Kind::MCList,   "mclTeamInfo",              "pnlTeamInfo2",     10,          10,      340,         H(-608),     "",                           kList},
    {Kind::Panel,    "pnlTeamInfo3",             "pgTeamInformation", 380,        10,      300,         240},
    {Kind::MCList,   "mclTeamCareerGames",       "pnlTeamInfo3",     10,          10,      280,         220,         "",                           kList},
    {Kind::Panel,    "pnlTeamInfo4",             "pgTeamInformation", 380,        260,     300,         240},
    {Kind::MCList,   "mclTeamCareerGoals",       "pnlTeamInfo4",     10,          10,      280,         220,         "",                           kList},

    {Kind::Panel,    "pnlTeamNewsLeft",          "pgTeamNews",       10,          10,      HalfW(-40),  H(-258),     "",                           kNoBorder},
    {Kind::MCList,   "mclTeamNews",              "pgTeamNews",       10,          10,      HalfW(-40),  H(-268),     "",                           kList},
    {Kind::Panel,    "pnlTeamNewsRight",         "pgTeamNews",       HalfW(-10),  10,      HalfW(-40),  H(-268),     "",                           kNoBorder},
    {Kind::Label,    "lblTeamNewsHeadline",      "pnlTeamNewsRight", 10,          10,      HalfW(-60),  60,          "",                           0, nullptr, nullptr, nullptr, &fontExpressway24},
    {Kind::MLText,   "lblTeamNewsBody",          "pnlTeamNewsRight", 10,          70,      HalfW(-60),  H(-348),     "",                           kReadOnly | kWordWrap | kDisabled | kNoBorder},

    {Kind::MCList,   "mclTeamPlayerListCurrent", "pgTeamPlayers",    10,          10,      W(-84),      H(-288),     "",                           kList, nullptr, nullptr, nullptr, &fontExpressway14B},
    {Kind::MCList,   "mclTeamFixture",           "pgTeamFixtures",   10,          10,      W(-64),      H(-258),     "",                           kList},
    {Kind::MCList,   "mclTeamInfoStats",         "pgTeamStatistics", 10,          10,      W(-64),      H(-258),     "",                           kList, nullptr, nullptr, nullptr, &fontExpressway14B},

    {Kind::Tabber,   "tabTeamLists",             "pgTeamListManagement", 10,      10,      W(-64),      H(-258),     "",                           kNoFocusFrame | kNoBorder},
    {Kind::TabPage,  "pgTeamTransactions",       "tabTeamLists",     0,           0,       0,           0,           "Transactions"},
    {Kind::TabPage,  "pgTeamCurrentList",        "tabTeamLists",     0,           0,       0,           0,           "Current List"},
    {Kind::TabPage,  "pgTeamInjuryList",         "tabTeamLists",     0,           0,       0,           0,           "Injury List"},
    {Kind::TabPage,  "pgTeamZonedPlayers",       "tabTeamLists",     0,           0,       0,           0,           "Zoned Players"},
    {Kind::MCList,   "mclTeamTransactions",      "pgTeamTransactions", 10,        10,      W(-64),      H(-258),     "",                           kList},
    {Kind::MCList,   "mclTeamListCurrent",       "pgTeamCurrentList", 10,         10,      W(-84),      H(-308),     "",                           kList},
    {Kind::MCList,   "mclTeamInjuryList",        "pgTeamInjuryList", 10,          10,      W(-84),      H(-308),     "",                           kList},
    {Kind::MCList,   "mclTeamZonedListCurrent",  "pgTeamZonedPlayers", 10,        10,      W(-84),      H(-308),     "",                           kList | kHidden},
    {Kind::Label,    "lblTeamZoned",             "pgTeamZonedPlayers", 10,        10,      W(-84),      24,          "This team participates in a league which does not use the zoning rule to recruit players.", kCentre | kWhiteText | kNoBackground | kHidden},

    {Kind::MCList,   "mclAllCoaches",            "pgTeamCoaches",    10,          10,      W(-64),      H(-243),     "",                           kList, nullptr, nullptr, nullptr, &fontExpressway14B},

    {Kind::Tabber,   "tabTeamHistory",           "pgTeamHistory",    10,          10,      W(-64),      H(-268),     "",                           kNoFocusFrame | kNoBorder},
    {Kind::TabPage,  "pgTeamHistoryLines",       "tabTeamHistory",   0,           0,       0,           0,           "History"},
    {Kind::TabPage,  "pgTeamRecords",            "tabTeamHistory",   0,           0,       0,           0,           "Records"},
    {Kind::MCList,   "mclTeamHistory",           "pgTeamHistoryLines", 10,        10,      W(-94),      H(-288),     "",                           kList},
    {Kind::MCList,   "mclTeamRecords",           "pgTeamRecords",    10,          10,      W(-104),     H(-288),     "",                           kList},

};

const ListSpec kLists[] = {
    {"mclTeamInfo", 0, 0, "Stat:160|Value:180"},
    {"mclTeamInfo", 1, 0, "Round:30|Date:100|Team:180"},
    {"mclTeamCareerGames", 0, 0, "Stat:200|Value:60"},
    {"mclTeamCareerGoals", 0, 0, "Stat:200|Value:60"},
    {"mclTeamNews", 0, kTable | kNoHBar, "Date:170:40-180|Headline:450:40-600"},
    {"mclTeamPlayerListCurrent", 0, kTable,
     "#:50:c:=0|Player:160:160-250:=0|Team:50:c:=0|Pos:50:c:=1|Age:50:c:=1|Skill:50:c:=0|Ctr:50:c:=0|"
     "Salary:80:=0|Role:100:=0|Status:100:=0|Morale:100:=0"},
    {"mclTeamFixture", 0, kTable,
     "Week:160:40-200|Round:50:40-60|Stadium:160:40-200|Home Team:160:40-200|Score:80:40-200:=2|"
     "Away Team:160:40-200|Score:80:=2|Stats:40:=1"},
    {"mclTeamInfoStats", 0, kHeaders,
     "#:24:c|Player:160|Pos:40:c|Games:40:c|Kicks:40:c|HBs:40:c|Disp:40:c|Avg:40:c|MKs:40:c|Goals:40:c|"
     "BHs:40:c|HOs:40:c|Tkl:40:c|FF:40:c|FA:40:c"},
    {"mclTeamTransactions", 0, kTable, "Date:100:40-120|Transaction:610:100-800"},
    {"mclTeamListCurrent", 0, kTable,
     "#:24:c|Player:160:160-250|Pos:50:c|Age:40:c|Skill:50:c|Ctr:50:c|Salary:80:c|Role:100:c|Status:100:c|"
     "Morale:100:c"},
    {"mclTeamInjuryList", 0, kTable,
     "#:50:c|Player:160:160-250|Pos:50:c|Age:50:c|Skill:50:c|Injury:120:c|Time Out:80:c|Status:100:c"},
    {"mclTeamZonedListCurrent", 0, kTable,
     "#:24:c|Player:160:160-250|Pos:50:c|Age:40:c|Skill:50:c|Ctr:50:c|Salary:80:c|Role:100:c|Status:100:c|"
     "Morale:100:c"},
    {"mclTeamHistory", 0, kTable | kRowHeaders | kNoHBar,
     "Season:50:30-200|Team:160:c|League:50:c|Rank:50:c|Games:50:c|Wins:50:c|Losses:50:c|Draws:50:c|GF:50:c|"
     "GA:50:c|Pts:50:c|Pct:50:c|Finals:120:c"},
    {"mclTeamRecords", 0, kNoHBar, "Record:200:160-240|:976"},
};

void AfterBuild()
{
    SetUpLists(kLists);
    // The game screen has a list of this name too.
    const ListSpec coaches[] = {{"mclAllCoaches", IndexIn("mclAllCoaches", "tabTeam"), kTable,
                                 "Name:160|Age:40:c|Role:160:c|Salary:80:c|Contract:80"}};
    SetUpLists(coaches);
    for (const char *name : {"tabTeamLists", "tabTeamHistory"})
        if (ifsoGUI_Base *tabs = Gadget(name)) tabs->SetGadgetColor(200, 200, 200);
    if (ifsoGUI_Base *headline = Gadget("lblTeamNewsHeadline")) headline->SetGadgetColor(240, 240, 255);
}
}  // namespace

const ScreenDef &TeamScreen()
{
    static const ScreenDef screen{kRows, TeamHandlers(), &AfterBuild};
    return screen;
}

}  // namespace shell
