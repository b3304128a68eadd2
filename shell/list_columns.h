#pragma once
#include "shell/layout.h"

#include <cstdint>

class ifsoGUI_MCListBox;

// A multi-column list is declared by its Kind::MCList row and the
// Kind::Column rows right after it in the same layout table.
//
// A column row: caption is the header, w the width (W(d) for a column that
// grows with the interface), name the text a new cell starts with; x and y,
// when y is set, the least and greatest width the user may drag it to (the
// greatest may grow with the interface too);
// kCentre centres the cells, kCheckColumn or kComboColumn make it editable.
namespace shell {

// The look of a list, as flags of its Kind::MCList row beside the flags every
// row may carry (kNoBorder, kNoFocusFrame, a font). Without them a list keeps
// the list box's own defaults: no headers, no row headers, fixed columns,
// scroll bars as needed. The bits lie above those of the row flags.
inline constexpr uint32_t kWhiteList = 1u << 20;  // gadget colour (255, 255, 255)
inline constexpr uint32_t kHeaders = 1u << 21;
inline constexpr uint32_t kRowHeaders = 1u << 22;
inline constexpr uint32_t kResizable = 1u << 23;
inline constexpr uint32_t kNoFill = 1u << 24;    // no background drawn
inline constexpr uint32_t kDarkText = 1u << 25;  // for text straight on the skin's light pages
inline constexpr uint32_t kNoBars = 1u << 26;    // neither scroll bar
inline constexpr uint32_t kNoHBar = 1u << 27;
// Most lists: white and without a border.
inline constexpr uint32_t kPlainList = kWhiteList | kNoBorder;
inline constexpr uint32_t kTable = kHeaders | kResizable;
// A list straight on the page.
inline constexpr uint32_t kClear = kNoFill | kDarkText;

void ApplyListLook(ifsoGUI_MCListBox *list, uint32_t flags);
void AddColumnRow(ifsoGUI_MCListBox *list, const GadgetRow &row);

}  // namespace shell
