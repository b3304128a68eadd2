#include "shell/dispatch.h"

#include <array>

namespace shell {

// Every gadget name the dispatcher answers whose action comes with a screen
// of a later release. Until that screen registers its handler, events of
// these names are consumed with no effect (the gadgets do not exist yet
// either). Grouped by screen.
namespace {
constexpr auto kPending = std::to_array<std::string_view>({
    // contract offers
    "cmbContractYears", "txtContractYear", "btnContractYearSubtract1000",
    "btnContractYearSubtract10000", "btnContractYearAdd1000", "btnContractYearAdd10000", "btnOfferActualContract",
    "btnCallAgent",
});
}  // namespace

std::span<const std::string_view> PendingActionNames()
{
    return kPending;
}

}  // namespace shell
