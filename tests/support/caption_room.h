#pragma once
// Where the kit draws a gadget's caption or a list's column header, so a
// test can tell whether a text of a given width is shown whole: the place
// the text starts (by the gadget's alignment) and the clip around it, as
// the kit's drawing code works them out.
#include "gfx/font.h"
#include "gfx/interface_fonts.h"
#include "kit/base.h"
#include "kit/button.h"
#include "kit/check_box.h"
#include "kit/label.h"
#include "shell/gadgets/mclistbox.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// A line of text as drawn from pen position 0: its pen advance (what the
// kit centres and aligns by) and the columns its glyphs' pixels cover.
struct TextInk {
    int advance = 0;
    int left = 0, right = 0;  // right is one past the last column
};

inline TextInk InkOf(gfx::Font &font, std::string_view text)
{
    TextInk ink;
    bool any = false;
    char32_t previous = 0;
    for (size_t pos = 0; pos < text.size();) {
        const char32_t cp = gfx::NextCodepoint(text, pos);
        if (cp == '\n' || cp == '\r')
            break;
        ink.advance += font.Kerning(previous, cp);
        const gfx::Font::Glyph &g = font.GlyphFor(cp);
        if (g.page >= 0 && g.source.w > 0) {
            const int l = ink.advance + g.left, r = l + g.source.w;
            ink.left = any ? std::min(ink.left, l) : l;
            ink.right = any ? std::max(ink.right, r) : r;
            any = true;
        }
        ink.advance += g.advance;
        previous = cp;
    }
    return ink;
}

struct CaptionRoom {
    std::string where;  // gadget name, or list name and column
    std::string text;
    gfx::Font *font = nullptr;  // the font the game draws it in
    int align = 0;              // 0 left, 1 centre, 2 right
    int leftStart = 0;          // start of a left-aligned text
    int centreBase = 0, centreSpan = 0;  // a centred text is centred in [base, base + span)
    int rightEnd = 0;           // end of a right-aligned text
    int clipLeft = 0, clipRight = 0;

    int Start(int advance) const
    {
        if (align == 1)
            return centreBase + (centreSpan - advance) / 2;
        return align == 2 ? rightEnd - advance : leftStart;
    }
    // Pixels of the text's glyphs that fall outside the clip (0: shown whole).
    int Cut(const TextInk &ink) const
    {
        const int start = Start(ink.advance);
        return std::max(0, clipLeft - (start + ink.left)) + std::max(0, start + ink.right - clipRight);
    }
    int Cut(gfx::Font &in) const { return Cut(InkOf(in, text)); }
    int Cut() const { return Cut(*font); }
    bool Fits(gfx::Font &in) const { return Cut(in) == 0; }
    bool Fits() const { return Cut() == 0; }
};

// The room of a label, button or check box (nothing for other gadgets).
inline bool RoomOfGadget(const ifsoGUI_Base *g, CaptionRoom &room)
{
    room = CaptionRoom{};
    room.where = g->Name;
    room.font = g->EffectiveFont().get();
    if (const auto *label = dynamic_cast<const ifsoGUI_Label *>(g)) {
        room.align = label->Alignment;
        room.leftStart = g->BorderLeft + 2;
        room.centreBase = g->BorderLeft;
        room.centreSpan = g->w - g->BorderLeft - g->BorderRight;
        room.rightEnd = g->w - g->BorderRight - 2;
        room.clipLeft = g->BorderLeft;
        room.clipRight = g->w - g->BorderRight;
    } else if (dynamic_cast<const ifsoGUI_MCLColumn *>(g)) {
        return false;  // the list draws its headers: RoomsOfHeaders
    } else if (dynamic_cast<const ifsoGUI_Button *>(g)) {
        room.align = 1;
        room.centreSpan = g->w;
        room.clipLeft = g->BorderLeft;
        room.clipRight = g->w - g->BorderRight;
    } else if (dynamic_cast<const ifsoGUI_CheckBox *>(g)) {
        room.leftStart = 13 + 4;  // the tick box and the gap after it
        room.clipRight = g->w;
    } else {
        return false;
    }
    room.text = g->GetText();
    return true;
}

// The rooms of a list's column headers, drawn in the kit's default font
// inside the header picture's borders; none for a list that draws no headers.
inline void RoomsOfHeaders(const ifsoGUI_MCListBox *list, std::vector<CaptionRoom> &out)
{
    if (!list->ShowColumnHeader)
        return;
    const gfx::NineSlice &hdr = list->skin.header;
    const int bl = hdr.Valid() ? hdr.Left() : 0, br = hdr.Valid() ? hdr.Right() : 0;
    for (size_t c = 0; c < list->Columns.size(); ++c) {
        const MCLColumnCore *col = list->Columns[c];
        if (col->Label.empty())
            continue;
        CaptionRoom room;
        room.where = list->Name + " column " + std::to_string(c);
        room.text = col->Label;
        room.font = fontExpressway14.get();
        room.align = col->HeaderAlign;
        room.leftStart = bl + 1;
        room.centreBase = bl;
        room.centreSpan = col->Width - bl - br;
        room.rightEnd = col->Width - br - 1;
        room.clipLeft = bl;
        room.clipRight = col->Width - br;
        out.push_back(room);
    }
}

// Every caption and column header below the given gadgets, hidden or not.
inline void CollectCaptionRooms(const std::vector<ifsoGUI_Base *> &gadgets, std::vector<CaptionRoom> &out)
{
    for (const ifsoGUI_Base *g : gadgets) {
        CaptionRoom room;
        if (RoomOfGadget(g, room) && !room.text.empty())
            out.push_back(room);
        if (const auto *list = dynamic_cast<const ifsoGUI_MCListBox *>(g))
            RoomsOfHeaders(list, out);
        CollectCaptionRooms(g->Children, out);
    }
}

// The room of a list's cell text, drawn in the list's own font from the
// column's left edge, clipped one pixel short of the next column.
inline CaptionRoom RoomOfCell(const ifsoGUI_MCListBox *list, int column, int row)
{
    const MCLColumnCore *col = list->Columns[static_cast<size_t>(column)];
    CaptionRoom room;
    room.where = list->Name + " row " + std::to_string(row) + " column " + std::to_string(column);
    room.text = col->Rows[static_cast<size_t>(row)].Value;
    room.font = list->ListFont() ? list->ListFont() : fontExpressway14.get();
    room.align = col->CellAlign;
    room.centreSpan = col->Width;
    room.rightEnd = col->Width - list->MCListCore::BorderRight - 1;
    room.clipRight = col->Width - 1;
    return room;
}

// The cells of a list whose text is cut, as "row r column c "text" loses n pixels".
inline std::vector<std::string> CutCells(const ifsoGUI_MCListBox *list)
{
    std::vector<std::string> cut;
    for (size_t c = 0; c < list->Columns.size(); ++c) {
        if (list->Columns[c]->CType != MCLColumnCore::kText)
            continue;
        for (int r = 0; r < list->NumRows; ++r) {
            const CaptionRoom room = RoomOfCell(list, static_cast<int>(c), r);
            if (const int lost = room.Cut())
                cut.push_back(room.where + " \"" + room.text + "\" loses " + std::to_string(lost) + " pixels");
        }
    }
    return cut;
}
