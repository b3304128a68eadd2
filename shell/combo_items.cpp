/*
 * Adds the rows in table order; a row for which GadgetAs yields no combo box is skipped.
 */
#include "shell/combo_items.h"

#include "shell/gadgets/combobox.h"
#include "shell/layout.h"

namespace shell {

void FillCombos(std::span<const ComboItem> items)
{
    for (const ComboItem &item : items)
        if (auto *combo = GadgetAs<ifsoGUI_Combobox>(item.combo))
            combo->AddItem(item.name, item.data);
}

}  // namespace shell
