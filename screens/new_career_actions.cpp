// The new career's actions: Next (the game's name and scenario, then the
// world), the league choice of the coach panel and Start! (the coach and
// club, then the main frame).
#include "common/paths.h"
#include "kit/kit.h"
#include "shell/game_name.h"
#include "shell/gadgets/combobox.h"
#include "screens/new_game_flow.h"
#include "shell/scenarios.h"
#include "screens/screen.h"
#include "world/newgame/data_folder.h"
#include "world/records/game_state.h"
#include "world/records/team.h"

namespace shell {

namespace {
bool Clicked(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CLICK; }

bool Ticked(std::string_view name)
{
    auto *check = GadgetAs<ifsoGUI_CheckBox>(name);
    return check && check->GetChecked() == 1;
}

// The scenario chosen in the list, when its folder is still there: the list
// was read when the dialog opened, and folders may have gone since.
std::string ChosenScenario(std::string *problem)
{
    auto *combo = GadgetAs<ifsoGUI_Combobox>("cmbNewGameScenario");
    const std::string name = combo && combo->SelectedIndex >= 0 ? combo->GetSelectedName() : std::string();
    if (name.empty()) {
        *problem = "There is no scenario in GameMedia/Data to start from.";
        return {};
    }
    if (!FileExists(ScenarioFilePath(name, "Settings.csv"))) {
        *problem = "The scenario \"" + name + "\" is gone; choose again.";
        return {};
    }
    return name;
}

Flow InitGameNext(const ifsoGUI_Event &e)
{
    if (!Clicked(e))
        return Flow::Next;
    const ifsoGUI_Base *box = Gadget("txtNewGameName");
    const std::string typed = box ? box->GetText() : std::string();
    if (const std::string answer = GameNameAnswer(typed); !answer.empty()) {
        ShowInputProblem("txtNewGameName", "lblNewGameProblem", answer);
        return Flow::Next;
    }
    ShowInputProblem("txtNewGameName", "lblNewGameProblem", {});
    std::string problem;
    const std::string scenario = ChosenScenario(&problem);
    if (scenario.empty()) {
        ListScenarios();  // the list as the data folder is now
        ShowInputProblem("cmbNewGameScenario", "lblNewGameProblem", problem);
        return Flow::Next;
    }
    NewGameOptions options;
    options.gameName = CleanGameName(typed);
    options.scenario = scenario;
    options.fictionalPlayers = Ticked("chkFictionalPlayers");
    LoadScenarioYear();
    BuildWorldAndAskForCoach(0, options);
    return Flow::EndPass;
}

Flow LeagueChosen(const ifsoGUI_Event &e)
{
    // The birth-day box bears the same name; choosing a birthday must not
    // throw away the club the user picked, so only the league choice refills.
    if (e.id != ifsoGUI_EVENT_CHANGE || e.gadget != Gadget("cmbNewGameLeague", 1))
        return Flow::Next;
    FillNewGameClubs();
    return Flow::Next;
}

Flow StartCareer(const ifsoGUI_Event &e)
{
    if (!Clicked(e))
        return Flow::Next;
    for (const char *box : {"txtNewGameFirstName", "txtNewGameLastName"}) ShowInputProblem(box, "lblNewCoachProblem", {});
    const NewGameOptions options = ReadCoachPanel(NewGameOptions{.scenario = loaddirectory, .gameName = gamename});
    if (options.coachFirstName.empty()) {
        ShowInputProblem("txtNewGameFirstName", "lblNewCoachProblem", "Enter a first name.");
        return Flow::Next;
    }
    if (options.coachLastName.empty()) {
        ShowInputProblem("txtNewGameLastName", "lblNewCoachProblem", "Enter a last name.");
        return Flow::Next;
    }
    if (!options.startUnemployed && !TTeam::FindById(options.clubId)) {
        ShowInputProblem("cmbNewGameTeam", "lblNewCoachProblem", "Pick a club or start unemployed.");
        return Flow::Next;
    }
    OpenNewCareer(options);
    return Flow::EndPass;
}

const Handler kHandlers[] = {
    {"btnInitGameContinue", ActionKind::NewGame, InitGameNext},
    {"cmbNewGameLeague", ActionKind::NewGame, LeagueChosen},
    {"btnNewGameContinue", ActionKind::NewGame, StartCareer},
};
}  // namespace

const ScreenDef &NewCareerActions()
{
    static const ScreenDef screen{{}, kHandlers, nullptr};
    return screen;
}

}  // namespace shell
