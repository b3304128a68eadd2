/*
 * Applies two kinds of table to lists already built: AddColumns appends columns and StyleLists
 * sets the look. Both find the list by name in the gadget index, so the layout must be built
 * first, and a row whose list is not found is passed over.
 */
#include "shell/list_setup.h"

#include "shell/gadgets/mclistbox.h"
#include "shell/layout.h"

namespace shell {

void AddColumns(std::span<const ColumnRow> columns)
{
    for (const ColumnRow &c : columns) {
        auto *list = GadgetAs<ifsoGUI_MCListBox>(c.list, -1);
        if (!list)
            continue;
        list->AddColumn(c.label, c.width, 0, c.initial, -1);
        // The column just added is the last, so its index is the size less one: 2 when it is the
        // third.
        if (c.align != kAlignKeep)
            list->SetColumnCellAlign(static_cast<int>(list->Columns.size()) - 1, c.align);
    }
}

// Each flag sets one thing one way, and a flag left out changes nothing. Where kListHeaders and
// kListNoHeaders are both given, the later line wins and the headers are hidden.
void StyleLists(std::span<const ListStyle> lists)
{
    for (const ListStyle &s : lists) {
        auto *list = GadgetAs<ifsoGUI_MCListBox>(s.list, -1);
        if (!list)
            continue;
        if (s.flags & kListWhite) list->SetGadgetColor(255, 255, 255);
        if (s.flags & kListNoFocus) list->SetShowFocus(0);
        if (s.flags & kListHeaders) list->SetShowColumnHeaders(1);
        if (s.flags & kListNoHeaders) list->SetShowColumnHeaders(0);
        if (s.flags & kListFixedCols) list->SetColumnsResizable(0);
        if (s.flags & kListNoRowHeads) list->SetShowRowHeaders(0);
        if (s.flags & kListNoBorder) list->SetShowBorder(0);
        if (s.flags & kListNoFill) list->SetDrawBackground(0);
        if (s.flags & kListNoBars) {
            list->SetVScrollbar(0);
            list->SetHScrollbar(0);
        }
        if (s.font && *s.font) list->SetFont(*s.font);
    }
}

}  // namespace shell
