/*
 * Keeps a column of text rows with a selection and a scroll position, and turns presses and keys
 * into events. Refresh works out the row height, the row count and the scroll bar's range, which
 * ItemAt and Draw then rely on, so it must follow any change of size or items. Presses and
 * navigation keys go through Choose, which sends events; SetSelected changes the same state
 * silently. Scrolling goes through the bar, whose change event sets TopItem in SlaveEvent.
 */
#include "kit/list_box.h"

#include "kit/manager.h"
#include "kit/paint.h"
#include "kit/scroll_bar.h"

#include <algorithm>

gfx::NineSlice ifsoGUI_ListBox::gImage;

void ifsoGUI_ListBox::LoadTheme()
{
    gImage = GUI.Theme().Slice("listbox", "/graphics/listbox.png");
}

ifsoGUI_ListBox::ifsoGUI_ListBox(int nx, int ny, int nw, int nh, const std::string &name)
    : ifsoGUI_Base(nx, ny, nw, nh, name)
{
    TabStop = 1;
    TextColor = GUI.GlobalTextColor;
    // Made before Refresh, which uses the bar without a null test.
    VBar = ifsoGUI_ScrollBar::Create(0, 0, ScrollBarWidth, nh, name + "_vbar", 1);
    AddPart(VBar);
    Refresh();
}

ifsoGUI_ListBox *ifsoGUI_ListBox::Create(int nx, int ny, int nw, int nh, const std::string &name)
{
    return ifsoGUI_New<ifsoGUI_ListBox>(nx, ny, nw, nh, name);
}

void ifsoGUI_ListBox::AddItem(const std::string &name, int data, const std::string &tip, int select)
{
    Items.push_back(ifsoGUI_ListItem{name, data, tip, 0});
    // Selected only after the item is in the list, since SetSelected ignores an index past the
    // end.
    if (select)
        SetSelected(Count() - 1);
    Refresh();
}

void ifsoGUI_ListBox::RemoveAll()
{
    Items.clear();
    LastSelected = Highlighted = -1;
    TopItem = 0;
    Refresh();
}

const ifsoGUI_ListItem *ifsoGUI_ListBox::GetItem(int index) const
{
    // The pointer leads into Items, so it may dangle once items are added or removed.
    return index >= 0 && index < Count() ? &Items[static_cast<size_t>(index)] : nullptr;
}

void ifsoGUI_ListBox::SetSelected(int index)
{
    if (index >= Count())
        return;
    // With multiple selection, earlier flags stay and each call adds one; a negative index clears
    // them all. LastSelected holds just the newest.
    if (!MultiSelect || index < 0) {
        for (ifsoGUI_ListItem &item : Items)
            item.Selected = 0;
    }
    LastSelected = index < 0 ? -1 : index;
    if (index >= 0) {
        Items[static_cast<size_t>(index)].Selected = 1;
        Highlighted = index;
    }
}

std::string ifsoGUI_ListBox::GetSelectedName() const
{
    const ifsoGUI_ListItem *item = GetItem(LastSelected);
    return item ? item->Name : std::string();
}

int ifsoGUI_ListBox::GetSelectedData() const
{
    const ifsoGUI_ListItem *item = GetItem(LastSelected);
    return item ? item->Data : 0;
}

void ifsoGUI_ListBox::SetShowBorder(int show)
{
    ShowBorder = show ? 1 : 0;
    Refresh();
}

void ifsoGUI_ListBox::SetVScrollbar(int mode)
{
    VScrollbar = mode;
    Refresh();
}

void ifsoGUI_ListBox::Refresh()
{
    bool border = ShowBorder && gImage.Valid();
    BorderLeft = border ? gImage.Left() : 0;
    BorderRight = border ? gImage.Right() : 0;
    BorderTop = border ? gImage.Top() : 0;
    BorderBottom = border ? gImage.Bottom() : 0;
    ItemHeight = ifsoGUI_TextHeight(EffectiveFont()) + 2;
    int clientH = std::max(h - BorderTop - BorderBottom, 0);
    int clientW = std::max(w - BorderLeft - BorderRight, 0);
    // Counts whole rows only: 100 pixels with rows of 16 give 6, and the 4 pixels left show part
    // of a seventh.
    VisibleRows = ItemHeight > 0 ? clientH / ItemHeight : 0;
    VBarOn = VScrollbar == 1 || (VScrollbar == 2 && Count() > VisibleRows);
    VBar->Move(clientW - ScrollBarWidth, 0);
    VBar->w = ScrollBarWidth;
    VBar->h = clientH;
    VBar->Visible = VBarOn;
    // Keeps the last page full: 20 items with 6 rows allow 0 to 14. A shorter list or a taller box
    // pulls the view back.
    TopItem = std::clamp(TopItem, 0, std::max(Count() - VisibleRows, 0));
    VBar->Max = Count();
    VBar->VisibleSpan = std::min(VisibleRows, Count());
    // TopItem leads here, so the value is written straight into the bar and no event has to come
    // back.
    VBar->Value = TopItem;
}

void ifsoGUI_ListBox::ScrollTo(int index)
{
    // With rows 0 to 5 in view, item 8 makes the top row 8 - 6 + 1 = 3, so it becomes the last row
    // shown.
    if (index < TopItem)
        VBar->SetValue(index);
    else if (VisibleRows > 0 && index >= TopItem + VisibleRows)
        VBar->SetValue(index - VisibleRows + 1);
}

int ifsoGUI_ListBox::ItemAt(int px, int py) const
{
    int ox, oy;
    GetAbsoluteXY(ox, oy, VBar);
    int clientW = w - BorderLeft - BorderRight - (VBarOn ? ScrollBarWidth : 0);
    if (ItemHeight <= 0 || px < ox || px >= ox + clientW || py < oy)
        return -1;
    int row = TopItem + (py - oy) / ItemHeight;
    // One row beyond the whole ones is accepted, matching the partly shown row that Draw paints.
    return row < Count() && (py - oy) / ItemHeight < VisibleRows + 1 ? row : -1;
}

bool ifsoGUI_ListBox::IsMouseOver(int px, int py)
{
    if (!Visible || !ContainsPoint(px, py))
        return false;
    // The bar is asked first, so that the list doesn't claim the pointer while it is over the bar.
    if (VBarOn && VBar->IsMouseOver(px, py))
        return true;
    if (!Enabled)
        return false;
    GUI.SetMouseOverGadget(this);
    if (int item = ItemAt(px, py); item >= 0)
        Highlighted = item;  // the row under the pointer follows it
    return true;
}

void ifsoGUI_ListBox::Choose(int index, bool fromKey)
{
    if (index < 0 || index >= Count())
        return;
    // Must be read before SetSelected overwrites both values. Choosing the selected item again
    // sends no change, though a key still sends its click.
    bool changed = index != LastSelected || !Items[static_cast<size_t>(index)].Selected;
    SetSelected(index);
    ScrollTo(index);
    if (changed)
        SendEvent(ifsoGUI_EVENT_CHANGE, index, fromKey ? -1 : GUI.MouseX(), fromKey ? -1 : GUI.MouseY());
    if (fromKey)
        SendEvent(ifsoGUI_EVENT_CLICK, index, -1, -1);
}

void ifsoGUI_ListBox::gMouseDown(int button, int px, int py)
{
    if (!Enabled || !Visible)
        return;
    GUI.SetActiveGadget(this);
    PressedButton = button;
    SendEvent(ifsoGUI_EVENT_MOUSE_DOWN, button, px, py);
    MouseItem = ItemAt(px, py);
    if (MouseItem < 0)
        return;
    uint32_t now = GUI.Now();
    // The second press must hit the item the first one selected, so moving the selection by key in
    // between breaks the pair. Clearing the count makes a third quick press start a new pair
    // instead of a second double click.
    if (button == 1 && ClickCount == 1 && MouseItem == LastSelected && now - LastClickTime <= ifsoGUI_DOUBLE_CLICK_MS) {
        ClickCount = 0;
        SendEvent(ifsoGUI_EVENT_DOUBLE_CLICK, MouseItem, px, py);
    } else {
        ClickCount = button == 1 ? 1 : 0;
        Choose(MouseItem, false);
    }
    LastClickTime = now;
}

void ifsoGUI_ListBox::gMouseUp(int button, int px, int py)
{
    // The press state is copied and then cleared before any return, so a release elsewhere can't
    // leave a press pending.
    bool pressedHere = PressedButton == button;
    int pressedItem = MouseItem;
    PressedButton = 0;
    MouseItem = -1;
    if (!pressedHere || !Enabled || !Visible || GUI.GetMouseOverGadget() != this)
        return;
    if (pressedItem >= 0 && ItemAt(px, py) == pressedItem)
        SendEvent(ifsoGUI_EVENT_CLICK, pressedItem, px, py);
}

void ifsoGUI_ListBox::KeyPress(int key)
{
    namespace K = ifsoGUI_Key;
    if (!Enabled)
        return;
    // The wheel moves the view but not the selection. Subtracting makes a positive turn scroll
    // towards the top.
    if (key == K::WheelUp || key == K::WheelDown) {
        VBar->SetValue(VBar->Value - VBar->Step * GUI.WheelChange());
        return;
    }
    if (Count() == 0)
        return;
    // Starts from the selection, else from the highlighted row. With neither, cur is -1 and both
    // Up and Down choose item 0.
    int cur = std::clamp(LastSelected >= 0 ? LastSelected : Highlighted, -1, Count() - 1);
    // A page keeps one row in common with the last: 6 visible rows move by 5, and at least one row
    // is moved.
    int page = std::max(VisibleRows - 1, 1);
    switch (key) {
    case K::Up: Choose(std::max(cur - 1, 0), true); break;
    case K::Down: Choose(std::min(cur + 1, Count() - 1), true); break;
    case K::Home: Choose(0, true); break;
    case K::End: Choose(Count() - 1, true); break;
    case K::PageUp: Choose(std::max(cur - page, 0), true); break;
    case K::PageDown: Choose(std::min(cur + page, Count() - 1), true); break;
    case K::Enter:
        // Enter leaves the selection alone, so cur may be a row that is highlighted but not
        // selected.
        if (cur >= 0)
            SendEvent(ifsoGUI_EVENT_DOUBLE_CLICK, cur, -1, -1);
        break;
    case K::Escape: GUI.SetActiveGadget(nullptr); break;
    default: break;
    }
}

void ifsoGUI_ListBox::SlaveEvent(ifsoGUI_Base *part, int id, int data, int, int)
{
    if (part == VBar && id == ifsoGUI_EVENT_CHANGE)
        TopItem = data;
}

void ifsoGUI_ListBox::Draw(int parentX, int parentY, int parentW, int parentH)
{
    gfx::Renderer *r = ifsoGUI_Canvas();
    if (!r || !Visible || x > parentW || y > parentH || w <= 0 || h <= 0)
        return;
    int ax = parentX + x, ay = parentY + y;
    ifsoGUI_PaintSlice(*r, gImage, ax, ay, w, h, ShowBorder != 0, Color, Alpha);
    int cx = ax + BorderLeft, cy = ay + BorderTop;
    int cw = w - BorderLeft - BorderRight - (VBarOn ? ScrollBarWidth : 0);
    int ch = h - BorderTop - BorderBottom;
    if (cw > 0 && ch > 0) {
        ifsoGUI_Clip clip(*r, cx, cy, cw, ch);
        const gfx::FontPtr font = EffectiveFont();
        bool over = GUI.GetMouseOverGadget() == this;
        // Runs one row past the whole ones to fill the rest of the box; the clip cuts what sticks
        // out.
        for (int row = TopItem; row < Count() && row <= TopItem + VisibleRows; ++row) {
            const ifsoGUI_ListItem &item = Items[static_cast<size_t>(row)];
            int top = cy + (row - TopItem) * ItemHeight;
            gfx::Color text = TextColor;
            // Selection colours win over the highlight, which shows only while the list has the
            // pointer or the focus.
            if (item.Selected) {
                r->SetColor(SelectColor);
                r->SetAlpha(Alpha);
                r->FillRect(cx, top, cw, ItemHeight);
                text = SelectTextColor;
            } else if (row == Highlighted && (over || HasFocus)) {
                r->SetColor(HighlightColor);
                r->SetAlpha(Alpha);
                r->FillRect(cx, top, cw, ItemHeight);
            }
            ifsoGUI_DrawText(*r, font, item.Name, cx + 3, top + 1, text, Alpha);
        }
    }
    // Drawn after the clip has ended, because the clipped area leaves out the bar's strip.
    if (VBarOn)
        VBar->Draw(cx, cy, w, h);
}
