#pragma once

// Switching screens: every screen is a panel made at start-up; switching
// hides the main panels and shows one.
namespace shell {

// Which menu button of the main frame is highlighted.
enum class Menu { Game, League, Team, Coach, Player };

void HideAllPanels();
// The menu button shows its selected picture (the others keep theirs).
void HighlightMenu(Menu menu);
void ShowCoachScreen();
void RememberActivePanel();
void ShowLastScreen();
void SelectYourLeagueAndTeam();
void OnLeagueSelected();
void OnTeamSelected();
void ShowTrophyPanel();
// Back to the main menu: all panels hidden, the menu, credits and title shown.
void ShowMainMenu();

}  // namespace shell
