// The custom game dialog: the user's own leagues (add, select, edit, delete)
// before the coach panel.
#include "career/custom_game.h"
#include "season/calendar/finals_templates.h"
#include "kit/kit.h"
#include "shell/gadgets/mltextbox.h"
#include "shell/busy.h"
#include "shell/game_name.h"
#include "shell/gadgets/combobox.h"
#include "screens/new_game_flow.h"
#include "screens/panels.h"
#include "screens/screen.h"
#include "world/records/game_state.h"
#include "world/records/league.h"

namespace shell {

namespace {
// Runs the dialog in which the user puts together the leagues of a custom game. OpenCustomGame
// loads the tables, fills the choices and shows the panel; from then on the handlers write each
// changed field straight into displayedLeague, the league that the fields and the list's selected
// row stand for. Adding, deleting and renaming go through UpdateCustomLeagueList, which rebuilds
// the list and then the fields from the league records. Team counts and finals types are checked
// against each other before they are stored, and a refused choice is put back. Continue checks the
// game's name and then goes on to build the world.
const GadgetRow kRows[] = {
    // kind         name                               parent           x            y            w     h    caption                   flags
    {Kind::Panel,    "pnlCustomGame",                   nullptr,         HalfW(-300), HalfH(-210), 600,  420, "",                       kAlpha08 | kHidden},
    {Kind::ListBox,  "lstCustomGameLeagues",            "pnlCustomGame", 10,          10,          250,  280, ""},
    {Kind::Button,   "btnCustomGameDeleteLeague",       "pnlCustomGame", 10,          296,         250,  24,  "Delete Selected League"},
    {Kind::Button,   "btnCustomGameAddTopLevel",        "pnlCustomGame", 10,          324,         250,  24,  "Add Top Level League"},
    {Kind::Button,   "btnCustomGameAddState",           "pnlCustomGame", 10,          352,         250,  24,  "Add State League"},
    {Kind::Button,   "btnCustomGameAddYouth",           "pnlCustomGame", 10,          380,         250,  24,  "Add Youth League"},
    {Kind::Label,    "lblEditorArray0",                 "pnlCustomGame", 280,         10,          100,  24,  "Game Name:",             kNoBackground},
    {Kind::TextBox,  "txtEditorCustomGameName",         "pnlCustomGame", 385,         10,          200,  24,  "Custom League",          kGreyBox},
    {Kind::Label,    "lblEditorArray1",                 "pnlCustomGame", 280,         35,          100,  24,  "",                       kNoBackground},
    {Kind::Label,    "lblEditorArray2",                 "pnlCustomGame", 280,         60,          100,  24,  "League Name:",           kNoBackground},
    {Kind::TextBox,  "txtEditorCustomLeagueName",       "pnlCustomGame", 385,         60,          200,  24,  "New Custom League",      kGreyBox},
    {Kind::Label,    "lblEditorArray3",                 "pnlCustomGame", 280,         85,          100,  24,  "Abbreviation:",          kNoBackground},
    {Kind::TextBox,  "txtEditorCustomLeagueAbbr",       "pnlCustomGame", 385,         85,          200,  24,  "NCL",                    kGreyBox},
    {Kind::Label,    "lblEditorArray4",                 "pnlCustomGame", 280,         110,         100,  24,  "Teams:",                 kNoBackground},
    {Kind::Combo,    "cmbEditorCustomLeagueTeams",      "pnlCustomGame", 385,         110,         72,   24,  "",                       0, nullptr, nullptr, nullptr, nullptr, 24},
    {Kind::Label,    "lblEditorArray5",                 "pnlCustomGame", 280,         135,         100,  24,  "Games:",                 kNoBackground},
    {Kind::Combo,    "cmbEditorCustomLeagueGames",      "pnlCustomGame", 385,         135,         72,   24,  "",                       0, nullptr, nullptr, nullptr, nullptr, 24},
    {Kind::Label,    "lblEditorArray6",                 "pnlCustomGame", 280,         160,         100,  24,  "Geography:",             kNoBackground},
    {Kind::Combo,    "cmbEditorCustomLeagueGeography",  "pnlCustomGame", 385,         160,         200,  24,  "",                       0, nullptr, nullptr, nullptr, nullptr, 24},
    {Kind::Label,    "lblEditorArray7",                 "pnlCustomGame", 280,         185,         100,  24,  "Finals Type:",           kNoBackground},
    {Kind::Combo,    "cmbEditorCustomLeagueFinalsType", "pnlCustomGame", 385,         185,         200,  24,  "",                       0, nullptr, nullptr, nullptr, nullptr, 24},
    {Kind::Label,    "lblEditorArray8",                 "pnlCustomGame", 280,         210,         100,  24,  "Gender:",                kNoBackground},
    {Kind::Combo,    "cmbEditorCustomLeagueGender",     "pnlCustomGame", 385,         210,         200,  24,  "",                       0, nullptr, nullptr, nullptr, nullptr, 24},
    // Why Continue or Delete refused, on as many lines as it takes.
    {Kind::MLText,   "lblCustomGameProblem",            "pnlCustomGame", 280,         240,         310,  130, "",                       kReadOnly | kWordWrap | kNoBorder},
    {Kind::Button,   "btnNewGameBack",                  "pnlCustomGame", 410,         380,         80,   24,  "Back"},
    {Kind::Button,   "btnCustomGameContinue",           "pnlCustomGame", 500,         380,         90,   24,  "Continue"},
};

// Callers test the result for null, so a combo that can't be found skips its step instead of
// stopping the dialog.
ifsoGUI_Combobox *Combo(std::string_view name) { return GadgetAs<ifsoGUI_Combobox>(name); }

// Fills the choices that don't depend on loaded tables. It adds without clearing, so it must run
// once per build of the screen: a second run would list every number twice. The data of each item
// is the value stored in the league, and 12 teams, 22 games and "Men" start selected.
void FillFixedChoices()
{
    if (auto *teams = Combo("cmbEditorCustomLeagueTeams"))
        for (int n = 2; n <= 24; ++n) teams->AddItem(std::to_string(n), n, {}, n == 12);
    if (auto *games = Combo("cmbEditorCustomLeagueGames"))
        for (int n = 2; n <= 30; ++n) games->AddItem(std::to_string(n), n, {}, n == 22);
    if (auto *gender = Combo("cmbEditorCustomLeagueGender")) {
        gender->AddItem("Men", 0, {}, 1);
        gender->AddItem("Women", 1);
    }
    if (ifsoGUI_Base *label = Gadget("lblCustomGameProblem"))
        label->SetTextColor(kProblemInk.r, kProblemInk.g, kProblemInk.b);
    if (auto *name = GadgetAs<ifsoGUI_TextBox>("txtEditorCustomGameName"))
        name->SetMaxLength(kMaxGameNameLength);
}

// The country is read by its name because OpenCustomGame gives every geography item the data 0.
// With no combo or no selection the result is an empty string, which callers pass on as it is.
std::string SelectedCountry()
{
    auto *combo = Combo("cmbEditorCustomLeagueGeography");
    return combo && combo->SelectedIndex >= 0 ? combo->GetSelectedName() : std::string();
}

void SetProblem(const std::string &text)
{
    if (auto *box = GadgetAs<ifsoGUI_MLTextBox>("lblCustomGameProblem"))
        box->SetWrappedValue(text);
}

// Selects the item numbered `data`; a number with no item leaves the choice.
void SelectData(std::string_view name, int data)
{
    auto *combo = Combo(name);
    if (!combo)
        return;
    for (size_t i = 0; i < combo->Items.size(); ++i)
        if (combo->Items[i].Data == data) {
            // SetSelected takes a position, not the data: the teams combo starts at 2, so 12 teams
            // is item 10.
            combo->SetSelected(static_cast<int>(i));
            return;
        }
}

void SetBoxText(std::string_view name, const std::string &text)
{
    if (auto *box = GadgetAs<ifsoGUI_TextBox>(name))
        box->SetText(text);
}

// Copies the displayed league into the fields. With no league displayed the fields keep what they
// held. Geography is not set here, so that combo keeps the user's last choice when another league
// is displayed, and the next added league or new set of teams uses it.
void ShowCustomLeagueFields()
{
    const TLeague *league = displayedLeague;
    if (!league)
        return;
    SetBoxText("txtEditorCustomLeagueName", league->name);
    SetBoxText("txtEditorCustomLeagueAbbr", league->abbr);
    SelectData("cmbEditorCustomLeagueFinalsType", league->finalstype);
    SelectData("cmbEditorCustomLeagueTeams", league->teams);
    SelectData("cmbEditorCustomLeagueGames", league->games);
    SelectData("cmbEditorCustomLeagueGender", league->gender);
}

void UpdateCustomLeagueList()
{
    auto *list = GadgetAs<ifsoGUI_ListBox>("lstCustomGameLeagues");
    if (list) {
        // The rows are made afresh from TLeague::list, so the selection is lost and has to be
        // given again, on the row of displayedLeague. Each row's data is the league id, which
        // SelectedListLeague needs to find the record.
        list->RemoveAll();
        for (const TLeague *league : TLeague::list)
            list->AddItem(league->name, league->id, {}, league == displayedLeague ? 1 : 0);
    }
    ShowCustomLeagueFields();
}

// The league of the list's selected row (the list numbers rows by league id).
TLeague *SelectedListLeague()
{
    auto *list = GadgetAs<ifsoGUI_ListBox>("lstCustomGameLeagues");
    // A negative index means that no row is selected. Callers handle the null: Delete falls back
    // to displayedLeague, and the list's own handler leaves the display alone.
    if (!list || list->GetSelected() < 0)
        return nullptr;
    return TLeague::FindById(list->GetSelectedData());
}

void OpenCustomGame()
{
    HideAllPanels();
    Hide("pnlCopyright");
    ReadCustomGameTables();
    // SelectedCountry is read here, before the combo is emptied below, so a choice from an earlier
    // opening can still be passed on. start.country is an index into start.countries and marks the
    // item to select.
    const CustomGameStart start = InitCustomGame(SelectedCountry());
    if (auto *geography = Combo("cmbEditorCustomLeagueGeography")) {
        geography->RemoveAll();
        for (size_t i = 0; i < start.countries.size(); ++i)
            geography->AddItem(start.countries[i], 0, {}, static_cast<int>(i) == start.country ? 1 : 0);
    }
    if (auto *finals = Combo("cmbEditorCustomLeagueFinalsType")) {
        // The dialog can be opened more than once, so the old items go first. The first type is
        // selected only as a start; the displayed league's own type replaces it further down.
        finals->RemoveAll();
        for (size_t i = 0; i < start.finalsTypes.size(); ++i)
            finals->AddItem(start.finalsTypes[i].second, start.finalsTypes[i].first, {}, i == 0 ? 1 : 0);
    }
    SetProblem({});
    ForgetReplaceQuestion();
    // This has to follow the filling of the finals combo: it selects the league's finals type by
    // data, and an empty combo would have no item to match.
    UpdateCustomLeagueList();
    Hide("btnMainImage");
    Show("pnlCustomGame");
}

bool Clicked(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CLICK; }
bool Changed(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CHANGE; }

// Shared by the three Add buttons, which differ only in kind. The problem text is cleared first,
// since it spoke of an earlier action, and the list is rebuilt after the league is added.
Flow AddLeague(const ifsoGUI_Event &e, int kind)
{
    if (!Clicked(e))
        return Flow::Next;
    SetProblem({});
    AddCustomLeague(kind, SelectedCountry());
    UpdateCustomLeagueList();
    return Flow::Next;
}

// A change of a league field, with a league displayed.
template <class F>
Flow EditLeague(const ifsoGUI_Event &e, F edit)
{
    // The edit is applied to the league at once; there is no separate save step. Events other than
    // a change, and changes while no league is displayed, do nothing.
    if (Changed(e) && displayedLeague)
        edit(*displayedLeague);
    return Flow::Next;
}

// The cast gives null for a null gadget as well as for one that isn't a combo, and both yield 0.
int ChosenData(const ifsoGUI_Event &e)
{
    auto *combo = dynamic_cast<ifsoGUI_Combobox *>(e.gadget);
    return combo ? combo->GetSelectedData() : 0;
}

std::string BoxText(const ifsoGUI_Event &e) { return e.gadget ? e.gadget->GetText() : std::string(); }

// Handlers are tied to gadgets by name, so a renamed gadget in kRows needs the same change here. A
// gadget can send several kinds of event, which is why each action tests the kind first. The entry
// btnNewCustomGame is not among kRows: it opens this dialog.
const Handler kHandlers[] = {
    {"btnNewCustomGame", ActionKind::NewGame, [](const ifsoGUI_Event &e) {
         if (Clicked(e)) OpenCustomGame();
         return Flow::Next;
     }},
    {"btnCustomGameContinue", ActionKind::NewGame, [](const ifsoGUI_Event &e) {
         if (!Clicked(e)) return Flow::Next;
         const ifsoGUI_Base *box = Gadget("txtEditorCustomGameName");
         const std::string typed = box ? box->GetText() : std::string();
         const std::string answer = GameNameAnswer(typed);
         // Called for an empty answer too, before the test below. Any text in the answer stops the
         // game from being built and leaves the dialog open.
         ShowInputProblem("txtEditorCustomGameName", "lblCustomGameProblem", answer);
         if (!answer.empty()) return Flow::Next;
         NewGameOptions options;
         options.scenario.clear();
         // The check above gets the text as typed, while the game takes the cleaned form.
         options.gameName = CleanGameName(typed);
         BuildWorldAndAskForCoach(1, options);
         return Flow::EndPass;
     }},
    {"btnCustomGameAddTopLevel", ActionKind::NewGame, [](const ifsoGUI_Event &e) { return AddLeague(e, kCustomSenior); }},
    {"btnCustomGameAddState", ActionKind::NewGame, [](const ifsoGUI_Event &e) { return AddLeague(e, kCustomState); }},
    {"btnCustomGameAddYouth", ActionKind::NewGame, [](const ifsoGUI_Event &e) { return AddLeague(e, kCustomYouth); }},
    {"btnCustomGameDeleteLeague", ActionKind::NewGame, [](const ifsoGUI_Event &e) {
         if (!Clicked(e)) return Flow::Next;
         TLeague *league = SelectedListLeague();
         // With no row selected, Delete acts on the league whose fields are shown.
         if (!league) league = displayedLeague;
         // The only top-level league is kept without a word.
         if (!DeleteCustomLeague(league)) return Flow::Next;
         SetProblem({});
         // The list is refilled: a deleted league must not stay selectable.
         UpdateCustomLeagueList();
         return Flow::Next;
     }},
    {"lstCustomGameLeagues", ActionKind::NewGame, [](const ifsoGUI_Event &e) {
         if (!Clicked(e) && !Changed(e)) return Flow::Next;
         if (TLeague *league = SelectedListLeague()) {
             // Set before the fields are filled, because ShowCustomLeagueFields reads
             // displayedLeague. Only the fields need refreshing, as the list's rows have not
             // changed.
             displayedLeague = league;
             ShowCustomLeagueFields();
         }
         return Flow::Next;
     }},
    {"cmbEditorCustomLeagueTeams", ActionKind::NewGame, [](const ifsoGUI_Event &e) {
         return EditLeague(e, [&](TLeague &l) {
             // Fewer clubs than the finals take would leave the finals unplayable.
             const std::string refusal = FinalsTypeRefusal(l.finalstype, ChosenData(e));
             // Set in both cases: an empty refusal clears the message left by an earlier refused
             // choice.
             SetProblem(refusal);
             if (!refusal.empty()) {
                 // The combo already shows the refused number, so it is put back to the stored
                 // one. If the league has 12 teams and a choice of 4 is refused, the combo returns
                 // to 12 and the league is unchanged.
                 SelectData("cmbEditorCustomLeagueTeams", l.teams);
                 return;
             }
             l.CreateCustomTeams(ChosenData(e), SelectedCountry());
         });
     }},
    {"cmbEditorCustomLeagueGames", ActionKind::NewGame, [](const ifsoGUI_Event &e) {
         return EditLeague(e, [&](TLeague &l) { l.games = ChosenData(e); });
     }},
    {"cmbEditorCustomLeagueGender", ActionKind::NewGame, [](const ifsoGUI_Event &e) {
         return EditLeague(e, [&](TLeague &l) { l.gender = ChosenData(e); });
     }},
    {"cmbEditorCustomLeagueFinalsType", ActionKind::NewGame, [](const ifsoGUI_Event &e) {
         return EditLeague(e, [&](TLeague &l) {
             // The same check as for the team count, from the other side: here the type is the new
             // choice and the team count is the stored one.
             const std::string refusal = FinalsTypeRefusal(ChosenData(e), l.teams);
             SetProblem(refusal);
             if (!refusal.empty()) {
                 SelectData("cmbEditorCustomLeagueFinalsType", l.finalstype);
                 return;
             }
             // UpdateFinalsType takes no argument, so the new type must be in the league before
             // the call.
             l.finalstype = ChosenData(e);
             l.UpdateFinalsType();
         });
     }},
    {"cmbEditorCustomLeagueGeography", ActionKind::NewGame, [](const ifsoGUI_Event &e) {
         // Applies the new country to the teams the displayed league already has; the other
         // leagues keep theirs.
         return EditLeague(e, [](TLeague &l) { l.UpdateTeamCities(SelectedCountry()); });
     }},
    {"txtEditorCustomLeagueName", ActionKind::NewGame, [](const ifsoGUI_Event &e) {
         return EditLeague(e, [&](TLeague &l) {
             // The name must be stored before the refresh, which writes the league's name back
             // into this same box. In the other order the old name would replace what the user
             // just typed.
             l.name = BoxText(e);
             UpdateCustomLeagueList();
         });
     }},
    {"txtEditorCustomLeagueAbbr", ActionKind::NewGame, [](const ifsoGUI_Event &e) {
         return EditLeague(e, [&](TLeague &l) {
             l.abbr = BoxText(e);
             UpdateCustomLeagueList();
         });
     }},
};
}  // namespace

const ScreenDef &CustomGameScreen()
{
    static const ScreenDef screen{kRows, kHandlers, FillFixedChoices};
    return screen;
}

}  // namespace shell
