// The main frame: stays at the top while a game runs, with the logo, the
// club banner, the league and club pickers, the five menu buttons, the save
// and exit icons, the header and date, the last score, Continue with its
// simulate-until choice and the Pause button of a running advance.
#include "gfx/interface_images.h"
#include "kit/kit.h"
#include "shell/game_entry.h"
#include "shell/gadgets/combobox.h"
#include "screens/draft_pick_panel.h"
#include "screens/panels.h"
#include "screens/screen.h"
#include "match/engine/engine.h"
#include "shell/shell_state.h"
#include "screens/simulate.h"
#include "views/header_label.h"
#include "views/view_updaters.h"
#include "world/records/game_state.h"
#include "world/records/team.h"

namespace shell {

namespace {
// For pictures that only decorate: they take no input and lie behind the pickers and buttons
// placed over them.
constexpr uint32_t kPicture = kNoFocusFrame | kDisabled | kSendToBack;
constexpr uint32_t kWhiteLabel = kWhiteText | kNoBackground;

// Rows that repeat a name, such as the three lblGameScore lines, make a group told apart by order,
// so swapping them would swap their texts. The five menu buttons are 125 wide and stand edge to
// edge from x 160: 285, 410, 535, 660. Places given with W() follow the width of the interface,
// which keeps Continue, the scores laid over it and the simulate-until picker together at the
// right. The frame itself starts hidden.
const GadgetRow kRows[] = {
    // kind            name                  parent     x          y    w        h    caption             flags                              pictures
    {Kind::Panel,       "pnlMain",            nullptr,   10,        10,  W(-24),  160, "",                 kTinted | kAlpha08 | kHidden},
    {Kind::ImageButton, "btnZEBImage",        "pnlMain", 0,         0,   213,     160, "",                 kPicture,                          &imgGameLogo},
    {Kind::ImageButton, "btnLogoImage",       "pnlMain", W(-636),   0,   450,     160, "",                 kPicture,                          &imgDefaultBanner},
    {Kind::Combo,       "cmbLeague",          "pnlMain", 250,       10,  250,     24,  "",                 0, nullptr, nullptr, nullptr, nullptr, 24},
    {Kind::Combo,       "cmbTeams",           "pnlMain", 250,       50,  250,     24,  "",                 0, nullptr, nullptr, nullptr, nullptr, 24},
    {Kind::ImageButton, "btnMainTeamLogo",    "pnlMain", 160,       10,  80,      80,  "",                 kDisabled},
    {Kind::ImageButton, "btnGame",            "pnlMain", 160,       100, 125,     50,  "Game",             0,                                 &imgMenuGame},
    {Kind::ImageButton, "btnLeague",          "pnlMain", 285,       100, 125,     50,  "League",           0,                                 &imgMenuLeague},
    {Kind::ImageButton, "btnTeam",            "pnlMain", 410,       100, 125,     50,  "Team",             0,                                 &imgMenuTeam},
    {Kind::ImageButton, "btnCoach",           "pnlMain", 535,       100, 125,     50,  "Coach",            0,                                 &imgMenuCoachSelected},
    {Kind::ImageButton, "btnPlayer",          "pnlMain", 660,       100, 125,     50,  "Player",           0,                                 &imgMenuPlayer},
    {Kind::ImageButton, "btnMainSave",        "pnlMain", 505,       10,  40,      40,  "",                 0,                                 &imgIconSave},
    {Kind::ProgressBar, "prgSkill",           "pnlMain", 545,       10,  200,     20,  "",                 kDisabled | kHidden},
    {Kind::ImageButton, "btnMainExit",        "pnlMain", 505,       50,  40,      40,  "",                 0,                                 &imgIconExit},
    {Kind::Label,       "lblYourTeamInfo",    "pnlMain", W(-576),   10,  390,     24,  "Kallendra 2020",   kWhiteLabel | kRight},
    {Kind::Label,       "lblYourTeamInfo",    "pnlMain", W(-436),   40,  250,     24,  "",                 kWhiteLabel | kRight},
    {Kind::Combo,       "cmbYourActiveTeam",  "pnlMain", W(-476),   70,  290,     24,  "",                 kHidden, nullptr, nullptr, nullptr, nullptr, 24},
    {Kind::Button,      "btnPauseSimulation", "pnlMain", W(-436),   75,  250,     24,  "Pause Simulation", kHidden},
    {Kind::ImageButton, "btnContinue",        "pnlMain", W(-176),   8,   140,     140, "Continue",         0,                                 &imgMenuContinue, &imgMenuContinueOver, &imgMenuContinueDown},
    {Kind::Label,       "lblGameScore",       "pnlMain", W(-166),   42,  120,     24,  "",                 kWhiteLabel | kCentre},
    {Kind::Label,       "lblGameScore",       "pnlMain", W(-166),   66,  120,     24,  "",                 kWhiteLabel | kCentre},
    {Kind::Label,       "lblGameScore",       "pnlMain", W(-166),   90,  120,     24,  "",                 kWhiteLabel | kCentre},
    {Kind::Label,       "lblSimulateUntil",   "pnlMain", W(-314),   125, 128,     24,  "Simulate until",   kWhiteLabel | kRight},
    {Kind::Combo,       "cmbSimulateUntil",   "pnlMain", W(-176),   124, 140,     24,  "",                 0, nullptr, nullptr, nullptr, nullptr, 20},
};

bool Clicked(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CLICK; }
bool Changed(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CHANGE; }

// The panels are hidden first, since the reverse order would hide the one just shown. It fills
// nothing in, so a caller whose panel depends on a new choice must update it beforehand. The
// returned Flow::Next lets a handler end with this call.
Flow ShowScreen(std::string_view panel, Menu menu, int k = -1)
{
    HideAllPanels();
    HighlightMenu(menu);
    Show(panel, k);
    return Flow::Next;
}

// The panel is asked for at each call instead of being named here. If there is none, nothing is
// shown.
void ShowGameScreen()
{
    if (ifsoGUI_Base *panel = GameScreenPanel())
        panel->SetVisible(1);
}

const Handler kHandlers[] = {
    {"btnLeague", ActionKind::Other, [](const ifsoGUI_Event &e) {
         if (!Clicked(e)) return Flow::Next;
         HideAllPanels();
         HighlightMenu(Menu::League);
         // The ladder, the fixtures and both pickers are filled while the panel is still hidden,
         // so it appears with present figures.
         UpdateLadder();
         UpdateLeagueFixtures();
         UpdateTeamCombos();
         UpdateLeagueCombo(-1);
         Show("pnlLeague");
         return Flow::Next;
     }},
    {"btnTeam", ActionKind::Other, [](const ifsoGUI_Event &e) {
         // Shown as it stands: the team panels are filled when cmbTeams changes, not here.
         return Clicked(e) ? ShowScreen("pnlTeam", Menu::Team) : Flow::Next;
     }},
    {"btnCoach", ActionKind::Other, [](const ifsoGUI_Event &e) {
         if (!Clicked(e)) return Flow::Next;
         ShowHomeScreen();
         return Flow::Next;
     }},
    {"btnPlayer", ActionKind::Other, [](const ifsoGUI_Event &e) {
         if (!Clicked(e)) return Flow::Next;
         HideAllPanels();
         HighlightMenu(Menu::Player);
         // Filled before it is shown, so that the page does not open on the details it held last
         // time.
         UpdatePlayerInfoPanel();
         Show("pnlPlayer");
         return Flow::Next;
     }},
    {"btnGame", ActionKind::Other, [](const ifsoGUI_Event &e) {
         if (!Clicked(e)) return Flow::Next;
         HideAllPanels();
         HighlightMenu(Menu::Game);
         // The settings live in globals and the gadgets only mirror them, so they are copied
         // across at each opening. A gadget that is not there is skipped and the rest still
         // follow.
         if (auto *autosave = GadgetAs<ifsoGUI_Combobox>("cmbAutosave"))
             autosave->SetSelectedData(autoSave);
         auto *byDate = GadgetAs<ifsoGUI_CheckBox>("chkTimestampSaves");
         auto *commissioner = GadgetAs<ifsoGUI_CheckBox>("chkCommissionerMode");
         if (byDate) byDate->SetChecked(saveByDate == 1);
         if (commissioner) commissioner->SetChecked(commissionerMode == 1);
         UpdateGamePanels();
         ShowGameScreen();
         return Flow::Next;
     }},
    {"btnContinue", ActionKind::Continue, [](const ifsoGUI_Event &e) {
         if (!Clicked(e)) return Flow::Next;
         // The Pause button is put up before the advance starts, so that there is a way to stop it
         // from the first day on.
         Show("btnPauseSimulation");
         auto *until = GadgetAs<ifsoGUI_Combobox>("cmbSimulateUntil");
         // The picker's data is the day to stop at. Without the picker the present day stands in
         // for it.
         StartSimulation(until ? until->GetSelectedData() : currentDay);
         return Flow::Next;
     }},
    {"btnPauseSimulation", ActionKind::Pause, [](const ifsoGUI_Event &e) {
         // Reaching the button by mouse or by focus is enough to set the flag. It has to happen
         // before the click, because a match that runs no frames would never notice one.
         if (e.id == ifsoGUI_EVENT_MOUSE_OVER || e.id == ifsoGUI_EVENT_MOUSE_OUT || e.id == ifsoGUI_EVENT_FOCUS_GAINED) {
             pauseButtonHot = 1;  // a simulated match now runs frames so the click is seen
         } else if (Clicked(e)) {
             // Pausing moves the end of the advance to the day after the present one and does not
             // break off the day in progress. The button goes at once, so the request is made only
             // once.
             simtodate = Tomorrow(currentDay, currentYear);
             Hide("btnPauseSimulation");
         }
         return Flow::Next;
     }},
    {"btnMainSave", ActionKind::Save, [](const ifsoGUI_Event &e) {
         if (Clicked(e)) SaveRunningGame();
         return Flow::Next;
     }},
    {"btnMainExit", ActionKind::Exit, [](const ifsoGUI_Event &e) {
         if (!Clicked(e)) return Flow::Next;
         // A game whose save failed is not left: the player stays where he was.
         if (!SaveRunningGameToLeave()) return Flow::Next;
         // From here the game is left for good. The two team pointers belong to it and are emptied
         // together with its name, so that nothing on the main menu works on a club of the game
         // just left. The frame is hidden by its own name, and the title picture is shown by its
         // own because it is not a child of the menu panel.
         HideAllPanels();
         displayedTeam = nullptr;
         activeUserTeam = nullptr;
         gamename.clear();
         Hide("pnlMain");
         Show("pnlMainMenu");
         Show("btnMainImage");
         return Flow::Next;
     }},
    {"btnBackgroundImage", ActionKind::Other, [](const ifsoGUI_Event &e) {
         // The picture covers the whole background, so after an event it is pushed behind the
         // panels again, or it could end up over them.
         if (e.gadget) e.gadget->SendToBack();
         return Flow::Next;
     }},
    {"cmbLeague", ActionKind::Other, [](const ifsoGUI_Event &e) {
         if (!Changed(e)) return Flow::Next;
         // The order matters: the choice is taken over first, the panels are filled from it next,
         // and only then is the screen switched.
         OnLeagueSelected();
         UpdateLeaguePanels();
         return ShowScreen("pnlLeague", Menu::League);
     }},
    {"cmbTeams", ActionKind::Other, [](const ifsoGUI_Event &e) {
         if (!Changed(e)) return Flow::Next;
         // Same order as for the league: choice, contents, screen.
         OnTeamSelected();
         UpdateTeamPanels();
         return ShowScreen("pnlTeam", Menu::Team);
     }},
    {"cmbYourActiveTeam", ActionKind::Other, [](const ifsoGUI_Event &e) {
         auto *combo = GadgetAs<ifsoGUI_Combobox>("cmbYourActiveTeam");
         if (!Changed(e) || !combo) return Flow::Next;
         // The picker's data is a team id. An id that matches no team leaves the present club
         // active and the screen untouched.
         TTeam *team = TTeam::FindById(combo->GetSelectedData());
         if (!team) return Flow::Next;
         // Set before the updates below, so that the label and the coach panels are redrawn for
         // the new club.
         activeUserTeam = team;
         UpdateYourTeamLabel();
         RefreshCoachPanels();
         // Whose pick the user may make follows the club.
         if (IsShownNamed("pnlDraft")) RefreshPickPanel();
         return Flow::Next;
     }},
    // The screen history these would record is read by nothing.
    {"tabCoach", ActionKind::Other, [](const ifsoGUI_Event &) { return Flow::Next; }},
    {"tabPlayer", ActionKind::Other, [](const ifsoGUI_Event &) { return Flow::Next; }},
    {"tabLeague", ActionKind::Other, [](const ifsoGUI_Event &) { return Flow::Next; }},
};
}  // namespace

const ScreenDef &MainFrameScreen()
{
    // Built on the first call and kept until the program ends, so the reference stays valid. It
    // refers to the two tables above. The null means that nothing has to be adjusted after the
    // rows are built.
    static const ScreenDef screen{kRows, kHandlers, nullptr};
    return screen;
}

}  // namespace shell
