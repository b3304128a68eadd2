#pragma once
#include <span>

#include "shell/dispatch.h"

namespace shell {

// The salary rows of the contract page (years 1 to 9).
inline constexpr int kContractRows = 9;

// The contract page's actions: the years shown, the step buttons, the offer.
std::span<const Handler> ContractHandlers();

}  // namespace shell
