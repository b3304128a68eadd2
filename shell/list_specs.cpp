/*
 * Sets up lists and combo boxes already in the gadget index. SetUpLists gives each list its look,
 * then AddColumns reads its column text and adds the columns; FillCombos adds fixed items. The
 * look flags share names with those of list_columns.h but not their bits (kHeaders is bit 0 here,
 * bit 21 there), so one source cannot include both headers.
 */
#include "shell/list_specs.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/text.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/layout.h"
#include "shell/shell_state.h"

namespace shell {

namespace {
// Traced on "Name:200:c:80-300:=-": the column is 200 wide, a new cell shows "-", the cells are
// centred and the width may go from 80 to 300. The index counts from 0, so the list must have no
// columns yet.
void AddColumns(ifsoGUI_MCListBox *list, const ListSpec &spec)
{
    int index = 0;
    for (const std::string &field : SplitFields(spec.columns, '|')) {
        const std::vector<std::string> parts = SplitFields(field, ':');
        int width = parts.size() > 1 ? StrToInt(parts[1]) : 100;
        // At a guiWidth of 1400, a width of 1000 becomes 1000 + 120 = 1120. On a narrow interface
        // it shrinks, but the 40 below still holds.
        if (width > 900) width += guiWidth - 1280;
        std::string initial;
        // The cell text is an argument of AddColumn, so it is sought first; the other parts need
        // the column to exist and wait for a second pass.
        for (size_t p = 2; p < parts.size(); ++p)
            if (!parts[p].empty() && parts[p][0] == '=') initial = parts[p].substr(1);
        list->AddColumn(parts[0], std::max(width, 40), 0, initial, -1);
        for (size_t p = 2; p < parts.size(); ++p) {
            if (parts[p] == "c") {
                // A part starting with "=" is text even when it has a dash, so it is not read as
                // limits.
                list->SetColumnCellAlign(index, 1);
            } else if (const size_t dash = parts[p].find('-'); dash != std::string::npos && parts[p][0] != '=') {
                list->SetColumnMinMaxWidth(index, StrToInt(parts[p].substr(0, dash)), StrToInt(parts[p].substr(dash + 1)));
            }
        }
        ++index;
    }
}
}  // namespace

void SetUpLists(std::span<const ListSpec> specs)
{
    for (const ListSpec &spec : specs) {
        auto *list = GadgetAs<ifsoGUI_MCListBox>(spec.name, spec.k);
        if (!list)
            continue;
        list->SetGadgetColor(255, 255, 255);
        list->SetShowBorder(0);
        // Headers and resizing are set both ways, so a flag left out turns them off. The clear
        // look and the bars are only changed when their flags are given.
        list->SetShowColumnHeaders((spec.look & kHeaders) ? 1 : 0);
        list->SetShowRowHeaders((spec.look & kRowHeaders) ? 1 : 0);
        list->SetColumnsResizable((spec.look & kResizable) ? 1 : 0);
        if (spec.look & kClear) {
            list->SetDrawBackground(0);
            // The skin's pages are light: text straight on them is dark.
            list->SetTextColor(24, 20, 72);
        }
        if (spec.look & kNoBars) {
            list->SetVScrollbar(0);
            list->SetHScrollbar(0);
        }
        if (spec.look & kNoHBar)
            list->SetHScrollbar(0);
        AddColumns(list, spec);
    }
}

// The boxes are not emptied first, and an item whose box is not found is passed over.
void FillCombos(std::span<const ComboItem> items)
{
    for (const ComboItem &item : items)
        if (auto *combo = GadgetAs<ifsoGUI_Combobox>(item.combo))
            combo->AddItem(item.name, item.data);
}

}  // namespace shell
