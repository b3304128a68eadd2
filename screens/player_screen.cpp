// The player screen: one player's overview with his attribute bars, career
// and game-by-game statistics, history and scouting, with the buttons that
// step through the list he was opened from. The contract page and the
// editor are screens of their own built into its pages right after it.
#include "gfx/interface_fonts.h"
#include "gfx/interface_images.h"
#include "kit/kit.h"
#include "shell/generated_rows.h"
#include "screens/player_actions.h"
#include "screens/screen.h"
#include "shell/list_columns.h"
#include "shell/scroll_holder.h"

#include <vector>

namespace shell {

namespace {
// The flags the lists of this screen have in common: no frame when focused and no border, as each
// list already lies in a box or on a tab page. Lists add their own flags, such as headers, on top.
constexpr uint32_t kList = kNoFocusFrame | kNoBorder;

// The screen's gadgets, parents listed before the children that name them. A column has no name
// and belongs to the list in its parent field, so the order of the columns is the order the list's
// cells have to be filled in. The contract and editor pages are left empty here for the screens
// built into them. In the overview the box columns start at 10, 380 and 750: each is 360 wide with
// a gap of 10. Column widths there add up to the list's width, as 160 + 180 = 340 or 100 + 240 =
// 340 for the awards.
const GadgetRow kRows[] = {
    // kind              name                      parent              x        y    w        h        caption               flags
    {Kind::Panel,        "pnlPlayer",              nullptr,            10,      180, W(-24),  H(-188), "",                   kTinted | kAlpha08 | kNoFocusFrame | kHidden},
    {Kind::Label,        "lblPlayerName",          "pnlPlayer",        60,      0,   W(-94),  30,      "",                   kNoBackground, nullptr, nullptr, nullptr, &fontExpressway24B},
    {Kind::Label,        "lblPlayerName",          "pnlPlayer",        60,      30,  W(-94),  30,      "",                   kNoBackground},
    {Kind::ImageButton,  "btnPlayerUp",            "pnlPlayer",        30,      0,   30,      30,      "Up",                 kNoFocusFrame, &imgArrowUp},
    {Kind::ImageButton,  "btnPlayerDown",          "pnlPlayer",        30,      30,  30,      30,      "Down",               kNoFocusFrame, &imgArrowDown},
    {Kind::Button,       "btnAddToShortlist",      "pnlPlayer",        W(-224), 10,  180,     24,      "Add to Shortlist"},
    {Kind::Button,       "btnDelistPlayer",        "pnlPlayer",        W(-224), 50,  180,     24,      "Delist Player"},
    {Kind::Tabber,       "tabPlayer",              "pnlPlayer",        10,      70,  W(-44),  H(-308), "",                   kNoFocusFrame | kNoBorder},
    {Kind::TabPage,      "pgPlayerOverview",       "tabPlayer",        0,       0,   0,       0,       "Overview"},
    {Kind::TabPage,      "pgPlayerCareer",         "tabPlayer",        0,       0,   0,       0,       "Career Statistics"},
    {Kind::TabPage,      "pgPlayerGames",          "tabPlayer",        0,       0,   0,       0,       "Game-by-Game Statistics"},
    {Kind::TabPage,      "pgPlayerHistory",        "tabPlayer",        0,       0,   0,       0,       "History"},
    {Kind::TabPage,      "pgPlayerScouting",       "tabPlayer",        0,       0,   0,       0,       "Scouting"},
    {Kind::TabPage,      "pgPlayerContract",       "tabPlayer",        0,       0,   0,       0,       "Offer Contract"},
    {Kind::TabPage,      "pgPlayerEditor",         "tabPlayer",        0,       0,   0,       0,       "Editor"},

    // The overview's boxes, in a holder that scrolls where the page is too
    // short for the awards box.
    {Kind::Panel,        "pnlPlayerOverview",      "pgPlayerOverview", 0,       0,   W(-44),  H(-308), "",                   kNoBorder},
    {Kind::Panel,        "pnlPlayerInfo1",         "pnlPlayerOverview", 10,      10,  360,     240},
    {Kind::MCList,       "mclPlayerInfo",          "pnlPlayerInfo1",   10,      10,  340,     200,     "",                   kList | kWhiteList},
    {Kind::Column,       "",                       "mclPlayerInfo",    0,       0,   160,     0,       "Stat"},
    {Kind::Column,       "",                       "mclPlayerInfo",    0,       0,   180,     0,       "Value"},
    {Kind::Panel,        "pnlPlayerInfo2",         "pnlPlayerOverview", 380,     10,  360,     H(-358)},
    {Kind::Panel,        "pnlPlayerInfo3",         "pnlPlayerOverview", 750,     10,  360,     120},
    {Kind::MCList,       "mclPlayerPotential",     "pnlPlayerInfo3",   10,      10,  340,     180,     "",                   kList | kWhiteList},
    {Kind::Column,       "",                       "mclPlayerPotential", 0,     0,   160,     0,       "Stat"},
    {Kind::Column,       "",                       "mclPlayerPotential", 0,     0,   180,     0,       "Value"},
    {Kind::Panel,        "pnlPlayerInfo4",         "pnlPlayerOverview", 750,     130, 360,     200},
    {Kind::MCList,       "mclPlayerInjury",        "pnlPlayerInfo4",   10,      10,  340,     180,     "",                   kList | kWhiteList},
    {Kind::Column,       "",                       "mclPlayerInjury",  0,       0,   160,     0,       "Stat"},
    {Kind::Column,       "",                       "mclPlayerInjury",  0,       0,   180,     0,       "Value"},
    {Kind::Panel,        "pnlPlayerInfo5",         "pnlPlayerOverview", 10,      260, 360,     200},
    {Kind::MCList,       "mclPlayerAwards",        "pnlPlayerInfo5",   10,      10,  340,     180,     "",                   kList | kWhiteList},
    {Kind::Column,       "",                       "mclPlayerAwards",  0,       0,   100,     0,       "Stat"},
    {Kind::Column,       "",                       "mclPlayerAwards",  0,       0,   240,     0,       "Value"},
    {Kind::Panel,        "pnlPlayerInfoTraining",  "pnlPlayerOverview", 750,     260, 560,     200,     "",                   kHidden},

    {Kind::MCList,       "mclPlayerCareerStats",   "pgPlayerCareer",   10,      10,  W(-80),  H(-328), "",                   kList | kWhiteList | kHeaders | kNoFill, nullptr, nullptr, nullptr, &fontExpressway14B},
    {Kind::Column,       "",                       "mclPlayerCareerStats", 0,   0,   40,      0,       "Year",               kCentre},
    {Kind::Column,       "",                       "mclPlayerCareerStats", 0,   0,   160,     0,       "Team"},
    {Kind::Column,       "",                       "mclPlayerCareerStats", 0,   0,   40,      0,       "League",             kCentre},
    {Kind::Column,       "",                       "mclPlayerCareerStats", 0,   0,   41,      0,       "Games",              kCentre},
    {Kind::Column,       "",                       "mclPlayerCareerStats", 0,   0,   40,      0,       "Kicks",              kCentre},
    {Kind::Column,       "",                       "mclPlayerCareerStats", 0,   0,   40,      0,       "HBs",                kCentre},
    {Kind::Column,       "",                       "mclPlayerCareerStats", 0,   0,   40,      0,       "Disp",               kCentre},
    {Kind::Column,       "",                       "mclPlayerCareerStats", 0,   0,   40,      0,       "Avg",                kCentre},
    {Kind::Column,       "",                       "mclPlayerCareerStats", 0,   0,   40,      0,       "MKs",                kCentre},
    {Kind::Column,       "",                       "mclPlayerCareerStats", 0,   0,   40,      0,       "Goals",              kCentre},
    {Kind::Column,       "",                       "mclPlayerCareerStats", 0,   0,   40,      0,       "BHs",                kCentre},
    {Kind::Column,       "",                       "mclPlayerCareerStats", 0,   0,   40,      0,       "HOs",                kCentre},
    {Kind::Column,       "",                       "mclPlayerCareerStats", 0,   0,   40,      0,       "Tkl",                kCentre},
    {Kind::Column,       "",                       "mclPlayerCareerStats", 0,   0,   40,      0,       "FF",                 kCentre},
    {Kind::Column,       "",                       "mclPlayerCareerStats", 0,   0,   40,      0,       "FA",                 kCentre},
    {Kind::MCList,       "mclPlayerGameStats",     "pgPlayerGames",    10,      10,  W(-80),  H(-328), "",                   kList | kWhiteList | kHeaders | kNoFill, nullptr, nullptr, nullptr, &fontExpressway14B},
    {Kind::Column,       "",                       "mclPlayerGameStats", 0,     0,   40,      0,       "Year",               kCentre},
    {Kind::Column,       "",                       "mclPlayerGameStats", 0,     0,   80,      0,       "Date"},
    {Kind::Column,       "",                       "mclPlayerGameStats", 0,     0,   160,     0,       "Opponent",           kCentre},
    {Kind::Column,       "",                       "mclPlayerGameStats", 0,     0,   40,      0,       "Round",              kCentre},
    {Kind::Column,       "",                       "mclPlayerGameStats", 0,     0,   40,      0,       "Result",             kCentre},
    {Kind::Column,       "",                       "mclPlayerGameStats", 0,     0,   40,      0,       "League",             kCentre},
    {Kind::Column,       "",                       "mclPlayerGameStats", 0,     0,   40,      0,       "Kicks",              kCentre},
    {Kind::Column,       "",                       "mclPlayerGameStats", 0,     0,   40,      0,       "HBs",                kCentre},
    {Kind::Column,       "",                       "mclPlayerGameStats", 0,     0,   40,      0,       "Disp",               kCentre},
    {Kind::Column,       "",                       "mclPlayerGameStats", 0,     0,   40,      0,       "MKs",                kCentre},
    {Kind::Column,       "",                       "mclPlayerGameStats", 0,     0,   40,      0,       "Goals",              kCentre},
    {Kind::Column,       "",                       "mclPlayerGameStats", 0,     0,   40,      0,       "BHs",                kCentre},
    {Kind::Column,       "",                       "mclPlayerGameStats", 0,     0,   40,      0,       "HOs",                kCentre},
    {Kind::Column,       "",                       "mclPlayerGameStats", 0,     0,   40,      0,       "Tkl",                kCentre},
    {Kind::Column,       "",                       "mclPlayerGameStats", 0,     0,   40,      0,       "FF",                 kCentre},
    {Kind::Column,       "",                       "mclPlayerGameStats", 0,     0,   40,      0,       "FA",                 kCentre},
    {Kind::MCList,       "mclPlayerHistory",       "pgPlayerHistory",  10,      10,  W(-85),  H(-353), "",                   kList | kWhiteList},
    {Kind::Column,       "",                       "mclPlayerHistory", 0,       0,   160,     0,       "Stat"},
    {Kind::Column,       "",                       "mclPlayerHistory", 0,       0,   W(-234), 0,       "Value"},
    {Kind::MCList,       "mclPlayerScouting",      "pgPlayerScouting", 10,      10,  W(-80),  H(-328), "",                   kList | kWhiteList | kHeaders, nullptr, nullptr, nullptr, &fontExpressway14B},
    {Kind::Column,       "",                       "mclPlayerScouting", 0,      0,   80,      0,       "Date"},
    {Kind::Column,       "",                       "mclPlayerScouting", 0,      0,   160,     0,       "Scout"},
    {Kind::Column,       "",                       "mclPlayerScouting", 0,      0,   100,     0,       "Skill",              kCentre},
    {Kind::Column,       "",                       "mclPlayerScouting", 0,      0,   100,     0,       "Potential",          kCentre},
    {Kind::Column,       "",                       "mclPlayerScouting", 0,      0,   120,     0,       "Peak",               kCentre},
};


// The attribute bars of the overview, one row each from the top. The skill
// bar has a name of its own: the main frame's progress bar is prgSkill.
struct AttributeRow {
    // The text shown to the left of the bar. It is only shown; code finds the gadgets by the names
    // below, so it can be reworded freely as long as it fits the label's 106 pixels.
    const char *caption;
    // The gadget name of the caption label, which lets other code reach the caption apart from its
    // bar.
    const char *captionName;
    // The gadget name of the progress bar. It should differ from the names used on other screens,
    // as look-ups go by name over the whole interface.
    const char *bar;
    // The gadget name of the label to the right of the bar, where the figure is shown as a number.
    const char *value;
};
// The order here is the order on the screen. The last two rows, Drawing Fouls and Spoiling, share
// all three of their gadget names, so they can be told apart only by position: the first gadget of
// the name is Drawing Fouls, the second is Spoiling. Swapping these two rows, or adding another
// with the same names before them, would put a figure beside the wrong caption. The other fifteen
// rows have names of their own and can be moved without that risk.
const AttributeRow kAttributes[] = {
    {"Overall Skill", "lblPrgSkill", "prgPlayerSkill", "lblPrgSkillVal"},
    {"Kick Accuracy", "lblPrgKickAccuracy", "prgKickAccuracy", "lblPrgKickAccuracyVal"},
    {"Set Shots", "lblPrgSetShotAccuracy", "prgSetShotAccuracy", "lblPrgSetShotAccuracyVal"},
    {"Kick Distance", "lblPrgKickDistance", "prgKickDistance", "lblPrgKickDistanceVal"},
    {"Handball", "lblPrgHandball", "prgHandball", "lblPrgHandballVal"},
    {"Marking", "lblPrgMarking", "prgMarking", "lblPrgMarkingVal"},
    {"Jumping", "lblPrgJumping", "prgJumping", "lblPrgJumpingVal"},
    {"Loose Ball Gets", "lblPrgCrumbing", "prgCrumbing", "lblPrgCrumbingVal"},
    {"Stamina", "lblPrgStamina", "prgStamina", "lblPrgStaminaVal"},
    {"Speed", "lblPrgSpeed", "prgSpeed", "lblPrgSpeedVal"},
    {"Acceleration", "lblPrgAcceleration", "prgAcceleration", "lblPrgAccelerationVal"},
    {"Hitouts", "lblPrgHitouts", "prgHitouts", "lblPrgHitoutsVal"},
    {"Tackling", "lblPrgTackling", "prgTackling", "lblPrgTacklingVal"},
    {"Evasion", "lblPrgTacklingAvoidance", "prgTacklingAvoidance", "lblPrgTacklingAvoidanceVal"},
    {"Fouling", "lblPrgFouling", "prgFouling", "lblPrgFoulingVal"},
    {"Drawing Fouls", "lblAttrName", "prgAttribute", "lblAttrValue"},
    {"Spoiling", "lblAttrName", "prgAttribute", "lblAttrValue"},
};

// Turns each attribute row into three gadgets side by side in pnlPlayerInfo2: caption, bar and
// value. They are generated because they differ only in their texts, names and height on the
// panel. pnlPlayerInfo2 comes from kRows, so that table has to be built before this runs. No
// player is read here; the bars and figures are filled later, when a player's page is shown.
void BuildAttributeBars()
{
    // Collects the gadgets of all seventeen attributes, three each and so 51 in total, to be built
    // in one call at the end.
    std::vector<GadgetRow> rows;
    // The distance from the panel's top, raised by 20 for each attribute. The first row lies at 10
    // and the seventeenth at 10 + 16 * 20 = 330, so the bars end at 350. A further row needs 20
    // more pixels of panel height.
    int y = 10;
    for (const AttributeRow &a : kAttributes) {
        // The captions take a few pixels of the bar: "Loose Ball Gets" is read whole.
        rows.push_back(MadeRow(Kind::Label, a.captionName, "pnlPlayerInfo2", 10, y, 106, 20, a.caption, kNoBackground));
        // The three parts meet without a gap: the caption covers 10 to 116, the bar 116 to 330 and
        // the value 330 to 354, which leaves 6 pixels to the edge of the 360 wide panel. Widening
        // one part means moving its neighbours. The bar is disabled because it only displays a
        // figure and is not to take input.
        rows.push_back(MadeRow(Kind::ProgressBar, a.bar, "pnlPlayerInfo2", 116, y, 214, 20, "", kDisabled));
        // Each value label starts with the same text, whatever its attribute, and keeps it until a
        // player's figures are written into it.
        rows.push_back(MadeRow(Kind::Label, a.value, "pnlPlayerInfo2", 330, y, 24, 20, "Skill", kNoBackground));
        // The step equals the height of a row, so the rows touch; a taller row needs a larger step
        // or it would cover the next one.
        y += 20;
    }
    // BuildLayout gets the rows in the order they were added, which is what gives the two sets of
    // shared names their fixed order.
    BuildLayout(rows);
}

// The part of the build that the row table cannot express. It relies on kRows being built already,
// since both calls below name panels from that table.
void AfterBuild()
{
    // Comes before the holder is fitted, so that the bars are in place when the overview's
    // contents are measured.
    BuildAttributeBars();
    // The overview's holder takes its size from the page, while the awards box reaches down to 260
    // + 200 = 460. On a shorter page that box is reached by scrolling. A box added to the overview
    // later has to be made before this call.
    FitScrollHolder("pnlPlayerOverview");
}
}  // namespace

// Joins the three parts of the screen: the rows to build, the handlers of its buttons and the step
// that follows the build. The handlers come from player_actions.cpp, so a new button needs a row
// here and an entry there.
const ScreenDef &PlayerScreen()
{
    // Made at the first call and kept until the program ends, so callers can hold on to the
    // reference. The rows and handlers are constant tables that outlive it, and later calls return
    // the same definition without building any gadget.
    static const ScreenDef screen{kRows, PlayerHandlers(), &AfterBuild};
    return screen;
}

}  // namespace shell
