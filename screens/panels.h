#pragma once

class ifsoGUI_Base;
class TLeague;
class TTeam;

// Switching screens: every screen is a panel made at start-up; switching
// hides the main panels and shows one.
namespace shell {

// Which menu button of the main frame is highlighted.
enum class Menu { Game, League, Team, Coach, Player };

void HideAllPanels();
// Two panels are named pnlGame: the game screen (the one holding tabGame) and
// the match preview. The game screen's; null when it is not built.
ifsoGUI_Base *GameScreenPanel();
// The menu button shows its selected picture (the others keep theirs).
void HighlightMenu(Menu menu);
void ShowCoachScreen();
// Whether any screen (not the main frame) is shown.
bool AnyMainPanelShown();
// The coach screen as its menu button opens it (the unemployed coach's
// screen without a club): where the game goes when a screen it showed ends.
void ShowHomeScreen();
void RememberActivePanel();
void ShowLastScreen();
// The league and club pickers name `league` and `club` (null league: the
// club's, else the first; a club not of that league: the league's first
// listed), and every league and club page is filled for what they name.
// Every place that sets the pickers goes through it: a page filled for
// another league than the picker names shows it and drops its edits.
void ShowLeagueAndClub(TLeague *league, TTeam *club);
// The user's league and club (without a club, the league and club shown),
// as above.
void SelectYourLeagueAndTeam();
// After an action moved a player, a pick or a coach between clubs: every
// screen that lists them shows who is where now, not after the next day.
// `shown`: the club the pickers then name (the one shown when null).
void RefreshAfterMove(TTeam *shown = nullptr);
// After a game is loaded: the league and club pickers name the league and
// club the load chose to show (a club of another league: the league's
// first), and the header shows the user's club (or the coach without one),
// before every view is refreshed.
void RefreshPickersAndHeader();
void OnLeagueSelected();
void OnTeamSelected();
void ShowTrophyPanel();
// Whether opening a player highlights the Player menu button: most lists
// do; the expiring-contract, rookie and statistics lists leave every menu
// button plain.
enum class MenuImage { Highlight, Plain };
// The player page of a player (by id); nothing for an id no player has.
void OpenPlayerPage(int playerId, MenuImage menu = MenuImage::Highlight);
// The player a list row showed, on the player screen, his list the set the
// up and down buttons step through (codes of views/player_navigation.h).
// Nothing for a row that showed no player.
bool OpenClickedPlayer(const ifsoGUI_Base *list, int row, int listCode, MenuImage menu = MenuImage::Highlight);
// Back to the main menu: all panels hidden, the menu, credits and title shown.
void ShowMainMenu();

}  // namespace shell
