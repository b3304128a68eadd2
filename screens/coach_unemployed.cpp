// The screen of a coach without a club: his messages, and the page that
// points to the jobs (the game screen lists them).
#include "screens/coach_unemployed.h"

#include "kit/kit.h"
#include "screens/screen.h"
#include "world/records/game_state.h"

namespace shell {

namespace {
const GadgetRow kRows[] = {
    // kind          name                     parent                x    y    w       h        caption           flags
    {Kind::Panel,    "pnlCoachUnemployed",    nullptr,              10,  180, W(-24), H(-188), "",               kTinted | kAlpha08 | kNoFocusFrame | kHidden},
    {Kind::Tabber,   "tabCoachUnemployed",    "pnlCoachUnemployed", 10,  10,  W(-44), H(-208), "",               kNoFocusFrame | kNoBorder},
    {Kind::TabPage,  "pgUnemployedMessages",  "tabCoachUnemployed", 0,   0,   0,      0,       "Messages"},
    {Kind::TabPage,  "pgUnemployedJobs",      "tabCoachUnemployed", 0,   0,   0,      0,       "Available Jobs"},
};

// The shared gadgets, each with the coach screen's page that holds it there.
constexpr const char *kShared[] = {"mclUserNews", "pnlUserNewsRight", "btnUserMarkMessagesRead"};
}  // namespace

void PlaceUserNews()
{
    ifsoGUI_Base *home = Gadget(activeUserTeam ? "pgCoachMessages" : "pgUnemployedMessages");
    if (!home)
        return;
    for (const char *name : kShared)
        if (ifsoGUI_Base *g = Gadget(name); g && g->Parent != home)
            home->AddChild(g);
}

const ScreenDef &UnemployedCoachScreen()
{
    static const ScreenDef screen{kRows, {}, nullptr};
    return screen;
}

}  // namespace shell
