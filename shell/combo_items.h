#pragma once
// A combo box's fixed items as rows of a table.
#include <span>

namespace shell {

struct ComboItem {
    const char *combo;
    const char *name;
    int data;
};
// Adds each item to the latest combo box of its name.
void FillCombos(std::span<const ComboItem> items);

}  // namespace shell
