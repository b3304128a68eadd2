#include "shell/dispatch.h"

#include <array>

namespace shell {

// Every gadget name the dispatcher answers whose action comes with a screen
// of a later release. Until that screen registers its handler, events of
// these names are consumed with no effect (the gadgets do not exist yet
// either). Grouped by screen.
namespace {
// Every screen has arrived: nothing waits any more.
constexpr std::array<std::string_view, 0> kPending{};
}  // namespace

std::span<const std::string_view> PendingActionNames()
{
    return kPending;
}

}  // namespace shell
