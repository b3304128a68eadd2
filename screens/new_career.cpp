// The new-career dialogs (game set-up, then the coach and club) and the
// load file selector.
#include "common/lookup_tables.h"
#include "common/random.h"
#include "kit/kit.h"
#include "shell/busy.h"
#include "shell/game_entry.h"
#include "shell/game_name.h"
#include "shell/gadgets/combobox.h"
#include "screens/new_game_flow.h"
#include "screens/panels.h"
#include "shell/scenarios.h"
#include "screens/screen.h"
#include "shell/shell_state.h"
#include "world/newgame/data_folder.h"
#include "world/newgame/value_bounds.h"
#include "world/records/game_state.h"

namespace shell {

namespace {
// The order of rows that share a name matters, because code finds such a gadget by its name and
// its position among its namesakes. The birth day box comes before the league box, so
// cmbNewGameLeague 0 is the day and 1 is the league; swapping them would make the fill, the
// clearing and the reading of the coach panel use the wrong box. lblNewGameProblem is a wrapped
// text box and lblNewCoachProblem a plain label, and ShowInputProblem handles either kind.
const GadgetRow kRows[] = {
    // kind             name                   parent         x            y           w        h    caption                        flags
    {Kind::Panel,        "pnlInitGame",         nullptr,       HalfW(-200), HalfH(-150), 400,    300, "",                            kAlpha08 | kHidden},
    {Kind::Label,        "lblNewGameFirstName", "pnlInitGame", 10,          10,          125,    24,  "Game Name: ",                 kNoBackground},
    {Kind::TextBox,      "txtNewGameName",      "pnlInitGame", 135,         10,          250,    24,  "",                            kGreyBox},
    {Kind::Label,        "lblNewGameLeague",    "pnlInitGame", 10,          40,          125,    24,  "Scenario: ",                  kNoBackground},
    {Kind::Combo,        "cmbNewGameScenario",  "pnlInitGame", 135,         40,          250,    24,  "",                            0, nullptr, nullptr, nullptr, nullptr, 31},
    {Kind::CheckBox,     "chkFictionalPlayers", "pnlInitGame", 10,          70,          380,    24,  "Use Fictional Players"},
    // Why Next refused the name or the scenario.
    // Wrapped: the question about a save of the same name takes lines.
    {Kind::MLText,       "lblNewGameProblem",   "pnlInitGame", 10,          110,         380,    140, "",                            kReadOnly | kWordWrap | kNoBorder},
    {Kind::Button,       "btnInitGameBack",     "pnlInitGame", 10,          262,         80,     24,  "Back"},
    {Kind::Button,       "btnInitGameContinue", "pnlInitGame", 306,         262,         80,     24,  "Next"},

    {Kind::Panel,        "pnlNewGame",          nullptr,       HalfW(-200), HalfH(-150), 400,    300, "",                            kAlpha08 | kHidden},
    {Kind::Label,        "lblNewGameFirstName", "pnlNewGame",  10,          10,          125,    24,  "First Name: ",                kNoBackground},
    {Kind::TextBox,      "txtNewGameFirstName", "pnlNewGame",  135,         10,          250,    24,  "",                            kGreyBox},
    {Kind::Label,        "lblNewGameLastName",  "pnlNewGame",  10,          40,          125,    24,  "Last Name: ",                 kNoBackground},
    {Kind::TextBox,      "txtNewGameLastName",  "pnlNewGame",  135,         40,          250,    24,  "",                            kGreyBox},
    {Kind::Label,        "lblNewGameLeague",    "pnlNewGame",  10,          70,          125,    24,  "Gender: ",                    kNoBackground},
    {Kind::Combo,        "cmbGender",           "pnlNewGame",  135,         70,          120,    24,  "",                            0, nullptr, nullptr, nullptr, nullptr, 3},
    {Kind::Label,        "lblNewGameLeague",    "pnlNewGame",  10,          100,         125,    24,  "Birthdate: ",                 kNoBackground},
    {Kind::Combo,        "cmbNewGameLeague",    "pnlNewGame",  135,         100,         60,     24,  "",                            0, nullptr, nullptr, nullptr, nullptr, 31},
    {Kind::Combo,        "cmbNewGameMonth",     "pnlNewGame",  200,         100,         70,     24,  "",                            0, nullptr, nullptr, nullptr, nullptr, 12},
    {Kind::Combo,        "cmbNewGameYear",      "pnlNewGame",  275,         100,         70,     24,  "",                            0, nullptr, nullptr, nullptr, nullptr, 24},
    {Kind::Label,        "lblNewGameLeague",    "pnlNewGame",  10,          130,         125,    24,  "Starting League: ",           kNoBackground},
    {Kind::Combo,        "cmbNewGameLeague",    "pnlNewGame",  135,         130,         250,    24,  "",                            0, nullptr, nullptr, nullptr, nullptr, 24},
    {Kind::Label,        "lblNewGameLeague",    "pnlNewGame",  10,          160,         125,    24,  "Select Team: ",               kNoBackground},
    {Kind::Combo,        "cmbNewGameTeam",      "pnlNewGame",  135,         160,         250,    24,  "",                            0, nullptr, nullptr, nullptr, nullptr, 24},
    {Kind::CheckBox,     "chkStartUnemployed",  "pnlNewGame",  10,          190,         380,    24,  "Start Unemployed (Get hired later)"},
    {Kind::CheckBox,     "chkFantasyDraft",     "pnlNewGame",  10,          220,         380,    24,  "Start Game with Fantasy Draft (re-draft all lists)"},
    {Kind::Label,        "lblNewCoachProblem",  "pnlNewGame",  95,          262,         206,    24,  "",                            kNoBackground | kCentre},
    {Kind::Button,       "btnNewGameBack",      "pnlNewGame",  10,          262,         80,     24,  "Back"},
    {Kind::Button,       "btnNewGameContinue",  "pnlNewGame",  306,         262,         80,     24,  "Start!"},

    {Kind::FileSelector, "fileLoadGame",        nullptr,       HalfW(-300), HalfH(-300), 600,    600, "",                            kHidden},
};

// The new-coach panel's fixed lists. The birth month and year come from the
// C-style generator, which starts from the same seed at every start.
void FillNewCoachChoices()
{
    // The number given with each item is what ReadCoachPanel later stores as the coach's gender,
    // so it is independent of the order shown. A draw of 0 preselects Female and a draw of 1 Male;
    // Other is listed but not preselected.
    if (auto *gender = GadgetAs<ifsoGUI_Combobox>("cmbGender")) {
        const int preselect = Rand(0, 1);
        gender->AddItem("Female", 1, {}, preselect == 0);
        gender->AddItem("Male", 0, {}, preselect == 1);
        gender->AddItem("Other", 2);
    }
    // Index 0 picks the birth day box out of the two that bear this name. The league box is left
    // alone here, since its items come from the world and are filled once that is built.
    if (auto *days = GadgetAs<ifsoGUI_Combobox>("cmbNewGameLeague", 0))
        for (int d = 1; d <= 31; ++d) days->AddItem(std::to_string(d), d, {}, d == 1);
    if (auto *months = GadgetAs<ifsoGUI_Combobox>("cmbNewGameMonth")) {
        // The remainder plus one gives a month from 1 to 12: a draw of 25 leaves 1 and preselects
        // month 2. The month is drawn before the year from the same generator, so swapping the two
        // blocks would change both preselected values.
        const int month = CRand() % 12 + 1;
        // The name table counts from 0 while the stored month counts from 1, hence m - 1 for the
        // name and m for the item's number.
        for (int m = 1; m <= 12; ++m) months->AddItem(std::string(monthShortNames[m - 1]), m, {}, m == month);
    }
    if (auto *years = GadgetAs<ifsoGUI_Combobox>("cmbNewGameYear")) {
        // The remainder runs from 0 to 59, so the year lies between 1949 and 2008; a draw of 125
        // leaves 5 and gives 1954.
        const int year = 1950 - 1 + CRand() % 60;
        // The years run downwards, so the latest one allowed by kCoachBirthYear heads the list.
        // The drawn year is preselected by comparing it with each item, which works only for a
        // year within those bounds.
        for (int y = kCoachBirthYear.hi; y >= kCoachBirthYear.lo; --y)
            years->AddItem(std::to_string(y), y, {}, y == year);
    }
    // This has to follow the filling of the four lists above, because it stores the index each one
    // has selected now. ClearCoachPanel puts those indexes back for every new career, so the
    // random preselection is made once and then reused.
    RememberCoachPanelDefaults();
    if (auto *name = GadgetAs<ifsoGUI_TextBox>("txtNewGameName"))
        name->SetMaxLength(kMaxGameNameLength);
    // The colour is set through the base class because the two problem texts are different kinds
    // of gadget.
    for (const char *problem : {"lblNewGameProblem", "lblNewCoachProblem"})
        if (ifsoGUI_Base *label = Gadget(problem))
            label->SetTextColor(kProblemInk.r, kProblemInk.g, kProblemInk.b);
    if (auto *selector = GadgetAs<ifsoGUI_FileSelector>("fileLoadGame")) {
        selector->SetFilter(".sav");
        selector->SetTitle("Load Game");
    }
}

// Both Back buttons share this handler. From the coach panel the name of the world just built is
// already in gamename, so it is cleared here; the file selector below takes an empty gamename to
// mean that there is no game to return to. Both panels' problems are cleared as well, so that
// neither dialog reopens with an old message or a tinted box.
Flow BackToMenu(const ifsoGUI_Event &e)
{
    if (e.id == ifsoGUI_EVENT_CLICK) {
        gamename.clear();
        ShowInputProblem("txtNewGameName", "lblNewGameProblem", {});
        ShowInputProblem("txtNewGameFirstName", "lblNewCoachProblem", {});
        ShowMainMenu();
    }
    return Flow::Next;
}

const Handler kHandlers[] = {
    {"btnInitGameBack", ActionKind::Other, BackToMenu},
    {"btnNewGameBack", ActionKind::Other, BackToMenu},
    {"btnLoadGame", ActionKind::Load, [](const ifsoGUI_Event &e) {
         if (e.id != ifsoGUI_EVENT_CLICK) return Flow::Next;
         HideAllPanels();
         Hide("pnlCopyright");
         Hide("btnMainImage");
         // The path is set at each opening, so the selector starts in the save folder even if it
         // was left elsewhere. The folder name is appended directly, so savelocation must already
         // end with a separator.
         if (auto *selector = GadgetAs<ifsoGUI_FileSelector>("fileLoadGame"))
             selector->SetPath(savelocation + "Save/");
         Show("fileLoadGame");
         return Flow::Next;
     }},
    {"fileLoadGame", ActionKind::Load, [](const ifsoGUI_Event &e) {
         if (e.id != ifsoGUI_EVENT_CLICK) return Flow::Next;
         auto *selector = GadgetAs<ifsoGUI_FileSelector>("fileLoadGame");
         // Event data of 0, a missing selector and an empty file name are all treated as no
         // choice, and nothing is loaded. The user then goes back to the main menu, or to the main
         // frame if a game is open.
         if (e.data == 0 || !selector || selector->GetFileName().empty()) {
             if (gamename.empty()) {
                 ShowMainMenu();
             } else {
                 HideAllPanels();
                 Show("pnlMain");
             }
             return Flow::Next;
         }
         HideAllPanels();
         Show("pnlLoadGame");
         // The chosen name is one the selector listed in its own folder.
         const bool loaded = LoadSavedGame(selector->GetPath() + selector->GetFileName());
         // The loading panel is hidden whatever the result, before the code decides which screen
         // comes next.
         Hide("pnlLoadGame");
         // A refused file left the world as it was: back to where the user came from.
         if (!loaded && gamename.empty()) {
             ShowMainMenu();
         } else {
             // A refused file also comes here when a game was already open, since gamename is then
             // not empty and that game can go on.
             Show("pnlMain");
             // A loaded game opens on the coach's screen unless it showed
             // one of its own (a draft under way).
             if (!AnyMainPanelShown()) ShowHomeScreen();
         }
         return Flow::Next;
     }},
};
}  // namespace

// Also called again by the Next handler when the chosen scenario's folder has gone, so the list
// can be rebuilt while the dialog is open. The folders are read before the box is touched: if that
// throws, the old items are still there.
void ListScenarios()
{
    const ScenarioList list = ListScenarioFolders(ScenarioRoot());  // throws without the data folder
    auto *combo = GadgetAs<ifsoGUI_Combobox>("cmbNewGameScenario");
    if (!combo)
        return;
    combo->RemoveAll();
    // Items are numbered from 1 while list.selected counts from 0, so the preselection compares i
    // and not the item's number. The scenario is later read back by its name, not by this number.
    for (size_t i = 0; i < list.names.size(); ++i)
        combo->AddItem(list.names[i], static_cast<int>(i) + 1, {}, static_cast<int>(i) == list.selected ? 1 : 0);
}

// Sets loaddirectory and currentYear from the selected scenario. Next calls it before the world is
// built, and Start! later takes its scenario from loaddirectory, so the value must survive while
// the coach panel is open. loaddirectory is assigned first because the two-argument overload is
// given it.
void LoadScenarioYear()
{
    auto *combo = GadgetAs<ifsoGUI_Combobox>("cmbNewGameScenario");
    loaddirectory = combo ? combo->GetSelectedName() : std::string();
    currentYear = LoadScenarioYear(loaddirectory, ScenarioRoot());
}

// The definition is a local static, built at the first call and returned by reference afterwards.
// FillNewCoachChoices goes in as the step that runs after the rows are built, since it looks the
// gadgets up by name.
const ScreenDef &NewCareerScreen()
{
    static const ScreenDef screen{kRows, kHandlers, FillNewCoachChoices};
    return screen;
}

}  // namespace shell
