// The live match screen: the score panel (score, clock, weather, the last
// commentary lines, speed buttons), the left panel's four pages (team
// statistics, scores, view actions, interchange) and the right panel with
// the pitch, its player and ball markers, and the views that can replace it.
#include "gfx/interface_fonts.h"
#include "gfx/interface_images.h"
#include "kit/kit.h"
#include "shell/gadgets/combobox.h"
#include "shell/list_columns.h"
#include "screens/interchange_board.h"
#include "screens/live_match_actions.h"
#include "screens/screen.h"
#include "shell/shell_state.h"
#include "views/heat_map.h"

#include <algorithm>
#include <string>

namespace shell {

namespace {
// For image buttons that serve as plain pictures: the club logos and the pitch.
constexpr uint32_t kLogo = kDisabled | kNoFocusFrame;
constexpr uint32_t kStatsList = kNoFocusFrame | kPlainList | kHeaders;

// Parents stand before their children. The three panels without a parent start hidden. Commentary
// labels share one name and list columns are all called "0", so their order here is what
// identifies them. The speed buttons' names do not match their captions: btnMatch10x reads "8x"
// and btnMatch50x reads "16x". btnMatchExit covers the same strip as the speed buttons, x 10 to
// 310 at y 90, so only one of the two may be visible at a time.
const GadgetRow kRows[] = {
    // kind             name                     parent              x    y        w        h        caption  flags                 pictures / font
    {Kind::Panel,       "pnlMatchScoreBug",      nullptr,            10,  10,      400,     254,     "",      kHidden},
    {Kind::ImageButton, "btnHometeam",           "pnlMatchScoreBug", 0,   0,       80,      80,      "",      kLogo},
    {Kind::ImageButton, "btnAwayteam",           "pnlMatchScoreBug", 160, 0,       80,      80,      "",      kLogo},
    {Kind::Label,       "lblHometeamscore",      "pnlMatchScoreBug", 80,  0,       80,      60,      "0",     kCentre, nullptr, nullptr, nullptr, &fontExpressway36},
    {Kind::Label,       "lblHometeamscoredesc",  "pnlMatchScoreBug", 80,  60,      80,      20,      "0.0",   kCentre, nullptr, nullptr, nullptr, &fontExpressway14C},
    {Kind::Label,       "lblAwayteamscore",      "pnlMatchScoreBug", 240, 0,       80,      60,      "0",     kCentre, nullptr, nullptr, nullptr, &fontExpressway36},
    {Kind::Label,       "lblAwayteamname",       "pnlMatchScoreBug", 240, 60,      80,      20,      "0.0",   kCentre, nullptr, nullptr, nullptr, &fontExpressway14C},
    {Kind::Label,       "lblTimebug",            "pnlMatchScoreBug", 330, 10,      60,      30,      "",      kCentre, nullptr, nullptr, nullptr, &fontExpressway14C},
    {Kind::Label,       "lblQuarterbug",         "pnlMatchScoreBug", 330, 40,      60,      30,      "",      kCentre},
    {Kind::Label,       "lblTemperatureBug",     "pnlMatchScoreBug", 330, 70,      60,      40,      ""},
    {Kind::ImageButton, "imgLeagueMatchWeather", "pnlMatchScoreBug", 350, 70,      40,      40,      "",      kDisabled},
    {Kind::Label,       "lblDebugBug",           "pnlMatchScoreBug", 200, 124,     100,     24,      "",      kHidden},
    {Kind::Label,       "lblCommentaryBug",      "pnlMatchScoreBug", 0,   124,     400,     24,      ""},
    {Kind::Label,       "lblCommentaryBug",      "pnlMatchScoreBug", 0,   148,     400,     24,      ""},
    {Kind::Label,       "lblCommentaryBug",      "pnlMatchScoreBug", 0,   172,     400,     24,      ""},
    {Kind::Label,       "lblCommentaryBug",      "pnlMatchScoreBug", 0,   196,     400,     24,      ""},
    {Kind::Label,       "lblCommentaryBug",      "pnlMatchScoreBug", 0,   220,     400,     24,      ""},
    {Kind::Button,      "btnMatchPause",         "pnlMatchScoreBug", 10,  90,      30,      30,      "||"},
    {Kind::Button,      "btnMatch1x",            "pnlMatchScoreBug", 50,  90,      30,      30,      "1x"},
    {Kind::Button,      "btnMatch2x",            "pnlMatchScoreBug", 80,  90,      30,      30,      "2x"},
    {Kind::Button,      "btnMatch4x",            "pnlMatchScoreBug", 110, 90,      30,      30,      "4x"},
    {Kind::Button,      "btnMatch10x",           "pnlMatchScoreBug", 140, 90,      30,      30,      "8x"},
    {Kind::Button,      "btnMatch50x",           "pnlMatchScoreBug", 170, 90,      30,      30,      "16x"},
    {Kind::Button,      "btnMatch100x",          "pnlMatchScoreBug", 210, 90,      100,     30,      "Sim Quarter"},
    {Kind::Button,      "btnMatchExit",          "pnlMatchScoreBug", 10,  90,      300,     30,      "Leave Game", kHidden},

    {Kind::Panel,       "pnlMatchLeft",          nullptr,            10,  260,     400,     H(-280), "",      kHidden},
    {Kind::Tabber,      "tabMatchStats",         "pnlMatchLeft",     10,  10,      380,     H(-300), "",      kNoBorder | kNoFocusFrame},
    {Kind::TabPage,     "pgMatchStats",          "tabMatchStats",    0,   0,       0,       0,       "Stats"},
    {Kind::TabPage,     "pgMatchScores",         "tabMatchStats",    0,   0,       0,       0,       "Scores"},
    {Kind::TabPage,     "pgMatchActions",        "tabMatchStats",    0,   0,       0,       0,       "Actions"},
    {Kind::TabPage,     "pgMatchInterchange",    "tabMatchStats",    0,   0,       0,       0,       "Interchange"},
    {Kind::MCList,      "mclTeamMatchStats",     "pgMatchStats",     10,  10,      340,     H(-340), "",      kStatsList},
    {Kind::Column,      "0",                     "mclTeamMatchStats", 0,  0,       80,      0,       "Home",  kCentre},
    {Kind::Column,      "0",                     "mclTeamMatchStats", 0,  0,       180,     0,       "Statistic", kCentre},
    {Kind::Column,      "0",                     "mclTeamMatchStats", 0,  0,       80,      0,       "Away",  kCentre},
    {Kind::MCList,      "mclMatchScores",        "pgMatchScores",    10,  10,      350,     H(-320), "",      kStatsList},
    {Kind::Column,      "0",                     "mclMatchScores",   0,   0,       60,      0,       "Team"},
    {Kind::Column,      "0",                     "mclMatchScores",   0,   0,       60,      0,       "Time"},
    {Kind::Column,      "0",                     "mclMatchScores",   0,   0,       60,      0,       "Type"},
    {Kind::Column,      "0",                     "mclMatchScores",   0,   0,       100,     0,       "Scorer"},
    {Kind::Column,      "0",                     "mclMatchScores",   0,   0,       70,      0,       "Score", kCentre},
    {Kind::Button,      "btnMatchShowPitch",     "pgMatchActions",   10,  10,      350,     30,      "Show Live Pitch"},
    {Kind::Button,      "btnMatchScoringChart",  "pgMatchActions",   10,  50,      350,     30,      "Show Scoring and Event Locations"},
    {Kind::Button,      "btnMatchPlayerStats",   "pgMatchActions",   10,  90,      350,     30,      "Player Statistics"},
    {Kind::Button,      "btnMatchTeamTactics",   "pgMatchActions",   10,  130,     350,     30,      "Team Tactics"},
    {Kind::Button,      "btnMatchDebug",         "pgMatchActions",   10,  350,     350,     30,      "Debug",  kHidden},
    {Kind::Panel,       "pnlGameLocations",      "pgMatchActions",   10,  250,     350,     70,      "",      kHidden},
    {Kind::Combo,       "cmbMatchStatType",      "pnlGameLocations", 10,  10,      320,     24,      "",      0, nullptr, nullptr, nullptr, nullptr, 10},
    {Kind::Combo,       "cmbPlayerStatType",     "pnlGameLocations", 10,  40,      320,     24,      "",      0, nullptr, nullptr, nullptr, nullptr, 24},
    {Kind::CheckBox,    "chkOpacity",            "pgMatchActions",   10,  H(-370), 350,     24,      "Transparent Players"},
    {Kind::CheckBox,    "chkForceWhite",         "pgMatchActions",   10,  H(-400), 350,     24,      "Force White Numbers"},
    {Kind::CheckBox,    "chkManualInterchanges", "pgMatchActions",   10,  H(-430), 350,     24,      "AI does not interchange players for user team"},

    {Kind::Panel,       "pnlMatchRight",         nullptr,            420, 10,      W(-180), H(-20),  "",      kHidden},
    {Kind::ImageButton, "btnPitchImage",         "pnlMatchRight",    0,   0,       796,     H(-20),  "",      kLogo,   &imgPitch},
};

// After the markers: the views that take the pitch's place.
const GadgetRow kRightViews[] = {
    {Kind::MCList,      "mclGamePlayerStats",    "pnlMatchRight",    10,  10,      W(-180), H(-24),  "",      kHidden | kNoFocusFrame | kWhiteList | kHeaders},
    {Kind::Column,      "0",                     "mclGamePlayerStats", 0, 0,       20,      0,       "#",     kCentre},
    {Kind::Column,      "0",                     "mclGamePlayerStats", 0, 0,       160,     0,       "Player"},
    {Kind::Column,      "0",                     "mclGamePlayerStats", 0, 0,       40,      0,       "Team",  kCentre},
    {Kind::Column,      "0",                     "mclGamePlayerStats", 0, 0,       44,      0,       "Minutes", kCentre},
    {Kind::Column,      "0",                     "mclGamePlayerStats", 0, 0,       40,      0,       "Kicks", kCentre},
    {Kind::Column,      "0",                     "mclGamePlayerStats", 0, 0,       40,      0,       "HBs",   kCentre},
    {Kind::Column,      "0",                     "mclGamePlayerStats", 0, 0,       40,      0,       "Disp",  kCentre},
    {Kind::Column,      "0",                     "mclGamePlayerStats", 0, 0,       40,      0,       "MKs",   kCentre},
    {Kind::Column,      "0",                     "mclGamePlayerStats", 0, 0,       40,      0,       "Goals", kCentre},
    {Kind::Column,      "0",                     "mclGamePlayerStats", 0, 0,       40,      0,       "BHs",   kCentre},
    {Kind::Column,      "0",                     "mclGamePlayerStats", 0, 0,       40,      0,       "HOs",   kCentre},
    {Kind::Column,      "0",                     "mclGamePlayerStats", 0, 0,       40,      0,       "Tkl",   kCentre},
    {Kind::Column,      "0",                     "mclGamePlayerStats", 0, 0,       40,      0,       "FF",    kCentre},
    {Kind::Column,      "0",                     "mclGamePlayerStats", 0, 0,       40,      0,       "FA",    kCentre},
    {Kind::Column,      "0",                     "mclGamePlayerStats", 0, 0,       60,      0,       "MtrsG", kCentre},
    {Kind::Column,      "0",                     "mclGamePlayerStats", 0, 0,       60,      0,       "Ftg"},
    {Kind::MLText,      "mltEngineCommentary",   "pnlMatchRight",    10,  10,      W(-200), H(-24),  "",      kHidden | kReadOnly | kWordWrap},
    {Kind::MLText,      "mltEngineDebug",        "pnlMatchRight",    10,  10,      W(-200), H(-24),  "",      kHidden | kReadOnly | kWordWrap},
};

// For gadgets made by hand instead of from a row: AddChild hangs the gadget on its parent, and
// IndexGadget enters it for the lookups by name. The gadget comes back with its own type, so the
// caller can go on with setters of a label or a panel.
template <class T>
T *Add(ifsoGUI_Base *parent, T *gadget)
{
    parent->AddChild(gadget);
    IndexGadget(gadget);
    return gadget;
}

// The two sets of 22 player markers (home, then away), the ball and its
// ten trail markers.
void BuildMarkers(ifsoGUI_Base *right)
{
    // The 44 markers share one name, so the order of these loops is their numbering: side * 22 +
    // slot, which makes slot 3 of the away side number 25. Swapping the loops or adding a marker
    // between them would change which player an index means.
    for (int side = 0; side < 2; ++side) {
        for (int slot = 0; slot < 22; ++slot) {
            // Each marker starts in the panel's corner with its slot number as the text, until it
            // is given a place and a player's number.
            auto *marker = Add(right, ifsoGUI_Label::Create(0, 0, 24, 24, "lblPlayerLabel", std::to_string(slot)));
            if (side == 0) marker->SetGadgetColor(128, 128, 255);
            else marker->SetGadgetColor(255, 128, 128);
            marker->SetAlignment(ifsoGUI_Label::Centre);
            // Only the disc behind the number is made faint; TextAlpha keeps the number itself
            // solid. This agrees with the transparency check box, which AfterBuild ticks.
            marker->SetGadgetAlpha(0.4f);
            marker->TextAlpha = 1.0f;
            marker->SetFont(fontNumbers14);
        }
    }
    // Entry 0 is the ball and entries 1 to 10 are its trail, all under one name. They are added
    // after the players, so they lie above the player markers.
    for (int i = 0; i < 11; ++i) {
        auto *ball = Add(right, ifsoGUI_Label::Create(0, 0, 10, 10, "lblBall", "B"));
        ball->SetGadgetColor(204, 0, 0);
        ball->SetAlignment(ifsoGUI_Label::Centre);
        if (i > 0)
            ball->SetGadgetAlpha(0.0f);  // a trail marker, unseen until the ball passes
    }
}

// One panel per selection slot, laid out like a team sheet: the field slots
// in three columns, the bench in a fourth. A short interface gets a shorter
// sheet (InterchangeBoardFor): every slot stays on the page.
void BuildInterchangePage(ifsoGUI_Base *page)
{
    // Read from the page's height, so the page must already be laid out when this runs.
    const InterchangeBoardGeometry b = InterchangeBoardFor(page->h);
    for (int slot = 0; slot < 22; ++slot) {
        // Slots 0 to 17 fill the three field columns at x 0, 90 and 180; slots 18 to 21 are the
        // bench at 270. Slot 7 gives 7 % 3 = 1, so x is 90.
        const int px = slot < 18 ? 90 * (slot % 3) : 270;
        // Field slots take rows 0 to 5, three to a row: slot 7 is in row 2. The bench uses slot -
        // 17, so slots 18 to 21 take rows 1 to 4 and stand one row below the top of the sheet.
        const int py = b.firstRowY + b.rowPitch * (slot < 18 ? slot / 3 : slot - 17);
        const std::string id = std::to_string(slot);
        // Panel, jumper and number share one name, so each slot adds three entries to the index:
        // slot s has its panel at 3s, its jumper at 3s + 1 and its number at 3s + 2. Another
        // gadget with this name would shift the entries of the slots after it.
        auto *panel = Add(page, ifsoGUI_Panel::Create(px, py, 80, b.slotH, "pnlPlayerInterchange"));
        panel->SetGadgetAlpha(0.2f);
        // The text is the slot number, 0 to 21, in spite of the property's name. The jumper and
        // the number get the same value, so the slot can be read from whichever of the three is at
        // hand.
        panel->SetProperty("playerid", id);
        // The jumper's 50 and the 30 of the skill and fatigue labels beside it fill the panel's
        // width of 80.
        auto *jumper = Add(panel, ifsoGUI_ImageButton::Create(0, 0, 50, b.jumperH, "pnlPlayerInterchange"));
        jumper->SetEnabled(0);
        jumper->SetProperty("playerid", id);
        // The label is 40 high, and the min keeps its lower edge on the jumper when that is short.
        // With a jumper of 50 it sits at 7; with one of 44 it moves up to 4 and ends at 44.
        auto *number =
            Add(panel, ifsoGUI_Label::Create(5, std::min(7, b.jumperH - 40), 40, 40, "pnlPlayerInterchange"));
        number->SetFont(fontNumbers24);
        number->SetTextColor(255, 255, 255);
        number->SetDrawBackground(0);
        number->SetAlignment(ifsoGUI_Label::Centre);
        number->SetProperty("playerid", id);
        auto *skill = Add(panel, ifsoGUI_Label::Create(50, 0, 30, b.statH, "lblPlayerInterchangeSkill"));
        skill->SetTextColor(255, 255, 255);
        skill->SetAlignment(ifsoGUI_Label::Centre);
        // Sits directly under the skill label, both one statH high.
        auto *fatigue = Add(panel, ifsoGUI_Label::Create(50, b.statH, 30, b.statH, "lblPlayerInterchangeFatigue"));
        fatigue->SetAlignment(ifsoGUI_Label::Centre);
        // Takes the whole strip from the foot of the jumper to the foot of the panel, so its
        // height follows the board's geometry. The field slots get a slightly deeper blue than the
        // bench.
        auto *name = Add(panel, ifsoGUI_Label::Create(0, b.jumperH, 80, b.slotH - b.jumperH, "lblPlayerInterchange"));
        if (slot < 18) name->SetGadgetColor(200, 200, 255);
        else name->SetGadgetColor(220, 220, 255);
        name->SetAlignment(ifsoGUI_Label::Centre);
    }
}

// On an interface shorter than 960 lines the pitch keeps its shape: the
// picture is made as high as the panel instead of being squeezed into it,
// and the players' markers follow (their scale is read from its size).
void FitPitchToPanel()
{
    // The picture is two pixels smaller than its button each way, and the button is guiHeight - 20
    // high, which gives the 22.
    const int h = guiHeight - 22;
    // Only ever shrinks: with enough height the picture from start-up stays as it is. Without a
    // source or a scaled picture there is nothing to work from.
    if (!imgPitchSource || !imgPitch || h >= imgPitch->Height()) return;
    // As the start-up scaling does: 938 high gives 794 wide.
    const int w = static_cast<int>(static_cast<float>(h) * 0.84667f);
    // Scaled from the source and not from imgPitch, so the picture is not resampled twice. A
    // guiHeight of 768 gives h = 746 and w = 631, cut down from 631.6.
    imgPitch = gfx::ResizeImage(imgPitchSource, w, h);
    if (auto *pitch = GadgetAs<ifsoGUI_ImageButton>("btnPitchImage")) {
        // The button was built with the earlier picture, so it needs the new one as well as the
        // new size. At a guiHeight of 768 that is 633 by 748, the two pixels of border added back.
        pitch->SetImages(imgPitch);
        pitch->SetSize(w + 2, guiHeight - 20);
    }
}

// The views that take the pitch's place end inside the interface, their
// bars with them: the right panel reaches past the interface's right edge.
void FitRightViewsToInterface()
{
    constexpr int kMargin = 10;
    // The panel starts at 420 and is laid out as the interface's width less 180, which is why its
    // children cannot take its right edge as their limit.
    const ifsoGUI_Base *right = Gadget("pnlMatchRight");
    if (!right) return;
    // A view's x counts from the panel, so the panel's own x is added to get its place on the
    // interface. With guiWidth 1280 the limit is 1270, and a view at 10 inside the panel at 420
    // becomes 840 wide. Height stays as it was, and a view that already ends in time is left
    // alone.
    for (const char *name : {"mclGamePlayerStats", "mltEngineCommentary", "mltEngineDebug"})
        if (ifsoGUI_Base *view = Gadget(name); view && right->x + view->x + view->w > guiWidth - kMargin)
            view->SetSize(guiWidth - kMargin - right->x - view->x, view->h);
}

// On a short interface the check boxes of the Actions page (the highest at
// H - 430) rise into the place of the locations panel: the panel then keeps
// above them, below the view buttons, rather than lying over the first.
void KeepLocationsAboveTheChecks()
{
    constexpr int kGap = 10;
    ifsoGUI_Base *locations = Gadget("pnlGameLocations");
    const ifsoGUI_Base *first = Gadget("chkManualInterchanges");
    const ifsoGUI_Base *lastButton = Gadget("btnMatchTeamTactics");
    // Built at 250 and 70 high, the panel with its gap reaches to 330. If the highest check box is
    // at 330 or lower on the page, nothing has to move.
    if (!locations || !first || !lastButton || locations->y + locations->h + kGap <= first->y) return;
    // The panel goes just above the check box, but no higher than 10 below the last view button.
    // With the check box at 290 it moves to 210. With it at 170 the first term would be 90, on top
    // of the buttons, so the second holds it at 170.
    locations->Move(locations->x, std::max(first->y - kGap - locations->h, lastButton->y + lastButton->h + kGap));
}

// Finishes what the row table cannot express: colours, combo items, and gadgets made in loops. It
// finds the gadgets of kRows by name, so those rows must be built before it runs.
void AfterBuild()
{
    if (ifsoGUI_Base *bug = Gadget("pnlMatchScoreBug")) {
        bug->SetGadgetColor(0, 0, 128);
        bug->SetGadgetAlpha(0.2f);
    }
    const auto &commentary = GadgetsNamed("lblCommentaryBug");
    for (size_t k = 0; k < commentary.size(); ++k) {
        // Older lines fade, the oldest still 3:1 on the box drawn at 0.8 over the panel.
        const int grey = 20 * static_cast<int>(k);
        // The labels are taken in the order of the rows, from top to bottom, so the five lines get
        // greys of 0, 20, 40, 60 and 80 and the top one is black.
        commentary[k]->SetTextColor(grey, grey, grey);
        commentary[k]->SetGadgetAlpha(0.8f);
    }
    // The tick matches the faint look that BuildMarkers gives the player markers, so the box and
    // the pitch agree from the start.
    if (auto *chk = GadgetAs<ifsoGUI_CheckBox>("chkOpacity"))
        chk->SetChecked(1);
    // The numbers 1 to 4 are the items' own values, starting at 1 and not at the list position 0.
    if (auto *stat = GadgetAs<ifsoGUI_Combobox>("cmbMatchStatType")) {
        stat->AddItem("Scoring Shots", 1, {}, 1);
        stat->AddItem("Disposals", 2);
        stat->AddItem("Kicks", 3);
        stat->AddItem("Handballs", 4);
    }
    if (ifsoGUI_Base *page = Gadget("pgMatchInterchange"))
        BuildInterchangePage(page);
    // Changes the size of the pitch button, so it needs the layout of kRows.
    FitPitchToPanel();
    if (ifsoGUI_Base *right = Gadget("pnlMatchRight")) {
        // Makes the panel's own ground invisible, so that the pitch and what lies on it show
        // without a box behind them.
        right->SetGadgetAlpha(0.0f);
        // The heat map lies on the pitch, under the markers and the views.
        right->AddChild(CreateHeatMapLayer(0, 0, 796, guiHeight - 20));
        BuildMarkers(right);
    }
    // Built after the markers so that a view covers them when it is shown. The three views start
    // hidden and share the place 10,10, so they are meant to be seen one at a time.
    BuildLayout(kRightViews);
    // Has to follow the line above, because it looks up the views that were just built.
    FitRightViewsToInterface();
    KeepLocationsAboveTheChecks();
    BuildMatchTacticsPanel();
}
}  // namespace

const ScreenDef &LiveMatchScreen()
{
    // Made on the first call and kept for the life of the program, so the returned reference stays
    // valid and each call gives the same definition. Nothing is built here: the rows and
    // AfterBuild are only handed over together with the handlers.
    static const ScreenDef screen{kRows, LiveMatchHandlers(), AfterBuild};
    return screen;
}

}  // namespace shell
