// The coach screen: the user's own club. Its messages, the selection board,
// tactics and training live here; the scouting, list management, personnel
// and options pages are filled in by coach_pages.cpp. The floating panel of
// a dragged player is built here too.
#include "gfx/interface_fonts.h"
#include "gfx/interface_images.h"
#include "kit/kit.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/combo_items.h"
#include "screens/coach_actions.h"
#include "screens/screen.h"
#include "screens/selection_board.h"
#include "shell/list_columns.h"
#include "shell/scroll_holder.h"
#include "shell/shell_state.h"
#include "shell/tactic_choices.h"
#include "world/records/team.h"

#include <algorithm>
#include <string>
#include <vector>

namespace shell {

namespace {
// The four big lists (mclUserNews, mclPlayerSelection, mclTacticIndividual and mclPlayerTraining)
// start from these flags and add their own colour, header or table flags.
constexpr uint32_t kList = kNoFocusFrame | kNoBorder;
// A picture is disabled and sent to the back, so it only decorates: the pitch lies behind the
// slots, and a jumper lies behind the number label that stands over it.
constexpr uint32_t kPicture = kNoFocusFrame | kDisabled | kSendToBack;

// Order carries meaning here. A parent stands above its children, and rows that share a name are
// told apart by their place: the three btnSaveSelection rows are 0, 1 and 2, and the two
// lblTrainingWeekday headings are 0 and 1 because the weekday labels are built later. Columns
// count from 0 in the same way, so in mclPlayerTraining the Training column is 6 and Intensity is
// 7, the numbers FillTrainingChoices relies on. A column put in before them shifts both.
const GadgetRow kRows[] = {
    // kind          name                        parent              x            y        w            h            caption                       flags
    {Kind::Panel,    "pnlCoach",                 nullptr,            10,          180,     W(-24),      H(-188),     "",                           kTinted | kAlpha08 | kNoFocusFrame | kHidden},
    {Kind::Tabber,   "tabCoach",                 "pnlCoach",         10,          10,      W(-44),      H(-208),     "",                           kNoFocusFrame | kNoBorder},
    {Kind::TabPage,  "pgCoachMessages",          "tabCoach",         0,           0,       0,           0,           "Messages"},
    {Kind::TabPage,  "pgCoachSelection",         "tabCoach",         0,           0,       0,           0,           "Selection"},
    {Kind::TabPage,  "pgCoachTactics",           "tabCoach",         0,           0,       0,           0,           "Tactics"},
    {Kind::TabPage,  "pgCoachTraining",          "tabCoach",         0,           0,       0,           0,           "Training"},
    {Kind::TabPage,  "pgCoachScouting",          "tabCoach",         0,           0,       0,           0,           "Scouting"},
    {Kind::TabPage,  "pgCoachListManagement",    "tabCoach",         0,           0,       0,           0,           "List Management"},
    {Kind::TabPage,  "pgCoachPersonnel",         "tabCoach",         0,           0,       0,           0,           "Personnel"},
    {Kind::TabPage,  "pgCoachOptions",           "tabCoach",         0,           0,       0,           0,           "Options"},

    // Messages
    {Kind::Panel,    "pnlUserNewsLeft",          "pgCoachMessages",  10,          10,      500,         H(-258),     "",                           kNoBorder},
    {Kind::MCList,   "mclUserNews",              "pgCoachMessages",  10,          10,      HalfW(-40),  H(-268),     "",                           kList | kWhiteList | kTable | kNoHBar},
    {Kind::Column,   "",                         "mclUserNews",      40,          160,     170,         0,           "Date"},
    {Kind::Column,   "",                         "mclUserNews",      40,          HalfW(-200), HalfW(-210), 0,       "Headline"},
    {Kind::Panel,    "pnlUserNewsRight",         "pgCoachMessages",  HalfW(-10),  40,      HalfW(-40),  H(-298),     "",                           kAlpha08 | kHidden},
    {Kind::Label,    "lblUserNewsHeadline",      "pnlUserNewsRight", 10,          10,      HalfW(-60),  36,          "",                           0, nullptr, nullptr, nullptr, &fontExpressway24},
    {Kind::Label,    "lblUserNewsDate",          "pnlUserNewsRight", 10,          46,      HalfW(-60),  24,          "",                           kRight},
    {Kind::MLText,   "lblUserNewsBody",          "pnlUserNewsRight", 10,          70,      HalfW(-60),  H(-378),     "",                           kReadOnly | kWordWrap | kDisabled | kNoBorder},
    {Kind::Button,   "btnUserMarkMessagesRead",  "pgCoachMessages",  HalfW(-10),  10,      200,         24,          "Mark All Messages Read"},
    {Kind::Button,   "btnUserDeleteMessage",     "pgCoachMessages",  HalfW(190),  10,      200,         24,          "Delete Message"},
    {Kind::Button,   "btnUserDeleteAllMessages", "pgCoachMessages",  HalfW(390),  10,      200,         24,          "Delete All Read Messages"},

    // Selection: the list on the left, the board on the right
    {Kind::Combo,    "cmbPlayerSelectionDisplay", "pgCoachSelection", 10,         8,       200,         24,          "",                           0, nullptr, nullptr, nullptr, nullptr, 2},
    {Kind::Combo,    "cmbPlayerPositionDisplay", "pgCoachSelection", 220,         8,       100,         24,          "",                           0, nullptr, nullptr, nullptr, nullptr, 7},
    {Kind::Label,    "lblInstructions",          "pgCoachSelection", 330,         10,      200,         24,          "Click-and-drag to select team", kNoBackground | kCentre},
    {Kind::MCList,   "mclPlayerSelection",       "pgCoachSelection", 10,          34,      W(-536),     H(-272),     "",                           kList | kWhiteList | kHeaders},
    {Kind::Column,   "",                         "mclPlayerSelection", 0,         0,       32,          0,           "#",                          kCentre},
    {Kind::Column,   "",                         "mclPlayerSelection", 0,         0,       180,         0,           "Name"},
    {Kind::Column,   "",                         "mclPlayerSelection", 0,         0,       50,          0,           "Pos",                        kCentre},
    {Kind::Column,   "",                         "mclPlayerSelection", 0,         0,       32,          0,           "Age",                        kCentre},
    {Kind::Column,   "",                         "mclPlayerSelection", 0,         0,       50,          0,           "Skill",                      kCentre},
    {Kind::Column,   "",                         "mclPlayerSelection", 0,         0,       40,          0,           "Hgt",                        kCentre},
    {Kind::Column,   "",                         "mclPlayerSelection", 0,         0,       40,          0,           "Wgt",                        kCentre},
    {Kind::Column,   "",                         "mclPlayerSelection", 0,         0,       50,          0,           "Fatigue",                    kCentre},
    {Kind::Column,   "",                         "mclPlayerSelection", 0,         0,       50,          0,           "Fitness",                    kCentre},
    {Kind::Column,   "",                         "mclPlayerSelection", 0,         0,       100,         0,           "Role"},
    {Kind::Column,   "",                         "mclPlayerSelection", 0,         0,       100,         0,           "Morale"},
    {Kind::ImageButton, "btnBackgroundSelectionImage", "pgCoachSelection", W(-524), 24,    475,         650,         "",                           kPicture,                     &imgPitchSelection},
    {Kind::Label,    "lblSubstitutes",           "pgCoachSelection", W(-154),     40,      80,          24,          "Substitutes",                kCentre},
    {Kind::Button,   "btnAutoSelectPlayers",     "pgCoachSelection", W(-508),     10,      100,         24,          "Auto-Select"},
    {Kind::Button,   "btnClearPlayerSelection",  "pgCoachSelection", W(-398),     10,      60,          24,          "Clear"},
    {Kind::Label,    "lblSaveLineup",            "pgCoachSelection", W(-334),     10,      60,          24,          "Save:"},
    {Kind::Label,    "lblLoadLineup",            "pgCoachSelection", W(-200),     10,      60,          24,          "Load:"},
    {Kind::Button,   "btnSaveSelection",         "pgCoachSelection", W(-274),     10,      24,          24,          "1"},
    {Kind::Button,   "btnSaveSelection",         "pgCoachSelection", W(-250),     10,      24,          24,          "2"},
    {Kind::Button,   "btnSaveSelection",         "pgCoachSelection", W(-226),     10,      24,          24,          "3"},
    {Kind::Button,   "btnLoadSavedSelection",    "pgCoachSelection", W(-150),     10,      24,          24,          "1"},
    {Kind::Button,   "btnLoadSavedSelection",    "pgCoachSelection", W(-126),     10,      24,          24,          "2"},
    {Kind::Button,   "btnLoadSavedSelection",    "pgCoachSelection", W(-102),     10,      24,          24,          "3"},
    {Kind::CheckBox, "chkConfirmPlayers",        "pgCoachSelection", W(-508),     690,     350,         24,          "Confirm Team Selection (Required to Continue)", kHidden},

    // Tactics
    {Kind::Tabber,   "tabCoachTactics",          "pgCoachTactics",   10,          10,      W(-64),      H(-258),     "",                           kNoFocusFrame | kNoBorder},
    {Kind::TabPage,  "pgCoachTeamTactics",       "tabCoachTactics",  0,           0,       0,           0,           "Team Tactics"},
    {Kind::TabPage,  "pgCoachIndividualTactics", "tabCoachTactics",  0,           0,       0,           0,           "Individual Tactics"},
    {Kind::MCList,   "mclTacticIndividual",      "pgCoachIndividualTactics", 10,  10,      890,         H(-298),     "",                           kList | kWhiteList | kTable, nullptr, nullptr, nullptr, &fontExpressway14B},
    {Kind::Column,   "",                         "mclTacticIndividual",      0,   0,       40,          0,           "#",                          kCentre},
    {Kind::Column,   "",                         "mclTacticIndividual",      0,   0,       160,         0,           "Name"},
    {Kind::Column,   "",                         "mclTacticIndividual",      0,   0,       80,          0,           "Pos",                        kCentre},
    {Kind::Column,   "0",                        "mclTacticIndividual",      0,   0,       60,          0,           "Target",                     kCentre | kCheckColumn},

    // Training
    {Kind::Panel,    "pnlTraining",              "pgCoachTraining",  10,          10,      250,         H(-256)},
    {Kind::Label,    "lblTrainingWeekday",       "pnlTraining",      10,          10,      220,         24,          "WEEKLY TRAINING"},
    {Kind::Label,    "lblTrainingWeekday",       "pnlTraining",      10,          230,     220,         24,          "TRAINING TEMPLATE"},
    {Kind::MLText,   "mltTrainingInfo",          "pnlTraining",      10,          430,     230,         H(-704),     "",                           kReadOnly | kWordWrap},
    {Kind::MCList,   "mclPlayerTraining",        "pgCoachTraining",  270,         10,      772,         H(-256),     "",                           kList | kWhiteList | kHeaders},
    {Kind::Column,   "",                         "mclPlayerTraining", 0,          0,       32,          0,           "#",                          kCentre},
    {Kind::Column,   "",                         "mclPlayerTraining", 0,          0,       180,         0,           "Name"},
    {Kind::Column,   "",                         "mclPlayerTraining", 0,          0,       50,          0,           "Pos",                        kCentre},
    {Kind::Column,   "",                         "mclPlayerTraining", 0,          0,       50,          0,           "Skill",                      kCentre},
    {Kind::Column,   "",                         "mclPlayerTraining", 0,          0,       50,          0,           "Fatigue",                    kCentre},
    {Kind::Column,   "",                         "mclPlayerTraining", 0,          0,       50,          0,           "Fitness",                    kCentre},
    {Kind::Column,   "",                         "mclPlayerTraining", 0,          0,       80,          0,           "Training",                   kComboColumn},
    {Kind::Column,   "",                         "mclPlayerTraining", 0,          0,       80,          0,           "Intensity",                  kComboColumn},
    {Kind::Column,   "",                         "mclPlayerTraining", 0,          0,       80,          0,           "Change",                     kCentre},

    // The dragged player, over everything
    {Kind::Panel,    "pnlActiveSelection",       nullptr,            10,          10,      80,          100,         "",                           kHidden},
    {Kind::Label,    "lblActivePlayerSelection", "pnlActiveSelection", 0,         70,      80,          30,          "Lastname",                   kCentre},
    {Kind::Label,    "lblActivePlayerSelectionNumber", "pnlActiveSelection", 5,   7,       40,          40,          "",                           kCentre | kNoBackground | kWhiteText, nullptr, nullptr, nullptr, &fontNumbers24},
    {Kind::ImageButton, "btnActivePlayerJumper", "pnlActiveSelection", 0,         0,       50,          70,          "",                           kPicture,                     &imgPitchSelection},
};


// Each entry names its combo box, the text shown and the number kept with it. The 0 entries,
// "Selection" and "All", are the ones AfterBuild selects at the start, so both boxes need an entry
// with that number. The entries per box, 2 and 7, match the last field of the two combo rows in
// kRows.
const ComboItem kComboItems[] = {
    {"cmbPlayerSelectionDisplay", "Selection", 0}, {"cmbPlayerSelectionDisplay", "Season Statistics", 1},
    {"cmbPlayerPositionDisplay", "All", 0}, {"cmbPlayerPositionDisplay", "B", 1},
    {"cmbPlayerPositionDisplay", "HB", 2}, {"cmbPlayerPositionDisplay", "C", 3},
    {"cmbPlayerPositionDisplay", "HF", 4}, {"cmbPlayerPositionDisplay", "FF", 5},
    {"cmbPlayerPositionDisplay", "Rk", 6},
};

// The training choices of a day, and of a player's focus and intensity.
struct Item {
    const char *name;
    // The number stored with the entry, which is not its position: "Skill" is the second day item
    // but carries 4.
    int data;
};
// One set of numbers serves days and players: Skill 4, Fitness 5 and Positional 7 mean the same in
// kFocusItems, so a change here has to be made there too.
const Item kDayItems[] = {{"Rest", 0}, {"Skill", 4}, {"Fitness", 5}, {"Individual", 6}, {"Positional", 7}, {"Recovery", 8}};
const Item kFocusItems[] = {{"Fitness", 5}, {"Positional", 7}, {"Skill", 4}};
// Intensity has a scale of its own from 1 to 3, which is not to be mixed with the training numbers
// above.
const Item kIntensityItems[] = {{"Light", 1}, {"Normal", 2}, {"Heavy", 3}};
// The index is the day number used throughout BuildTrainingRows, with Sunday as 0. The combo boxes
// of a day are found by the same number.
const char *const kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
// One caption for each row of three field slots. Slot s stands in row s / 3, so slots 3 to 5 are
// "HB" and slots 15 to 17 are "Rk/Foll".
const char *const kLineNames[] = {"B", "HB", "C", "HF", "FF", "Rk/Foll"};

// Taking a vector lets the builders below pass a braced list whose positions are worked out per
// slot, line or day, which the constant kRows table cannot hold.
void Build(const std::vector<GadgetRow> &rows) { BuildLayout(rows); }

// The 22 slots of the board: a panel each with its name, number, jumper and
// skill, and an invisible clicker over them that takes the pointer. A short
// interface gets a shorter board (SelectionBoardFor): every line stays on
// the page, where it can be seen and dropped on.
void BuildSelectionBoard()
{
    // The geometry comes from the height of the tab page, so the page has to be laid out before
    // this runs. Without the page the height is taken as 0.
    const ifsoGUI_Base *page = Gadget("pgCoachSelection");
    const SelectionBoardGeometry b = SelectionBoardFor(page ? page->h : 0);
    for (int s = 0; s < TTeam::kSelectionSlots; ++s) {
        // Slots 0 to 17 are the field, six rows of three; from 18 on they are the substitutes,
        // stacked in a single column with their own start and pitch.
        const bool bench = s >= 18;
        // Field slots step 90 to the right for an 80 wide panel, which leaves a gap of 10. Slot 7
        // has 7 % 3 = 1 and so stands at W(-368).
        const Dim x = bench ? W(-154) : W(-458 + 90 * (s % 3));
        // Integer division gives the row: slot 7 is in row 2, at firstRowY + 2 * rowPitch. Slot 20
        // is the third substitute, at benchY + 2 * benchPitch.
        const Dim y = bench ? Dim(b.benchY + b.benchPitch * (s - 18)) : Dim(b.firstRowY + b.rowPitch * (s / 3));
        // The name gets what the jumper leaves of the slot, so the two together fill its height
        // exactly.
        const int nameH = b.slotH - b.jumperH;
        // Three of these gadgets share the name pnlPlayerSelectionClicker, and their order fixes
        // how they are found later: number label first, jumper second, clicker third. The number
        // is 40 high and is moved up on a low jumper to stay inside it: a jumper of 70 gives
        // min(7, 30) = 7, one of 44 gives min(7, 4) = 4.
        Build({
            {Kind::Panel, "pnlPlayerSelection", "pgCoachSelection", x, y, 80, b.slotH},
            {Kind::Label, "lblPlayerSelection", "pnlPlayerSelection", 0, b.jumperH, 80, nameH, "", kCentre},
            {Kind::Label, "pnlPlayerSelectionClicker", "pnlPlayerSelection", 5, std::min(7, b.jumperH - 40), 40, 40, "",
             kCentre | kNoBackground | kWhiteText, nullptr, nullptr, nullptr, &fontNumbers24},
            {Kind::ImageButton, "pnlPlayerSelectionClicker", "pnlPlayerSelection", 0, 0, 50, b.jumperH, "", kPicture},
            {Kind::Label, "lblPlayerSelectionSkill", "pnlPlayerSelection", 50, 0, 30, 30, "", kCentre | kWhiteText},
            {Kind::Panel, "pnlPlayerSelectionClicker", "pnlPlayerSelection", 0, 0, 80, b.slotH},
        });
        // Index s finds the panel just built, because the loop makes one panel of this name per
        // slot, in slot order.
        auto *panel = static_cast<ifsoGUI_Panel *>(Gadget("pnlPlayerSelection", s));
        panel->SetScrollBars(0);
        panel->SetGadgetAlpha(0.2f);
        // Here "playerid" is given the slot number s, not the number of a player. The panel and
        // its three clicker parts get the same value, so whichever of them an event comes from, it
        // leads to the same slot.
        panel->SetProperty("playerid", std::to_string(s));
        if (ifsoGUI_Base *name = Gadget("lblPlayerSelection", s))
            bench ? name->SetGadgetColor(220, 220, 255) : name->SetGadgetColor(200, 200, 255);
        // Per slot: the number label, the jumper and the clicker share a name.
        for (int k = 0; k < 3; ++k)
            if (ifsoGUI_Base *part = Gadget("pnlPlayerSelectionClicker", 3 * s + k))
                part->SetProperty("playerid", std::to_string(s));
        // With three parts per slot, the clicker is the last of each group: slot 5 owns indexes
        // 15, 16 and 17, and its clicker is 17. Adding another gadget of this name would break
        // this sum.
        if (ifsoGUI_Base *clicker = Gadget("pnlPlayerSelectionClicker", 3 * s + 2)) {
            // Never drawn (nothing would show through it) but still hit by the pointer.
            clicker->SetGadgetAlpha(0.0f);
            // The clicker covers the whole slot and has to lie over the name, number, jumper and
            // skill, or those would meet the pointer first.
            clicker->BringToFront();
        }
    }
    // "Rk/Foll" needs a little more than the 40 pixels of the other captions.
    for (int k = 0; k < 6; ++k) {
        // The captions use the same rowPitch as the field slots, so they stay level with their
        // rows when the board shrinks. At 48 wide from W(-510) they end at W(-462), just short of
        // the first slot column at W(-458).
        Build({{Kind::Label, "lblPlayerSelectionNumber", "pgCoachSelection", W(-510),
                b.firstRowY + b.lineLabelDy + b.rowPitch * k, 48, 40, kLineNames[k], kCentre}});
    }
    // The height of 650 in kRows is only a starting value. The picture keeps its width and takes
    // the height of the board that was actually laid out.
    if (ifsoGUI_Base *picture = Gadget("btnBackgroundSelectionImage")) picture->SetSize(picture->w, b.pictureH);
    // The box keeps its x and moves only up or down, to the place the geometry sets for it; the
    // 690 in kRows is likewise only a start.
    if (ifsoGUI_Base *confirm = Gadget("chkConfirmPlayers")) confirm->Move(confirm->x, b.confirmY);
}

// Ten rows: a caption, the choice and its help text.
void BuildTacticRows()
{
    // Rows are 25 apart and 24 high, so row 3 stands at y = 85. The loop order matters as well:
    // the combo boxes share one name, and box k is row k only because they are made and indexed
    // from the top down.
    for (int k = 0; k < kTacticRows; ++k) {
        const std::string n = std::to_string(k);
        const int y = 10 + 25 * k;
        // Captions and help labels carry the row in their names, as in lblTacticArray3, while the
        // combo boxes are all called cmbTacticArray and are looked up by index.
        auto *caption = ifsoGUI_Label::Create(10, y, 200, 24, "lblTacticArray" + n, kTacticCaptions[k]);
        auto *combo = ifsoGUI_Combobox::Create(210, y, 200, 24, "cmbTacticArray");
        combo->SetShowItems(10);
        // The help text starts at 420 and takes the rest of the interface width, ending 80 short
        // of guiWidth.
        auto *help = ifsoGUI_Label::Create(420, y, guiWidth - 500, 24, "lblTacticInformation" + n);
        ifsoGUI_Base *page = Gadget("pgCoachTeamTactics");
        for (ifsoGUI_Base *g : {static_cast<ifsoGUI_Base *>(caption), static_cast<ifsoGUI_Base *>(combo),
                                static_cast<ifsoGUI_Base *>(help)}) {
            if (page) page->AddChild(g);
            // These gadgets are created directly and not through BuildLayout, so they are put on
            // their page and entered in the name index by hand. The lookups of cmbTacticArray
            // below depend on that.
            IndexGadget(g);
        }
    }
    // The choices are one flat table, and c.row sends each to its combo box. This has to wait
    // until the rows above exist; a choice whose box is not found is skipped.
    for (const TacticChoice &c : kTacticChoices)
        if (auto *combo = GadgetAs<ifsoGUI_Combobox>("cmbTacticArray", c.row))
            combo->AddItem(c.name, c.number, {}, c.preselected ? 1 : 0);
    // A drop-down opens over the rows below it: the first row is drawn last.
    for (int k = kTacticRows - 1; k >= 0; --k)
        if (ifsoGUI_Base *combo = Gadget("cmbTacticArray", k)) combo->BringToFront();
}

void AddItems(ifsoGUI_Combobox *combo, std::span<const Item> items)
{
    if (!combo) return;
    // The longest list passed in, kDayItems, has six entries and so fits within ten lines.
    combo->SetShowItems(10);
    for (const Item &i : items) combo->AddItem(i.name, i.data);
}

// The training key under the template keeps a few lines on a short
// interface, where the panel then scrolls to it; the panel widened for its
// bar takes the players' list along to the right.
void KeepTrainingKeyReadable()
{
    // The least height of the key in pixels. A key that is already this high returns early below,
    // and neither the panel nor the list is touched.
    constexpr int kKeyLeast = 64;
    ifsoGUI_Base *key = Gadget("mltTrainingInfo");
    ifsoGUI_Base *panel = Gadget("pnlTraining");
    if (!key || !panel || key->h >= kKeyLeast) return;
    key->SetSize(key->w, kKeyLeast);
    // Taken before ScrollWhenShort, which may widen the panel. The difference afterwards is what
    // the list moves by: if the right edge went from 260 to 276, the list would go from x = 270 to
    // 286 and keep its gap of 10.
    const int right = panel->x + panel->w;
    ScrollWhenShort("pnlTraining");
    if (ifsoGUI_Base *list = Gadget("mclPlayerTraining")) list->x += panel->x + panel->w - right;
}

// Seven days of the week's plan (a combo box over its game-day note) and
// seven of the template. The note reaches left under the day's name, as far
// as the longest name, so that "No training, travel day" is read whole.
void BuildTrainingRows()
{
    for (int d = 0; d < 7; ++d) {
        // The two labels of a day share their name with the headings, so after headings 0 and 1
        // day d has its name at 2 + 2 * d and its note at 3 + 2 * d: Wednesday, day 3, has 8 and
        // 9. Note and combo box both end at x = 240, the note starting 46 further left.
        Build({
            {Kind::Label, "lblTrainingWeekday", "pnlTraining", 10, 40 + 25 * d, 84, 24, kWeekdays[d]},
            {Kind::Label, "lblTrainingWeekday", "pnlTraining", 94, 40 + 25 * d, 146, 24, kWeekdays[d]},
            {Kind::Combo, "cmbTrainingWeekday", "pnlTraining", 140, 40 + 25 * d, 100, 24},
        });
        AddItems(GadgetAs<ifsoGUI_Combobox>("cmbTrainingWeekday", d), kDayItems);
    }
    // The template starts at 255, below its heading at 230. Its last row is at 255 + 25 * 6 = 405
    // and ends at 429, right above the key at 430, so there is no room for another row. Its day
    // labels follow the fourteen of the plan, at indexes 16 to 22.
    for (int d = 0; d < 7; ++d) {
        Build({
            {Kind::Label, "lblTrainingWeekday", "pnlTraining", 10, 255 + 25 * d, 120, 24, kWeekdays[d]},
            {Kind::Combo, "cmbTrainingUser", "pnlTraining", 140, 255 + 25 * d, 100, 24},
        });
        AddItems(GadgetAs<ifsoGUI_Combobox>("cmbTrainingUser", d), kDayItems);
    }
    // As with the tactic rows, the loop runs backwards so that within each group an earlier day
    // ends up over the later ones its drop-down opens across.
    for (int d = 6; d >= 0; --d)
        for (const char *name : {"cmbTrainingUser", "cmbTrainingWeekday"})
            if (ifsoGUI_Base *combo = Gadget(name, d)) combo->BringToFront();
    // Indexes 0 and 1 are the "WEEKLY TRAINING" and "TRAINING TEMPLATE" headings, which come first
    // because kRows is built before the day labels.
    for (int k : {0, 1})
        if (ifsoGUI_Base *heading = Gadget("lblTrainingWeekday", k)) heading->SetGadgetColor(200, 200, 255);
    KeepTrainingKeyReadable();
}

// The player's focus and intensity, chosen in the training list's combo columns.
void FillTrainingChoices()
{
    if (auto *list = GadgetAs<ifsoGUI_MCListBox>("mclPlayerTraining")) {
        // The column numbers 6 and 7 count the mclPlayerTraining columns in kRows from 0: "#" is
        // 0, Training is 6 and Intensity is 7. They have to follow any change to the columns
        // there.
        for (const Item &i : kFocusItems) list->AddComboboxItem(6, i.name, i.data, {});
        for (const Item &i : kIntensityItems) list->AddComboboxItem(7, i.name, i.data, {});
    }
}

// Finishes the screen once the gadgets of kRows exist: it looks them up by name, fills and colours
// them, and adds the parts whose number or place is worked out in code.
void AfterBuild()
{
    // The items have to be in the boxes before the next step can select the entry with number 0.
    FillCombos(kComboItems);
    for (const char *name : {"cmbPlayerSelectionDisplay", "cmbPlayerPositionDisplay"})
        if (auto *combo = GadgetAs<ifsoGUI_Combobox>(name)) combo->SetSelectedData(0);
    if (auto *list = GadgetAs<ifsoGUI_MCListBox>("mclPlayerSelection")) list->SetSelectTextColor(0, 0, 0);
    FillTrainingChoices();
    // The three saved line-ups of the club, by button.
    for (int k = 0; k < 3; ++k)
        for (const char *name : {"btnSaveSelection", "btnLoadSavedSelection"})
            if (ifsoGUI_Base *button = Gadget(name, k)) button->SetProperty("id", std::to_string(k));
    BuildSelectionBoard();
    BuildTacticRows();
    BuildTrainingRows();
    for (const char *name : {"lblUserNewsHeadline", "lblUserNewsDate"})
        if (ifsoGUI_Base *label = Gadget(name)) label->SetGadgetColor(240, 240, 255);
    // The label at the bottom of this panel ends at 70 + 30 = 100, exactly the panel's height, so
    // nothing in it needs scrolling.
    if (auto *drag = GadgetAs<ifsoGUI_Panel>("pnlActiveSelection")) drag->SetScrollBars(0);
    if (ifsoGUI_Base *tabs = Gadget("tabCoachTactics")) tabs->SetGadgetColor(200, 200, 200);
}
}  // namespace

const ScreenDef &CoachScreen()
{
    // Built on the first call and shared by later ones, so CoachHandlers() is called once and the
    // returned reference stays valid.
    static const ScreenDef screen{kRows, CoachHandlers(), &AfterBuild};
    return screen;
}

}  // namespace shell
