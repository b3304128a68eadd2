/*
 * Switches screens by hiding the panels of a fixed name list and then showing the wanted one, and
 * keeps the league and club pickers in step with displayedLeague and displayedTeam. HideAllPanels
 * also puts the plain menu pictures back, so a highlight or a Show has to follow it. Refreshes
 * after a load or a club move go through PointPickersAt, which settles the league first and the
 * club second, because the club list depends on the league. The state between calls lies in shared
 * variables such as activeUserTeam, activePlayer and lastMainPanel.
 */
#include "screens/panels.h"

#include "common/text.h"
#include "gfx/interface_images.h"
#include "kit/image_button.h"
#include "kit/label.h"
#include "kit/tabber.h"
#include "shell/gadgets/combobox.h"
#include "shell/layout.h"
#include "screens/coach_unemployed.h"
#include "shell/shell_state.h"
#include "screens/simulate.h"
#include "views/header_label.h"
#include "views/player_navigation.h"
#include "views/view_updaters.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <array>
#include <string_view>

namespace shell {

namespace {
// The main panels, in the order they are hidden. Names that two panels share
// (pnlNewScenario, pnlGame) hide both.
constexpr std::array<std::string_view, 26> kMainPanels = {
    "pnlHelp",           "pnlEarlyAccess",  "pnlMainMenu",      "pnlInitGame",          "pnlNewGame",
    "fileLoadGame",      "pnlNewScenario",  "pnlCustomGame",    "pnlLeague",            "pnlTeam",
    "pnlGame",           "pnlPlayer",       "pnlMatchLeft",     "pnlMatchScoreBug",     "pnlMatchRight",
    "pnlBoxScore",       "pnlCoach",        "pnlDraft",         "pnlCopyright",         "pnlHireFire",
    "pnlCoachUnemployed", "pnlLoadGame",    "pnlGameSplash",    "pnlLeagueEditor",      "pnlCustomLeagueEditor",
    "pnlLeagueExpansion",
};

// The pictures are held by address and read when a button is set, so the table can be built at
// program start, before the images are loaded.
struct MenuButton {
    Menu menu;
    std::string_view name;
    gfx::ImagePtr *plain;
    gfx::ImagePtr *selected;
};
const std::array<MenuButton, 5> kMenuButtons = {{
    {Menu::Game, "btnGame", &imgMenuGame, &imgMenuGameSelected},
    {Menu::Team, "btnTeam", &imgMenuTeam, &imgMenuTeamSelected},
    {Menu::Coach, "btnCoach", &imgMenuCoach, &imgMenuCoachSelected},
    {Menu::League, "btnLeague", &imgMenuLeague, &imgMenuLeagueSelected},
    {Menu::Player, "btnPlayer", &imgMenuPlayer, &imgMenuPlayerSelected},
}};

void SetMenuImage(const MenuButton &b, bool selected)
{
    if (auto *button = GadgetAs<ifsoGUI_ImageButton>(b.name))
        button->SetImages(selected ? *b.selected : *b.plain);
}

// Looks at the gadget's own flag; the parent's flag is not consulted. A gadget that does not exist
// counts as not visible.
bool Visible(std::string_view name, int k = 0)
{
    const ifsoGUI_Base *g = Gadget(name, k);
    return g && g->Visible;
}

void SetLabel(std::string_view name, const std::string &text)
{
    if (auto *label = GadgetAs<ifsoGUI_Label>(name))
        label->SetCaption(text);
}

}  // namespace

// pnlMain is not in the list, so the main frame stays as it was. pnlTrophy is hidden by a line of
// its own, which keeps it out of what AnyMainPanelShown counts.
void HideAllPanels()
{
    for (std::string_view name : kMainPanels) Hide(name);
    Hide("pnlTrophy");
    for (const MenuButton &b : kMenuButtons) SetMenuImage(b, false);
    PlaceUserNews();
}

bool AnyMainPanelShown()
{
    // Walks all gadgets of a name, since pnlGame names two panels and either may be the visible
    // one.
    for (std::string_view name : kMainPanels)
        for (const ifsoGUI_Base *g : GadgetsNamed(name))
            if (g->Visible)
                return true;
    return false;
}

void ShowHomeScreen()
{
    HideAllPanels();
    Show("pnlMain");
    RefreshCoachPanels();
    if (activeUserTeam) {
        HighlightMenu(Menu::Coach);
        Show("pnlCoach");
    } else {
        Show("pnlCoachUnemployed");
    }
}

// Only adds a highlight. The old one goes when HideAllPanels runs, so two calls for different
// menus without it leave two buttons selected.
void HighlightMenu(Menu menu)
{
    for (const MenuButton &b : kMenuButtons)
        if (b.menu == menu)
            SetMenuImage(b, true);
}

namespace {
// The league the league picker names; null when it names none.
TLeague *PickedLeague()
{
    const auto *combo = GadgetAs<ifsoGUI_Combobox>("cmbLeague");
    if (!combo || combo->SelectedIndex < 0)
        return nullptr;
    // The picker's entries carry league ids. An id that no league in the list has gives null, like
    // an empty selection.
    for (TLeague *l : TLeague::list)
        if (l->id == combo->GetSelectedData())
            return l;
    return nullptr;
}
}  // namespace

void ShowCoachScreen()
{
    // The league pages keep showing the league the picker names (the first
    // league while it names none): the coach screen opens in the middle of
    // a day's advance too, and the pages would otherwise fill for a league
    // the picker does not name.
    TLeague *league = PickedLeague();
    if (!league && !TLeague::list.Empty())
        league = TLeague::list.Front();
    // With no league in the world displayedLeague keeps its value, which may be null, hence the -1
    // for the combo below.
    if (league)
        displayedLeague = league;
    HideAllPanels();
    UpdateLadder();
    UpdateLeagueFixtures();
    UpdateLeagueCombo(displayedLeague ? displayedLeague->id : -1);
    UpdateTeamCombos();
    RefreshCoachPanels();
    HighlightMenu(Menu::Coach);
    Show("pnlCoach");
    if (auto *tabs = GadgetAs<ifsoGUI_Tabber>("tabCoach"))
        tabs->SetCurrentTab(0);
    if (activeUserTeam)
        Hide("pnlCoachUnemployed");
}

void OpenPlayerPage(int playerId, MenuImage menu)
{
    TPlayer *player = TPlayer::FindById(playerId);
    if (!player) return;
    HideAllPanels();
    if (menu == MenuImage::Highlight) HighlightMenu(Menu::Player);
    // Set before the page is filled: UpdatePlayerInfoPanel is given no player and has to work from
    // shared state.
    activePlayer = player;
    Show("pnlPlayer");
    UpdatePlayerInfoPanel();
}

bool OpenClickedPlayer(const ifsoGUI_Base *list, int row, int listCode, MenuImage menu)
{
    // Runs before anything is hidden, so a row without a player leaves the current screen and its
    // menu highlight as they are.
    if (!FindClickedPlayer(list, row, listCode)) return false;
    HideAllPanels();
    if (menu == MenuImage::Highlight) HighlightMenu(Menu::Player);
    Show("pnlPlayer");
    UpdatePlayerInfoPanel();
    return true;
}

ifsoGUI_Base *GameScreenPanel()
{
    const ifsoGUI_Base *tabs = Gadget("tabGame");
    return tabs ? tabs->Parent : nullptr;
}

void RememberActivePanel()
{
    // Later tests overwrite earlier ones: with both the player and the coach panel visible the
    // result is 3. With none of the four visible it stays -1, and ShowLastScreen then shows the
    // bare main frame. Call this before HideAllPanels, or there is nothing left to find.
    lastMainPanel = -1;
    if (Visible("pnlPlayer")) lastMainPanel = 1;
    if (GameScreenPanel() && GameScreenPanel()->Visible) lastMainPanel = 2;
    if (Visible("pnlCoach")) lastMainPanel = 3;
    if (Visible("pnlLeague")) lastMainPanel = 4;
}

void ShowLastScreen()
{
    HideAllPanels();
    Show("pnlMain");
    switch (lastMainPanel) {
    case 1: Show("pnlPlayer"); break;
    case 2:
        if (GameScreenPanel()) GameScreenPanel()->SetVisible(1);
        break;
    case 3: Show("pnlCoach"); break;
    case 4: Show("pnlLeague"); break;
    default: break;
    }
}

namespace {
// The pickers name the league (the club's, else the first one) and the
// club (the league's first listed when the club is not among its clubs);
// displayedLeague and displayedTeam are what they name, and the club pages
// are filled for that club.
void PointPickersAt(TLeague *league, TTeam *club)
{
    if (!league && club)
        league = club->league;
    if (!league && !TLeague::list.Empty())
        league = TLeague::list.Front();
    // Stored before the club combo is refilled, since UpdateTeamCombos takes no argument and has
    // to read the league from here.
    displayedLeague = league;
    UpdateLeagueCombo(league ? league->id : -1);
    UpdateTeamCombos();  // the league's first club, its pages filled
    auto *clubs = GadgetAs<ifsoGUI_Combobox>("cmbTeams");
    // When the club is already displayedTeam, the refill above has filled its pages and a second
    // fill is skipped.
    if (club && club != displayedTeam && clubs) {
        clubs->SetSelectedData(club->id);
        // The selection is read back because the club may not be in the league's list. Asked for a
        // club of another league, the ids differ and displayedTeam stays on the first listed club.
        if (clubs->SelectedIndex >= 0 && clubs->GetSelectedData() == club->id) {
            displayedTeam = club;
            UpdateTeamPanels();
        }
    }
    if (activeUserTeam)
        if (auto *combo = GadgetAs<ifsoGUI_Combobox>("cmbYourActiveTeam"))
            combo->SetSelectedData(activeUserTeam->id);
}
}  // namespace

void ShowLeagueAndClub(TLeague *league, TTeam *club)
{
    PointPickersAt(league, club);
    UpdateLeaguePanels();
}

void RefreshAfterMove(TTeam *shown)
{
    if (shown)
        ShowLeagueAndClub(shown->league, shown);
    else
        ShowLeagueAndClub(displayedLeague, displayedTeam);
    UpdateGamePanels();
    RefreshCoachPanels();
    UpdateYourTeamInfo();
}

void SelectYourLeagueAndTeam()
{
    if (activeUserTeam)
        ShowLeagueAndClub(activeUserTeam->league, activeUserTeam);
    else
        ShowLeagueAndClub(displayedLeague, displayedTeam);
}

void RefreshPickersAndHeader()
{
    // The pages are filled by the refresh of every screen that follows.
    PointPickersAt(displayedLeague, displayedTeam);
    UpdateYourTeamLabel();
}

void OnLeagueSelected()
{
    auto *combo = GadgetAs<ifsoGUI_Combobox>("cmbLeague");
    if (!combo)
        return;
    const int id = combo->GetSelectedData();
    // An id without a league leaves displayedLeague unchanged, and the club combos are refreshed
    // all the same.
    for (TLeague *l : TLeague::list) {
        if (l->id == id) {
            displayedLeague = l;
            break;
        }
    }
    UpdateTeamCombos();
    UpdateSimulateUntil();
}

void OnTeamSelected()
{
    auto *combo = GadgetAs<ifsoGUI_Combobox>("cmbTeams");
    if (!combo)
        return;
    const int id = combo->GetSelectedData();
    for (TTeam *t : TTeam::list) {
        if (t->id == id) {
            displayedTeam = t;
            // Panels are hidden only once the club is found, so an unknown id leaves the screen
            // untouched.
            HideAllPanels();
            Show("pnlTeam");
            return;
        }
    }
}

void ShowTrophyPanel()
{
    TTeam *team = nullptr;
    for (TTeam *t : TTeam::list) {
        if (t->id == premiershipTeamId) {
            team = t;
            break;
        }
    }
    // Only a premiership won by a club the user controls gets the panel. Otherwise
    // premiershipTeamId is left as it is.
    if (!team || team->usercontrolled != 1)
        return;
    SetLabel("lblTrophyTeamName", TrimSpaces(team->name + " " + team->nickname));
    SetLabel("lblTrophyCompetitionName",
             std::to_string(currentYear) + " " + (team->league ? team->league->name : std::string()) + " Premiers");
    HideAllPanels();
    simtodate = currentDay;
    Show("pnlTrophy");
    // Clearing the id keeps a later call from showing the same premiership again.
    premiershipTeamId = 0;
}

void ShowMainMenu()
{
    HideAllPanels();
    Show("pnlMainMenu");
    Show("pnlCopyright");
    Show("btnMainImage");
}

}  // namespace shell
