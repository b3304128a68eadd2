/*
 * Passes an Escape press to the kit, then turns it into a queued click on the shown dialog's
 * closing button. Nothing closes here directly: the click travels through the event queue like one
 * from the mouse.
 */
#include "shell/escape_key.h"

#include "kit/kit.h"
#include "shell/gadgets/combobox.h"
#include "shell/layout.h"

#include <string_view>

namespace shell {

namespace {
// A dialog and the button that closes it without acting; the load file
// selector ("") closes as its own Cancel button does.
struct Closer {
    std::string_view dialog;
    std::string_view button;
};
// Tried from top to bottom, and the first row that can act ends the search. Two dialogs share
// btnNewGameBack, so ButtonIn takes the one inside the dialog shown.
constexpr Closer kClosers[] = {
    {"fileLoadGame", ""},
    {"pnlInitGame", "btnInitGameBack"},
    {"pnlNewGame", "btnNewGameBack"},
    {"pnlCustomGame", "btnNewGameBack"},
    {"pnlNewScenario", "btnResolutionBack"},
    {"pnlHireFire", "btnHireFireCancel"},
    {"pnlLeagueEditor", "btnCustomLeagueBack"},
    {"pnlTrophy", "btnTrophyClose"},
};

bool DropDownOpen()
{
    for (const ifsoGUI_Base *g : GUI.TopLevel())
        if (g->Visible && dynamic_cast<const ifsoGUI_ComboBoxDrop *>(g))
            return true;
    return false;
}

ifsoGUI_Base *ShownDialog(std::string_view name)
{
    for (ifsoGUI_Base *g : GadgetsNamed(name))
        if (g->IsShown())
            return g;
    return nullptr;
}

ifsoGUI_Base *ButtonIn(std::string_view name, const ifsoGUI_Base *dialog)
{
    for (ifsoGUI_Base *g : GadgetsNamed(name))
        if (g->IsPartOf(dialog) && g->IsShown() && g->Enabled)
            return g;
    return nullptr;
}
}  // namespace

std::string OnEscapeKey(const std::function<void()> &deliver)
{
    // Read before the key is delivered: the kit may close the list, and asking afterwards would
    // let one press close the dialog as well.
    const bool listOpen = DropDownOpen();
    if (deliver)
        deliver();
    if (listOpen)
        return {};
    for (const Closer &c : kClosers) {
        ifsoGUI_Base *dialog = ShownDialog(c.dialog);
        if (!dialog)
            continue;
        if (c.button.empty()) {
            // The selector's own report of its Cancel button: a click with data 0.
            GUI.QueueEvent(ifsoGUI_Event{dialog, ifsoGUI_EVENT_CLICK, 0, 0, 0});
            return std::string(c.dialog);
        }
        // With its button hidden or disabled, a dialog is passed over and the later rows are still
        // tried.
        if (ifsoGUI_Base *button = ButtonIn(c.button, dialog)) {
            GUI.QueueEvent(ifsoGUI_Event{button, ifsoGUI_EVENT_CLICK, 0, 0, 0});
            return std::string(c.button);
        }
    }
    return {};
}

}  // namespace shell
