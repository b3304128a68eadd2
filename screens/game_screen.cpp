// The game screen: coaching jobs, the head coaches of all clubs, the grounds
// with their editor, and the running game's options and exports.
#include "career/export/almanac.h"
#include "career/export/players_export.h"
#include "kit/kit.h"
#include "match/logs/disposal_log.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mltextbox.h"
#include "screens/screen.h"
#include "shell/list_columns.h"
#include "screens/simulate.h"
#include "views/game_views.h"
#include "views/view_updaters.h"
#include "world/records/game_state.h"
#include "world/records/stadium.h"
#include "world/records/team_game_stats.h"

namespace shell {

namespace {
// The look shared by the three lists of this screen; each adds the white, table and row header
// flags in its own row.
constexpr uint32_t kList = kNoFocusFrame | kNoBorder;

// Rows name their parent, and a parent's row stands before those of its children, so keep that
// order when inserting. Offsets shrink with the nesting: the panel is W(-24), the tabber in it
// W(-44) and the jobs list W(-64), each starting at x 10, which leaves 10 on both sides. On the
// stadium page the list ends at 10 + 550 = 560 and the edit panel starts at 570. Several rows may
// share a name: the four txtEditorStadiumName boxes stand at the heights of the labels Name,
// Height, Width and Capacity, in that order.
const GadgetRow kRows[] = {
    // kind          name                      parent              x        y    w        h        caption                     flags
    {Kind::Panel,    "pnlGame",                nullptr,            10,      180, W(-24),  H(-188), "",                         kAlpha08 | kHidden},
    {Kind::Tabber,   "tabGame",                "pnlGame",          10,      10,  W(-44),  H(-208), "",                         kNoFocusFrame | kNoBorder},
    {Kind::TabPage,  "pageGameJobs",           "tabGame",          0,       0,   0,       0,       "Jobs"},
    {Kind::TabPage,  "pageGameCoaches",        "tabGame",          0,       0,   0,       0,       "Coaches"},
    {Kind::TabPage,  "pageGameStadiums",       "tabGame",          0,       0,   0,       0,       "Stadiums"},
    {Kind::TabPage,  "pageGameOptions",        "tabGame",          0,       0,   0,       0,       "Options"},

    {Kind::MCList,   "mclAvailableJobs",       "pageGameJobs",     10,      10,  W(-64),  H(-258), "",                         kList | kWhiteList | kTable | kRowHeaders},
    {Kind::Column,   "",                       "mclAvailableJobs", 0,       0,   160,     0,       "Team"},
    {Kind::Column,   "",                       "mclAvailableJobs", 0,       0,   160,     0,       "League"},
    {Kind::Column,   "",                       "mclAvailableJobs", 0,       0,   100,     0,       "Apply"},

    {Kind::MCList,   "mclAllCoaches",          "pageGameCoaches",  10,      10,  720,     H(-258), "",                         kList | kWhiteList | kTable | kRowHeaders},
    {Kind::Column,   "",                       "mclAllCoaches",    0,       0,   160,     0,       "Coach"},
    {Kind::Column,   "",                       "mclAllCoaches",    0,       0,   160,     0,       "Team"},
    {Kind::Column,   "",                       "mclAllCoaches",    0,       0,   50,      0,       "League"},
    {Kind::Column,   "",                       "mclAllCoaches",    0,       0,   80,      0,       "Age"},
    {Kind::Column,   "",                       "mclAllCoaches",    0,       0,   100,     0,       "Contract"},
    {Kind::Column,   "",                       "mclAllCoaches",    0,       0,   100,     0,       "Security"},

    {Kind::MCList,   "mclStadiums",            "pageGameStadiums", 10,      10,  550,     H(-258), "",                         kList | kWhiteList | kTable | kRowHeaders},
    {Kind::Column,   "",                       "mclStadiums",      0,       0,   160,     0,       "Stadium"},
    {Kind::Column,   "",                       "mclStadiums",      0,       0,   80,      0,       "Pitch"},
    {Kind::Column,   "",                       "mclStadiums",      0,       0,   160,     0,       "City"},
    {Kind::Column,   "",                       "mclStadiums",      0,       0,   60,      0,       "Capacity"},
    {Kind::Column,   "",                       "mclStadiums",      0,       0,   40,      0,       "Edit"},
    {Kind::Button,   "btnAddStadium",          "pageGameStadiums", W(-154), 10,  100,     24,      "Add Stadium"},
    {Kind::Panel,    "pnlStadiumEdit",         "pageGameStadiums", 570,     40,  W(-634), 220,     "",                         kHidden},
    {Kind::Label,    "lblEditorStadiumArray0", "pnlStadiumEdit",   10,      10,  90,      20,      "Name:",                    kNoBackground},
    {Kind::Label,    "lblEditorStadiumArray1", "pnlStadiumEdit",   10,      35,  90,      20,      "Height:",                  kNoBackground},
    {Kind::Label,    "lblEditorStadiumArray2", "pnlStadiumEdit",   10,      60,  90,      20,      "Width:",                   kNoBackground},
    {Kind::Label,    "lblEditorStadiumArray3", "pnlStadiumEdit",   10,      85,  90,      20,      "Capacity:",                kNoBackground},
    {Kind::TextBox,  "txtEditorStadiumName",   "pnlStadiumEdit",   100,     10,  200,     20,      "",                         kGreyBox},
    {Kind::TextBox,  "txtEditorStadiumName",   "pnlStadiumEdit",   100,     35,  200,     20,      "",                         kGreyBox},
    {Kind::TextBox,  "txtEditorStadiumName",   "pnlStadiumEdit",   100,     60,  200,     20,      "",                         kGreyBox},
    {Kind::TextBox,  "txtEditorStadiumName",   "pnlStadiumEdit",   100,     85,  200,     20,      "",                         kGreyBox},
    {Kind::MLText,   "lblEditorStadiumMessage", "pnlStadiumEdit",  10,      115, W(-654), 95,      "",                         kReadOnly | kWordWrap | kDisabled | kNoBorder},

    {Kind::Label,    "lblOptionsArray0",       "pageGameOptions",  10,      10,  190,     20,      "Autosave every:",          kNoBackground},
    {Kind::Label,    "lblOptionsArray1",       "pageGameOptions",  10,      35,  190,     20,      "Injury Frequency:",        kNoBackground},
    {Kind::Label,    "lblOptionsArray2",       "pageGameOptions",  10,      60,  190,     20,      "Time-Stamp Save Games:",   kNoBackground},
    {Kind::Combo,    "cmbAutosave",            "pageGameOptions",  210,     8,   190,     24,      "",                         0, nullptr, nullptr, nullptr, nullptr, 10},
    {Kind::Combo,    "cmbGameInjury",          "pageGameOptions",  210,     33,  190,     24,      "",                         0, nullptr, nullptr, nullptr, nullptr, 10},
    {Kind::CheckBox, "chkTimestampSaves",      "pageGameOptions",  210,     60,  20,      20,      ""},
    {Kind::Label,    "lblOptionsArray0",       "pageGameOptions",  420,     10,  190,     20,      "Export Statistics to HTML", kNoBackground},
    {Kind::Label,    "lblOptionsArray1",       "pageGameOptions",  420,     35,  190,     20,      "Export Players to CSV",    kNoBackground},
    {Kind::Label,    "lblOptionsArray2",       "pageGameOptions",  420,     60,  190,     20,      "Commissioner Mode",        kNoBackground},
    {Kind::Button,   "btnExportStats",         "pageGameOptions",  621,     10,  120,     20,      "Export Almanac"},
    // Where an export went, on as many lines as its path takes (down to the
    // debugging buttons' row).
    {Kind::MLText,   "lblExportInfo",          "pageGameOptions",  751,     10,  W(-815), 95,      "",                         kReadOnly | kWordWrap | kNoBorder},
    {Kind::Button,   "btnExportPlayers",       "pageGameOptions",  621,     35,  120,     20,      "Export Players"},
    {Kind::CheckBox, "chkCommissionerMode",    "pageGameOptions",  621,     60,  20,      20,      ""},
    {Kind::Button,   "btnExportDebugStats",    "pageGameOptions",  621,     110, 160,     20,      "Export Debug Stats",       kHidden},
    {Kind::Button,   "btnExportDebugDisposals", "pageGameOptions", 621,     135, 160,     20,      "Export Debug Disposals",   kHidden},
};

// One choice of a combobox: the text the player sees and the number the setting takes when it is
// chosen.
struct ComboItem {
    const char *name;
    int data;
};
// The numbers go into autoSave as they are, so they must keep their meaning when the list is
// rearranged. They do not follow the order shown: the grand finals entry carries 5 and stands
// before the January entry with 4.
constexpr ComboItem kAutosaveItems[] = {{"Never Autosave", 0}, {"Day", 1}, {"Week", 2}, {"Month", 3},
                                        {"Annual (After grand finals)", 5}, {"Annual (on January 1st)", 4}};
// The numbers go into injuryWeight. The scale runs backwards: the lower the number, the more
// frequent the injuries, from 1500 for "Very Rare" down to 400 for "Very Frequent".
constexpr ComboItem kInjuryItems[] = {
    {"Very Rare", 1500}, {"Rare", 1000}, {"Normal", 700}, {"Frequent", 600}, {"Very Frequent", 400}};

// N is deduced from the table, so a table can grow without a count to keep in step. The item whose
// data equals selectedData is added as the selected one; if none matches, no item is marked. With
// kInjuryItems and 700, that is "Normal". A combobox that cannot be found is left alone.
template <size_t N>
void FillCombo(const char *name, const ComboItem (&items)[N], int selectedData)
{
    auto *combo = GadgetAs<ifsoGUI_Combobox>(name);
    if (!combo)
        return;
    for (const ComboItem &item : items)
        combo->AddItem(item.name, item.data, "", item.data == selectedData);
}

// Finishes what the rows cannot express: the entries of the comboboxes and the visibility of the
// debugging buttons. It looks gadgets up by name, so it has to run once the rows have been built.
void AfterBuild()
{
    // The starting choices are fixed numbers, 0 and 700, and are not read from autoSave or
    // injuryWeight. Each must occur as data in its table, or the combobox starts without a marked
    // entry.
    FillCombo("cmbAutosave", kAutosaveItems, 0);
    FillCombo("cmbGameInjury", kInjuryItems, 700);
    // Shown only in a debugging build of the game, which this never is.
    SetShown("btnExportDebugStats", debugMode == 1);
    SetShown("btnExportDebugDisposals", debugMode == 1);
}

// The handlers below test the kind of event themselves, so an event of another kind falls through
// without effect.
bool Clicked(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CLICK; }
bool Changed(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CHANGE; }

// Gives -1 when the event does not come from a combobox. Callers must rule that out before storing
// the result in a setting.
int ComboData(const ifsoGUI_Event &e)
{
    auto *combo = dynamic_cast<ifsoGUI_Combobox *>(e.gadget);
    return combo ? combo->GetSelectedData() : -1;
}

// Yields exactly 1 or 0, the form in which the settings are kept. An event from something other
// than a checkbox counts as unticked.
int Checked(const ifsoGUI_Event &e)
{
    auto *box = dynamic_cast<ifsoGUI_CheckBox *>(e.gadget);
    return box && box->GetChecked() ? 1 : 0;
}

// Each call replaces the previous text, so the box shows the outcome of the latest export that
// reported one. The text is wrapped because a path can be longer than the box is wide.
void SetExportInfo(const std::string &text)
{
    if (auto *box = GadgetAs<ifsoGUI_MLTextBox>("lblExportInfo"))
        box->SetWrappedValue(text);
}

// Ties gadgets to actions by name, so a name changed in kRows must be changed here too. The
// actions here end with Flow::Next whether or not they did anything.
const Handler kHandlers[] = {
    {"mclStadiums", ActionKind::Other, [](const ifsoGUI_Event &e) {
         // Only the "Edit" cell of a listed ground opens the editor.
         if (Clicked(e) && e.x == 4 && EditStadiumAtRow(e.y)) {
             // The fields are filled before the panel is shown, so it does not appear with the
             // previous ground's values. The 4 tested above is the column's place counted from 0
             // (Stadium, Pitch, City, Capacity, Edit); a column added before "Edit" has to move
             // it.
             ShowStadiumEditor();
             Show("pnlStadiumEdit");
         }
         return Flow::Next;
     }},
    {"btnAddStadium", ActionKind::Other, [](const ifsoGUI_Event &e) {
         if (Clicked(e)) {
             TStadium::CreateStadium("");
             // Comes after the creation so that the list is drawn from the grounds as they now
             // stand.
             UpdateStadiumList();
         }
         return Flow::Next;
     }},
    {"txtEditorStadiumName", ActionKind::Other, [](const ifsoGUI_Event &e) {
         // Four boxes carry this name, so a change to the name, height, width or capacity ends up
         // here. ApplyStadiumEditor is not told which of them changed.
         if (Changed(e)) ApplyStadiumEditor();
         return Flow::Next;
     }},
    {"cmbAutosave", ActionKind::Other, [](const ifsoGUI_Event &e) {
         // 0 is a real choice, "Never Autosave", so the test lets it through and stops just the
         // negative result that ComboData gives for a gadget that is not a combobox.
         if (Changed(e) && ComboData(e) >= 0) autoSave = ComboData(e);
         return Flow::Next;
     }},
    {"cmbGameInjury", ActionKind::Other, [](const ifsoGUI_Event &e) {
         // Stricter than the autosave test: no entry of kInjuryItems carries 0, so a weight has to
         // be positive to be taken.
         if (Changed(e) && ComboData(e) > 0) injuryWeight = ComboData(e);
         return Flow::Next;
     }},
    {"chkCommissionerMode", ActionKind::Other, [](const ifsoGUI_Event &e) {
         if (!Changed(e)) return Flow::Next;
         // Stored before the panels are updated, so that the update sees the new mode and not the
         // one just left.
         commissionerMode = Checked(e);
         UpdateGamePanels();
         return Flow::Next;
     }},
    {"chkTimestampSaves", ActionKind::Other, [](const ifsoGUI_Event &e) {
         if (!Changed(e)) return Flow::Next;
         // As with the commissioner mode, the setting has to be in place before the panels are
         // updated.
         saveByDate = Checked(e);
         UpdateGamePanels();
         return Flow::Next;
     }},
    {"btnExportStats", ActionKind::Other, [](const ifsoGUI_Event &e) {
         if (!Clicked(e)) return Flow::Next;
         SetExportInfo("Exporting...");
         // Replaces the interim text within the same click. The message comes from the export's
         // own result, so success and failure are both worded there and not here.
         SetExportInfo(ExportAlmanac().message);
         return Flow::Next;
     }},
    {"btnExportPlayers", ActionKind::Other, [](const ifsoGUI_Event &e) {
         if (!Clicked(e)) return Flow::Next;
         // Taken before the export runs and named in either outcome, so the player learns where
         // the file is or where it could not be written.
         const std::string path = PlayersExportPath();
         SetExportInfo(ExportPlayers() ? "Players exported to " + path : "The players could not be exported to " + path);
         return Flow::Next;
     }},
    {"btnExportDebugStats", ActionKind::Other, [](const ifsoGUI_Event &e) {
         // The tests run from left to right: without any game statistics the export is not
         // attempted, and nothing is reported. A successful export is silent too; the text changes
         // on a failure alone.
         if (Clicked(e) && !TTeamGameStats::list.Empty() && !TTeamGameStats::ExportDebug(savelocation, gamename))
             SetExportInfo("The debug statistics could not be written to " + savelocation + "Almanac/");
         return Flow::Next;
     }},
    {"btnExportDebugDisposals", ActionKind::Other, [](const ifsoGUI_Event &e) {
         // Unlike the statistics export above, this one is attempted without first testing for an
         // empty log. Again just a failure is reported.
         if (Clicked(e) && !TDisposalLog::PrintStats(savelocation, gamename))
             SetExportInfo("The disposal log could not be written to " + savelocation + "Almanac/");
         return Flow::Next;
     }},
};
}  // namespace

const ScreenDef &GameScreen()
{
    // Made on the first call and kept until the program ends, so callers may hold on to the
    // reference. The tables it is made from have static storage as well and so do not vanish under
    // it.
    static const ScreenDef screen{kRows, kHandlers, &AfterBuild};
    return screen;
}

}  // namespace shell
