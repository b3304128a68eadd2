/*
 * Plays a user's actions into the kit and reads back the events. Gadgets are found by walking the
 * tree from GUI.TopLevel, PointOn turns a gadget into a reachable screen point, and the actions
 * send input records for it through Send. Time is the driver's own now_, which the kit reads
 * through the clock set in the constructor; it advances only by the steps coded here or through
 * AdvanceClock. Drag and RunFrames also call frame_, so the interface can react between steps.
 */
#include "kit/testing/screen_driver.h"

#include "kit/manager.h"
#include "kit/tabber.h"

namespace {
// Far enough apart that two clicks never make a double click by accident.
constexpr uint32_t kBetweenActions = 600;

void Walk(ifsoGUI_Base *g, std::string_view name, std::vector<ifsoGUI_Base *> &out)
{
    // The gadget comes before its children and the children before the parts; this order decides
    // which one Find returns for a given k.
    if (g->Name == name)
        out.push_back(g);
    for (ifsoGUI_Base *child : g->Children)
        Walk(child, name, out);
    for (ifsoGUI_Base *part : g->Parts) {
        if (part->Parent == nullptr)  // a part that is also someone's child is met there
            Walk(part, name, out);
    }
}
}  // namespace

ScreenDriver::ScreenDriver()
{
    // The clock function holds a pointer to this driver, so the destructor has to remove it before
    // now_ is gone.
    GUI.SetClock([this] { return now_; });
    frame_ = [] { GUI.Refresh(); };
}

ScreenDriver::~ScreenDriver()
{
    GUI.SetClock(nullptr);
}

std::vector<ifsoGUI_Base *> ScreenDriver::FindAll(std::string_view name) const
{
    std::vector<ifsoGUI_Base *> out;
    for (ifsoGUI_Base *g : GUI.TopLevel())
        Walk(g, name, out);
    return out;
}

ifsoGUI_Base *ScreenDriver::Find(std::string_view name, int k) const
{
    std::vector<ifsoGUI_Base *> all = FindAll(name);
    return k >= 0 && static_cast<size_t>(k) < all.size() ? all[static_cast<size_t>(k)] : nullptr;
}

bool ScreenDriver::IsShown(const ifsoGUI_Base *gadget)
{
    return gadget && gadget->IsShown();
}

bool ScreenDriver::PointOn(ifsoGUI_Base *gadget, int &px, int &py) const
{
    if (!gadget || !gadget->IsShown() || gadget->w <= 0 || gadget->h <= 0)
        return false;
    int ax, ay;
    gadget->AbsoluteRect(ax, ay);
    // The centre first, then a grid over the gadget: a corner may be free
    // where the middle is covered by a child or a neighbour.
    const int steps = 8;
    // Index -1 is the centre, 0 to 63 the middles of an 8 by 8 grid of cells. In a gadget 160 wide
    // the columns lie at 10, 30, 50 and so on up to 150. The first point that passes wins, and px
    // and py stay untouched if none does.
    for (int i = -1; i < steps * steps; ++i) {
        int tx = i < 0 ? ax + gadget->w / 2 : ax + (2 * (i % steps) + 1) * gadget->w / (2 * steps);
        int ty = i < 0 ? ay + gadget->h / 2 : ay + (2 * (i / steps) + 1) * gadget->h / (2 * steps);
        ifsoGUI_Base *hit = GUI.FindGadgetAt(tx, ty);
        // Being inside the gadget is not enough: a child with a parent of its own would take the
        // press itself. Accepted are the gadget, a part whose Master it is, and a nested part
        // without a Parent.
        if (hit && hit->IsPartOf(gadget) && (hit == gadget || hit->Master == gadget || hit->Parent == nullptr)) {
            px = tx;
            py = ty;
            return true;
        }
    }
    return false;
}

void ScreenDriver::Send(const ifsoGUI_Input &input)
{
    GUI.Input(input);
}

bool ScreenDriver::ClickAt(int px, int py, int button)
{
    now_ += kBetweenActions;
    ifsoGUI_Input in;
    in.kind = ifsoGUI_Input::MouseMove;
    in.x = px;
    in.y = py;
    // The move goes first, so the kit knows which gadget is under the pointer before the button
    // goes down, as with a real mouse.
    Send(in);
    in.kind = ifsoGUI_Input::MouseDown;
    in.button = button;
    Send(in);
    // The record is reused, so the release has the same position and button as the press, 50 ms
    // later.
    now_ += 50;
    in.kind = ifsoGUI_Input::MouseUp;
    Send(in);
    return true;
}

bool ScreenDriver::MoveTo(ifsoGUI_Base *gadget)
{
    int px, py;
    if (!PointOn(gadget, px, py))
        return false;
    ifsoGUI_Input in;
    in.kind = ifsoGUI_Input::MouseMove;
    in.x = px;
    in.y = py;
    Send(in);
    return true;
}

bool ScreenDriver::Click(ifsoGUI_Base *gadget, int button)
{
    int px, py;
    if (!PointOn(gadget, px, py))
        return false;
    return ClickAt(px, py, button);
}

bool ScreenDriver::DoubleClickAt(int px, int py)
{
    ClickAt(px, py, 1);
    ifsoGUI_Input in;
    in.kind = ifsoGUI_Input::MouseDown;
    in.x = px;
    in.y = py;
    in.button = 1;
    // ClickAt released 50 ms after its press, so the second press comes 150 ms after the first.
    now_ += 100;
    Send(in);
    in.kind = ifsoGUI_Input::MouseUp;
    Send(in);
    return true;
}

void ScreenDriver::Press(int key, int mods)
{
    ifsoGUI_Input in;
    in.kind = ifsoGUI_Input::KeyDown;
    in.key = key;
    in.mods = mods;
    Send(in);
    in.kind = ifsoGUI_Input::KeyUp;
    // The release reports no modifiers, as if they had been let go before the key.
    in.mods = 0;
    Send(in);
}

void ScreenDriver::TypeText(const std::string &utf8)
{
    ifsoGUI_Input in;
    in.kind = ifsoGUI_Input::Text;
    in.text = utf8;
    Send(in);
}

bool ScreenDriver::Type(ifsoGUI_Base *box, const std::string &utf8, bool commit)
{
    if (!Click(box))
        return false;
    // The click must have given the focus to the box itself; otherwise the keys below would go to
    // some other gadget.
    if (GUI.GetActiveGadget() != box)
        return false;
    // Selects the old text and deletes it, so that the new text replaces it instead of being
    // inserted.
    Press(ifsoGUI_Key::CtrlA, ifsoGUI_MOD_CONTROL);
    Press(ifsoGUI_Key::Delete);
    TypeText(utf8);
    if (commit)
        GUI.SetActiveGadget(nullptr);  // as a click on empty space does
    return true;
}

// Looks for the header by probing along the middle of the strip, since the centre of a tabber
// usually lies on its page. The point must hit the tabber itself, not something covering the
// strip. The result is read back from the tabber, so choosing the tab already shown also succeeds.
bool ScreenDriver::SwitchTab(ifsoGUI_Tabber *tabber, int index)
{
    if (!tabber || !tabber->IsShown() || index < 0 || index >= tabber->GetTabCount())
        return false;
    int ax, ay;
    tabber->AbsoluteRect(ax, ay);
    for (int px = ax; px < ax + tabber->w; px += 2) {
        int py = ay + tabber->TabHeight / 2;
        if (tabber->HeaderAt(px, py) == index && GUI.FindGadgetAt(px, py) == tabber) {
            ClickAt(px, py);
            return tabber->GetCurrentTab() == index;
        }
    }
    return false;
}

bool ScreenDriver::SwitchTab(ifsoGUI_Tabber *tabber, std::string_view caption)
{
    if (!tabber)
        return false;
    for (int i = 0; i < tabber->GetTabCount(); ++i) {
        // The first match is used; a later tab with the same caption can be reached by its index.
        if (tabber->GetTabCaption(i) == caption)
            return SwitchTab(tabber, i);
    }
    return false;
}

bool ScreenDriver::Drag(ifsoGUI_Base *from, ifsoGUI_Base *to, int steps)
{
    int fx, fy;
    if (!PointOn(from, fx, fy))
        return false;
    now_ += kBetweenActions;
    ifsoGUI_Input in;
    in.kind = ifsoGUI_Input::MouseMove;
    in.x = fx;
    in.y = fy;
    Send(in);
    in.kind = ifsoGUI_Input::MouseDown;
    in.button = 1;
    Send(in);
    // The target is found after the press: the press may have moved things.
    int tx, ty;
    if (!to || !to->IsShown())
        return false;
    int ax, ay;
    to->AbsoluteRect(ax, ay);
    // The centre is used directly, not through PointOn, so a gadget lying over the target does not
    // stop the drag.
    tx = ax + to->w / 2;
    ty = ay + to->h / 2;
    // At least one step, because steps is the divisor below.
    steps = steps < 1 ? 1 : steps;
    for (int s = 1; s <= steps; ++s) {
        in.kind = ifsoGUI_Input::MouseMove;
        // Counting from 1 makes the last move land exactly on the target: from 10 to 50 in 4 steps
        // gives 20, 30, 40 and 50.
        in.x = fx + (tx - fx) * s / steps;
        in.y = fy + (ty - fy) * s / steps;
        now_ += 16;
        Send(in);
        // A frame after each move lets the interface follow the drag, as it would on screen.
        if (frame_)
            frame_();
    }
    in.kind = ifsoGUI_Input::MouseUp;
    Send(in);
    return true;
}

void ScreenDriver::Wheel(ifsoGUI_Base *over, int notches)
{
    // Without a gadget the pointer stays where the last action left it.
    if (over)
        MoveTo(over);
    ifsoGUI_Input in;
    in.kind = ifsoGUI_Input::Wheel;
    in.wheel = notches;
    Send(in);
}

int ScreenDriver::RunFrames(int budget, const std::function<bool()> &done)
{
    int frames = 0;
    // The condition is tested before each frame, so one that already holds returns 0. It is not
    // asked again once the budget is spent, so a result equal to the budget does not tell whether
    // the last frame met it.
    while (frames < budget && !(done && done())) {
        now_ += 16;
        if (frame_)
            frame_();
        ++frames;
    }
    return frames;
}

std::vector<ifsoGUI_Event> ScreenDriver::TakeEvents(bool withMoves)
{
    std::vector<ifsoGUI_Event> out;
    ifsoGUI_Event e;
    // Empties the queue. Pointer moves that are not wanted are removed as well, so a later call
    // cannot return them.
    while (GUI.GetEvent(e)) {
        if (withMoves || e.id != ifsoGUI_EVENT_MOUSE_MOVE)
            out.push_back(e);
    }
    return out;
}
