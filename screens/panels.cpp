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

void HideAllPanels()
{
    for (std::string_view name : kMainPanels) Hide(name);
    Hide("pnlTrophy");
    for (const MenuButton &b : kMenuButtons) SetMenuImage(b, false);
    PlaceUserNews();
}

bool AnyMainPanelShown()
{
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

void HighlightMenu(Menu menu)
{
    for (const MenuButton &b : kMenuButtons)
        if (b.menu == menu)
            SetMenuImage(b, true);
}

void ShowCoachScreen()
{
    // coachScreenTeam is never set, so this is the first league.
    TLeague *league = nullptr;
    for (TLeague *l : TLeague::list) {
        if (!coachScreenTeam || l->id == coachScreenTeam->GetLeagueId()) {
            league = l;
            break;
        }
    }
    if (league)
        displayedLeague = league;
    HideAllPanels();
    UpdateLadder();
    UpdateLeagueFixtures();
    UpdateTeamCombos();
    UpdateLeagueCombo(-1);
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
    activePlayer = player;
    Show("pnlPlayer");
    UpdatePlayerInfoPanel();
}

bool OpenClickedPlayer(const ifsoGUI_Base *list, int row, int listCode, MenuImage menu)
{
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

void RefreshAfterMove()
{
    UpdateTeamPanels();
    UpdateGamePanels();
    RefreshCoachPanels();
    UpdateYourTeamInfo();
}

void SelectYourLeagueAndTeam()
{
    if (!activeUserTeam)
        return;
    // The club picker lists the chosen league's clubs: the club's league
    // first, or the club is not there to choose.
    if (activeUserTeam->league)
        UpdateLeagueCombo(activeUserTeam->league->id);
    UpdateTeamCombos();
    displayedTeam = activeUserTeam;
    for (TLeague *l : TLeague::list) {
        if (l == activeUserTeam->league) {
            displayedLeague = l;
            if (auto *combo = GadgetAs<ifsoGUI_Combobox>("cmbLeague"))
                combo->SetSelectedData(l->id);
            break;
        }
    }
    if (auto *combo = GadgetAs<ifsoGUI_Combobox>("cmbTeams"))
        combo->SetSelectedData(activeUserTeam->id);
}

void RefreshPickersAndHeader()
{
    // Refilling the club picker moves the displayed club to the first one
    // listed: the club the load chose is put back.
    TTeam *shownClub = displayedTeam;
    UpdateLeagueCombo(displayedLeague ? displayedLeague->id : -1);
    UpdateTeamCombos();
    if (shownClub && TTeam::list.Contains(shownClub)) {
        displayedTeam = shownClub;
        if (auto *combo = GadgetAs<ifsoGUI_Combobox>("cmbTeams"))
            combo->SetSelectedData(shownClub->id);
    }
    if (activeUserTeam)
        if (auto *combo = GadgetAs<ifsoGUI_Combobox>("cmbYourActiveTeam"))
            combo->SetSelectedData(activeUserTeam->id);
    UpdateYourTeamLabel();
}

void OnLeagueSelected()
{
    auto *combo = GadgetAs<ifsoGUI_Combobox>("cmbLeague");
    if (!combo)
        return;
    const int id = combo->GetSelectedData();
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
    if (!team || team->usercontrolled != 1)
        return;
    SetLabel("lblTrophyTeamName", TrimSpaces(team->name + " " + team->nickname));
    SetLabel("lblTrophyCompetitionName",
             std::to_string(currentYear) + " " + (team->league ? team->league->name : std::string()) + " Premiers");
    HideAllPanels();
    simtodate = currentDay;
    Show("pnlTrophy");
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
