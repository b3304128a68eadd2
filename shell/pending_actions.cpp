#include "shell/dispatch.h"

#include <array>

namespace shell {

// Every gadget name the dispatcher answers whose action comes with a screen
// of a later release. Until that screen registers its handler, events of
// these names are consumed with no effect (the gadgets do not exist yet
// either). Grouped by screen.
namespace {
constexpr auto kPending = std::to_array<std::string_view>({
    // trades and drafts: what needs the trade model and the running draft
    "mclTradeOffers", "btnProposeTrade", "btnAcceptTrade", "btnDraftThisPlayer", "btnContinueDraft",
    "btnContinueDraftNextHuman", "btnFinishDraft",
});
}  // namespace

std::span<const std::string_view> PendingActionNames()
{
    return kPending;
}

}  // namespace shell
