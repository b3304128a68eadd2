// Drawing the multi-column list: only the visible rows, each cell clipped.
#include "shell/gadgets/mcl_core.h"

#include "gfx/renderer.h"

#include <algorithm>

namespace {
// Makes an opaque colour; each part is narrowed to a byte, so values should lie in 0 to 255.
gfx::Color Rgb(const int c[3])
{
    return gfx::Color{static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2]), 255};
}
}

void MCListCore::DrawEditor(gfx::Renderer &r, int column, const MCLEditorSlot &slot, int ox, int oy)
{
    // Without a gadget layer: a plain box, filled when checked.
    (void)column;
    const gfx::Color keep = r.GetColor();
    r.DrawRectOutline(ox + slot.x, oy + slot.y, slot.w, slot.h);
    // Any non-zero state fills the box, inset by 3 pixels on each side: a slot 16 wide gets a fill
    // 10 wide.
    if (slot.state)
        r.FillRect(ox + slot.x + 3, oy + slot.y + 3, slot.w - 6, slot.h - 6);
    r.SetColor(keep);
}

void MCListCore::Draw(gfx::Renderer &r, int X, int Y)
{
    const float alpha = r.GetAlpha();
    const int CL = X + BorderLeft, CT = Y + BorderTop;
    // Header height and row-number width count as zero while switched off, so the cell area below
    // always starts at CL + f, CT + e.
    const int e = ShowColumnHeader ? ColHeadHeight : 0;
    const int f = ShowRowHeader ? RowHeadWidth : 0;
    const int CW = ClientWidth() - (VBarOn ? ScrollBarWidth : 0);
    const int CH = ClientHeight() - (HBarOn ? ScrollBarWidth : 0);
    // The rows change the renderer's colour, so the caller's is kept here for the headers and the
    // bars.
    const gfx::Color gadget = r.GetColor();

    if (ShowBackground && skin.list.Valid()) {
        r.SetAlpha(alpha * BackgroundAlpha);
        r.DrawNineSlice(skin.list, X, Y, ListW(), ListH(), ShowBorder != 0);
        r.SetAlpha(alpha);
    }
    if (!Columns.empty()) {
        const bool focus = FocusCondition();
        // One row more than VisibleRows is drawn, for a row cut by the lower edge: with TopItem 10
        // and VisibleRows 5, rows 10 to 15, the clip trimming the last. An empty list gives -1 and
        // the loop does not run.
        const int lastRow = std::min(NumRows - 1, TopItem + VisibleRows);
        r.PushClip(CL + f, CT + e, CW - f, CH - e);
        if (focus && Highlighted >= TopItem && Highlighted <= TopItem + VisibleRows) {
            r.SetColor(Rgb(HighlightColor));
            r.FillRect(CL + f, CT + e + (Highlighted - TopItem) * ItemHeight, CW - f, ItemHeight);
        }
        for (int row = TopItem; row <= lastRow; ++row) {
            const int top = CT + e + (row - TopItem) * ItemHeight;
            const ifsoGUI_MCLCell &first = Columns[0]->Rows[static_cast<size_t>(row)];
            if (first.Selected) {
                r.SetColor(Rgb(SelectColor));
                // A selected row that is also highlighted is filled one pixel smaller, so the
                // highlight painted before stays visible as a frame around it.
                if (row == Highlighted && focus)
                    r.FillRect(CL + f + 1, top + 1, CW - f - 2, ItemHeight - 2);
                else
                    r.FillRect(CL + f, top, CW - f, ItemHeight);
            }
            // A row's own colour is painted over the selection, which then shows only as a
            // one-pixel edge.
            if (first.CustomColor) {
                r.SetColor(Rgb(first.BackgroundColor));
                r.FillRect(CL + f + 1, top + 1, CW - f - 2, ItemHeight - 2);
            }
        }
        // The clip ends before the headers and row numbers, which lie outside the cell area.
        r.PopClip();
        r.SetColor(gadget);
        if (ShowColumnHeader)
            DrawHeaders(r, CL, CT, f, CW, e);
        if (ShowRowHeader)
            DrawRowNumbers(r, CL, CT, f, CH, e);
        DrawCells(r, X, CL, CT, f, CW, CH, e);
    }
    r.SetColor(gadget);
    // The bars come after the cells and outside every clip set here, since their strip was taken
    // off CW and CH.
    DrawBars(r, CL, CT);
}

void MCListCore::DrawHeaders(gfx::Renderer &r, int CL, int CT, int f, int CW, int e)
{
    const gfx::NineSlice &hdr = skin.header;
    const gfx::Color keep = r.GetColor();
    r.PushClip(CL + f, CT, CW - f, e);
    const int ox = CL - OriginX;
    for (const MCLColumnCore *col : Columns) {
        const int bx = ox + col->Left;
        // Columns scrolled fully out to either side are skipped; one that is partly visible is
        // drawn whole and cut by the clip.
        if (bx >= CL + CW || bx + col->Width <= CL + f)
            continue;
        // The label of the column before left the text colour set, so the picture's colour is put
        // back for each column.
        r.SetColor(keep);
        if (hdr.Valid())
            r.DrawNineSlice(hdr, bx, CT, col->Width, e, true);
        const int bl = hdr.Valid() ? hdr.Left() : 0, br = hdr.Valid() ? hdr.Right() : 0;
        const int bt = hdr.Valid() ? hdr.Top() : 0, bb = hdr.Valid() ? hdr.Bottom() : 0;
        r.PushClip(bx + bl, CT + bt, col->Width - bl - br, e - bt - bb);
        // The header picture takes the list's colour, its label the header text colour (as the row numbers).
        r.SetColor(Rgb(HeaderTextColor));
        const int tw = FontWidth(false, col->Label);
        int tx = bx + bl + 1;
        // With a column 100 wide, borders of 4 and a label of 40, the label starts 4 + (100 - 8 -
        // 40) / 2 = 30 pixels from the column's left edge.
        if (col->HeaderAlign == 1)  // centred between the picture's borders, where the label is clipped
            tx = bx + bl + (col->Width - bl - br - tw) / 2;
        else if (col->HeaderAlign == 2)
            tx = bx + col->Width - tw - br - 1;
        r.DrawText(col->Label, tx, CT + (e - FontHeight(false)) / 2);
        r.PopClip();
    }
    r.PopClip();
    r.SetColor(keep);
}

void MCListCore::DrawRowNumbers(gfx::Renderer &r, int CL, int CT, int f, int CH, int e)
{
    const gfx::Color keep = r.GetColor();
    r.PushClip(CL, CT + e, f, CH - e);
    const int lastRow = std::min(NumRows - 1, TopItem + VisibleRows);
    const int pressed = PressedRowNumber();
    for (int row = TopItem; row <= lastRow; ++row) {
        const int top = CT + e + (row - TopItem) * ItemHeight;
        const gfx::NineSlice *pic = &skin.header;
        // Column -2 stands for the row numbers. The down picture shows only while the pointer is
        // still on the row that was pressed; on other rows it gives the over picture, and a
        // missing picture falls back to the plain one.
        if (pressed == row && OverCol == -2 && OverRow == row && skin.headerDown.Valid())
            pic = &skin.headerDown;
        else if (OverCol == -2 && OverRow == row && skin.headerOver.Valid())
            pic = &skin.headerOver;
        r.SetColor(keep);
        if (pic->Valid())
            r.DrawNineSlice(*pic, CL, top, f, ItemHeight, true);
        const int right = skin.header.Valid() ? skin.header.Right() : 0;
        r.SetColor(Rgb(HeaderTextColor));
        // Rows are counted from 0 inside and shown from 1.
        r.DrawText(std::to_string(row + 1), CL + right, top + (ItemHeight - FontHeight(false)) / 2);
    }
    r.PopClip();
    r.SetColor(keep);
}

void MCListCore::DrawCells(gfx::Renderer &r, int X, int CL, int CT, int f, int CW, int CH, int e)
{
    const gfx::Color text = CellTextColor();
    // Drawing with the list's font may change the renderer's font, so the present one is put back
    // at the end.
    const gfx::FontPtr keepFont = r.GetFont();
    r.PushClip(CL + f, CT + e, CW - f, CH - e);
    const int textH = FontHeight(true);
    const bool hiText = TextHighlightCondition();
    const int lastRow = std::min(NumRows - 1, TopItem + VisibleRows);
    const int right = X + ListW();
    for (int row = TopItem; row <= lastRow; ++row) {
        const int top = CT + e + (row - TopItem) * ItemHeight;
        const bool selected = Columns[0]->Rows[static_cast<size_t>(row)].Selected != 0;
        // Selection decides the text colour first, then the highlight, then the list's normal
        // colour.
        const gfx::Color color = selected ? Rgb(SelectTextColor)
                                 : (row == Highlighted && hiText) ? Rgb(HighlightTextColor)
                                                                  : text;
        for (size_t c = 0; c < Columns.size(); ++c) {
            const MCLColumnCore &col = *Columns[c];
            const int cx = CL + 1 + col.Left - OriginX;  // Left counts the row numbers
            if (cx + col.Width <= CL)
                continue;
            // Stopping here relies on Columns being ordered from left to right: once one starts
            // past the right edge, the rest do too.
            if (cx > right)
                break;
            if (col.bShowGadget) {
                r.PushClip(cx, top, col.Width - 1, ItemHeight);
                // Editors are numbered by visible row, not by list row: row 12 with TopItem 10
                // uses slot 2. A row beyond the editors made so far draws none.
                const size_t slot = static_cast<size_t>(row - TopItem);
                if (slot < col.GadgetList.size())
                    DrawEditor(r, static_cast<int>(c), col.GadgetList[slot], CL - OriginX, CT);
                r.PopClip();
                continue;
            }
            const ifsoGUI_MCLCell &cell = col.Rows[static_cast<size_t>(row)];
            const int ty = top + (ItemHeight - textH) / 2 - 1;
            std::string_view shown = cell.Value;
            if (col.CType == MCLColumnCore::kComboBox) {
                // A combo cell stores a value, not the name to show. If ItemFor finds no item the
                // text stays empty, but the arrow picture is still drawn.
                const MCLComboItem *item = col.ItemFor(cell.Value);
                shown = item ? std::string_view(item->Name) : std::string_view();
                if (skin.dropDown) {
                    // The picture has its own colours: a tint by the text's
                    // colour would make it a dark square.
                    r.SetColor(gfx::Color{255, 255, 255, 255});
                    r.DrawImage(skin.dropDown, cx + col.Width - 15, top + (ItemHeight - skin.dropDown->Height()) / 2);
                }
            }
            if (!shown.empty()) {
                const int tw = FontWidth(true, shown);
                int tx = cx;
                if (col.CellAlign == 1)
                    tx = cx + (col.Width - tw) / 2;
                else if (col.CellAlign == 2)
                    tx = cx + col.Width - tw - BorderRight - 1;
                // A cell's own clip only where its text would spill over (a
                // clip change costs more than the text of a short cell).
                const bool spills = tx < cx || tx + tw > cx + col.Width - 1 || ty < top;
                if (spills)
                    r.PushClip(cx, top, col.Width - 1, ItemHeight);
                r.SetColor(color);
                gfx::Font *font = ListFont();
                if (font)
                    r.DrawText(*font, shown, tx, ty);
                else
                    r.DrawText(shown, tx, ty);
                if (spills)
                    r.PopClip();
            }
        }
    }
    r.SetColor(text);
    // The active editor is drawn after all cells, so it lies on top of them, yet still inside the
    // clip, so it cannot cover the headers.
    if (ActiveCellCol >= 0 && ActiveCellRow >= 0)
        DrawActiveEditor(r, ActiveCellCol, CL - OriginX, CT);
    r.PopClip();
    r.SetFont(keepFont);
}
