#pragma once
#include "shell/dispatch.h"
#include "platform/sdl/message_box.h"
#include "shell/layout.h"

#include <span>
#include <string>

// One screen: its layout table, the handlers of its names, and what it does
// once built (fill fixed lists, send pictures to the back).
namespace shell {

struct ScreenDef {
    std::span<const GadgetRow> rows;
    std::span<const Handler> handlers;
    void (*afterBuild)() = nullptr;
};

// The screens in start-up order (which is their drawing order).
const ScreenDef &MainMenuScreen();
const ScreenDef &ResolutionScreen();
const ScreenDef &CustomGameScreen();
const ScreenDef &NewCareerScreen();
const ScreenDef &NewCareerActions();
const ScreenDef &MainFrameScreen();
const ScreenDef &LeagueScreen();
const ScreenDef &MatchPreviewScreen();
const ScreenDef &LiveMatchScreen();
const ScreenDef &TradeScreen();
const ScreenDef &DraftScreen();
const ScreenDef &ExpansionScreen();
const ScreenDef &BoxScoreScreen();
const ScreenDef &GameScreen();
const ScreenDef &TeamScreen();
const ScreenDef &TeamEditorScreen();
const ScreenDef &PlayerScreen();
const ScreenDef &ContractPageScreen();
const ScreenDef &PlayerEditorScreen();
const ScreenDef &CoachScreen();
const ScreenDef &CoachPagesScreen();  // scouting, list management, personnel, options
const ScreenDef &UnemployedCoachScreen();
const ScreenDef &DialogsScreen();
// The game's own message box (a panel over every screen, closed with "OK"
// or Enter): where messages go when the system's box cannot open. Until it
// is answered it holds the window: input reaches nothing under it, and an
// advance waits.
bool ShowGameMessageBox(const std::string &title, const std::string &text, platform::MessageKind kind);
// Runs frames while the game's own message box is open, until the player
// presses its OK or closes the window: a message after which the program
// ends is read first, as the system's box makes the player read it.
void WaitForGameMessageBoxOK();

// Builds every screen once and registers its handlers.
void BuildAllScreens();

}  // namespace shell
