#pragma once
#include "gfx/color.h"
#include "world/newgame/new_game_options.h"

#include <string>
#include <string_view>

// The road from the start screens into a running game, shared by the new
// career and the custom game: build the world behind the progress dialog,
// fill the coach panel's league and club choice, place the user's coach and
// open the main frame.
namespace shell {

// Builds the world of a new game (custom 0: the scenario in `options`; 1:
// the custom leagues already in the world) while the progress dialog shows,
// then shows the coach panel with the world's leagues and clubs.
void BuildWorldAndAskForCoach(int custom, const NewGameOptions &options);

// Fills the coach panel's league choice with the world's leagues and the club
// choice with the first league's clubs.
void UpdateNewGameLeagues();
// Refills the club choice for the league chosen in it.
void FillNewGameClubs();

// Every new game starts from an empty form: the game set-up dialog with no
// name and no tick, the coach panel with no names, no tick and the choices
// it had at start-up (remembered once the panel is filled).
void ClearGameSetUpPanel();
void RememberCoachPanelDefaults();
void ClearCoachPanel();

// What the coach panel holds, read into the options of the new game.
NewGameOptions ReadCoachPanel(NewGameOptions options);

// Places the user's coach (at the chosen club or without one) and opens the
// main frame with every view refreshed.
void OpenNewCareer(const NewGameOptions &options);

// Marks a text box as refused (pink) and writes the reason into a label; an
// empty reason restores the box and clears the label.
void ShowInputProblem(std::string_view box, std::string_view label, const std::string &reason);
// The ink of the line that says why an input is refused: a dark red that
// reads on the skin's light dialog panels (a pale red there is 1.3:1).
inline constexpr gfx::Color kProblemInk{160, 0, 0, 255};

}  // namespace shell
