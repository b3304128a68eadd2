/*
 * Holds the behaviour every gadget inherits: tree links, hit testing, focus, mouse and key
 * handling, and drawing of children. Hit testing starts at a gadget, asks its parts and children
 * first, and records the winner in GUI. Presses and releases then become events, which SendEvent
 * hands to the Master of a part or puts in the GUI queue. Positions are stored relative to the
 * container, so absolute ones are worked out by climbing through Container(). The order of
 * Children decides both drawing and hits: later entries are drawn over earlier ones and are hit
 * before them.
 */
#include "kit/base.h"

#include "kit/manager.h"
#include "kit/paint.h"

#include <algorithm>

namespace {
void EraseFrom(std::vector<ifsoGUI_Base *> &list, const ifsoGUI_Base *g)
{
    list.erase(std::remove(list.begin(), list.end(), g), list.end());
}

// The end of the list is the front, because drawing runs from first to last. A gadget that is not
// in the list is left out rather than inserted.
void MoveToEnd(std::vector<ifsoGUI_Base *> &list, ifsoGUI_Base *g, bool front)
{
    auto it = std::find(list.begin(), list.end(), g);
    if (it == list.end())
        return;
    list.erase(it);
    if (front)
        list.push_back(g);
    else
        list.insert(list.begin(), g);
}
}  // namespace

ifsoGUI_Base::ifsoGUI_Base(int nx, int ny, int nw, int nh, const std::string &name)
    : x(nx), y(ny), w(nw), h(nh), Name(name)
{
}

void ifsoGUI_Base::AddChild(ifsoGUI_Base *child)
{
    if (!child || child == this)
        return;
    // The old link is cut first, so a gadget is never in two child lists or still top-level as
    // well. Adding it again to the same parent moves it to the front.
    if (child->Parent)
        child->Parent->RemoveChild(child);
    else
        GUI.RemoveChild(child);
    child->Parent = this;
    Children.push_back(child);
}

void ifsoGUI_Base::RemoveChild(ifsoGUI_Base *child)
{
    if (!child || child->Parent != this)
        return;
    EraseFrom(Children, child);
    // Only the links are cut; the gadget itself is not deleted.
    child->Parent = nullptr;
}

void ifsoGUI_Base::AddPart(ifsoGUI_Base *part)
{
    if (!part || part == this)
        return;
    part->Master = this;
    if (std::find(Parts.begin(), Parts.end(), part) == Parts.end())
        Parts.push_back(part);
}

void ifsoGUI_Base::RemovePart(ifsoGUI_Base *part)
{
    EraseFrom(Parts, part);
}

void ifsoGUI_Base::BringToFront()
{
    if (Parent)
        MoveToEnd(Parent->Children, this, true);
    else if (std::find(GUI.TopLevel().begin(), GUI.TopLevel().end(), this) != GUI.TopLevel().end())
        GUI.BringToFront(this);
    else if (Master)
        MoveToEnd(Master->Parts, this, true);
}

void ifsoGUI_Base::SendToBack()
{
    if (Parent)
        MoveToEnd(Parent->Children, this, false);
    else if (std::find(GUI.TopLevel().begin(), GUI.TopLevel().end(), this) != GUI.TopLevel().end())
        GUI.SendToBack(this);
    else if (Master)
        MoveToEnd(Master->Parts, this, false);
}

bool ifsoGUI_Base::IsPartOf(const ifsoGUI_Base *owner) const
{
    for (const ifsoGUI_Base *g = this; g; g = g->Container()) {
        if (g == owner)
            return true;
    }
    return false;
}

void ifsoGUI_Base::SetVisible(int visible)
{
    Visible = visible ? 1 : 0;
    // A hidden gadget cannot keep the keyboard: its pending edit is reported now.
    if (!Visible && GUI.GetActiveGadget() && GUI.GetActiveGadget()->IsPartOf(this))
        GUI.SetActiveGadget(nullptr);
}

void ifsoGUI_Base::SetEnabled(int enabled)
{
    Enabled = enabled ? 1 : 0;
    // Unlike hiding, this takes the keyboard only from the gadget itself; a focused child keeps
    // it.
    if (!Enabled && GUI.GetActiveGadget() == this)
        GUI.SetActiveGadget(nullptr);
}

void ifsoGUI_Base::SetSize(int nw, int nh)
{
    w = nw;
    h = nh;
    Refresh();
}

static uint8_t Channel(int v)
{
    // Clamping has to come before the cast: 300 becomes 255, where a bare cast would wrap it to
    // 44.
    return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

void ifsoGUI_Base::SetGadgetColor(int r, int g, int b)
{
    Color = gfx::Color{Channel(r), Channel(g), Channel(b), 255};
}

void ifsoGUI_Base::SetTextColor(int r, int g, int b)
{
    TextColor = gfx::Color{Channel(r), Channel(g), Channel(b), 255};
}

void ifsoGUI_Base::SetGadgetAlpha(float alpha)
{
    Alpha = std::clamp(alpha, 0.0f, 1.0f);
}

void ifsoGUI_Base::SetFont(gfx::FontPtr font)
{
    fFont = std::move(font);
    Refresh();
}

std::string ifsoGUI_Base::GetProperty(const std::string &key) const
{
    auto it = properties_.find(key);
    return it == properties_.end() ? std::string() : it->second;
}

bool ifsoGUI_Base::IsShown() const
{
    const ifsoGUI_Base *g = this;
    for (;;) {
        if (!g->Visible)
            return false;
        const ifsoGUI_Base *c = g->Container();
        if (!c) {
            const auto &top = GUI.TopLevel();
            // The climb must end at a gadget GUI lists as top-level, so a detached tree counts as
            // not shown even when all its flags are set.
            return std::find(top.begin(), top.end(), g) != top.end();
        }
        if (!c->ShowsChild(g))
            return false;
        g = c;
    }
}

gfx::FontPtr ifsoGUI_Base::EffectiveFont() const
{
    return fFont ? fFont : GUI.DefaultFont();
}

void ifsoGUI_Base::GetAbsoluteXY(int &ax, int &ay, const ifsoGUI_Base *who) const
{
    ax = 0;
    ay = 0;
    // The container answers with its client origin, since `who` is then not itself. With a
    // container at (100, 50), borders 4 left and 20 top, and a gadget at (10, 5), it gives (104,
    // 70) and the result is (114, 75).
    if (const ifsoGUI_Base *c = Container())
        c->GetAbsoluteXY(ax, ay, this);
    ax += x;
    ay += y;
    if (who != this) {
        ax += BorderLeft;
        ay += BorderTop;
    }
}

void ifsoGUI_Base::BringIntoView()
{
    int top = y, bottom = y + h;
    const ifsoGUI_Base *inner = this;
    for (ifsoGUI_Base *c = Container(); c; inner = c, c = c->Container()) {
        const int scroll = c->RevealRows(top, bottom, inner);
        // Turns the rows into the next container's coordinates, using the scroll offset after the
        // move. Rows 300..320 in a container at y 40 with a top border of 10 and a scroll of 200
        // become 150..170.
        top += c->y + c->BorderTop - scroll;
        bottom += c->y + c->BorderTop - scroll;
    }
}

bool ifsoGUI_Base::ContainsPoint(int px, int py) const
{
    if (w <= 0 || h <= 0)
        return false;
    int ax, ay;
    AbsoluteRect(ax, ay);
    // The right and bottom edges are outside, so adjoining gadgets never share a pixel: x 10 with
    // width 5 covers 10 to 14.
    return px >= ax && py >= ay && px < ax + w && py < ay + h;
}

std::vector<ifsoGUI_Base *> ifsoGUI_Base::HitOrder(const std::vector<ifsoGUI_Base *> &list) const
{
    std::vector<ifsoGUI_Base *> order;
    order.reserve(list.size());
    // Both passes walk backwards, the reverse of drawing. For A, B, C with only B always on top,
    // the order is B, C, A.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->AlwaysOnTop) order.push_back(*it);
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (!(*it)->AlwaysOnTop) order.push_back(*it);
    return order;
}

bool ifsoGUI_Base::HitChildren(int px, int py)
{
    for (ifsoGUI_Base *part : Parts) {
        if (part->Visible && part->IsMouseOver(px, py))
            return true;
    }
    for (ifsoGUI_Base *child : HitOrder(Children)) {
        if (child->Visible && ShowsChild(child) && child->IsMouseOver(px, py))
            return true;
    }
    return false;
}

bool ifsoGUI_Base::IsMouseOver(int px, int py)
{
    // A point outside this rectangle ends the search, so children sticking out of it cannot be hit
    // there.
    if (!Visible || !ContainsPoint(px, py))
        return false;
    if (HitChildren(px, py))
        return true;
    // Tested after the children, which can therefore be hit inside a disabled or transparent
    // container. Returning false lets the caller go on to a gadget behind this one.
    if (!Enabled || Transparent)
        return false;
    GUI.SetMouseOverGadget(this);
    return true;
}

void ifsoGUI_Base::MouseOver(int px, int py, ifsoGUI_Base *)
{
    SendEvent(ifsoGUI_EVENT_MOUSE_OVER, 0, px, py);
}

void ifsoGUI_Base::MouseOut(int px, int py, ifsoGUI_Base *)
{
    SendEvent(ifsoGUI_EVENT_MOUSE_OUT, 0, px, py);
}

void ifsoGUI_Base::gMouseDown(int button, int px, int py)
{
    if (!Enabled || !Visible)
        return;
    GUI.SetActiveGadget(this);
    PressedButton = button;
    SendEvent(ifsoGUI_EVENT_MOUSE_DOWN, button, px, py);
    if (button != 1)
        return;
    // Unsigned subtraction keeps the interval right when the clock wraps past zero.
    uint32_t now = GUI.Now();
    if (ClickCount == 1 && now - LastClickTime <= ifsoGUI_DOUBLE_CLICK_MS) {
        ClickCount = 0;  // a third press starts a new pair
        SendEvent(ifsoGUI_EVENT_DOUBLE_CLICK, button, px, py);
    } else {
        ClickCount = 1;
    }
    LastClickTime = now;
}

void ifsoGUI_Base::gMouseUp(int button, int px, int py)
{
    // The held button is cleared before the early return, so a gadget disabled or hidden during a
    // press does not stay pressed. A click also needs the release to happen over the same gadget.
    bool pressedHere = PressedButton == button;
    if (pressedHere)
        PressedButton = 0;
    if (!Enabled || !Visible || GUI.GetMouseOverGadget() != this)
        return;
    SendEvent(ifsoGUI_EVENT_MOUSE_UP, button, px, py);
    if (pressedHere && button >= 1 && button <= 3)
        SendEvent(button, 0, px, py);  // ids 1, 2 and 3 are the three clicks
}

int ifsoGUI_Base::MouseStatus(int, int)
{
    return ifsoGUI_POINTER_NORMAL;
}

void ifsoGUI_Base::KeyPress(int key)
{
    // The wheel scrolls whatever owns the gadget under the pointer.
    if ((key == ifsoGUI_Key::WheelUp || key == ifsoGUI_Key::WheelDown) && Container())
        Container()->KeyPress(key);
}

void ifsoGUI_Base::GainFocus(ifsoGUI_Base *)
{
    HasFocus = 1;
    SendEvent(ifsoGUI_EVENT_FOCUS_GAINED, 0, 0, 0);
}

void ifsoGUI_Base::LostFocus(ifsoGUI_Base *)
{
    HasFocus = 0;
    SendEvent(ifsoGUI_EVENT_FOCUS_LOST, 0, 0, 0);
}

void ifsoGUI_Base::NextGadget(std::vector<ifsoGUI_Base *> &order)
{
    // A hidden gadget drops its whole branch from the Tab order, while a disabled one drops only
    // itself.
    if (!Visible)
        return;
    if (TabStop && Enabled)
        order.push_back(this);
    for (ifsoGUI_Base *child : Children) {
        if (ShowsChild(child))
            child->NextGadget(order);
    }
}

void ifsoGUI_Base::SlaveEvent(ifsoGUI_Base *, int, int, int, int)
{
}

void ifsoGUI_Base::SendEvent(int id, int data, int ex, int ey)
{
    // A Master is called at once, inside the sender's own call; other events wait in the queue.
    if (Master)
        Master->SlaveEvent(this, id, data, ex, ey);
    else
        GUI.QueueEvent(ifsoGUI_Event{this, id, ex, ey, data});
}

void ifsoGUI_Base::Draw(int parentX, int parentY, int parentW, int parentH)
{
    // Only gadgets past the right or bottom edge are skipped here; those reaching out at the left
    // or top are left to the clip in DrawChildren.
    if (!Visible || x > parentW || y > parentH || w <= 0 || h <= 0)
        return;
    int ax = parentX + x, ay = parentY + y;
    DrawChildren(ax + BorderLeft, ay + BorderTop, w - BorderLeft - BorderRight, h - BorderTop - BorderBottom);
}

void ifsoGUI_Base::DrawChildren(int originX, int originY, int clientW, int clientH)
{
    gfx::Renderer *r = ifsoGUI_Canvas();
    if (!r || clientW <= 0 || clientH <= 0)
        return;
    ifsoGUI_Clip clip(*r, originX, originY, clientW, clientH);
    // Ordinary children go first, always-on-top ones second. Parts are not drawn here, so a class
    // that has them must draw them itself.
    for (int pass = 0; pass < 2; ++pass) {
        for (ifsoGUI_Base *child : Children) {
            if ((child->AlwaysOnTop != 0) == (pass == 1) && child->Visible && ShowsChild(child))
                child->Draw(originX, originY, clientW, clientH);
        }
    }
}

void ifsoGUI_Base::DrawFocusFrame(int ax, int ay, int fw, int fh) const
{
    gfx::Renderer *r = ifsoGUI_Canvas();
    if (!r || fw <= 2 || fh <= 2)
        return;
    // Colour and alpha stay changed on the renderer afterwards, so later drawing must set its own.
    r->SetColor(40, 40, 40);
    r->SetAlpha(0.6f);
    r->DrawRectOutline(ax, ay, fw, fh);
}
