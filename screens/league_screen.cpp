// The league screen: every league's ladder, rounds, fixtures and finals,
// statistics, players, transactions, reports, finances, history and the
// league editor, on thirteen tabbed pages. The repeated tiles (match panels,
// finals tiles, overview rows) and the list columns are built from the
// tables of league_tiles.cpp after these rows.
#include "gfx/interface_fonts.h"
#include "gfx/interface_images.h"
#include "screens/league_screen.h"

namespace shell {

namespace {
// The plain look of the lists on this screen. Where a combobox stands above a list, the list
// starts lower and gives up the same amount of height, so the foot stays where it was. mclLadder
// starts at 8 with H(-258) and mclLeagueStats at 38 with H(-288), and both end at H(-250). Within
// the history tabs the pairs are 8 with H(-320) and 38 with H(-350), both ending at H(-312).
// Change the start and the height together.
constexpr uint32_t kList = kNoFocusFrame | kNoBorder;
// Used for the headings of the overview page. A heading is 24 high and its list follows 2 below
// it: the one at 176 has its list at 176 + 24 + 2 = 202. The lists in the right column are 128
// high with a gap of 14 before the next heading, so 202 + 128 + 14 gives 344 for the third
// heading. A change to one height therefore moves everything below it in that column.
constexpr uint32_t kHeading = kCentre;
// For the two notices that stand in for missing content, one for fixtures and one for finals. Both
// rows add kHidden, so a notice stays out of sight until code shows it. The captions in the editor
// are white without a background too, but spell out their flags because they are aligned to the
// right, against their boxes.
constexpr uint32_t kWhiteLabel = kWhiteText | kNoBackground | kCentre;

// A row's parent must stand above it, as with tabLeagueHistory, its pages and then their lists.
// Names need not be unique, so a lookup by name can concern several gadgets: txtEditorLeagueName
// is the league's name and then, in row order, the best and fairest, young player and goalkicker
// awards, while the abbreviation between them has its own name. Keep that order for code that goes
// by index. Images and fonts are given as addresses of variables, so the table does not copy what
// they hold. Tab pages leave their place and size at 0.
const GadgetRow kRows[] = {
    // kind            name                           parent                x     y        w        h        caption                flags
    {Kind::Panel,       "pnlLeague",                   nullptr,              10,   180,     W(-24),  H(-188), "",                    kAlpha08 | kHidden},
    {Kind::Tabber,      "tabLeague",                   "pnlLeague",          10,   10,      W(-44),  H(-208), "",                    kNoBorder},
    {Kind::TabPage,     "pgLeagueOverview",            "tabLeague",          0,    0,       0,       0,       "Overview"},
    {Kind::TabPage,     "pgLeagueNews",                "tabLeague",          0,    0,       0,       0,       "News"},
    {Kind::TabPage,     "pgLeagueLadder",              "tabLeague",          0,    0,       0,       0,       "Ladder"},
    {Kind::TabPage,     "pgLeagueMatches",             "tabLeague",          0,    0,       0,       0,       "Matches"},
    {Kind::TabPage,     "pgLeagueFixtures",            "tabLeague",          0,    0,       0,       0,       "Fixtures"},
    {Kind::TabPage,     "pgLeagueFinals",              "tabLeague",          0,    0,       0,       0,       "Finals"},
    {Kind::TabPage,     "pgLeagueStats",               "tabLeague",          0,    0,       0,       0,       "Player Statistics"},
    {Kind::TabPage,     "pgLeaguePlayers",             "tabLeague",          0,    0,       0,       0,       "Players"},
    {Kind::TabPage,     "pgLeagueTransactions",        "tabLeague",          0,    0,       0,       0,       "Transactions"},
    {Kind::TabPage,     "pgLeagueReports",             "tabLeague",          0,    0,       0,       0,       "Reports"},
    {Kind::TabPage,     "pgLeagueFinances",            "tabLeague",          0,    0,       0,       0,       "Finances"},
    {Kind::TabPage,     "pgLeagueHistory",             "tabLeague",          0,    0,       0,       0,       "History"},
    {Kind::TabPage,     "pgLeagueEditor",              "tabLeague",          0,    0,       0,       0,       "Editor"},

    // Overview: the short ladder, the tile headings, headlines and leaders.
    {Kind::MCList,      "mclLadderOverview",           "pgLeagueOverview",   10,   8,       311,     H(-258), "",                    kList},
    {Kind::Label,       "lblLeagueOverviewResults",    "pgLeagueOverview",   335,  8,       320,     24,      "RECENT RESULTS",      kHeading},
    {Kind::Label,       "lblLeagueOverviewFixtures",   "pgLeagueOverview",   665,  8,       160,     24,      "UPCOMING FIXTURES",   kHeading},
    {Kind::Label,       "lblLeagueOverviewHeadlines",  "pgLeagueOverview",   835,  8,       360,     24,      "TOP NEWS STORIES",    kHeading},
    {Kind::MCList,      "mclLeagueOverviewHeadlines",  "pgLeagueOverview",   835,  34,      360,     128,     "",                    kList},
    {Kind::Label,       "lblLeagueOverviewGoalScorers","pgLeagueOverview",   835,  176,     320,     24,      "TOP GOALSCORERS",     kHeading},
    {Kind::MCList,      "mclLeagueOverviewHeadlines",  "pgLeagueOverview",   835,  202,     320,     128,     "",                    kList},
    {Kind::Label,       "lblLeagueOverviewGoalScorers","pgLeagueOverview",   835,  344,     320,     24,      "TOP DISPOSAL AVERAGES", kHeading},
    {Kind::MCList,      "mclLeagueOverviewDisposers",  "pgLeagueOverview",   835,  370,     320,     128,     "",                    kList},

    // News: the list on the left, the item read on the right.
    {Kind::MCList,      "mclLeagueNews",               "pgLeagueNews",       10,   8,       HalfW(-40), H(-268), "",                 kList},
    {Kind::Panel,       "pnlLeagueNewsRight",          "pgLeagueNews",       HalfW(-10), 8, HalfW(-44), H(-268), "",                kHidden},
    {Kind::Label,       "lblLeagueNewsHeadline",       "pnlLeagueNewsRight", 10,   10,      HalfW(-64), 60,   "",                    0, nullptr, nullptr, nullptr, &fontExpressway24},
    {Kind::MLText,      "lblLeagueNewsBody",           "pnlLeagueNewsRight", 10,   80,      HalfW(-64), H(-368), "",                 kReadOnly | kWordWrap | kDisabled | kNoBorder},

    {Kind::MCList,      "mclLadder",                   "pgLeagueLadder",     10,   8,       W(-64),  H(-258), "",                    kList},

    // Matches: the round chooser; the 32 match panels follow (tiles).
    {Kind::ImageButton, "btnRoundLeft",                "pgLeagueMatches",    10,   4,       30,      30,      "",                    kNoFocusFrame, &imgArrowLeft},
    {Kind::Combo,       "cmbShowRound",                "pgLeagueMatches",    46,   7,       200,     24,      "",                    0, nullptr, nullptr, nullptr, nullptr, 30},
    {Kind::ImageButton, "btnRoundRight",               "pgLeagueMatches",    252,  4,       30,      30,      "",                    kNoFocusFrame, &imgArrowRight},
    {Kind::Label,       "lblNoFixturesYet",            "pgLeagueMatches",    10,   100,     W(-84),  30,      "The fixtures for this league have not yet been announced.", kWhiteLabel | kHidden},

    {Kind::MCList,      "mclLeagueFixture",            "pgLeagueFixtures",   10,   8,       W(-64),  H(-258), "",                    kList},
    {Kind::Label,       "lblNoFinalsYet",              "pgLeagueFinals",     10,   100,     W(-84),  30,      "The finals have not yet started for this league.", kWhiteLabel | kHidden},

    {Kind::Combo,       "cmbLeagueStatsYear",          "pgLeagueStats",      10,   6,       140,     24,      "",                    0, nullptr, nullptr, nullptr, nullptr, 20},
    {Kind::MCList,      "mclLeagueStats",              "pgLeagueStats",      10,   38,      W(-64),  H(-288), "",                    kList, nullptr, nullptr, nullptr, &fontExpressway14B},

    {Kind::Combo,       "cmbLeaguePlayerList",         "pgLeaguePlayers",    10,   6,       200,     24,      "",                    0, nullptr, nullptr, nullptr, nullptr, 4},
    {Kind::MCList,      "mclLeaguePlayerListCurrent",  "pgLeaguePlayers",    10,   38,      W(-84),  H(-288), "",                    kList},

    {Kind::MCList,      "mclLeagueTransactions",       "pgLeagueTransactions", 10, 8,       W(-84),  H(-258), "",                    kList},

    // Reports: injuries, tribunal, rankings and the transaction dates.
    {Kind::Tabber,      "tabLeagueInjury",             "pgLeagueReports",    10,   8,       W(-64),  H(-292), "",                    kNoBorder},
    {Kind::TabPage,     "pgLeagueInjuries",            "tabLeagueInjury",    0,    0,       0,       0,       "Injuries"},
    {Kind::TabPage,     "pgLeagueTribunal",            "tabLeagueInjury",    0,    0,       0,       0,       "Tribunal"},
    {Kind::TabPage,     "pgLeagueRankings",            "tabLeagueInjury",    0,    0,       0,       0,       "Rankings"},
    {Kind::TabPage,     "pgLeagueTransactionDates",    "tabLeagueInjury",    0,    0,       0,       0,       "Transaction Dates"},
    {Kind::MCList,      "mclLeagueInjuryList",         "pgLeagueInjuries",   10,   8,       W(-128), H(-362), "",                    kList},
    {Kind::MCList,      "mclLeagueTribunalList",       "pgLeagueTribunal",   10,   8,       W(-128), H(-362), "",                    kList},
    {Kind::MCList,      "mclLeagueRatings",            "pgLeagueRankings",   10,   8,       W(-128), H(-362), "",                    kList},
    {Kind::MCList,      "mclLeagueTransactionDates",   "pgLeagueTransactionDates", 10, 8,   W(-128), H(-362), "",                    kList},

    {Kind::MCList,      "mclLeagueFinances",           "pgLeagueFinances",   10,   8,       W(-64),  H(-258), "",                    kList},

    // History: premiers, seasons, records, awards, game explorer, top performers, draft history.
    {Kind::Tabber,      "tabLeagueHistory",            "pgLeagueHistory",    10,   8,       W(-64),  H(-262), "",                    kNoBorder},
    {Kind::TabPage,     "pgLeaguePremiers",            "tabLeagueHistory",   0,    0,       0,       0,       "Premiers"},
    {Kind::TabPage,     "pgLeagueSeasons",             "tabLeagueHistory",   0,    0,       0,       0,       "Seasons"},
    {Kind::TabPage,     "pgLeagueRecords",             "tabLeagueHistory",   0,    0,       0,       0,       "Records"},
    {Kind::TabPage,     "pgLeagueAwards",              "tabLeagueHistory",   0,    0,       0,       0,       "Awards"},
    {Kind::TabPage,     "pgLeagueGameExplorer",        "tabLeagueHistory",   0,    0,       0,       0,       "Game Explorer"},
    {Kind::TabPage,     "pgLeagueTopPerformers",       "tabLeagueHistory",   0,    0,       0,       0,       "Top Performers"},
    {Kind::TabPage,     "pgLeagueDraftHistory",        "tabLeagueHistory",   0,    0,       0,       0,       "Draft History"},
    {Kind::MCList,      "mclLeagueChampions",          "pgLeaguePremiers",   10,   8,       W(-94),  H(-320), "",                    kList},
    {Kind::Combo,       "cmbLeagueHistoryYear",        "pgLeagueSeasons",    10,   6,       120,     24,      "",                    0, nullptr, nullptr, nullptr, nullptr, 20},
    {Kind::MCList,      "mclLeagueHistory",            "pgLeagueSeasons",    10,   38,      W(-94),  H(-350), "",                    kList},
    {Kind::MCList,      "mclLeagueRecords",            "pgLeagueRecords",    10,   8,       W(-104), H(-320), "",                    kList},
    {Kind::MCList,      "mclLeagueAwards",             "pgLeagueAwards",     10,   8,       W(-94),  H(-320), "",                    kList},
    {Kind::Combo,       "cmbLeagueGameExplorer",       "pgLeagueGameExplorer", 10, 6,       320,     24,      "",                    0, nullptr, nullptr, nullptr, nullptr, 24},
    {Kind::MCList,      "mclLeagueAwards",             "pgLeagueGameExplorer", 10, 38,      W(-94),  H(-350), "",                    kList},
    {Kind::Combo,       "cmbLeagueTopPerformerYear",   "pgLeagueTopPerformers", 10, 6,      120,     24,      "",                    0, nullptr, nullptr, nullptr, nullptr, 24},
    {Kind::Combo,       "cmbLeagueTopPerformerRound",  "pgLeagueTopPerformers", 140, 6,     120,     24,      "",                    0, nullptr, nullptr, nullptr, nullptr, 24},
    {Kind::MCList,      "mclLeagueTopPerformer",       "pgLeagueTopPerformers", 10, 38,     W(-94),  H(-350), "",                    kList},
    {Kind::Combo,       "cmbDraftHistoryYear",         "pgLeagueDraftHistory", 10, 6,       120,     24,      "",                    0, nullptr, nullptr, nullptr, nullptr, 24},
    {Kind::Combo,       "cmbDraftHistoryType",         "pgLeagueDraftHistory", 140, 6,      120,     24,      "",                    0, nullptr, nullptr, nullptr, nullptr, 4},
    {Kind::MCList,      "mclDraftHistory",             "pgLeagueDraftHistory", 10, 38,      W(-94),  H(-350), "",                    kList},

    // Editor: names and award titles at any time; the season's structure in the offseason.
    {Kind::Label,       "lblEditorArray",              "pgLeagueEditor",     10,   10,      200,     24,      "League Name:",        kWhiteText | kNoBackground | kRight},
    {Kind::Label,       "lblEditorArray",              "pgLeagueEditor",     10,   35,      200,     24,      "Abbreviation:",       kWhiteText | kNoBackground | kRight},
    {Kind::Label,       "lblEditorArray",              "pgLeagueEditor",     10,   60,      200,     24,      "Best and Fairest Award:", kWhiteText | kNoBackground | kRight},
    {Kind::Label,       "lblEditorArray",              "pgLeagueEditor",     10,   85,      200,     24,      "Best Young Player Award:", kWhiteText | kNoBackground | kRight},
    {Kind::Label,       "lblEditorArray",              "pgLeagueEditor",     10,   110,     200,     24,      "Leading Goalkicker Award:", kWhiteText | kNoBackground | kRight},
    {Kind::TextBox,     "txtEditorLeagueName",         "pgLeagueEditor",     215,  10,      200,     24,      "",                    kGreyBox},
    {Kind::TextBox,     "txtEditorLeagueAbbr",         "pgLeagueEditor",     215,  35,      200,     24,      "",                    kGreyBox},
    {Kind::TextBox,     "txtEditorLeagueName",         "pgLeagueEditor",     215,  60,      200,     24,      "",                    kGreyBox},
    {Kind::TextBox,     "txtEditorLeagueName",         "pgLeagueEditor",     215,  85,      200,     24,      "",                    kGreyBox},
    {Kind::TextBox,     "txtEditorLeagueName",         "pgLeagueEditor",     215,  110,     200,     24,      "",                    kGreyBox},
    {Kind::Button,      "btnLeagueExpansion",          "pgLeagueEditor",     15,   150,     400,     30,      "Add Team"},
    {Kind::MLText,      "lblEditorLeagueMessage",      "pgLeagueEditor",     15,   190,     400,     160,     "",                    kReadOnly | kWordWrap | kDisabled | kNoBorder},
    {Kind::Panel,       "pnlEditorOffseason",          "pgLeagueEditor",     440,  4,       775,     H(-258), "",                    kHidden},

    // Placed like pnlLeague, built hidden and only ever hidden again.
    {Kind::Panel,       "pnlLeagueEditor",             nullptr,              10,   180,     W(-24),  H(-188), "",                    kTinted | kAlpha08 | kHidden},
    {Kind::Button,      "btnCustomLeagueBack",         "pnlLeagueEditor",    10,   10,      120,     30,      "< Cancel"},
};
}  // namespace

// Joins the three parts of the screen: the rows above, the handlers of league_actions.cpp and the
// builder that runs after the rows. They meet through gadget names alone, so the compiler does not
// notice a mismatch. Renaming btnRoundLeft in the table, for example, would leave its handler
// without a gadget, and renaming cmbShowRound would also make the lookups in StepRound come back
// empty, so that it falls back to displayedRound.
const ScreenDef &LeagueScreen()
{
    // Being local, this is set up when the function is first called and not at program start.
    // LeagueScreenHandlers() therefore runs at that moment and fills its own static list first, so
    // the result does not depend on the order in which the globals of different source files are
    // initialised. The builder is passed as an address and is not called here.
    static const ScreenDef screen{kRows, LeagueScreenHandlers(), &BuildLeagueTiles};
    // The same object on every call, so the reference stays good until the program ends and no
    // table is built twice.
    return screen;
}

}  // namespace shell
