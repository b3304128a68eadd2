// The multi-column list's geometry and its cell editors.
#include "shell/gadgets/mcl_core.h"

#include "common/text.h"
#include "gfx/font.h"
#include "gfx/interface_fonts.h"

#include <algorithm>

namespace {
// The kit's default font when the list has none; a plain 8 by 14 grid before
// the interface fonts exist (tests of the data model need no fonts).
gfx::Font *DefaultFont()
{
    return fontExpressway14.get();
}
}

// True asks for the list's own font, used for cells; false gives the default font, used for the
// headers.
int MCListCore::FontHeight(bool listFont) const
{
    gfx::Font *font = listFont && font_ ? font_ : DefaultFont();
    return font ? font->Height() : 14;
}

int MCListCore::FontWidth(bool listFont, std::string_view text) const
{
    gfx::Font *font = listFont && font_ ? font_ : DefaultFont();
    return font ? font->TextWidth(text) : 8 * static_cast<int>(text.size());
}

// With a text height of 14 a combo box is 18 high and a check box 14; with 20 they are 24 and 16.
int MCListCore::EditorHeight(int type) const
{
    // A check box is a square of the text's height; a combo box a line of
    // text inside the combo picture's borders.
    const int text = FontHeight(true);
    if (type == MCLColumnCore::kComboBox)
        return text + 4;
    return std::min(text, 16);
}

// Derives the whole layout from the settings, columns and rows, each step using results of earlier
// ones: borders, row height, column positions, bars, visible rows, scroll position, editors.
// Methods that change any of the inputs call it afterwards, so a step moved up may read a value
// left from the last call.
void MCListCore::Refresh()
{
    const int oldVisible = VisibleRows;
    if (UseClassSkin)
        skin = ClassSkin();
    const gfx::NineSlice &hdr = skin.header;
    if (ShowBorder && skin.list.Valid()) {
        BorderTop = skin.list.Top();
        BorderBottom = skin.list.Bottom();
        BorderLeft = skin.list.Left();
        BorderRight = skin.list.Right();
    } else {
        BorderTop = BorderBottom = BorderLeft = BorderRight = 0;
    }
    Widest = ShowRowHeader ? RowHeadWidth : 0;
    for (const MCLColumnCore *col : Columns)
        Widest += col->Width;
    ItemHeight = FontHeight(true) + 1;
    ColHeadHeight = (hdr.Valid() ? hdr.Top() + hdr.Bottom() : 0) + FontHeight(false);
    if (ShowRowHeader)
        ItemHeight = std::max(ItemHeight, ColHeadHeight);
    // A column with editors can raise the height of all rows: text of 14 gives 15, but a combo box
    // column with MinHeight 18 makes it 18.
    for (const MCLColumnCore *col : Columns)
        ItemHeight = std::max(ItemHeight, col->MinHeight);
    // OverCell and the count of visible rows divide by this, so it must never be 0.
    ItemHeight = std::max(1, ItemHeight);
    int digits = 1;
    // Counts the digits of the row number: 250 becomes 25, then 2, giving 3.
    for (int n = NumRows; n >= 10; n /= 10)
        ++digits;
    RowHeadWidth = (hdr.Valid() ? hdr.Left() + hdr.Right() : 0) + FontWidth(false, "0") * digits;

    int x = ShowRowHeader ? RowHeadWidth : 0;
    for (MCLColumnCore *col : Columns) {
        col->Height = ColHeadHeight;
        // Left is measured from the client edge without scrolling; code that compares it with the
        // pointer subtracts OriginX.
        col->Left = x;
        x += col->Width;
    }
    // The first column's cells define the row count, so every column must hold the same number of
    // cells.
    NumRows = Columns.empty() ? 0 : static_cast<int>(Columns[0]->Rows.size());

    const int W = ListW(), H = ListH();
    hbarState.x = 0;
    hbarState.y = H - BorderTop - ScrollBarWidth - BorderBottom;
    vbarState.x = W - BorderLeft - ScrollBarWidth - BorderRight;
    vbarState.y = 0;
    if (Highlighted < 0 && NumRows > 0)
        Highlighted = 0;

    // The header row takes room from the rows: a list whose rows exactly fill
    // the client area under a header needs the bar to reach its last rows.
    const int CH = ClientHeight(), CW = ClientWidth();
    const int header = ShowColumnHeader ? ColHeadHeight : 0;
    // Computed in long long because the row count times the row height may not fit an int.
    const long long RH = static_cast<long long>(NumRows) * ItemHeight;
    // Mode 1 forces the bar on, 0 keeps it off, and other values show it when the rows don't fit.
    VBarOn = VScrollbar == 1 ? 1 : VScrollbar == 0 ? 0 : (RH > CH - header ? 1 : 0);
    if (HScrollBar == 1)
        HBarOn = 1;
    else if (HScrollBar == 0)
        HBarOn = 0;
    else
        HBarOn = Widest > CW - (VBarOn ? ScrollBarWidth : 0) ? 1 : 0;
    // The horizontal bar takes height too, which can push the rows out of view. With a client
    // height of 200, a header of 20 and 10 rows of 17, the rows need 170 of 180 and fit; a bar of
    // 16 leaves 164, so the vertical bar comes on.
    if (HBarOn && VScrollbar == 2 && !VBarOn)
        VBarOn = RH > CH - ScrollBarWidth - header ? 1 : 0;

    // Counts whole rows only: 164 pixels with rows of 17 give 9.
    VisibleRows = std::max(0, (CH - (HBarOn ? ScrollBarWidth : 0) - header) / ItemHeight);
    vbarState.max = std::max(1, NumRows);
    vbarState.span = std::min(VisibleRows, vbarState.max);
    vbarState.shown = VBarOn != 0;
    hbarState.shown = HBarOn != 0;
    hbarState.length = VBarOn && HBarOn ? CW - ScrollBarWidth : CW;
    vbarState.length = VBarOn && HBarOn ? CH - ScrollBarWidth : CH;
    if (Widest == 0)
        Widest = W - BorderLeft - ScrollBarWidth - BorderRight;
    if (HBarOn) {
        hbarState.max = Widest;
        hbarState.span = CW - (VBarOn ? ScrollBarWidth : 0);
        // Narrower columns or a wider list can leave the old scroll position past the new end.
        hbarState.value = std::clamp(hbarState.value, 0, std::max(0, hbarState.max - hbarState.span));
        OriginX = hbarState.value;
    } else {
        OriginX = 0;
        hbarState.value = 0;
    }
    // Keeps the last page full: 12 rows with 10 visible and TopItem 5 give TopItem 2. Fewer rows
    // than fit make the difference negative, which the next step raises to 0.
    if (TopItem + VisibleRows >= NumRows)
        TopItem = NumRows - VisibleRows;
    TopItem = std::max(0, TopItem);
    vbarState.value = TopItem;
    // The row under a still pointer may differ now.
    lastPX_ = lastPY_ = -1000000;
    OnBarsChanged();
    // The number of editor slots depends on VisibleRows, so the slots are remade only when it
    // changes; otherwise they are just placed and filled again.
    if (VisibleRows != oldVisible)
        RebuildGadgets(-1);
    else
        RefreshGadgets(-1, 1);
}

void MCListCore::SetTopItem(int value)
{
    value = std::clamp(value, 0, std::max(0, NumRows - VisibleRows));
    // Written even when TopItem stays the same, so a bar value that was out of range is brought
    // back.
    vbarState.value = value;
    if (value == TopItem)
        return;
    TopItem = value;
    lastPX_ = lastPY_ = -1000000;
    // The slots stay where they are and take the values of other rows, so no repositioning is
    // asked for.
    RefreshGadgets(-1, 0);
    OnBarsChanged();
}

void MCListCore::SetOriginX(int value)
{
    OriginX = std::clamp(value, 0, std::max(0, hbarState.max - hbarState.span));
    hbarState.value = OriginX;
    lastPX_ = lastPY_ = -1000000;
    OnBarsChanged();
}

// --- editors

void MCListCore::RebuildColumn(int c)
{
    MCLColumnCore &col = *Columns[static_cast<size_t>(c)];
    if (col.hasGadget)
        col.MinHeight = EditorHeight(col.CType);
    col.GadgetList.clear();
    if (col.bShowGadget) {
        // One slot more than the whole visible rows, for a row partly showing at the bottom.
        col.GadgetList.resize(static_cast<size_t>(VisibleRows) + 1);
        for (int s = 0; s <= VisibleRows; ++s)
            col.GadgetList[static_cast<size_t>(s)].name = ListName() + "_" + std::to_string(c) + "_" + std::to_string(s);
    }
    OnEditorsRebuilt(c);
}

// Slot s stands for row TopItem + s. Placement and the read-only state are redone only with
// reposition set; hasRow and the value are brought up to date on each call.
void MCListCore::RefreshColumn(int c, int reposition)
{
    MCLColumnCore &col = *Columns[static_cast<size_t>(c)];
    const int header = ShowColumnHeader ? ColHeadHeight : 0;
    const int box = CheckBoxWidth();
    for (size_t s = 0; s < col.GadgetList.size(); ++s) {
        MCLEditorSlot &slot = col.GadgetList[s];
        const int r = TopItem + static_cast<int>(s);
        slot.hasRow = r < NumRows ? 1 : 0;
        if (reposition) {
            if (slot.hasRow)
                slot.enabled = col.Rows[static_cast<size_t>(r)].isReadOnly ? 0 : 1;
            int x = col.Left;
            // For a column at 100 with width 60 and a box of 14, alignment 1 gives x = 123 and 2
            // gives 146; other values keep the left edge.
            if (col.CellAlign == 1)
                x += (col.Width - box) / 2;
            else if (col.CellAlign == 2)
                x += col.Width - box;
            slot.x = x;
            slot.w = box;
            slot.h = col.MinHeight;
            // Centres the editor in its row: a header of 20, slot 2, rows of 18 and a height of 14
            // give 20 + 36 + 2 = 58.
            slot.y = header + static_cast<int>(s) * ItemHeight + (ItemHeight - col.MinHeight) / 2;
        }
        if (slot.hasRow)
            slot.state = StrToInt(col.Rows[static_cast<size_t>(r)].Value);
    }
    OnEditorsRefreshed(c);
}

void MCListCore::RebuildGadgets(int column)
{
    if (column >= 0) {
        if (!ValidColumn(column))
            return;
        RebuildColumn(column);
        RefreshColumn(column, 1);
        return;
    }
    // A negative column means all of them. Every column gets its new slots before the first is
    // filled.
    for (size_t c = 0; c < Columns.size(); ++c)
        RebuildColumn(static_cast<int>(c));
    for (size_t c = 0; c < Columns.size(); ++c)
        RefreshColumn(static_cast<int>(c), 1);
}

void MCListCore::RefreshGadgets(int column, int reposition)
{
    if (column >= 0) {
        if (ValidColumn(column))
            RefreshColumn(column, reposition);
        return;
    }
    for (size_t c = 0; c < Columns.size(); ++c)
        RefreshColumn(static_cast<int>(c), reposition);
}

// Opens the column's single Gadget over one cell, for combo box columns only, since check boxes
// have their own slots. If the column, row or a read-only flag rules it out, a cell that was open
// is closed and 0 is returned.
int MCListCore::SetActiveCell(int column, int row)
{
    bool opened = false;
    if (ValidColumn(column) && ValidRow(row)) {
        MCLColumnCore &col = *Columns[static_cast<size_t>(column)];
        if (!col.bShowGadget && !col.isReadOnly && col.CType == MCLColumnCore::kComboBox &&
            !col.Rows[static_cast<size_t>(row)].isReadOnly) {
            MCLEditorSlot &ed = col.Gadget;
            ed.w = col.Width - 1;
            ed.h = ItemHeight - 1;
            ed.x = col.Left + 1;
            ed.y = (row - TopItem) * ItemHeight + (ShowColumnHeader ? ColHeadHeight : 0);
            const MCLComboItem *item = col.ItemFor(col.Rows[static_cast<size_t>(row)].Value);
            // ItemFor returns a pointer into Items, so the difference is the item's index; -1
            // means no item is chosen.
            ed.state = item ? static_cast<int>(item - col.Items.data()) : -1;
            ed.enabled = 1;
            ed.hasRow = 1;
            opened = true;
        }
    }
    if (opened) {
        ActiveCellCol = column;
        ActiveCellRow = row;
    } else {
        ActiveCellCol = ActiveCellRow = -1;
    }
    OnActiveCell(opened);
    return opened ? 1 : 0;
}

void MCListCore::CloseActiveCell()
{
    ActiveCellCol = ActiveCellRow = -1;
    OnActiveCell(false);
}

void MCListCore::EditorChanged(int column, int slot, int value)
{
    RowsChanged();
    if (!ValidColumn(column))
        return;
    // Slot -1 is the active cell's editor; others count from the top visible row, so slot 4 with
    // TopItem 30 is row 34.
    const int row = slot == -1 ? ActiveCellRow : TopItem + slot;
    // An editor of a slot without a row names no cell: nothing to change.
    if (!ValidRow(row))
        return;
    // Stored before event 15 goes out, so a handler that reads the cell gets the new value.
    Columns[static_cast<size_t>(column)]->Rows[static_cast<size_t>(row)].Value = std::to_string(value);
    Emit(15, value, column, row);
}
