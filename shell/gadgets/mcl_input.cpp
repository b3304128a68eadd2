// The multi-column list's answers to the pointer and the keys.
#include "shell/gadgets/mcl_core.h"

#include <algorithm>

namespace {
constexpr int kWheelUp = 4, kWheelDown = 5, kSpace = 32;
constexpr int kLeft = 1001, kRight = 1002, kUp = 1003, kDown = 1004;
constexpr int kHome = 1005, kEnd = 1006, kPageUp = 1008, kPageDown = 1009;

// Rounds down where plain division rounds toward zero, so a pointer just above the rows doesn't
// land in row 0: with b = 17, a = -1 gives -((1 + 16) / 17) = -1, and a = -18 gives -2. The
// divisor must be positive.
int FloorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
}

bool MCListCore::InClient(int px, int py) const
{
    const int CL = AbsX() + BorderLeft, CT = AbsY() + BorderTop;
    return px >= CL && py >= CT && px < CL + ClientWidth() && py < CT + ClientHeight();
}

// Leaves -1 in OverCol or OverRow for no cell and -2 for the row or column header. An unchanged
// pointer position is skipped unless forced, so whatever moves the content under the pointer has
// to reset lastPX_ and lastPY_, as SetTopItem does.
void MCListCore::OverCell(int px, int py, bool force)
{
    if (!force && px == lastPX_ && py == lastPY_)
        return;
    lastPX_ = px;
    lastPY_ = py;
    OverCol = OverRow = -1;
    if (Columns.empty())
        return;
    const int CL = AbsX() + BorderLeft, CT = AbsY() + BorderTop;
    // The bars' positions are relative to the client corner, hence the added CL and CT. A pointer
    // on a bar is over no cell.
    if ((HBarOn && py >= CT + hbarState.y) || (VBarOn && px >= CL + vbarState.x))
        return;
    const int header = ShowColumnHeader ? ColHeadHeight : 0;
    if (ShowColumnHeader && py > CT && py < CT + ColHeadHeight) {
        OverRow = -2;
    } else if (NumRows > 0) {
        // With a header of 20, rows of 15 and TopItem 5, a pointer 52 below CT gives FloorDiv(32,
        // 15) + 5 = row 7.
        int row = FloorDiv(py - (CT + header), ItemHeight) + TopItem;
        if (row < 0 || row >= NumRows)
            row = -1;
        OverRow = row;
        if (row >= 0 && MouseHighlight && FocusCondition())
            Highlighted = row;
    }
    // Tested before the columns, because a column scrolled by OriginX can lie beneath the row
    // header, which stays in place.
    if (ShowRowHeader && px >= CL && px <= CL + RowHeadWidth) {
        OverCol = -2;
        return;
    }
    for (size_t c = 0; c < Columns.size(); ++c) {
        const int left = CL + Columns[c]->Left - OriginX;
        // The left edge is excluded and the right one included, so neighbours never share a pixel:
        // a column at 0 with width 100 takes 1 to 100, and the next begins at 101.
        if (px > left && px <= left + Columns[c]->Width) {
            OverCol = static_cast<int>(c);
            break;
        }
    }
}

void MCListCore::DeselectPrevious()
{
    RowsChanged();
    if (!Columns.empty() && ValidRow(LastSelected))
        Columns[0]->Rows[static_cast<size_t>(LastSelected)].Selected = 0;
}

// A row that ValidRow refuses still becomes LastSelected, so pressing outside the rows clears the
// old selection and marks nothing.
void MCListCore::Reselect(int row)
{
    RowsChanged();
    DeselectPrevious();
    LastSelected = row;
    if (!Columns.empty() && ValidRow(row))
        Columns[0]->Rows[static_cast<size_t>(row)].Selected = 1;
}

void MCListCore::MouseDown(int button, int px, int py)
{
    pressedButton_ = button;
    OverCell(px, py, true);
    // Remembered for MouseUp, which reports a click only if the button is released over this same
    // cell.
    MouseCellCol = OverCol;
    MouseCellRow = OverRow;
    if (Columns.empty())
        return;
    if (button == 2 || button == 3) {
        if (OverRow >= 0) {
            Reselect(OverRow);
            Emit(10, OverRow, px, py);
        }
        return;
    }
    if (button != 1)
        return;
    const int r = OverRow;
    const int t = NowMs();
    // A second press on the selected row within 499 ms sends event 4, the one Enter sends. Presses
    // at 1000 and 1400 qualify; a slower press on the selected row sends neither 4 nor 10.
    if (t - LastMouseClick <= 499 && r == LastSelected) {
        Emit(4, r, px, py);
    } else if (r != LastSelected) {
        Reselect(r);
        Emit(10, r, px, py);
    }
    LastMouseClick = t;
}

void MCListCore::MouseUp(int button, int px, int py, bool overList)
{
    if (!pressedButton_)
        return;
    if (overList) {
        OverCell(px, py, true);
        if (OverCol == MouseCellCol && OverRow == MouseCellRow) {
            // Header and empty positions are negative and open no editor, but event 1 still goes
            // out for them.
            if (OverCol >= 0 && OverRow >= 0)
                SetActiveCell(OverCol, OverRow);
            Emit(1, button, OverCol, OverRow);
        }
    }
    // Cleared even when the release falls outside the list, or a later release would pass for the
    // end of this press.
    pressedButton_ = 0;
    MouseCellCol = MouseCellRow = -1;
}

void MCListCore::GainFocusCore(bool fromPart)
{
    // An existing highlight is kept; without one it starts at the selected row, or else at the
    // first visible row.
    if (NumRows == 0)
        Highlighted = -1;
    else if (Highlighted == -1)
        Highlighted = LastSelected >= 0 ? LastSelected : TopItem;
    if (!fromPart)
        Emit(12, 0, 0, 0);
}

// Scrolls no further than needed: with TopItem 10 and 5 visible rows, highlight 15 sets TopItem to
// 11, making it the last visible row.
void MCListCore::ScrollToHighlight()
{
    if (Highlighted < TopItem)
        SetTopItem(Highlighted);
    else if (Highlighted >= TopItem + VisibleRows)
        SetTopItem(Highlighted - VisibleRows + 1);
}

void MCListCore::KeyPress(int key)
{
    if (Highlighted < 0 || Columns.empty() || NumRows == 0)
        return;
    // A refill with fewer rows can leave the highlight past the last row.
    Highlighted = std::min(Highlighted, NumRows - 1);
    const int last = NumRows - 1;
    int &h = Highlighted;
    switch (key) {
    case kWheelUp:
    case kWheelDown:
        // The wheel scrolls without touching highlight or selection; SetTopItem keeps the result
        // in range.
        SetTopItem(vbarState.value - WheelStep * (key == kWheelUp ? 1 : -1));
        return;
    case 10:
    case 13:
        Reselect(h);
        Emit(4, h, -1, -1);
        return;
    case kSpace:
        Reselect(h);
        Emit(10, h, -1, -1);
        return;
    case kUp:
        if (h > 0)
            --h;
        break;
    case kDown:
        if (h < last)
            ++h;
        break;
    case kHome:
        h = 0;
        break;
    case kEnd:
        h = last;
        break;
    case kPageUp:
        // The first press goes to the top visible row, the next a page beyond: with TopItem 20, 10
        // visible rows and the highlight at 25, it moves to 20, then 10.
        h = h != TopItem ? TopItem : std::max(0, h - VisibleRows);
        break;
    case kPageDown: {
        const int bottom = TopItem + VisibleRows - 1;
        h = std::min(last, h != bottom ? bottom : h + VisibleRows);
        // With no visible rows, bottom can be -1, which must not become the highlight.
        h = std::max(0, h);
        break;
    }
    case kLeft:
    case kRight:
        if (HBarOn)
            SetOriginX(OriginX + (key == kLeft ? -1 : 1));
        break;
    default:
        return;
    }
    ScrollToHighlight();
    // With Control held the highlight moves alone, and Space or Enter can select the row
    // afterwards.
    if (ControlHeld())
        return;
    Reselect(h);
    Emit(10, h, -1, -1);
}

// --- header buttons

void MCListCore::HeaderPress(int column, int px)
{
    if (!ValidColumn(column))
        return;
    MCLColumnCore &col = *Columns[static_cast<size_t>(column)];
    col.OrgX = OriginX;
    const int right = AbsX() + BorderLeft + col.Right() - OriginX;
    if (px >= right - 3 && col.MinWidth != col.MaxWidth && ColumnsResizable) {
        col.Dragging = 1;
        // Keeps the gap between pointer and edge so the edge doesn't jump when the drag starts.
        // Pressing at 198 with the edge at 200 stores 2; moving to 218 with left at 100 then makes
        // the width 218 + 2 - 100 = 120.
        col.DragX = right - px;
    }
}

// Returns 0 for an unknown column, 1 for a pointer merely over the header, 2 for a press that
// isn't resizing, and 3 on a movable edge or during a drag.
int MCListCore::HeaderPointer(int column, int px, int py, bool pressed)
{
    if (!ValidColumn(column))
        return 0;
    MCLColumnCore &col = *Columns[static_cast<size_t>(column)];
    const int left = AbsX() + BorderLeft + col.Left - OriginX;
    if (!pressed) {
        const bool edge = px >= left + col.Width - 3 && px <= left + col.Width;
        return edge && col.MinWidth != col.MaxWidth && ColumnsResizable ? 3 : 1;
    }
    if (!col.Dragging)
        return 2;
    // The list may have scrolled since the drag began: the edge moved with it.
    if (OriginX != col.OrgX)
        col.OrgX = OriginX;
    // A quick drag past a limit still stops the edge at the limit.
    const int width = std::clamp(px + col.DragX - left, col.MinWidth, col.MaxWidth);
    if (width != col.Width) {
        col.Width = width;
        // Refresh moves the columns to the right of this one before event 14 is sent, so a handler
        // finds the new layout.
        Refresh();
        Emit(14, column, px, py);
    }
    return 3;
}

void MCListCore::HeaderRelease(int column, int button, bool overColumn)
{
    if (!ValidColumn(column))
        return;
    MCLColumnCore &col = *Columns[static_cast<size_t>(column)];
    // The release that ends a resize is not a click, so Dragging must be read here before it is
    // cleared below.
    if (overColumn && button == 1 && !col.Dragging)
        Emit(1, 0, column, -2);
    col.Dragging = 0;
}
