// The combo box and its drop-down panel on the kit.
#include "shell/gadgets/combobox.h"

#include "gfx/renderer.h"
#include "kit/list_box.h"
#include "kit/manager.h"
#include "kit/paint.h"

#include <algorithm>

// These pictures are shared by all combo boxes and stay unset until SystemEvent handles a theme
// load. A box paints from its own copies, which Refresh takes, so a newly loaded theme shows in a
// box only after its next Refresh.
gfx::NineSlice ifsoGUI_ComboBoxDrop::gImage;
gfx::NineSlice ifsoGUI_Combobox::gImage, ifsoGUI_Combobox::gImageDown, ifsoGUI_Combobox::gImageOver;
gfx::NineSlice ifsoGUI_Combobox::gImageButton, ifsoGUI_Combobox::gImageButtonDown, ifsoGUI_Combobox::gImageButtonOver;
gfx::ImagePtr ifsoGUI_Combobox::gImageArrow;

// --- the drop-down panel

ifsoGUI_ComboBoxDrop::ifsoGUI_ComboBoxDrop(int nx, int ny, int nw, int nh, const std::string &name)
    : ifsoGUI_Panel(nx, ny, nw, nh, name)
{
    SetScrollBars(0);
    SetSkin(&gImage);
    Enabled = 0;
    SetShowBorder(1);
    Transparent = 1;
    AlwaysOnTop = 1;
    // The panel starts hidden; ShowDropBox and HideDropBox switch this flag together with the
    // box's Dropped.
    Visible = 0;
}

ifsoGUI_ComboBoxDrop *ifsoGUI_ComboBoxDrop::Create(int x, int y, int w, int h, const std::string &name)
{
    return ifsoGUI_New<ifsoGUI_ComboBoxDrop>(x, y, w, h, name);
}

// When the panel itself asks, it gets its outer corner; any other asker gets the corner inside the
// border. With x = 100 and BorderLeft = 2 the panel sees 100 and its list 102.
void ifsoGUI_ComboBoxDrop::GetAbsoluteXY(int &ax, int &ay, const ifsoGUI_Base *who) const
{
    // Placed in screen coordinates, whatever its owner.
    ax = x + (who != this ? BorderLeft : 0);
    ay = y + (who != this ? BorderTop : 0);
}

void ifsoGUI_ComboBoxDrop::Draw(int, int, int parentW, int parentH)
{
    // The offset is zero because x and y are already screen coordinates. The size is raised to at
    // least one past the corner, so a panel at x = 300 in a parent 200 wide passes on 301 and does
    // not count as lying outside.
    ifsoGUI_Panel::Draw(0, 0, std::max(parentW, x + 1), std::max(parentH, y + 1));
}

// --- the box

ifsoGUI_Combobox::ifsoGUI_Combobox(int nx, int ny, int nw, int nh, const std::string &name)
    : ifsoGUI_Base(nx, ny, nw, nh, name)
{
    dropList = ifsoGUI_ListBox::Create(0, 0, nw, nh, name + "_listbox");
    dropList->SetShowBorder(0);
    dropList->SetHScrollbar(0);
    dropList->SetVScrollbar(2);
    dropList->SetMultiSelect(0);
    AddPart(dropList);
    dropPanel = ifsoGUI_ComboBoxDrop::Create(nx, ny, nw, nh, name + "_panel");
    // The list lives inside the panel, while the panel is handed to GUI at the end and not to the
    // box's children, so it can open beyond the box's own rectangle.
    dropPanel->AddChild(dropList);
    dropList->Master = this;
    AddPart(dropPanel);
    TabStop = 1;
    TextColor = GUI.GlobalTextColor;
    // Refresh ends in CalcBox, which needs both the list and the panel, so it comes after both are
    // made.
    Refresh();
    GUI.AddChild(dropPanel);
}

ifsoGUI_Combobox *ifsoGUI_Combobox::Create(int x, int y, int w, int h, const std::string &name)
{
    return ifsoGUI_New<ifsoGUI_Combobox>(x, y, w, h, name);
}

void ifsoGUI_Combobox::SystemEvent(int id)
{
    if (id != ifsoGUI_SYSTEM_LOAD_THEME)
        return;
    const ifsoGUI_Theme &theme = GUI.Theme();
    gImage = theme.Slice("combobox", "/graphics/combobox.png");
    // The plain picture is handed to Variant for the over and down states, so it has to be loaded
    // before them.
    gImageOver = theme.Variant("combobox", "/graphics/comboboxover.png", gImage);
    gImageDown = theme.Variant("combobox", "/graphics/comboboxdown.png", gImage);
    gImageArrow = theme.Image("/graphics/arrow.png");
    gImageButton = theme.Slice("combobox button", "/graphics/combobutton.png");
    gImageButtonOver = theme.Variant("combobox button", "/graphics/combobuttonover.png", gImageButton);
    gImageButtonDown = theme.Variant("combobox button", "/graphics/combobuttondown.png", gImageButton);
    ifsoGUI_ComboBoxDrop::gImage = theme.Slice("combobox drop", "/graphics/combodrop.png");
}

void ifsoGUI_Combobox::Refresh()
{
    lImage = gImage;
    lImageOver = gImageOver;
    lImageDown = gImageDown;
    lImageButton = gImageButton;
    lImageButtonOver = gImageButtonOver;
    lImageButtonDown = gImageButtonDown;
    lImageArrow = gImageArrow;
    // Without a picture the borders fall to zero, so the text area then takes the full height and
    // the width left of the button.
    BorderTop = lImage.Valid() ? lImage.Top() : 0;
    BorderBottom = lImage.Valid() ? lImage.Bottom() : 0;
    BorderLeft = lImage.Valid() ? lImage.Left() : 0;
    BorderRight = lImage.Valid() ? lImage.Right() : 0;
    ImageButtonLeft = lImageButton.Valid() ? lImageButton.Left() : 0;
    ImageButtonRight = lImageButton.Valid() ? lImageButton.Right() : 0;
    // With button borders of 3 and 3 and an arrow 10 wide the button is 16 wide; without an arrow
    // picture 12 is used in its place, giving 18.
    ButtonWidth = ImageButtonLeft + ImageButtonRight + (lImageArrow ? lImageArrow->Width() : 12);
    CalcBox();
}

void ifsoGUI_Combobox::CalcBox()
{
    if (!dropList || !dropPanel)
        return;
    gfx::FontPtr font = dropList->EffectiveFont();
    auto measure = [&](std::string_view s) { return ifsoGUI_TextWidth(font, s); };
    // A row counts as at least one pixel high, so the sizing never works with a zero or negative
    // row height.
    const int row = std::max(1, dropList->ItemHeight);
    const DropSize size = ComboCore::CalcBox(w, row, dropPanel->BorderLeft, dropPanel->BorderRight,
                                             dropPanel->BorderTop, dropPanel->BorderBottom,
                                             dropList->ScrollBarWidth, measure);
    dropPanel->w = size.panelW;
    dropPanel->h = size.panelH;
    dropList->SetSize(size.listW, size.listH);
}

// Carries the core's ListMark over to the list gadget, so that the marked row there follows the
// core's choice.
void ifsoGUI_Combobox::OnItemsChanged()
{
    dropList->SetSelected(ListMark);
}

void ifsoGUI_Combobox::AddItem(const std::string &name, int data, const std::string &tip, int select)
{
    // Items are held twice, in the list gadget and in ComboCore, and both must get the same rows
    // in the same order. The list comes first and unselected, so a mark set through OnItemsChanged
    // finds its row already there.
    dropList->AddItem(name, data, tip, 0);
    ComboCore::AddItem(name, data, tip, select);
    // Sizing measures every item: done when the list drops, not per item
    // (a long list filled item by item would be measured over and over).
    if (Dropped) CalcBox();
}

void ifsoGUI_Combobox::RemoveAll()
{
    dropList->RemoveAll();
    ComboCore::RemoveAll();
    if (Dropped) CalcBox();
}

void ifsoGUI_Combobox::SetShowItems(int count)
{
    ShowItems = count;
    Refresh();
}

// Only clears the two flags: no event is sent and the focus stays where it is, so calling it on a
// closed box changes nothing.
void ifsoGUI_Combobox::HideDropBox()
{
    dropPanel->Visible = 0;
    Dropped = 0;
}

void ifsoGUI_Combobox::ShowDropBox()
{
    // The size is worked out afresh at each opening, since AddItem and RemoveAll skip it while
    // closed and PlaceDrop may have shortened the list last time.
    CalcBox();
    int ax, ay;
    AbsoluteRect(ax, ay);
    // A list never opens past the edges of the interface.
    const DropPlace place = PlaceDrop(ax, ay, h, {dropPanel->w, dropPanel->h, dropList->w, dropList->h},
                                      std::max(1, dropList->ItemHeight), dropPanel->BorderTop,
                                      dropPanel->BorderBottom, GUI.Width(), GUI.Height());
    dropPanel->w = place.size.panelW;
    dropPanel->h = place.size.panelH;
    dropList->SetSize(place.size.listW, place.size.listH);
    if (ListMark >= 0) dropList->ScrollTo(ListMark);  // fewer rows may hide the chosen one
    dropPanel->Move(place.x, place.y);
    dropPanel->Visible = 1;
    GUI.BringToFront(dropPanel);
    // The focus goes to a part of the box, which LostFocus does not treat as leaving it.
    GUI.SetActiveGadget(dropList);
    Dropped = 1;
    // Sent last, so a handler finds the list already placed, visible and marked as Dropped.
    SendEvent(ifsoGUI_EVENT_CLICK, 0, 0, 0);
}

void ifsoGUI_Combobox::SetVisible(int visible)
{
    // The panel belongs to GUI, not to the box, so hiding the box alone would leave an open list
    // on the screen.
    if (!visible)
        HideDropBox();
    ifsoGUI_Base::SetVisible(visible);
}

bool ifsoGUI_Combobox::IsMouseOver(int px, int py)
{
    if (!Visible)
        return false;
    // The open panel is asked first because it reaches outside the box, where the ContainsPoint
    // test below would turn the pointer away.
    if (Dropped && dropPanel->Visible && dropPanel->IsMouseOver(px, py))
        return true;
    if (!ContainsPoint(px, py))
        return false;
    for (ifsoGUI_Base *child : Children)
        if (child->Visible && child->IsMouseOver(px, py))
            return true;
    // The box claims the pointer only after no visible child has taken it.
    GUI.SetMouseOverGadget(this);
    return true;
}

void ifsoGUI_Combobox::gMouseDown(int button, int, int)
{
    if (button != 1 || !Enabled || !Visible)
        return;
    pressed_ = true;
    PressedButton = button;
    GUI.SetActiveGadget(this);
}

void ifsoGUI_Combobox::gMouseUp(int, int px, int py)
{
    if (!pressed_)
        return;
    // The press is cleared before the Enabled test, so a box disabled while held down is not left
    // drawn as pressed.
    pressed_ = false;
    PressedButton = 0;
    if (!Enabled || !Visible)
        return;
    if (ContainsPoint(px, py)) {
        if (Dropped)
            HideDropBox();
        else
            ShowDropBox();
        return;
    }
    // NoMouseUp works once: it lets this release outside the box keep the focus, then is reset.
    if (NoMouseUp)
        NoMouseUp = 0;
    else
        GUI.SetActiveGadget(nullptr);
    if (Dropped)
        HideDropBox();
}

int ifsoGUI_Combobox::MouseStatus(int, int)
{
    return pressed_ ? ifsoGUI_POINTER_DOWN : ifsoGUI_POINTER_OVER;
}

void ifsoGUI_Combobox::KeyPress(int key)
{
    if (key == ifsoGUI_Key::Enter || key == ifsoGUI_Key::Space)
        ShowDropBox();
}

void ifsoGUI_Combobox::GainFocus(ifsoGUI_Base *from)
{
    HasFocus = 1;
    // Closed swallows a single focus report and resets itself; HasFocus is set all the same.
    if (Closed) {
        Closed = 0;
        return;
    }
    // Focus coming back from a part, such as the list after a pick, is not reported, because
    // LostFocus did not report it leaving either.
    if (!(from && from != this && from->IsPartOf(this)))
        SendEvent(ifsoGUI_EVENT_FOCUS_GAINED, 0, 0, 0);
}

void ifsoGUI_Combobox::LostFocus(ifsoGUI_Base *to)
{
    pressed_ = false;
    // Moving to a part or to the box itself keeps HasFocus and the open list. A null target counts
    // as leaving.
    if (to && to != this && to->IsPartOf(this))
        return;
    if (to == this)
        return;
    HasFocus = 0;
    SendEvent(ifsoGUI_EVENT_FOCUS_LOST, 0, 0, 0);
    if (Dropped)
        HideDropBox();
}

void ifsoGUI_Combobox::NextGadget(std::vector<ifsoGUI_Base *> &order)
{
    if (!Visible)
        return;
    if (TabStop && Enabled)
        order.push_back(this);
    // The list joins the tab order right after the box, and only while it is open.
    if (Dropped)
        dropList->NextGadget(order);
    for (ifsoGUI_Base *child : Children)
        child->NextGadget(order);
}

void ifsoGUI_Combobox::SlaveEvent(ifsoGUI_Base *part, int id, int data, int ex, int ey)
{
    switch (id) {
    case ifsoGUI_EVENT_CLICK:
    case ifsoGUI_EVENT_DOUBLE_CLICK:
        // A negative row never reaches Pick, and the focus returns to the box only when Pick
        // returns true.
        if (part == dropList && data >= 0 && Pick(id, data, ex >= 0))
            GUI.SetActiveGadget(this);
        break;
    case ifsoGUI_EVENT_MOUSE_OVER:
        if (part == dropPanel)
            MouseOver(ex, ey, part);
        break;
    case ifsoGUI_EVENT_MOUSE_OUT:
        if (part == dropPanel)
            MouseOut(ex, ey, part);
        break;
    case ifsoGUI_EVENT_FOCUS_LOST:
        // The list's loss of focus is judged by the gadget now active, so a move within the box
        // does not count as leaving.
        LostFocus(GUI.GetActiveGadget());
        break;
    default:
        break;
    }
}

void ifsoGUI_Combobox::Draw(int parentX, int parentY, int parentW, int parentH)
{
    gfx::Renderer *r = ifsoGUI_Canvas();
    if (!r || !Visible || x > parentW || y > parentH || w <= 0 || h <= 0)
        return;
    const int X = parentX + x, Y = parentY + y;
    const bool over = GUI.GetMouseOverGadget() == this;
    // Pressed wins over hovered, for the box and the button alike.
    const gfx::NineSlice &box = pressed_ ? lImageDown : over ? lImageOver : lImage;
    const gfx::NineSlice &button = pressed_ ? lImageButtonDown : over ? lImageButtonOver : lImageButton;
    // The box picture stops where the button starts: with w = 120 and ButtonWidth = 18 it covers
    // 102 pixels and the button the last 18.
    ifsoGUI_PaintSlice(*r, box, X, Y, w - ButtonWidth, h, true, Color, Alpha);
    ifsoGUI_PaintSlice(*r, button, X + w - ButtonWidth, Y, ButtonWidth, h, true, Color, Alpha);
    r->SetColor(Color);
    r->SetAlpha(Alpha);
    if (lImageArrow)
        r->DrawImage(lImageArrow, X + w - ImageButtonRight - lImageArrow->Width(), Y + h / 2 - lImageArrow->Height() / 2);
    const int cx = X + BorderLeft, cy = Y + BorderTop;
    const int cw = w - BorderLeft - BorderRight - ButtonWidth, ch = h - BorderTop - BorderBottom;
    if (cw > 0 && ch > 0) {
        // The box picture's frame is one pixel deep; the rest of its border
        // is padding, which must not cut the descenders of a 24-pixel box.
        ifsoGUI_Clip clip(*r, cx, Y + 1, cw, h - 2);
        gfx::FontPtr font = EffectiveFont();
        r->SetColor(TextColor);
        if (font)
            r->DrawText(*font, GetSelectedName(), cx + 2, Y + (h - font->Height()) / 2);
    }
    if (ShowFocus && HasFocus)
        DrawFocusFrame(cx + 1, cy + 1, cw - 2, ch - 2);
    // Alpha goes back to full so that this box's transparency does not carry over to what is drawn
    // next.
    r->SetAlpha(1.0f);
}
