// The main menu over the background: the title picture, the menu and the
// credits strip at the bottom.
#include "gfx/interface_images.h"
#include "kit/kit.h"
#include "shell/game_name.h"
#include "screens/new_game_flow.h"
#include "screens/panels.h"
#include "shell/program_end.h"
#include "shell/scenarios.h"
#include "screens/screen.h"
#include "shell/web_page.h"

#include <algorithm>

namespace shell {

namespace {
// The pieces are joined at compile time, so KALLENDRA_VERSION has to be a string literal; a number
// would not compile.
constexpr const char *kCredits =
    "Kallendra 2020, version " KALLENDRA_VERSION ". A game of Australian rules football management. "
    "Every club, player and coach in it is fictional.";

// The panel is centred by starting half its width left of the middle: 310 for a width of 620. It
// ends at H(-375) + 260 = H(-115), clear of the credits at H(-80). The title picture and the
// credits have no parent, so they are shown and hidden apart from the menu.
const GadgetRow kRows[] = {
    // kind            name                      parent          x            y         w        h    caption                                  flags
    {Kind::Panel,       "pnlMainMenu",            nullptr,        HalfW(-310), H(-375),  620,     260, "",                                       kAlpha08},
    {Kind::Button,      "btnNewGame",             "pnlMainMenu",  10,          10,       180,     30,  "New Career"},
    {Kind::Label,       "lblNewGameFirstName",    "pnlMainMenu",  200,         10,       400,     30,  "Begin your new coaching career",         kNoBackground},
    {Kind::Button,      "btnNewCustomGame",       "pnlMainMenu",  10,          50,       180,     30,  "New Custom Game"},
    {Kind::Label,       "lblMainMenuCustomGame",  "pnlMainMenu",  200,         50,       400,     30,  "Create your own fictional footy world",  kNoBackground},
    {Kind::Button,      "btnLoadGame",            "pnlMainMenu",  10,          130,      180,     30,  "Load Game"},
    {Kind::Label,       "lblLoadGameNewGame",     "pnlMainMenu",  200,         130,      400,     30,  "Load a previous game",                   kNoBackground},
    {Kind::Button,      "btnResolution",          "pnlMainMenu",  10,          170,      180,     30,  "Adjust Resolution"},
    {Kind::Label,       "lblResolutionNewGame",   "pnlMainMenu",  200,         170,      400,     30,  "Adjust the game's resolution, if it's too big or too small", kNoBackground},
    {Kind::Button,      "btnExit",                "pnlMainMenu",  10,          210,      180,     30,  "Exit"},
    {Kind::Button,      "btnTwitter",             "pnlMainMenu",  320,         210,      90,      30,  "Twitter"},
    {Kind::Button,      "btnFacebook",            "pnlMainMenu",  420,         210,      90,      30,  "Facebook"},
    {Kind::Button,      "btnDiscord",             "pnlMainMenu",  520,         210,      90,      30,  "Discord"},
    {Kind::ImageButton, "btnMainImage",           nullptr,        HalfW(-300), 0,        600,     600, "",                                       kNoFocusFrame | kDisabled, &imgMainScreenLogo},
    {Kind::Panel,       "pnlCopyright",           nullptr,        10,          H(-80),   W(-20),  20,  "",                                       kAlpha08 | kNoBorder},
    {Kind::MLText,      "txtCopyright",           "pnlCopyright", 0,           0,        W(-40),  78,  kCredits,                                 kReadOnly | kWordWrap | kNoBorder},
};

// One function serves the three link buttons: the gadget's own name finds the address. An event
// without a gadget, or a button without an address, opens nothing.
Flow OpenLinkPage(const ifsoGUI_Event &e)
{
    const std::string address = e.gadget ? WebLinkAddress(e.gadget->Name) : std::string();
    if (e.id == ifsoGUI_EVENT_CLICK && !address.empty())
        OpenWebPage(address);
    return Flow::Next;
}

const Handler kHandlers[] = {
    {"btnEarlyAccess", ActionKind::Other, [](const ifsoGUI_Event &e) {
         if (e.id == ifsoGUI_EVENT_CLICK) ShowMainMenu();
         return Flow::Next;
     }},
    {"btnNewGame", ActionKind::NewGame, [](const ifsoGUI_Event &e) {
         if (e.id != ifsoGUI_EVENT_CLICK) return Flow::Next;
         HideAllPanels();
         // The credits and the title are not children of the menu panel, so they are hidden by
         // name.
         Hide("pnlCopyright");
         Hide("btnMainImage");
         // The scenarios are listed and what an earlier visit left behind is cleared before the
         // panel appears, so that a new career starts from a fresh form.
         ListScenarios();
         ForgetReplaceQuestion();
         ClearGameSetUpPanel();
         Show("pnlInitGame");
         return Flow::Next;
     }},
    {"btnExit", ActionKind::Exit, [](const ifsoGUI_Event &e) {
         if (e.id != ifsoGUI_EVENT_CLICK) return Flow::Next;
         EndProgram(0);
         // The pass ends here, where the other handlers let it go on, so that nothing more is
         // handled once the program is ending.
         return Flow::EndPass;
     }},
    {"btnTwitter", ActionKind::Other, OpenLinkPage},
    {"btnFacebook", ActionKind::Other, OpenLinkPage},
    {"btnDiscord", ActionKind::Other, OpenLinkPage},
};
}  // namespace

namespace {
// How far the title picture may reach down behind the menu's top margin.
constexpr int kTitleOverlap = 15;

// The title sits above the menu and behind it: on a shorter interface it
// shrinks so that no menu button is ever under it.
void FitTitleAboveMenu()
{
    ifsoGUI_Base *title = Gadget("btnMainImage");
    const ifsoGUI_Base *menu = Gadget("pnlMainMenu");
    if (!title || !menu)
        return;
    // A menu at y 393 gives a title of 408; at y 705 the sum of 720 is cut to 600, the picture's
    // full size. The lower bound keeps the size at 1 when the menu starts above the top edge.
    const int size = std::clamp(menu->y + kTitleOverlap, 1, 600);
    title->SetSize(size, size);
    // The row's x suits a width of 600 only, so a smaller title is centred anew: 408 in a width of
    // 1024 starts at 308.
    title->Move((GUI.Width() - size) / 2, 0);
    title->SendToBack();
}

// Works on finished gadgets found by name, so it can run only after the rows are built. An address
// is read without a null test: a link without a page must hold an empty string.
void AfterBuild()
{
    FitTitleAboveMenu();
    // A link button without a page of the game's own would lead nowhere.
    for (const WebLink &link : WebLinks())
        if (*link.address == '\0')
            Hide(link.button);
}
}  // namespace

const ScreenDef &MainMenuScreen()
{
    // AfterBuild goes along as the third member, which ties the fitting of the title to the
    // building of this screen.
    static const ScreenDef screen{kRows, kHandlers, AfterBuild};
    return screen;
}

}  // namespace shell
