// The match preview: both selected sides, the ground and weather, each
// club's form, injuries and milestones and a prediction, before a match the
// user watches. PLAY! plays it; Back returns to the last screen.
#include "gfx/interface_fonts.h"
#include "kit/kit.h"
#include "shell/game_entry.h"
#include "screens/panels.h"
#include "screens/screen.h"
#include "shell/list_columns.h"
#include "shell/shell_state.h"
#include "screens/simulate.h"
#include "world/records/game_state.h"

namespace shell {

namespace {
constexpr uint32_t kLogo = kDisabled | kNoFocusFrame;
// The left edge of the away half: (W - 20) / 2.
constexpr Dim kAway = HalfW(-10);

const GadgetRow kRows[] = {
    // kind             name                   parent     x              y        w          h        caption       flags    pictures / font
    {Kind::Panel,       "pnlGame",             nullptr,   10,            10,      W(-20),    H(-20),  "",           kHidden},
    {Kind::Button,      "btnPreviewBack",      "pnlGame", 10,            H(-110), 200,       80,      "<< Back"},
    {Kind::Button,      "btnPreviewContinue",  "pnlGame", W(-220),       H(-110), 200,       80,      "PLAY! >>"},
    {Kind::ImageButton, "btnHometeam",         "pnlGame", 10,            10,      80,        80,      "",           kLogo},
    {Kind::ImageButton, "btnAwayteam",         "pnlGame", kAway,         10,      80,        80,      "",           kLogo},
    {Kind::Label,       "lblPreviewHomeTeam",  "pnlGame", 90,            10,      HalfW(-110), 80,    "",           0,       nullptr, nullptr, nullptr, &fontExpressway36},
    {Kind::Label,       "lblPreviewAwayTeam",  "pnlGame", HalfW(70),     10,      HalfW(-110), 80,    "",           0,       nullptr, nullptr, nullptr, &fontExpressway36},
    {Kind::Label,       "lblPreviewStadium",   "pnlGame", 10,            100,     W(-30),    30,      "",           kCentre},
    {Kind::Label,       "lblPreviewBetting",   "pnlGame", 10,            130,     W(-30),    30,      "",           kCentre},
    {Kind::Label,       "lblPreviewHeadline",  "pnlGame", 10,            160,     W(-30),    30,      "",           kCentre | kDetached},
    // The lists' x is centred in each half once built (PlaceLists). The
    // information lists grow with the interface; on a short one their rows
    // (a long list of debuts) reach below them, and a bar shows it.
    {Kind::MCList,      "mclHomeSelection",    "pnlGame", 0,             200,     470,       150,     "",           kNoFocusFrame | kNoBars, nullptr, nullptr, nullptr, &fontExpressway18},
    {Kind::Column,      "0",                   "mclHomeSelection", 0,    0,       32,        0,       "Team"},
    {Kind::Column,      "2",                   "mclHomeSelection", 0,    0,       146,       0,       "100",        kCentre},
    {Kind::Column,      "2",                   "mclHomeSelection", 0,    0,       146,       0,       "100",        kCentre},
    {Kind::Column,      "2",                   "mclHomeSelection", 0,    0,       146,       0,       "100",        kCentre},
    {Kind::MCList,      "mclPreviewHomeInfo",  "pnlGame", 0,             370,     470,       H(-490), "",           kNoHBar | kNoFill, nullptr, nullptr, nullptr, &fontExpressway18},
    {Kind::Column,      "",                    "mclPreviewHomeInfo", 0,  0,       380,       0,       "Info"},
    {Kind::MCList,      "mclAwaySelection",    "pnlGame", 0,             200,     470,       150,     "",           kNoFocusFrame | kNoBars, nullptr, nullptr, nullptr, &fontExpressway18},
    {Kind::Column,      "0",                   "mclAwaySelection", 0,    0,       32,        0,       "Team"},
    {Kind::Column,      "2",                   "mclAwaySelection", 0,    0,       146,       0,       "100",        kCentre},
    {Kind::Column,      "2",                   "mclAwaySelection", 0,    0,       146,       0,       "100",        kCentre},
    {Kind::Column,      "2",                   "mclAwaySelection", 0,    0,       146,       0,       "100",        kCentre},
    {Kind::MCList,      "mclPreviewAwayInfo",  "pnlGame", 0,             370,     470,       H(-490), "",           kNoHBar | kNoFill, nullptr, nullptr, nullptr, &fontExpressway18},
    {Kind::Column,      "",                    "mclPreviewAwayInfo", 0,  0,       380,       0,       "Info"},
};

void AfterBuild()
{
    if (ifsoGUI_Base *panel = Gadget("pnlGame", 0)) {
        panel->SetGadgetColor(49, 0, 155);
        panel->SetGadgetAlpha(0.2f);
    }
    // Each half's lists are centred in it.
    const int half = (guiWidth - 20) / 2;
    const int margin = (half - 470) / 2;
    for (const char *name : {"mclHomeSelection", "mclPreviewHomeInfo"})
        if (ifsoGUI_Base *list = Gadget(name))
            list->Move(margin, list->y);
    for (const char *name : {"mclAwaySelection", "mclPreviewAwayInfo"})
        if (ifsoGUI_Base *list = Gadget(name))
            list->Move(margin + half, list->y);
}

bool Clicked(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CLICK; }

const Handler kHandlers[] = {
    {"btnPreviewBack", ActionKind::Other, [](const ifsoGUI_Event &e) {
         if (!Clicked(e)) return Flow::Next;
         HideAllPanels();
         ShowLastScreen();
         currentFixture = nullptr;
         return Flow::Next;
     }},
    {"btnPreviewContinue", ActionKind::Continue, [](const ifsoGUI_Event &e) {
         if (!Clicked(e) || !currentFixture) return Flow::Next;
         {
             BusyScope busy;  // the watched match runs its own frames
             AdvanceOneDay();  // plays the previewed fixture, watched
         }
         currentFixture = nullptr;
         // The watched result (stored once the engine returned) and the rest
         // of the day's games show at once, not after the next day.
         RefreshAllPanels();
         return Flow::Next;
     }},
};
}  // namespace

const ScreenDef &MatchPreviewScreen()
{
    static const ScreenDef screen{kRows, kHandlers, AfterBuild};
    return screen;
}

}  // namespace shell
