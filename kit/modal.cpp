#include "kit/modal.h"

#include "kit/base.h"
#include "kit/manager.h"

namespace {
ifsoGUI_Base *modal = nullptr;
ifsoGUI_Base *focusBefore = nullptr;
}  // namespace

void ifsoGUI_BeginModal(ifsoGUI_Base *gadget, ifsoGUI_Base *focus)
{
    // A second message over the first keeps the focus the first one took.
    if (!ifsoGUI_ModalShown())
        focusBefore = GUI.GetActiveGadget();
    modal = gadget;
    if (focus)
        GUI.SetActiveGadget(focus);
}

void ifsoGUI_EndModal()
{
    ifsoGUI_Base *back = focusBefore;
    const ifsoGUI_Base *was = modal;
    modal = nullptr;
    focusBefore = nullptr;
    const ifsoGUI_Base *active = GUI.GetActiveGadget();
    // Hiding the gadget took the focus away from it; elsewhere it stays.
    if (was && (!active || active->IsPartOf(was)))
        GUI.SetActiveGadget(back && back->IsShown() && back->Enabled ? back : nullptr);
}

ifsoGUI_Base *ifsoGUI_ModalShown() { return modal && modal->IsShown() ? modal : nullptr; }

bool ifsoGUI_TakesInput(const ifsoGUI_Base *gadget)
{
    const ifsoGUI_Base *shown = ifsoGUI_ModalShown();
    return !shown || (gadget && gadget->IsPartOf(shown));
}

void ifsoGUI_ForgetModal()
{
    modal = nullptr;
    focusBefore = nullptr;
}
