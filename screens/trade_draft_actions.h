#pragma once
#include <span>

#include "shell/dispatch.h"

namespace shell {

// The trade pages: answering offers, building an offer by dragging players
// and choosing picks, proposing it or trading at once.
std::span<const Handler> TradeHandlers();
// The draft room: drafting the player put up, passing, letting the draft go
// on; and the league screen's draft history choices.
std::span<const Handler> DraftHandlers();

}  // namespace shell
