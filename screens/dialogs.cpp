// The small dialogs: the hire-and-fire confirmation, the load progress, the
// trophy after a premiership, and the game's own message box for when the
// system's cannot open.
#include "gfx/interface_fonts.h"
#include "gfx/interface_images.h"
#include "kit/kit.h"
#include "kit/modal.h"
#include "platform/sdl/message_box.h"
#include "shell/app.h"
#include "shell/gadgets/mltextbox.h"
#include "screens/screen.h"
#include "screens/simulate.h"

namespace shell {

namespace {
const GadgetRow kRows[] = {
    // kind            name                        parent        x            y            w        h        caption                      flags
    {Kind::Panel,       "pnlHireFire",              nullptr,      10,          180,         W(-24),  H(-188), "",                          kAlpha08 | kHidden},
    {Kind::Label,       "lblHireFire",              "pnlHireFire", 10,         10,          W(-64),  24,      ""},
    {Kind::Button,      "btnHireFireOK",            "pnlHireFire", 10,         100,         80,      80,      "OK"},
    {Kind::Button,      "btnHireFireCancel",        "pnlHireFire", 100,        100,         80,      80,      "Cancel"},

    {Kind::Panel,       "pnlLoadGame",              nullptr,      HalfW(-200), HalfH(-150), 400,     300,     "",                          kAlpha08 | kHidden},
    {Kind::ProgressBar, "prgLoadGame",              "pnlLoadGame", 10,         10,          380,     10,      "",                          kDisabled},
    {Kind::Label,       "lblLoadGame",              "pnlLoadGame", 10,         40,          380,     24,      "",                          kCentre | kNoBackground},

    {Kind::Panel,       "pnlTrophy",                nullptr,      10,          180,         W(-24),  H(-188), "",                          kTinted | kAlpha08 | kNoFocusFrame | kHidden},
    {Kind::ImageButton, "btnTrophyImage",           "pnlTrophy",  HalfW(-247), 120,         460,     500,     "",                          kNoFocusFrame | kDisabled, &imgTrophy},
    {Kind::Label,       "lblTrophyTeamName",        "pnlTrophy",  10,          10,          W(-44),  48,      "lblTrophyTeamName",         kCentre | kNoBackground | kWhiteText, nullptr, nullptr, nullptr, &fontExpressway36},
    {Kind::Label,       "lblTrophyCompetitionName", "pnlTrophy",  10,          50,          W(-44),  48,      "lblTrophyCompetitionName",  kCentre | kNoBackground | kWhiteText, nullptr, nullptr, nullptr, &fontExpressway36},
    {Kind::Button,      "btnTrophyClose",           "pnlTrophy",  10,          H(-222),     W(-44),  24,      "OK!"},

    {Kind::Panel,       "pnlMessageBox",            nullptr,      HalfW(-260), HalfH(-130), 520,     260,     "",                          kHidden},
    {Kind::Label,       "lblMessageBoxTitle",       "pnlMessageBox", 10,       10,          500,     24,      "",                          kNoBackground},
    {Kind::MLText,      "lblMessageBoxText",        "pnlMessageBox", 10,       40,          500,     170,     "",                          kReadOnly | kWordWrap | kNoBorder},
    {Kind::Button,      "btnMessageBoxOK",          "pnlMessageBox", 210,      220,         100,     30,      "OK"},
};

const Handler kHandlers[] = {
    {"btnMessageBoxOK", ActionKind::Dismiss, [](const ifsoGUI_Event &e) {
         if (e.id == ifsoGUI_EVENT_CLICK) {
             Hide("pnlMessageBox");
             ifsoGUI_EndModal();
             if (auto *text = GadgetAs<ifsoGUI_MLTextBox>("lblMessageBoxText")) text->SetValue("");
         }
         return Flow::Next;
     }},
    {"btnTrophyClose", ActionKind::Other, [](const ifsoGUI_Event &e) {
         if (e.id == ifsoGUI_EVENT_CLICK) Hide("pnlTrophy");
         return Flow::Next;
     }},
};
}  // namespace

bool ShowGameMessageBox(const std::string &title, const std::string &text, platform::MessageKind)
{
    ifsoGUI_Base *panel = Gadget("pnlMessageBox");
    auto *body = GadgetAs<ifsoGUI_MLTextBox>("lblMessageBoxText");
    if (!panel || !body) return false;
    body->BarEndsLine_ = 0;  // a message quotes names and files as they are
    // Messages that come before the player closes the box are kept, newest
    // last; past the box's height its bar scrolls to them.
    const std::string before = panel->IsShown() ? body->GetValue() : std::string();
    body->SetWrappedValue(before.empty() ? text : before + "\n\n" + text);
    if (auto *caption = GadgetAs<ifsoGUI_Label>("lblMessageBoxTitle")) caption->SetCaption(title);
    Show("pnlMessageBox");
    panel->BringToFront();
    // It holds the window as the system's box would: nothing under it acts
    // until OK (or Enter, its focus) answers it.
    ifsoGUI_BeginModal(panel, Gadget("btnMessageBoxOK"));
    return true;
}

void WaitForGameMessageBoxOK()
{
    Shell *shell = Shell::Current();
    while (shell && IsShownNamed("pnlMessageBox") && !shell->CloseRequested()) {
        if (!RunOperationFrame())
            return;  // nothing draws a frame: nobody could press OK
        shell->WaitWhileIdle();
    }
}

const ScreenDef &DialogsScreen()
{
    static const ScreenDef screen{kRows, kHandlers, nullptr};
    return screen;
}

}  // namespace shell
