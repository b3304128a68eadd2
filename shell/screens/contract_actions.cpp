#include "shell/screens/contract_actions.h"

namespace shell {

namespace {
const Handler kHandlers[] = {
    // The button only opens the offer rows the page already shows.
    {"btnOfferContract", ActionKind::Other, [](const ifsoGUI_Event &) { return Flow::Next; }},
};
}  // namespace

std::span<const Handler> ContractHandlers() { return kHandlers; }

}  // namespace shell
