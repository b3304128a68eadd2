// The multi-column list as a gadget of the kit: scroll bars, header buttons,
// editors, focus and the routing of the kit's input to the list's core.
#include "shell/gadgets/mclistbox.h"

#include "common/text.h"
#include "gfx/interface_images.h"
#include "gfx/renderer.h"
#include "kit/check_box.h"
#include "kit/manager.h"
#include "kit/paint.h"
#include "kit/scroll_bar.h"
#include "shell/gadgets/combobox.h"

#include <algorithm>
#include <cstdlib>

namespace {
// Given as the parent's width and height to the parts the list draws itself, so large that a test
// like the one in Draw, x > parentW, does not drop them.
constexpr int kHuge = 1 << 20;
}

// --- header buttons

ifsoGUI_MCLColumn::ifsoGUI_MCLColumn(ifsoGUI_MCListBox *list, MCLColumnCore *col)
    : ifsoGUI_Button(0, 0, 0, 0, col->ColumnName, col->Label), column(col), list_(list)
{
}

// The number is searched afresh on each call because a column inserted earlier in the list shifts
// it; only the column pointer stays the same. A column that is not in the list yields
// Columns.size().
int ifsoGUI_MCLColumn::Index() const
{
    const auto &cols = list_->Columns;
    return static_cast<int>(std::find(cols.begin(), cols.end(), column) - cols.begin());
}

void ifsoGUI_MCLColumn::gMouseDown(int button, int px, int)
{
    if (!Enabled || !Visible || button != 1)
        return;
    GUI.SetActiveGadget(this);
    PressedButton = button;
    list_->HeaderPress(Index(), px);
}

// The list judges the pointer; the last argument tells it whether a press that began on this
// header is still held, as during a resize.
int ifsoGUI_MCLColumn::MouseStatus(int px, int py)
{
    return list_->HeaderPointer(Index(), px, py, PressedButton != 0);
}

// A release counts only after a press that gMouseDown accepted. If the button was disabled or
// hidden in between, the list hears no release, but the press and the drag still end.
void ifsoGUI_MCLColumn::gMouseUp(int button, int, int)
{
    if (!PressedButton)
        return;
    PressedButton = 0;
    if (Enabled && Visible) {
        const bool over = GUI.GetMouseOverGadget() == this;
        if (!over)
            GUI.SetActiveGadget(nullptr);
        list_->HeaderRelease(Index(), button, over);
    }
    // Cleared last, so HeaderRelease still finds the drag as it was, and outside the test above,
    // so no column stays in a drag when its button can no longer react.
    column->Dragging = 0;
}

void ifsoGUI_MCLColumn::SystemEvent(int id)
{
    if (id != ifsoGUI_SYSTEM_LOAD_THEME)
        return;
    const ifsoGUI_Theme &theme = GUI.Theme();
    MCLSkin &skin = MCListCore::ClassSkin();
    // The plain slice comes first because both variants below are handed it. The skin belongs to
    // the class, so one theme load serves every list.
    skin.header = theme.Slice("mclistbox button", "/graphics/mclistboxbutton.png");
    skin.headerOver = theme.Variant("mclistbox button", "/graphics/mclistboxbuttonover.png", skin.header);
    skin.headerDown = theme.Variant("mclistbox button", "/graphics/mclistboxbuttondown.png", skin.header);
}

// --- the list

ifsoGUI_MCListBox::ifsoGUI_MCListBox(int nx, int ny, int nw, int nh, const std::string &name)
    : ifsoGUI_Base(nx, ny, nw, nh, name)
{
    if (!skin.dropDown)
        skin.dropDown = imgDropDown;
    HBar = ifsoGUI_ScrollBar::Create(0, nh - ScrollBarWidth, nw, ScrollBarWidth, name + "_hbar", 0);
    VBar = ifsoGUI_ScrollBar::Create(nw - ScrollBarWidth, 0, ScrollBarWidth, nh, name + "_vbar", 1);
    AddPart(VBar);
    AddPart(HBar);
    TabStop = 1;
    ShowBorder = 1;
    // The layout runs last because OnBarsChanged does nothing until both bars exist.
    MCListCore::Refresh();
}

ifsoGUI_MCListBox *ifsoGUI_MCListBox::Create(int x, int y, int w, int h, const std::string &name)
{
    return ifsoGUI_New<ifsoGUI_MCListBox>(x, y, w, h, name);
}

void ifsoGUI_MCListBox::SystemEvent(int id)
{
    if (id != ifsoGUI_SYSTEM_LOAD_THEME)
        return;
    MCLSkin &skin = ClassSkin();
    skin.list = GUI.Theme().Slice("mclistbox", "/graphics/mclistbox.png");
    skin.dropDown = imgDropDown;
}

// Keeps Headers parallel to Columns, which IsMouseOver relies on when it takes Headers[OverCol].
// Buttons are matched by column pointer and reused: if N lands between A and B, the buttons of A
// and B are kept and only N gets a new one.
void ifsoGUI_MCListBox::AddColumn(const std::string &label, int width, int type, const std::string &defaultValue,
                                  int position)
{
    MCListCore::AddColumn(label, width, type, defaultValue, position);
    // A header button for the new column, and every button in column order.
    std::vector<ifsoGUI_MCLColumn *> ordered;
    for (MCLColumnCore *col : Columns) {
        auto it = std::find_if(Headers.begin(), Headers.end(), [&](auto *hb) { return hb->column == col; });
        if (it != Headers.end()) {
            ordered.push_back(*it);
            continue;
        }
        auto *header = ifsoGUI_New<ifsoGUI_MCLColumn>(this, col);
        AddPart(header);
        ordered.push_back(header);
    }
    Headers = ordered;
    // The new button was made with no size, and OnBarsChanged places only the buttons it finds in
    // Headers, so the layout has to follow the assignment above.
    MCListCore::Refresh();
}

// The font is kept in fFont as well, because combo editors are made on demand and OnEditorsRebuilt
// gives it to those that come later; the ones that exist get it here.
void ifsoGUI_MCListBox::SetFont(gfx::FontPtr font)
{
    fFont = font;
    for (auto &[col, ed] : editors_)
        if (ed.combo)
            ed.combo->SetFont(font);
    SetListFont(font.get());
}

void ifsoGUI_MCListBox::SetEnabled(int enabled)
{
    ifsoGUI_Base::SetEnabled(enabled);
    // IsMouseOver and MouseOver stop asking for the cell while the list is disabled, so the last
    // column under the pointer would otherwise stay recorded.
    if (!enabled)
        OverCol = -1;
}

int ifsoGUI_MCListBox::AbsX() const
{
    int ax, ay;
    AbsoluteRect(ax, ay);
    return ax;
}

int ifsoGUI_MCListBox::AbsY() const
{
    int ax, ay;
    AbsoluteRect(ax, ay);
    return ay;
}

// Gives the point that the coordinates of `who` count from: the outer corner for the list itself,
// the inner corner for a part. With the list at 100, BorderLeft 2 and OriginX 30, a header counts
// from 72 and a scroll bar from 102.
void ifsoGUI_MCListBox::GetAbsoluteXY(int &ax, int &ay, const ifsoGUI_Base *who) const
{
    ax = ay = 0;
    if (const ifsoGUI_Base *c = Container())
        c->GetAbsoluteXY(ax, ay, this);
    ax += x;
    ay += y;
    if (who == this)
        return;
    // Headers and editors lie in the plane that scrolls sideways; the bars do not.
    if (who != VBar && who != HBar)
        ax -= OriginX;
    if (ShowBorder) {
        ax += BorderLeft;
        ay += BorderTop;
    }
}

// A scroll bar in use counts as focus of the list, a header button does not; for the text
// highlight below it is the other way round.
bool ifsoGUI_MCListBox::FocusCondition() const
{
    return HasFocus || (VBar && VBar->HasFocus) || (HBar && HBar->HasFocus);
}

bool ifsoGUI_MCListBox::TextHighlightCondition() const
{
    const ifsoGUI_Base *active = GUI.GetActiveGadget();
    return HasFocus || (active && std::find(Headers.begin(), Headers.end(), active) != Headers.end());
}

bool ifsoGUI_MCListBox::ControlHeld() const
{
    return GUI.ControlDown();
}

int ifsoGUI_MCListBox::NowMs() const
{
    return static_cast<int>(GUI.Now());
}

// A combo needs the text plus the upper and lower edge of its picture: text 14 with edges of 3 and
// 3 gives 20, or 18 without a picture. A check box takes the height of its picture, else the text
// height up to 16.
int ifsoGUI_MCListBox::EditorHeight(int type) const
{
    const int text = FontHeight(true);
    if (type == MCLColumnCore::kComboBox) {
        const gfx::NineSlice &pic = ifsoGUI_Combobox::gImage;
        return text + (pic.Valid() ? pic.Top() + pic.Bottom() : 4);
    }
    const gfx::ImagePtr &tick = ifsoGUI_CheckBox::gImageOff;
    return tick ? tick->Height() : std::min(text, 16);
}

ifsoGUI_CheckBox *ifsoGUI_MCListBox::SlotBox(int column, int slot) const
{
    if (column < 0 || column >= static_cast<int>(Columns.size()))
        return nullptr;
    auto it = editors_.find(Columns[static_cast<size_t>(column)]);
    // The slot is checked against the pool, which can be longer than the column's present
    // GadgetList.
    if (it == editors_.end() || slot < 0 || slot >= static_cast<int>(it->second.boxes.size()))
        return nullptr;
    return it->second.boxes[static_cast<size_t>(slot)];
}

ifsoGUI_Combobox *ifsoGUI_MCListBox::ComboEditor(int column) const
{
    if (column < 0 || column >= static_cast<int>(Columns.size()))
        return nullptr;
    auto it = editors_.find(Columns[static_cast<size_t>(column)]);
    return it == editors_.end() ? nullptr : it->second.combo;
}

// Brings the kit gadgets in line with the core's slots after these were made anew. Places and
// states are not set here; OnEditorsRefreshed copies them.
void ifsoGUI_MCListBox::OnEditorsRebuilt(int column)
{
    MCLColumnCore &col = *Columns[static_cast<size_t>(column)];
    // The key is the column object, not its number, so editors stay with their column when another
    // one is inserted before it. The entry is created on first use.
    Editors &ed = editors_[&col];
    if (col.CType == MCLColumnCore::kComboBox) {
        if (!ed.combo) {
            ed.combo = ifsoGUI_Combobox::Create(0, 0, 0, 0, col.Gadget.name);
            // The combo does not join the parts here, so its master is set by hand; OnActiveCell
            // adds it only while a cell is open.
            ed.combo->Master = this;
            if (fFont)
                ed.combo->SetFont(fFont);
        }
        // Items are filled in from scratch, since the combo outlives a rebuild and would otherwise
        // list them twice.
        ed.combo->RemoveAll();
        for (const MCLComboItem &item : col.Items)
            ed.combo->AddItem(item.Name, item.Data, item.Tip, 0);
    }
    // Pooled check boxes: one per slot, the spare ones hidden and out of the parts.
    for (ifsoGUI_CheckBox *box : ed.boxes)
        RemovePart(box);
    // With 8 pooled boxes and 5 slots, the first five become parts again and three stay out; with
    // 10 slots, two more are created. The pool does not shrink here.
    for (size_t s = 0; s < col.GadgetList.size(); ++s) {
        if (s >= ed.boxes.size())
            ed.boxes.push_back(ifsoGUI_CheckBox::Create(0, 0, 0, 0, col.GadgetList[s].name));
        ifsoGUI_CheckBox *box = ed.boxes[s];
        // A reused box may still carry the name of the slot it served before.
        box->Name = col.GadgetList[s].name;
        box->ShowFocus = 0;
        AddPart(box);
    }
}

void ifsoGUI_MCListBox::OnEditorsRefreshed(int column)
{
    MCLColumnCore &col = *Columns[static_cast<size_t>(column)];
    auto it = editors_.find(&col);
    if (it == editors_.end())
        return;
    // Both lengths bound the loop: the pool may hold spare boxes, and those past the last slot are
    // left as they are.
    for (size_t s = 0; s < col.GadgetList.size() && s < it->second.boxes.size(); ++s) {
        const MCLEditorSlot &slot = col.GadgetList[s];
        ifsoGUI_CheckBox *box = it->second.boxes[s];
        box->Move(slot.x, slot.y);
        box->w = slot.w;
        box->h = slot.h;
        box->SetChecked(slot.state);
        box->Enabled = slot.enabled;
        // Slots without a row are neither drawn nor under the pointer.
        box->Visible = slot.hasRow;
    }
}

// Whatever was open is closed first, so at most one combo is among the parts and openCombo_ is
// either that one or null. Its drop-down is hidden before the combo leaves the parts.
void ifsoGUI_MCListBox::OnActiveCell(bool opened)
{
    if (openCombo_) {
        openCombo_->HideDropBox();
        RemovePart(openCombo_);
        openCombo_ = nullptr;
    }
    if (!opened)
        return;
    MCLColumnCore &col = *Columns[static_cast<size_t>(ActiveCellCol)];
    ifsoGUI_Combobox *combo = editors_[&col].combo;
    // Columns without a combo have nothing to show for an open cell.
    if (!combo)
        return;
    combo->Move(col.Gadget.x, col.Gadget.y);
    combo->SetSize(col.Gadget.w, col.Gadget.h);
    combo->SetSelected(col.Gadget.state);
    AddPart(combo);
    // Must be set before the focus moves: SlaveEvent compares the gadget that loses the focus with
    // openCombo_ to recognise the combo's own drop-down.
    openCombo_ = combo;
    GUI.SetActiveGadget(combo);
}

// Copies the core's layout onto the real scroll bars and header buttons. While syncing_ is set, a
// nested call returns at once and SlaveEvent ignores change events, so values written here do not
// come back as scrolling by the user.
void ifsoGUI_MCListBox::OnBarsChanged()
{
    if (syncing_ || !VBar || !HBar)
        return;
    syncing_ = true;
    for (auto [bar, st] : {std::pair{VBar, &vbarState}, std::pair{HBar, &hbarState}}) {
        bar->Move(st->x, st->y);
        if (bar == VBar)
            bar->SetSize(ScrollBarWidth, st->length);
        else
            bar->SetSize(st->length, ScrollBarWidth);
        // Range and span go in before the value, so the new value does not meet the previous
        // limits.
        bar->SetMax(st->max);
        bar->SetVisibleSpan(st->span);
        bar->SetValue(st->value);
        bar->Visible = st->shown;
    }
    for (ifsoGUI_MCLColumn *hb : Headers) {
        // Left is the place in the plane that scrolls sideways; GetAbsoluteXY takes OriginX off,
        // so it is not subtracted here.
        hb->Move(hb->column->Left, 0);
        hb->w = hb->column->Width;
        hb->h = hb->column->Height;
        hb->Label = hb->column->Label;
        hb->Name = hb->column->ColumnName;
        hb->Visible = ShowColumnHeader;
    }
    syncing_ = false;
}

// Finds which cell editor a part is: slot -1 means the column's combo, 0 and up a check box. On
// false both results keep the caller's values.
bool ifsoGUI_MCListBox::IsEditor(const ifsoGUI_Base *part, int &column, int &slot) const
{
    for (size_t c = 0; c < Columns.size(); ++c) {
        auto it = editors_.find(Columns[c]);
        if (it == editors_.end())
            continue;
        if (it->second.combo == part) {
            column = static_cast<int>(c);
            slot = -1;
            return true;
        }
        const auto &boxes = it->second.boxes;
        for (size_t s = 0; s < boxes.size(); ++s)
            if (boxes[s] == part) {
                column = static_cast<int>(c);
                slot = static_cast<int>(s);
                return true;
            }
    }
    return false;
}

bool ifsoGUI_MCListBox::IsMouseOver(int px, int py)
{
    if (!Visible || !Enabled || !InClient(px, py))
        return false;
    // Sets OverRow and OverCol, on which the choice of parts below depends, so it has to come
    // first.
    OverCell(px, py);
    if (OverCol != -2) {
        // OverRow -2 together with a real column means the header line, where only that column's
        // button is asked.
        if (OverRow == -2 && OverCol >= 0) {
            if (Headers[static_cast<size_t>(OverCol)]->IsMouseOver(px, py))
                return true;
        } else {
            if (VBar->Visible && VBar->IsMouseOver(px, py))
                return true;
            if (HBar->Visible && HBar->IsMouseOver(px, py))
                return true;
            const int CL = AbsX() + BorderLeft, CT = AbsY() + BorderTop;
            const bool belowHeader = py >= CT + (ShowColumnHeader ? ColHeadHeight : 0);
            const bool rightOfNumbers = px > CL + (ShowRowHeader ? RowHeadWidth : 0);
            // The square where the two bars meet belongs to neither. With the inner corner at
            // 10,10, the vertical bar at x 180 and the horizontal one at y 80, it starts at
            // 190,90.
            const bool corner = VBarOn && HBarOn && px >= CL + vbarState.x && py >= CT + hbarState.y;
            // Editors are asked only inside the cell area; one scrolled partly under the header
            // line or the row numbers would otherwise catch the pointer there.
            if (belowHeader && rightOfNumbers && !corner)
                for (ifsoGUI_Base *part : Parts) {
                    // Bars and headers had their turn above, which leaves the check boxes and an
                    // open combo.
                    if (part == VBar || part == HBar || !part->Visible)
                        continue;
                    if (std::find(Headers.begin(), Headers.end(), part) != Headers.end())
                        continue;
                    if (part->IsMouseOver(px, py))
                        return true;
                }
        }
    }
    GUI.SetMouseOverGadget(this);
    return true;
}

void ifsoGUI_MCListBox::MouseOver(int px, int py, ifsoGUI_Base *from)
{
    ifsoGUI_Base::MouseOver(px, py, from);
    if (Visible && Enabled)
        OverCell(px, py);
}

void ifsoGUI_MCListBox::gMouseDown(int button, int px, int py)
{
    if (!Visible || !Enabled)
        return;
    GUI.SetActiveGadget(this);
    PressedButton = button;
    MouseDown(button, px, py);
}

void ifsoGUI_MCListBox::gMouseUp(int button, int px, int py)
{
    if (!PressPending())
        return;
    PressedButton = 0;
    const bool over = Visible && Enabled && GUI.GetMouseOverGadget() == this;
    if (!over)
        GUI.SetActiveGadget(nullptr);
    // The core is told of the release in either case; `over` says whether it landed on the list.
    MouseUp(button, px, py, over);
}

void ifsoGUI_MCListBox::KeyPress(int key)
{
    // Keys 4 and 5 are the wheel. The key already gives the direction, so only the size of the
    // movement counts: a change of -3 gives step 3, and 0 still gives 1.
    if (key == 4 || key == 5)
        WheelStep = std::max(1, std::abs(GUI.WheelChange()));
    MCListCore::KeyPress(key);
}

void ifsoGUI_MCListBox::GainFocus(ifsoGUI_Base *from)
{
    HasFocus = 1;
    // True when the focus comes back from one of the list's own parts rather than from outside.
    GainFocusCore(from && from != this && from->IsPartOf(this));
}

void ifsoGUI_MCListBox::LostFocus(ifsoGUI_Base *to)
{
    HasFocus = 0;
    // Focus that moves to a part is still within the list, so no loss is reported. A null `to`
    // counts as leaving.
    if (to && to != this && to->IsPartOf(this))
        return;
    SendEvent(ifsoGUI_EVENT_FOCUS_LOST, 0, 0, 0);
}

void ifsoGUI_MCListBox::SlaveEvent(ifsoGUI_Base *part, int id, int data, int ex, int ey)
{
    int column = -1, slot = 0;
    switch (id) {
    case ifsoGUI_EVENT_MOUSE_OVER:
        MouseOver(ex, ey, part);
        break;
    case ifsoGUI_EVENT_MOUSE_OUT:
        MouseOut(ex, ey, part);
        break;
    case ifsoGUI_EVENT_MOUSE_UP:
        // A release on a part hands the keys back to the list itself, so the arrow keys work after
        // a click on a bar or header.
        HasFocus = 1;
        if (GUI.GetActiveGadget() != this)
            GUI.SetActiveGadget(this);
        break;
    case ifsoGUI_EVENT_CHANGE:
        if (syncing_)
            break;
        if (part == HBar)
            SetOriginX(HBar->GetValue());
        else if (part == VBar)
            SetTopItem(VBar->GetValue());
        else if (IsEditor(part, column, slot))
            EditorChanged(column, slot, data);
        break;
    case ifsoGUI_EVENT_FOCUS_GAINED:
        if (!HasFocus) {
            HasFocus = 1;
            GainFocusCore(false);
        }
        break;
    case ifsoGUI_EVENT_FOCUS_LOST: {
        ifsoGUI_Base *active = GUI.GetActiveGadget();
        if (part == openCombo_ && active && active->IsPartOf(openCombo_))
            break;  // the combo's own drop-down took the keys
        // By now the active gadget is the one that took over; none at all counts as outside the
        // list.
        if (!(active && active->IsPartOf(this)))
            LostFocus(active);
        // Also reached when the focus only moved to another part, such as a scroll bar: the list
        // keeps the focus, but the open cell closes.
        if (ActiveCellCol >= 0)
            CloseActiveCell();
        break;
    }
    default:
        break;
    }
}

void ifsoGUI_MCListBox::Draw(int parentX, int parentY, int parentW, int parentH)
{
    gfx::Renderer *r = ifsoGUI_Canvas();
    if (!r || !Visible || x > parentW || y > parentH)
        return;
    const int ax = parentX + x, ay = parentY + y;
    r->SetColor(Color);
    r->SetAlpha(Alpha);
    // The core draws with the default font current, and the renderer's previous font is put back
    // afterwards for whoever draws next.
    const gfx::FontPtr keep = r->GetFont();
    r->SetFont(GUI.DefaultFont());
    MCListCore::Draw(*r, ax, ay);
    r->SetFont(keep);
    if (ShowFocus && HasFocus)
        DrawFocusFrame(ax, ay, w, h);
    r->SetAlpha(1.0f);
}

// The slot is recognised by its address, so it must refer to an element of the column's
// GadgetList; a copy would draw nothing. The matching index then picks the pooled box.
void ifsoGUI_MCListBox::DrawEditor(gfx::Renderer &, int column, const MCLEditorSlot &slot, int ox, int oy)
{
    (void)slot;
    MCLColumnCore &col = *Columns[static_cast<size_t>(column)];
    auto it = editors_.find(&col);
    if (it == editors_.end())
        return;
    for (size_t s = 0; s < col.GadgetList.size() && s < it->second.boxes.size(); ++s)
        if (&col.GadgetList[s] == &slot && it->second.boxes[s]->Visible)
            it->second.boxes[s]->Draw(ox, oy, kHuge, kHuge);
}

void ifsoGUI_MCListBox::DrawBars(gfx::Renderer &, int ox, int oy)
{
    if (VBar->Visible)
        VBar->Draw(ox, oy, kHuge, kHuge);
    if (HBar->Visible)
        HBar->Draw(ox, oy, kHuge, kHuge);
}

// The column is not needed, since only one combo can be open at a time.
void ifsoGUI_MCListBox::DrawActiveEditor(gfx::Renderer &, int, int ox, int oy)
{
    if (openCombo_)
        openCombo_->Draw(ox, oy, kHuge, kHuge);
}
