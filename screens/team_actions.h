#pragma once
#include <span>

#include "shell/dispatch.h"

namespace shell {

// What the team screen's lists do: sorting, opening a player, a result's box
// score and a news item. Clicks map through the ids each view kept.
std::span<const Handler> TeamHandlers();

}  // namespace shell
