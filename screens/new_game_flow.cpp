/*
 * Carries a new career from the chosen scenario to the coach's screen. BuildWorldAndAskForCoach
 * builds the world behind a progress dialog, then resets the coach panel and fills its league and
 * club lists from that world. ReadCoachPanel turns the panel's gadgets into a NewGameOptions, from
 * which OpenNewCareer creates the coach and fills the main frame. Between those steps the gadgets
 * themselves hold the user's entries. RememberCoachPanelDefaults has to run before ClearCoachPanel
 * can restore the choice boxes.
 */
#include "screens/new_game_flow.h"

#include "career/new_game.h"
#include "common/frontend.h"
#include "common/text.h"
#include "kit/kit.h"
#include "shell/gadgets/mltextbox.h"
#include "shell/app.h"
#include "shell/busy.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mltextbox.h"
#include "shell/layout.h"
#include "screens/panels.h"
#include "screens/shown_game.h"
#include "screens/simulate.h"
#include "views/header_label.h"
#include "views/trade_views.h"
#include "views/view_updaters.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"

#include <initializer_list>

namespace shell {

namespace {
// The two combo boxes named cmbNewGameLeague: the birth day comes first, the
// league choice second.
constexpr int kLeagueChoice = 1;

// A missing box and a box with nothing selected both give none, so callers choose a fallback that
// suits the field: 1 for a day or month, -1 for a club or league. k tells apart boxes of the same
// name.
int SelectedData(std::string_view name, int k = 0, int none = 0)
{
    auto *combo = GadgetAs<ifsoGUI_Combobox>(name, k);
    return combo && combo->SelectedIndex >= 0 ? combo->GetSelectedData() : none;
}

std::string BoxText(std::string_view name)
{
    const ifsoGUI_Base *box = Gadget(name);
    return box ? box->GetText() : std::string();
}

bool Ticked(std::string_view name)
{
    auto *check = GadgetAs<ifsoGUI_CheckBox>(name);
    return check && check->GetChecked() == 1;
}

// The coach panel's choice boxes (the birth day box bears the league's name)
// and the item each had selected at start-up.
struct ChoiceDefault {
    const char *name;
    int k;
    // -1 means no selection was remembered, and ClearCoachPanel then leaves the box as it is.
    int index = -1;
};
ChoiceDefault coachChoices[] = {{"cmbGender", 0}, {"cmbNewGameLeague", 0}, {"cmbNewGameMonth", 0}, {"cmbNewGameYear", 0}};

void ClearBoxes(std::initializer_list<const char *> boxes, std::initializer_list<const char *> ticks)
{
    for (const char *name : boxes)
        if (auto *box = GadgetAs<ifsoGUI_TextBox>(name)) box->SetText("");
    for (const char *name : ticks)
        if (auto *check = GadgetAs<ifsoGUI_CheckBox>(name)) check->SetChecked(0);
}

void ShowProgress(const std::string &text)
{
    HideAllPanels();
    Show("pnlLoadGame");
    // One frame so the dialog is seen before the world is built (which runs
    // no frames of its own).
    FE().PumpLoadProgress(0, text);
}
}  // namespace

// An empty reason clears the problem: the box turns grey again and the message goes blank. Only a
// text box is tinted, so for a choice box such as the scenario list just the message changes.
void ShowInputProblem(std::string_view box, std::string_view label, const std::string &reason)
{
    if (auto *b = GadgetAs<ifsoGUI_TextBox>(box)) {
        if (reason.empty())
            b->SetGadgetColor(192, 192, 192);
        else
            b->SetGadgetColor(255, 200, 200);
    }
    if (auto *l = GadgetAs<ifsoGUI_Label>(label))
        l->SetCaption(reason);
    else if (auto *m = GadgetAs<ifsoGUI_MLTextBox>(label))
        m->SetWrappedValue(reason);
}

void FillNewGameClubs()
{
    auto *clubs = GadgetAs<ifsoGUI_Combobox>("cmbNewGameTeam");
    if (!clubs)
        return;
    clubs->RemoveAll();
    // With no league selected the search runs for id -1. The first club that matches is
    // preselected, so a league with clubs always leaves one chosen.
    const int leagueId = SelectedData("cmbNewGameLeague", kLeagueChoice, -1);
    bool first = true;
    for (TTeam *club : TTeam::list) {
        if (club->GetLeagueId() != leagueId)
            continue;
        clubs->AddItem(TrimSpaces(club->name + " " + club->nickname), club->id, {}, first ? 1 : 0);
        first = false;
    }
}

void UpdateNewGameLeagues()
{
    Show("pnlNewGame");
    auto *leagues = GadgetAs<ifsoGUI_Combobox>("cmbNewGameLeague", kLeagueChoice);
    if (!leagues)
        return;
    leagues->RemoveAll();
    bool first = true;
    for (TLeague *league : TLeague::list) {
        leagues->AddItem(league->name, league->id, {}, first ? 1 : 0);
        first = false;
    }
    // This must come after the leagues are added, because it reads the league selected in that
    // box, here the first one.
    FillNewGameClubs();
}

void BuildWorldAndAskForCoach(int custom, const NewGameOptions &options)
{
    BusyScope busy;  // the progress frame dispatches; nothing else may start meanwhile
    ForgetTheShownGame();
    gamename = options.gameName;
    ShowProgress(custom ? "Creating your custom world..." : "Creating the world of " + options.scenario + "...");
    StartNewGame(custom, options);
    Hide("pnlLoadGame");
    // Resets the names, ticks, gender and birth date of an earlier attempt. League and club are
    // not among the remembered choices, as their items belong to the world just built; the next
    // call refills them.
    ClearCoachPanel();
    UpdateNewGameLeagues();
    Hide("btnMainImage");
    Show("pnlNewGame");
}

void ClearGameSetUpPanel()
{
    ClearBoxes({"txtNewGameName"}, {"chkFictionalPlayers"});
    ShowInputProblem("txtNewGameName", "lblNewGameProblem", {});
}

void RememberCoachPanelDefaults()
{
    for (ChoiceDefault &c : coachChoices)
        if (auto *combo = GadgetAs<ifsoGUI_Combobox>(c.name, c.k)) c.index = combo->SelectedIndex;
}

void ClearCoachPanel()
{
    ClearBoxes({"txtNewGameFirstName", "txtNewGameLastName"}, {"chkStartUnemployed", "chkFantasyDraft"});
    for (const ChoiceDefault &c : coachChoices)
        if (auto *combo = GadgetAs<ifsoGUI_Combobox>(c.name, c.k); combo && c.index >= 0) combo->SetSelected(c.index);
    ShowInputProblem("txtNewGameFirstName", "lblNewCoachProblem", {});
    ShowInputProblem("txtNewGameLastName", "lblNewCoachProblem", {});
}

// The options come in by value and go back with the panel's fields filled in, so the scenario and
// game name the caller set pass through unchanged. Nothing is checked here: StartCareer refuses
// empty names and an unknown club.
NewGameOptions ReadCoachPanel(NewGameOptions options)
{
    options.coachFirstName = BoxText("txtNewGameFirstName");
    options.coachLastName = BoxText("txtNewGameLastName");
    options.coachGender = SelectedData("cmbGender");
    options.birthDay = SelectedData("cmbNewGameLeague", 0, 1);
    options.birthMonth = SelectedData("cmbNewGameMonth", 0, 1);
    options.birthYear = SelectedData("cmbNewGameYear", 0, 1980);
    options.clubId = SelectedData("cmbNewGameTeam", 0, -1);
    options.startUnemployed = Ticked("chkStartUnemployed");
    options.fantasyDraft = Ticked("chkFantasyDraft");
    return options;
}

void OpenNewCareer(const NewGameOptions &options)
{
    TCoach::CreateCoachNewGame(options);
    HideAllPanels();
    Show("pnlMain");
    ShowCoachScreen();
    // A coach who starts unemployed has no active club, so both the club and its league are tested
    // first.
    if (activeUserTeam && activeUserTeam->league) {
        activeUserTeam->league->UpdateSquadNumbers();
        activeUserTeam->AssignScoutsToLeagues();
    }
    if (options.fantasyDraft)
        AnnounceFantasyDraft(activeUserTeam);
    // Every page is filled once the squad numbers and the first news are in,
    // for the league and club the pickers name: the user's (the first
    // league without a club).
    SelectYourLeagueAndTeam();
    UpdateSimulateUntil();
    UpdateGamePanels();
    UpdateYourTeamLabel();
    UpdateDateLabel();
    ResetTradeAnalysis();
    RefreshCoachPanels();
    // With a fantasy draft the unemployed page is held back, so it does not replace what the draft
    // announcement put up.
    if (!activeUserTeam && !options.fantasyDraft) {
        HideAllPanels();
        Show("pnlCoachUnemployed");
    }
    HighlightMenu(Menu::Coach);
}

}  // namespace shell
