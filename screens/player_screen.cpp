// The player screen: one player's overview with his attribute bars, career
// and game-by-game statistics, history and scouting, with the buttons that
// step through the list he was opened from. The contract page and the
// editor are screens of their own built into its pages right after it.
#include "gfx/interface_fonts.h"
#include "gfx/interface_images.h"
#include "kit/kit.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/generated_rows.h"
#include "shell/list_specs.h"
#include "screens/player_actions.h"
#include "screens/screen.h"

#include <vector>

namespace shell {

namespace {
constexpr uint32_t kList = kNoFocusFrame | kNoBorder;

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

    {Kind::Panel,        "pnlPlayerInfo1",         "pgPlayerOverview", 10,      10,  360,     240},
    {Kind::MCList,       "mclPlayerInfo",          "pnlPlayerInfo1",   10,      10,  340,     200,     "",                   kList},
    {Kind::Panel,        "pnlPlayerInfo2",         "pgPlayerOverview", 380,     10,  360,     H(-358)},
    {Kind::Panel,        "pnlPlayerInfo3",         "pgPlayerOverview", 750,     10,  360,     120},
    {Kind::MCList,       "mclPlayerPotential",     "pnlPlayerInfo3",   10,      10,  340,     180,     "",                   kList},
    {Kind::Panel,        "pnlPlayerInfo4",         "pgPlayerOverview", 750,     130, 360,     200},
    {Kind::MCList,       "mclPlayerInjury",        "pnlPlayerInfo4",   10,      10,  340,     180,     "",                   kList},
    {Kind::Panel,        "pnlPlayerInfo5",         "pgPlayerOverview", 10,      260, 360,     200},
    {Kind::MCList,       "mclPlayerAwards",        "pnlPlayerInfo5",   10,      10,  340,     180,     "",                   kList},
    {Kind::Panel,        "pnlPlayerInfoTraining",  "pgPlayerOverview", 750,     260, 560,     200,     "",                   kHidden},

    {Kind::MCList,       "mclPlayerCareerStats",   "pgPlayerCareer",   10,      10,  W(-80),  H(-328), "",                   kList, nullptr, nullptr, nullptr, &fontExpressway14B},
    {Kind::MCList,       "mclPlayerGameStats",     "pgPlayerGames",    10,      10,  W(-80),  H(-328), "",                   kList, nullptr, nullptr, nullptr, &fontExpressway14B},
    {Kind::MCList,       "mclPlayerHistory",       "pgPlayerHistory",  10,      10,  W(-85),  H(-353), "",                   kList},
    {Kind::MCList,       "mclPlayerScouting",      "pgPlayerScouting", 10,      10,  W(-80),  H(-328), "",                   kList, nullptr, nullptr, nullptr, &fontExpressway14B},
};

const ListSpec kLists[] = {
    {"mclPlayerInfo", 0, 0, "Stat:160|Value:180"},
    {"mclPlayerPotential", 0, 0, "Stat:160|Value:180"},
    {"mclPlayerInjury", 0, 0, "Stat:160|Value:180"},
    {"mclPlayerAwards", 0, 0, "Stat:100|Value:240"},
    {"mclPlayerCareerStats", 0, kHeaders,
     "Year:40:c|Team:160|League:40:c|Games:40:c|Kicks:40:c|HBs:40:c|Disp:40:c|Avg:40:c|MKs:40:c|Goals:40:c|"
     "BHs:40:c|HOs:40:c|Tkl:40:c|FF:40:c|FA:40:c"},
    {"mclPlayerGameStats", 0, kHeaders,
     "Year:40:c|Date:80|Opponent:160:c|Round:40:c|Result:40:c|League:40:c|Kicks:40:c|HBs:40:c|Disp:40:c|"
     "MKs:40:c|Goals:40:c|BHs:40:c|HOs:40:c|Tkl:40:c|FF:40:c|FA:40:c"},
    {"mclPlayerHistory", 0, 0, "Stat:160|Value:1046"},
    {"mclPlayerScouting", 0, kHeaders, "Date:80|Scout:160|Skill:100:c|Potential:100:c|Peak:120:c"},
};

// The attribute bars of the overview, one row each from the top. The skill
// bar has a name of its own: the main frame's progress bar is prgSkill.
struct AttributeRow {
    const char *caption;
    const char *captionName;
    const char *bar;
    const char *value;
};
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

void BuildAttributeBars()
{
    std::vector<GadgetRow> rows;
    int y = 10;
    for (const AttributeRow &a : kAttributes) {
        rows.push_back(MadeRow(Kind::Label, a.captionName, "pnlPlayerInfo2", 10, y, 100, 20, a.caption, kNoBackground));
        rows.push_back(MadeRow(Kind::ProgressBar, a.bar, "pnlPlayerInfo2", 110, y, 220, 20, "", kDisabled));
        rows.push_back(MadeRow(Kind::Label, a.value, "pnlPlayerInfo2", 330, y, 24, 20, "Skill", kNoBackground));
        y += 20;
    }
    BuildLayout(rows);
}

void AfterBuild()
{
    SetUpLists(kLists);
    if (auto *history = GadgetAs<ifsoGUI_MCListBox>("mclPlayerHistory")) history->SetDrawBackground(1);
    for (const char *name : {"mclPlayerCareerStats", "mclPlayerGameStats"})
        if (auto *list = GadgetAs<ifsoGUI_MCListBox>(name)) list->SetDrawBackground(0);
    BuildAttributeBars();
}
}  // namespace

const ScreenDef &PlayerScreen()
{
    static const ScreenDef screen{kRows, PlayerHandlers(), &AfterBuild};
    return screen;
}

}  // namespace shell
