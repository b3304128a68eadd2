#pragma once
#include <span>

#include "shell/dispatch.h"

namespace shell {

// The coach screen's actions: the selection board and its list, saved
// line-ups, tactics, training, the user's messages and the list management
// lists. Row clicks map through the ids each view kept.
std::span<const Handler> CoachHandlers();

}  // namespace shell
