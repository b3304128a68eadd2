// The expansion panel: the form that adds a club to the displayed league.
// The league editor's "Add Team" opens it with a proposed club (league
// actions); "Add Team" here makes the club and goes back to the league.
#include <array>
#include <string>

#include "career/custom_game.h"
#include "kit/kit.h"
#include "shell/gadgets/combobox.h"
#include "screens/panels.h"
#include "screens/screen.h"
#include "views/view_updaters.h"
#include "world/records/game_state.h"
#include "world/records/team.h"

namespace shell {

namespace {
const GadgetRow kRows[] = {
    // kind          name                          parent                x    y    w       h    caption                 flags
    {Kind::Panel,    "pnlLeagueExpansion",         nullptr,              10,  180, W(-24), H(-188), "",                 kHidden},
    {Kind::Label,    "lblLeagueExpansion0",        "pnlLeagueExpansion", 10,  10,  200,    24,  "Name:",                kNoBackground},
    {Kind::Label,    "lblLeagueExpansion1",        "pnlLeagueExpansion", 10,  35,  200,    24,  "Nickname:",            kNoBackground},
    {Kind::Label,    "lblLeagueExpansion2",        "pnlLeagueExpansion", 10,  60,  200,    24,  "City:",                kNoBackground},
    {Kind::Label,    "lblLeagueExpansion3",        "pnlLeagueExpansion", 10,  85,  200,    24,  "State:",               kNoBackground},
    {Kind::Label,    "lblLeagueExpansion4",        "pnlLeagueExpansion", 10,  110, 200,    24,  "Logo Type:",           kNoBackground},
    // Four boxes of one name, told apart by their order: name, nickname, city, state.
    {Kind::TextBox,  "txtExpansionTeamName",       "pnlLeagueExpansion", 210, 10,  200,    24,  "txtExpansionTeamName", kGreyBox},
    {Kind::TextBox,  "txtExpansionTeamName",       "pnlLeagueExpansion", 210, 35,  200,    24,  "txtExpansionTeamName", kGreyBox},
    {Kind::TextBox,  "txtExpansionTeamName",       "pnlLeagueExpansion", 210, 60,  200,    24,  "txtExpansionTeamState", kGreyBox},
    {Kind::TextBox,  "txtExpansionTeamName",       "pnlLeagueExpansion", 210, 85,  200,    24,  "txtExpansionTeamState", kGreyBox},
    {Kind::Combo,    "cmbExpansionTeamLogoStyle",  "pnlLeagueExpansion", 210, 110, 200,    24,  "",                     0, nullptr, nullptr, nullptr, nullptr, 10},
    {Kind::Button,   "btnAddExpansionTeam",        "pnlLeagueExpansion", 10,  185, 400,    24,  "Add Team"},
    {Kind::Label,    "lblExpansionInfo",           "pnlLeagueExpansion", 10,  210, W(-50), 24,  "",                     kNoBackground},
    {Kind::Label,    "lblExpansionWarning",        "pnlLeagueExpansion", 10,  235, W(-50), 24,
     "Make sure you have an even number of games and change one of the byes to a make-up round in the league editor to "
     "ensure a full fixture.", kNoBackground},
    {Kind::Label,    "lblExpansionWarning",        "pnlLeagueExpansion", 10,  260, W(-50), 24,
     "If your league will have an odd number of teams, an even number of games per team is not guaranteed!", kNoBackground},
};

// The jumper styles offered, in order; their data numbers count from 1.
constexpr std::array<const char *, 8> kLogoStyles = {"Plain", "Stripes", "Sash", "Panel", "Hoops", "V", "Yoke", "Wings"};

void FillLogoStyles()
{
    auto *combo = GadgetAs<ifsoGUI_Combobox>("cmbExpansionTeamLogoStyle");
    if (!combo) return;
    for (size_t i = 0; i < kLogoStyles.size(); ++i)
        combo->AddItem(kLogoStyles[i], static_cast<int>(i) + 1, {}, i == 0 ? 1 : 0);
}

std::string Field(int k)
{
    auto *box = GadgetAs<ifsoGUI_TextBox>("txtExpansionTeamName", k);
    return box ? box->GetText() : std::string();
}

Flow AddClicked(const ifsoGUI_Event &e)
{
    if (e.id != ifsoGUI_EVENT_CLICK) return Flow::Next;
    auto *style = GadgetAs<ifsoGUI_Combobox>("cmbExpansionTeamLogoStyle");
    TTeam *club = TTeam::CreateCustomExpansionTeam(Field(0), Field(1), Field(2), Field(3),
                                                   style ? style->GetSelectedName() : std::string(kLogoStyles[0]));
    Hide("pnlLeagueExpansion");
    // The club picker lists the new club and names it; every page shows it.
    ShowLeagueAndClub(displayedLeague, club);
    Show("pnlLeague");
    return Flow::Next;
}

const Handler kHandlers[] = {
    {"btnAddExpansionTeam", ActionKind::Other, &AddClicked},
};
}  // namespace

const ScreenDef &ExpansionScreen()
{
    static const ScreenDef screen{kRows, kHandlers, &FillLogoStyles};
    return screen;
}

}  // namespace shell
