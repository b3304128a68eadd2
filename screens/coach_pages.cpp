// The coach screen's scouting, list management, personnel and options pages.
// Their gadgets go on the pages the coach screen made (pgCoachScouting,
// pgCoachListManagement, pgCoachPersonnel, pgCoachOptions).
#include "gfx/interface_fonts.h"
#include "kit/kit.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/list_specs.h"
#include "screens/screen.h"
#include "screens/staff_actions.h"

namespace shell {

namespace {
// Describes four pages of the coach screen as data and adds the settings the gadget table does not
// hold. kRows places each gadget under a named parent, kLists gives most lists their columns, and
// AfterBuild applies those columns, the colours and the starting ticks to gadgets that already
// exist. CoachPagesScreen bundles the table, the staff handlers and AfterBuild into one
// definition. Names tie it all together: the same strings appear here, in kLists, in AfterBuild
// and in the handler tables, and a lookup is by text, so a rename in one place compiles but leaves
// the others pointing at nothing.
constexpr uint32_t kList = kNoFocusFrame | kNoBorder;
// Holds the same flags as kList but is used for the three tabbers alone, so the look of tabs and
// lists can be changed separately. One list stands outside kList: mclCoachInjuryList passes
// kNoBorder alone and so does not set kNoFocusFrame.
constexpr uint32_t kTabs = kNoFocusFrame | kNoBorder;
// For the caption lines on the player search, injury and zoned pages. The two lblLeadershipToDo
// lines leave out the white text and spell out their flags themselves, so a change here does not
// reach them. The zoned notice adds kHidden on top.
constexpr uint32_t kCaption = kCentre | kWhiteText | kNoBackground;

// Parents stand above their children, apart from the pgCoach pages made by the coach screen.
// Fields go by position, which is why the staff lists write three nullptr values to reach the
// font, and omitted trailing fields take their defaults. Column rows repeat the list's name as
// their parent, and their order sets the column numbers. A name may repeat: the eleven chkReports
// boxes and the two mclListOverview lists differ only by order. The zoned notice and zoned list
// share one position and both start hidden, so only one of them should be shown at a time.
const GadgetRow kRows[] = {
    // kind             name                        parent                   x           y           w           h           caption                       flags
    // Scouting
    {Kind::Tabber,      "tabScoutingList",          "pgCoachScouting",       10,         10,         W(-64),     H(-258),    "",                           kTabs},
    {Kind::TabPage,     "pgScouts",                 "tabScoutingList",       0,          0,          0,          0,          "Scouts"},
    {Kind::TabPage,     "pgScoutingReports",        "tabScoutingList",       0,          0,          0,          0,          "Scouting Reports"},
    {Kind::TabPage,     "pgShortlist",              "tabScoutingList",       0,          0,          0,          0,          "Shortlist"},
    {Kind::TabPage,     "pgPlayerSearch",           "tabScoutingList",       0,          0,          0,          0,          "Player Search"},
    {Kind::Label,       "lblPlayerSearch",          "pgPlayerSearch",        10,         10,         W(-84),     24,         "No player search here: every player is on the League screen's Players page, and your scouts' findings under Scouting Reports.", kCaption},
    {Kind::MCList,      "mclCoachScouts",           "pgScouts",              10,         10,         870,        H(-308),    "",                           kList},
    {Kind::Column,      "mclCoachScouts",           "mclCoachScouts",        0,          0,          200,        0,          "Name"},
    {Kind::Column,      "mclCoachScouts",           "mclCoachScouts",        0,          0,          40,         0,          "Age"},
    {Kind::Column,      "mclCoachScouts",           "mclCoachScouts",        0,          0,          80,         0,          "Salary"},
    {Kind::Column,      "mclCoachScouts",           "mclCoachScouts",        0,          0,          40,         0,          "Ctr"},
    {Kind::Column,      "mclCoachScouts",           "mclCoachScouts",        0,          0,          60,         0,          "Extend"},
    {Kind::Column,      "mclCoachScouts",           "mclCoachScouts",        0,          0,          40,         0,          "Fire"},
    {Kind::Column,      "mclCoachScouts",           "mclCoachScouts",        0,          0,          100,        0,          "Scout Youth"},
    {Kind::Column,      "mclCoachScouts",           "mclCoachScouts",        0,          0,          100,        0,          "Scout Vets"},
    {Kind::Column,      "mclCoachScouts",           "mclCoachScouts",        0,          0,          200,        0,          "Assignment",                 kComboColumn},
    {Kind::MCList,      "mclCoachScoutingReports",  "pgScoutingReports",     10,         10,         820,        H(-308),    "",                           kList},
    {Kind::Panel,       "pnlCoachScoutingReports",  "pgScoutingReports",     840,        10,         W(-924),    H(-380)},
    {Kind::CheckBox,    "chkReports",               "pnlCoachScoutingReports", 10,       10,         250,        24,         "Show Prospects (<20yrs)"},
    {Kind::CheckBox,    "chkReports",               "pnlCoachScoutingReports", 10,       35,         250,        24,         "Show Mid-Career Players (21-29)"},
    {Kind::CheckBox,    "chkReports",               "pnlCoachScoutingReports", 10,       60,         250,        24,         "Show Veterans (30+yrs)"},
    {Kind::CheckBox,    "chkReports",               "pnlCoachScoutingReports", 10,       85,         250,        24,         "Show Players without a team"},
    {Kind::CheckBox,    "chkReports",               "pnlCoachScoutingReports", 10,       110,        250,        24,         "Backs"},
    {Kind::CheckBox,    "chkReports",               "pnlCoachScoutingReports", 10,       135,        250,        24,         "Half Backs"},
    {Kind::CheckBox,    "chkReports",               "pnlCoachScoutingReports", 10,       160,        250,        24,         "Center"},
    {Kind::CheckBox,    "chkReports",               "pnlCoachScoutingReports", 10,       185,        250,        24,         "Half Forwards"},
    {Kind::CheckBox,    "chkReports",               "pnlCoachScoutingReports", 10,       210,        250,        24,         "Full Forwards"},
    {Kind::CheckBox,    "chkReports",               "pnlCoachScoutingReports", 10,       235,        250,        24,         "Rucks/Followers"},
    {Kind::CheckBox,    "chkReports",               "pnlCoachScoutingReports", 10,       260,        250,        24,         "Ruck Rovers"},
    {Kind::MCList,      "mclShortListCurrent",      "pgShortlist",           10,         10,         W(-84),     H(-308),    "",                           kList},

    // List management (the Trades page takes the trade screen's own tabs)
    {Kind::Tabber,      "tabCoachList",             "pgCoachListManagement", 10,         10,         W(-64),     H(-258),    "",                           kTabs},
    {Kind::TabPage,     "pgCoachListOverview",      "tabCoachList",          0,          0,          0,          0,          "Overview"},
    {Kind::TabPage,     "pgCoachExpiring",          "tabCoachList",          0,          0,          0,          0,          "Expiring Contracts"},
    {Kind::TabPage,     "pgCoachRookies",           "tabCoachList",          0,          0,          0,          0,          "Rookies"},
    {Kind::TabPage,     "pgCoachInjuries",          "tabCoachList",          0,          0,          0,          0,          "Injury List"},
    {Kind::TabPage,     "pgCoachTrades",            "tabCoachList",          0,          0,          0,          0,          "Trades"},
    {Kind::TabPage,     "pgCoachZoned",             "tabCoachList",          0,          0,          0,          0,          "Zoned Players"},
    {Kind::TabPage,     "pgCoachLeadership",        "tabCoachList",          0,          0,          0,          0,          "Leadership Group"},
    {Kind::MCList,      "mclListOverview",          "pgCoachListOverview",   10,         10,         410,        H(-310),    "",                           kList},
    {Kind::MCList,      "mclListOverview",          "pgCoachListOverview",   430,        10,         W(-508),    H(-310),    "",                           kList},
    {Kind::MCList,      "mclExpiringContracts",     "pgCoachExpiring",       10,         10,         841,        H(-304),    "",                           kList},
    {Kind::MCList,      "mclRookies",               "pgCoachRookies",        10,         10,         801,        H(-304),    "",                           kList},
    {Kind::Label,       "lblInjuredPlayers",        "pgCoachInjuries",       10,         10,         HalfW(-62), 24,         "Currently Injured Players",  kCaption},
    {Kind::Label,       "lblInjuryList",            "pgCoachInjuries",       HalfW(-32), 10,         HalfW(-62), 24,         "Long-Term Injury List",      kCaption},
    {Kind::MCList,      "mclCoachInjuredPlayers",   "pgCoachInjuries",       10,         40,         HalfW(-62), 400,        "",                           kList},
    {Kind::MCList,      "mclCoachInjuryList",       "pgCoachInjuries",       HalfW(-42), 40,         HalfW(-62), 400,        "",                           kNoBorder},
    {Kind::Label,       "lblCoachTeamZoned",        "pgCoachZoned",          10,         10,         W(-84),     24,         "This team participates in a league which does not use the zoning rule to recruit players.", kCaption | kHidden},
    {Kind::MCList,      "mclCoachZonedList",        "pgCoachZoned",          10,         10,         W(-84),     H(-308),    "",                           kList | kHidden},
    {Kind::MCList,      "mclCoachLeadershipList",   "pgCoachLeadership",     10,         10,         625,        H(-320),    "",                           kList},
    {Kind::MCList,      "mclCoachCaptains",         "pgCoachLeadership",     640,        10,         485,        HalfH(-160), "",                          kList},
    {Kind::Panel,       "pnlLeadership",            "pgCoachLeadership",     640,        HalfH(-140), 485,       HalfH(-190)},
    {Kind::Label,       "lblLeadershipToDo",        "pnlLeadership",         10,         10,         465,        24,         "Click-and-drag to add or remove players from your leadership group.", kCentre | kNoBackground},
    {Kind::Label,       "lblLeadershipToDo",        "pnlLeadership",         10,         40,         465,        24,         "Current Leadership Group attributes:", kCentre | kNoBackground},
    {Kind::Label,       "lblLeadershipLeadership",  "pnlLeadership",         10,         70,         100,        24,         "Leadership:",                kNoBackground},
    {Kind::Label,       "lblLeadershipDiscipline",  "pnlLeadership",         10,         100,        100,        24,         "Discipline:",                kNoBackground},
    {Kind::Label,       "lblLeadershipAuthority",   "pnlLeadership",         10,         130,        100,        24,         "Authority:",                 kNoBackground},
    {Kind::ProgressBar, "prgLeadershipLeadership",  "pnlLeadership",         110,        70,         200,        24,         "",                           kDisabled},
    {Kind::ProgressBar, "prgLeadershipDiscipline",  "pnlLeadership",         110,        100,        200,        24,         "",                           kDisabled},
    {Kind::ProgressBar, "prgLeadershipAuthority",   "pnlLeadership",         110,        130,        200,        24,         "",                           kDisabled},

    // Personnel
    {Kind::Tabber,      "tabCoachPersonnel",        "pgCoachPersonnel",      10,         10,         W(-80),     H(-248),    "",                           kTabs},
    {Kind::TabPage,     "pgCoachCurrentStaff",      "tabCoachPersonnel",     0,          0,          0,          0,          "Current Staff"},
    {Kind::TabPage,     "pgCoachAvailableStaff",    "tabCoachPersonnel",     0,          0,          0,          0,          "Available Staff"},
    {Kind::MCList,      "mclCoachStaff",            "pgCoachCurrentStaff",   10,         10,         1040,       H(-278),    "",                           kList, nullptr, nullptr, nullptr, &fontExpressway14B},
    {Kind::MCList,      "mclCoachAvailableStaff",   "pgCoachAvailableStaff", 10,         10,         790,        H(-299),    "",                           kList, nullptr, nullptr, nullptr, &fontExpressway14B},

    // Options: a caption, a box and a help text per row
    {Kind::Label,       "lblTacticArray0",          "pgCoachOptions",        10,         10,         250,        24,         "Simulate Your Team's Games"},
    {Kind::CheckBox,    "chkSimulateGames",         "pgCoachOptions",        270,        10,         24,         24},
    {Kind::Label,       "lblTacticInformation0",    "pgCoachOptions",        420,        10,         700,        24,         "Simulate your team's matches instead of watching live. Assistants will handle gameday coaching."},
    {Kind::Label,       "lblTacticArray1",          "pgCoachOptions",        10,         35,         250,        24,         "Assistant Coach Selects Team"},
    {Kind::CheckBox,    "chkAISelect",              "pgCoachOptions",        270,        35,         24,         24},
    {Kind::Label,       "lblTacticInformation1",    "pgCoachOptions",        420,        35,         700,        24,         "Delegate team selection to your assistants."},
    {Kind::Label,       "lblTacticArray2",          "pgCoachOptions",        10,         60,         250,        24,         "Team Selection Reminder"},
    {Kind::CheckBox,    "chkSelectionReminder",     "pgCoachOptions",        270,        60,         24,         24},
    {Kind::Label,       "lblTacticInformation2",    "pgCoachOptions",        420,        60,         700,        24,         "Stop the simulation whenever your team selection is due. (Uncheck to sim a full season.)"},
    {Kind::Label,       "lblTacticArray3",          "pgCoachOptions",        10,         85,         250,        24,         "Require Squad Confirmation"},
    {Kind::CheckBox,    "chkRequireConfirmation",   "pgCoachOptions",        270,        85,         24,         24},
    {Kind::Label,       "lblTacticInformation3",    "pgCoachOptions",        420,        85,         700,        24,         "You cannot advance to a game until you tick a checkbox confirming your squad."},
    {Kind::Label,       "lblTacticArray4",          "pgCoachOptions",        10,         110,        250,        24,         "Show Match Scores"},
    {Kind::CheckBox,    "chkShowMatchScores",       "pgCoachOptions",        270,        110,        24,         24},
    {Kind::Label,       "lblTacticInformation4",    "pgCoachOptions",        420,        110,        700,        24,         "Show the matches screen whenever a game in your league is played."},
    {Kind::Label,       "lblTacticArray5",          "pgCoachOptions",        10,         135,        250,        24,         "Assistant Coach Conducts Training"},
    {Kind::CheckBox,    "chkConductTraining",       "pgCoachOptions",        270,        135,        24,         24},
    {Kind::Label,       "lblTacticInformation5",    "pgCoachOptions",        420,        135,        700,        24,         "If checked, training will be handled automatically."},
    {Kind::Label,       "lblTacticArray6",          "pgCoachOptions",        10,         160,        250,        24,         "List Manager Re-signs Players"},
    {Kind::CheckBox,    "chkResignPlayers",         "pgCoachOptions",        270,        160,        24,         24},
    {Kind::Label,       "lblTacticInformation6",    "pgCoachOptions",        420,        160,        700,        24,         "If checked, the list manager will choose which players to re-sign during the season."},
    {Kind::Label,       "lblTacticArray7",          "pgCoachOptions",        10,         185,        250,        24,         "Ignore all news items"},
    {Kind::CheckBox,    "chkIgnoreNews",            "pgCoachOptions",        270,        185,        24,         24},
    {Kind::Label,       "lblTacticInformation7",    "pgCoachOptions",        420,        185,        700,        24,         "The game will not stop for important news items (unless selected above.) Use for simulating seasons."},
    // Made, but nothing ever shows it.
    {Kind::CheckBox,    "chkIgnoreDraft",           "pgCoachOptions",        270,        210,        24,         24,         "",                           kHidden},
};

// An entry is a list name, which gadget of that name it means, a style and its columns as title
// and width split by "|". mclListOverview uses 0 for the left list and 1 for the right. Column
// order is a contract with the click handlers: counting from 0, Renew is 8 in mclExpiringContracts
// and Action is 10 in mclCoachZonedList, the numbers the handlers test. A string split over two
// lines needs its "|" at the join, or two columns run into one. Widths are worth adding up:
// mclCoachAvailableStaff comes to 790, exactly its gadget's width.
const ListSpec kLists[] = {
    {"mclCoachScoutingReports", 0, kHeaders,
     "Date:100|Scout:150|Player:150|Team:150|Age:40|Pos:40|Skill:40:c|Potential:64:c|Shortlist:60:c"},
    {"mclShortListCurrent", 0, kTable,
     "#:24:c|Player:160:160-250|Team:160:c|Pos:50:c|Age:40:c|Skill:50:c|Ctr:50:c|Salary:80:c|Role:100:c|"
     "Status:100:c|Morale:100:c|Remove:100"},
    {"mclListOverview", 0, kHeaders, "Statistic:200|This Year:100|Next Year:100"},
    {"mclListOverview", 1, kHeaders,
     "Player:160|This Year:100|Next Year:100|Next Year:100|Next Year:100|Next Year:100"},
    {"mclExpiringContracts", 0, kTable,
     "#:30|Name:160|Age:40|Pos:40|Role:160|Skill:50|Salary:80|Morale:80|Renew:80|Offered?:200"},
    {"mclRookies", 0, kTable, "#:30|Name:160|Age:40|Pos:40|Role:160|Skill:50|Contract:40|Salary:80"},
    {"mclCoachInjuredPlayers", 0, kTable, "#:30|Name:160|Pos:40|Skill:50|Injury:160|Days:40"},
    {"mclCoachInjuryList", 0, kHeaders, "#:30|Name:160|Pos:40|Skill:50|Injury:160|Days:40|Remaining:80"},
    {"mclCoachZonedList", 0, kTable,
     "#:24:c|Player:160:160-250|Pos:50:c|Age:40:c|Skill:50:c|Ctr:50:c|Salary:80:c|Role:100:c|Status:100:c|"
     "Morale:100:c|Action:110"},
    {"mclCoachLeadershipList", 0, kTable,
     "#:24|Player:160|Pos:50|Age:40|Skill:50|Role:100|Leadership:80|Discipline:80"},
    {"mclCoachCaptains", 0, kTable, "#:24|Player:160|Role:100|Leadership:100|Discipline:100"},
    {"mclCoachStaff", 0, kTable,
     "Name:160|Age:40:c|Role:160:c|Salary:80:c|Contract:80|Extend:60:c|Fire:50|Train DF:60|Train MF:60|"
     "Train FW:60|Scout Youth:100|Scout Vets:100"},
    {"mclCoachAvailableStaff", 0, kTable,
     "Name:160|Age:40:c|Preferred Role:160:c|Salary:80:c|Hire:50|Train DF:60|Train MF:60|Train FW:60|"
     "Scout Youth:60|Scout Vets:60"},
};

// Works by name on gadgets built from kRows, so it can only run once they exist. Each direct
// lookup here is tested before use: a gadget that is absent, or of another type than expected, is
// passed over and the rest of the set-up still goes on. That also means a misspelt name shows up
// as a missing colour or tick, not as an error.
void AfterBuild()
{
    // Covers thirteen of the fourteen lists in kRows. The exception is mclCoachScouts, whose
    // columns are rows of the gadget table, so it has no entry in kLists and gets its settings by
    // hand below. A new list needs one of the two ways, or it is left without columns.
    SetUpLists(kLists);
    // Its nine columns come from kRows, where Assignment carries the kComboColumn flag that the
    // other columns do not have. Their widths add up to 860 in a gadget 870 wide, and with
    // resizing switched off that sum holds, so a wider column has to be paid for by another one or
    // by a wider gadget.
    if (auto *scouts = GadgetAs<ifsoGUI_MCListBox>("mclCoachScouts")) {
        scouts->SetGadgetColor(255, 255, 255);
        scouts->SetShowColumnHeaders(1);
        scouts->SetColumnsResizable(0);
        // Counted from 0 in the order of the Column rows, these are Age, Fire, Scout Youth and
        // Scout Vets. The numbers are tied to that order by hand: a column put in before Age would
        // move all four by one, and this list would have to become 2, 6, 7 and 8.
        for (int column : {1, 5, 6, 7})
            scouts->SetColumnCellAlign(column, 1);
    }
    // Ticks all eleven boxes at the start, both the age and team groups and the position groups,
    // so no kind of player begins unticked. They share one name, so the loop takes them as a set,
    // and another box added to kRows under that name is ticked without a change here. The cast
    // passes over anything that is not a check box.
    for (auto *box : GadgetsNamed("chkReports"))
        if (auto *check = dynamic_cast<ifsoGUI_CheckBox *>(box))
            check->SetChecked(1);
    // These are the three tabbers kRows makes, given a light grey where the scouts list above gets
    // full white. A tabber added to the table has to be named here too, or it keeps its default
    // colour. The variable is a plain ifsoGUI_Base because setting the colour needs nothing
    // specific to tabs.
    for (const char *name : {"tabScoutingList", "tabCoachList", "tabCoachPersonnel"})
        if (ifsoGUI_Base *tabs = Gadget(name)) tabs->SetGadgetColor(200, 200, 200);
}
}  // namespace

// To be built after the coach screen, since the first row of each group names one of that screen's
// pages as its parent. It carries the staff handlers only: clicks in the contract, rookie, zoned,
// injury and leadership lists and changes to the option boxes are answered by CoachListHandlers,
// which this definition does not include. A new gadget on these pages therefore needs its handler
// added to the table that covers its kind.
const ScreenDef &CoachPagesScreen()
{
    // Made once, on the first call, and kept until the program ends, so callers may hold on to the
    // reference. Waiting for that call also means StaffHandlers is not run during start-up, when
    // objects in other source files might not be ready yet. The rows are a constant array at
    // namespace scope and so last just as long as the definition that uses them.
    static const ScreenDef screen{kRows, StaffHandlers(), &AfterBuild};
    return screen;
}

}  // namespace shell
