#pragma once
#include "gfx/font.h"

#include <span>

// The columns and settings of the screens' multi-column lists, as tables
// beside their layouts. A list is the latest gadget of its name.
namespace shell {

enum : int { kAlignKeep = -1, kAlignLeft = 0, kAlignCentre = 1 };

struct ColumnRow {
    const char *list;
    const char *label;
    int width;
    const char *initial;  // the text of a new cell
    int align = kAlignKeep;
};

// Flags of a list.
enum : unsigned {
    kListWhite = 1u << 0,      // gadget colour (255, 255, 255)
    kListHeaders = 1u << 1,    // column headers shown
    kListFixedCols = 1u << 2,  // columns not resizable
    kListNoRowHeads = 1u << 3,
    kListNoBorder = 1u << 4,
    kListNoBars = 1u << 5,     // neither scroll bar
    kListNoFocus = 1u << 6,
    kListNoFill = 1u << 7,     // no background drawn
    kListNoHeaders = 1u << 8,  // column headers hidden
};

struct ListStyle {
    const char *list;
    unsigned flags;
    const gfx::FontPtr *font = nullptr;
};

void AddColumns(std::span<const ColumnRow> columns);
void StyleLists(std::span<const ListStyle> lists);

}  // namespace shell
