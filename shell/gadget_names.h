#pragma once
#include <string>
#include <vector>

namespace shell {

// Every name in the index of built gadgets (each once, in order): what the
// screens' layout tables and the rows made in their loops have built.
std::vector<std::string> IndexedGadgetNames();

}  // namespace shell
