/*
 * Turns the events of the contract offer page into changes of the offer shown. Step buttons change
 * one salary row, while typing a salary or choosing another length works the current offer out
 * again from the selected years. Making the offer either puts the reason for a refusal on the page
 * or replaces the offer rows with the result. The handlers return Flow::Next in either case, and
 * act only on the kind of event they expect.
 */
#include "screens/contract_actions.h"

#include <cstdlib>
#include <string>

#include "kit/kit.h"
#include "shell/gadgets/mltextbox.h"
#include "shell/layout.h"
#include "views/contract_offer.h"

namespace shell {

namespace {
bool Clicked(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CLICK; }
bool Changed(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CHANGE; }

// The row a step button belongs to, from its "id"; 0 for none.
int RowOf(const ifsoGUI_Event &e)
{
    if (!e.gadget) return 0;
    // Rows count from 1. Text that is no number gives 0 from atoi, and so ends up as "none" just
    // like a row beyond kContractRows.
    const int row = std::atoi(e.gadget->GetProperty("id").c_str());
    return row >= 1 && row <= kContractRows ? row : 0;
}

// The change is in thousands: the 1000 buttons pass 1 or -1, the 10000 buttons 10 or -10.
Flow Step(const ifsoGUI_Event &e, int change)
{
    if (Clicked(e))
        if (const int row = RowOf(e)) StepSalaryRow(row, change);
    return Flow::Next;
}

Flow YearsChanged(const ifsoGUI_Event &e)
{
    if (!Changed(e)) return Flow::Next;
    const int years = SelectedContractYears();
    ShowSalaryRows(years);
    UpdateContractCurrentOffer(years);
    return Flow::Next;
}

Flow SalaryTyped(const ifsoGUI_Event &e)
{
    if (Changed(e)) UpdateContractCurrentOffer(SelectedContractYears());
    return Flow::Next;
}

// The offer goes to the player, or the page says why it could not.
Flow OfferClicked(const ifsoGUI_Event &e)
{
    if (!Clicked(e)) return Flow::Next;
    // An empty text means the offer went through. On a refusal the rows stay open, so the user can
    // change the figures and try again.
    const std::string refused = OfferShownContract();
    if (!refused.empty()) {
        if (auto *line = GadgetAs<ifsoGUI_MLTextBox>("lblContractCurrentOffer")) line->SetValue(refused);
        return Flow::Next;
    }
    PutAwayOfferRows();
    ShowOfferMade();
    return Flow::Next;
}

Flow CallAgent(const ifsoGUI_Event &e)
{
    if (!Clicked(e)) return Flow::Next;
    Hide("pnlOfferContract");
    Show("pnlAgentResponse");
    return Flow::Next;
}

const Handler kHandlers[] = {
    // The button only opens the offer rows the page already shows.
    {"btnOfferContract", ActionKind::Other, [](const ifsoGUI_Event &) { return Flow::Next; }},
    {"cmbContractYears", ActionKind::Other, YearsChanged},
    {"txtContractYear", ActionKind::Other, SalaryTyped},
    {"btnContractYearSubtract1000", ActionKind::Other, [](const ifsoGUI_Event &e) { return Step(e, -1); }},
    {"btnContractYearSubtract10000", ActionKind::Other, [](const ifsoGUI_Event &e) { return Step(e, -10); }},
    {"btnContractYearAdd1000", ActionKind::Other, [](const ifsoGUI_Event &e) { return Step(e, 1); }},
    {"btnContractYearAdd10000", ActionKind::Other, [](const ifsoGUI_Event &e) { return Step(e, 10); }},
    {"btnOfferActualContract", ActionKind::Other, OfferClicked},
    {"btnCallAgent", ActionKind::Other, CallAgent},
};
}  // namespace

std::span<const Handler> ContractHandlers() { return kHandlers; }

}  // namespace shell
