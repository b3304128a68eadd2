#pragma once
#include <span>

#include "shell/dispatch.h"

namespace shell {

// What the player screen's own buttons do: step to the previous or next
// player, shortlist him, order a scouting report.
std::span<const Handler> PlayerHandlers();

}  // namespace shell
