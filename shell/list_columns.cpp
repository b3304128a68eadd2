/*
 * Applies the list part of a layout table: ApplyListLook sets the look when the list's row is
 * built, then AddColumnRow adds each column row that names the list as parent.
 */
#include "shell/list_columns.h"

#include "shell/gadgets/mclistbox.h"
#include "shell/shell_state.h"

namespace shell {

// Only flags that are set change anything, so a missing flag leaves the list's present setting
// alone.
void ApplyListLook(ifsoGUI_MCListBox *list, uint32_t flags)
{
    if (flags & kWhiteList) list->SetGadgetColor(255, 255, 255);
    if (flags & kHeaders) list->SetShowColumnHeaders(1);
    if (flags & kRowHeaders) list->SetShowRowHeaders(1);
    if (flags & kResizable) list->SetColumnsResizable(1);
    if (flags & kNoFill) list->SetDrawBackground(0);
    if (flags & kDarkText) list->SetTextColor(24, 20, 72);
    if (flags & kNoBars) list->SetVScrollbar(0);
    if (flags & (kNoBars | kNoHBar)) list->SetHScrollbar(0);
}

void AddColumnRow(ifsoGUI_MCListBox *list, const GadgetRow &row)
{
    // With both column flags set, the check box wins.
    const int type = (row.flags & kCheckColumn)   ? MCLColumnCore::kCheckBox
                     : (row.flags & kComboColumn) ? MCLColumnCore::kComboBox
                                                  : MCLColumnCore::kText;
    list->AddColumn(row.caption, row.w.Resolve(guiWidth, guiHeight), type, row.name ? row.name : "", -1);
    const int index = static_cast<int>(list->Columns.size()) - 1;
    if (row.flags & kCentre) list->SetColumnCellAlign(index, 1);
    // A plain 0 in y means no limits, while W(0) counts as set. With x 40 and y 300 the width
    // stays between 40 and 300.
    if (row.y.v > 0 || row.y.from != Dim::Abs)
        list->SetColumnMinMaxWidth(index, row.x.Resolve(guiWidth, guiHeight), row.y.Resolve(guiWidth, guiHeight));
}

}  // namespace shell
