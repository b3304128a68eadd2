/*
 * Turns mouse, wheel, key and text input into calls on gadgets, and draws the gadgets and the
 * pointer once a frame. Input stores the new state first, runs the hit test again for mouse moves
 * and buttons, then picks the pressed, hovered or focused gadget as the receiver. While a modal
 * gadget is shown, ifsoGUI_TakesInput cuts off whatever lies outside it. Lifetime and place are
 * separate: owned_ keeps gadgets alive, while top_ holds plain pointers ordered from back to
 * front.
 */
#include "kit/manager.h"

#include "common/builtin_files.h"
#include "kit/base.h"
#include "kit/modal.h"
#include "kit/paint.h"

#include <algorithm>
#include <chrono>

ifsoGUI_Manager GUI;

// Loads the pictures of the kit's own gadget classes (kit_themes.cpp).
void ifsoGUI_LoadKitClassThemes();

ifsoGUI_Manager::ifsoGUI_Manager()
{
    // Without a system clipboard, copy and paste still work inside the program.
    auto store = std::make_shared<std::string>();
    // Both functions share one string, which lives as long as either of them; replacing only one
    // would part copying from pasting.
    GetClipboard = [store] { return *store; };
    SetClipboard = [store](const std::string &text) { *store = text; };
}

ifsoGUI_Manager::~ifsoGUI_Manager() = default;

void ifsoGUI_Manager::AddChild(ifsoGUI_Base *gadget)
{
    if (!gadget)
        return;
    // Leaves the old parent first, so the gadget is not drawn and hit in two places.
    if (gadget->Parent)
        gadget->Parent->RemoveChild(gadget);
    // A gadget already at the top level keeps its place: adding it again neither doubles nor
    // raises it.
    if (std::find(top_.begin(), top_.end(), gadget) == top_.end())
        top_.push_back(gadget);
}

void ifsoGUI_Manager::RemoveChild(ifsoGUI_Base *gadget)
{
    // Only the place in top_ goes; a gadget held in owned_ stays alive until Reset.
    top_.erase(std::remove(top_.begin(), top_.end(), gadget), top_.end());
}

void ifsoGUI_Manager::BringToFront(ifsoGUI_Base *gadget)
{
    auto it = std::find(top_.begin(), top_.end(), gadget);
    if (it == top_.end())
        return;
    top_.erase(it);
    // The back of the list is drawn last and hit first: A, B, C becomes B, C, A when A is raised.
    // AlwaysOnTop gadgets still lie above it.
    top_.push_back(gadget);
}

void ifsoGUI_Manager::SendToBack(ifsoGUI_Base *gadget)
{
    auto it = std::find(top_.begin(), top_.end(), gadget);
    if (it == top_.end())
        return;
    top_.erase(it);
    top_.insert(top_.begin(), gadget);
}

void ifsoGUI_Manager::Reset()
{
    // The plain pointers are cleared before owned_ destroys the gadgets they point to. Theme,
    // registered functions, font and resolution survive a reset.
    queue_.clear();
    active_ = over_ = pressed_ = hit_ = nullptr;
    top_.clear();
    owned_.clear();
    mouseX_ = mouseY_ = -1;
    mods_ = wheel_ = pointer_ = 0;
    std::fill(std::begin(buttons_), std::end(buttons_), false);
    clock_ = nullptr;
    ifsoGUI_ForgetModal();
}

bool ifsoGUI_Manager::GetEvent(ifsoGUI_Event &out)
{
    if (queue_.empty())
        return false;
    out = queue_.front();
    queue_.pop_front();
    return true;
}

void ifsoGUI_Manager::SetActiveGadget(ifsoGUI_Base *gadget)
{
    // Focusing the focused gadget again sends no LostFocus and GainFocus pair.
    if (gadget == active_)
        return;
    ifsoGUI_Base *old = active_;
    active_ = gadget;  // set first: a LostFocus that hides things sees the new state
    if (old)
        old->LostFocus(gadget);
    // LostFocus may itself move the focus; then this change is outdated and its gadget must not be
    // told it gained anything.
    if (gadget && active_ == gadget)
        gadget->GainFocus(old);
}

ifsoGUI_Base *ifsoGUI_Manager::FindGadgetAt(int px, int py)
{
    hit_ = nullptr;
    std::vector<ifsoGUI_Base *> order;
    // The reverse of the drawing order in Refresh: AlwaysOnTop gadgets first, and the latest first
    // within each group, so the uppermost picture takes the hit.
    for (auto it = top_.rbegin(); it != top_.rend(); ++it)
        if ((*it)->AlwaysOnTop) order.push_back(*it);
    for (auto it = top_.rbegin(); it != top_.rend(); ++it)
        if (!(*it)->AlwaysOnTop) order.push_back(*it);
    // IsMouseOver only says whether to stop; the gadget found, perhaps a nested child, arrives in
    // hit_ through SetMouseOverGadget.
    for (ifsoGUI_Base *g : order) {
        if (g->Visible && g->IsMouseOver(px, py))
            break;
    }
    // Under a modal gadget a press anywhere else reaches nothing.
    if (!ifsoGUI_TakesInput(hit_))
        hit_ = nullptr;
    return hit_;
}

void ifsoGUI_Manager::FocusNext(bool backwards)
{
    std::vector<ifsoGUI_Base *> order;
    for (ifsoGUI_Base *g : top_)
        g->NextGadget(order);
    // Keeps Tab inside a shown modal gadget.
    std::erase_if(order, [](const ifsoGUI_Base *g) { return !ifsoGUI_TakesInput(g); });
    if (order.empty())
        return;
    auto it = std::find(order.begin(), order.end(), active_);
    size_t n = order.size();
    size_t next;
    // With no focus, or a focus outside the list, Tab starts at the first gadget and Shift+Tab at
    // the last.
    if (it == order.end())
        next = backwards ? n - 1 : 0;
    else {
        size_t i = static_cast<size_t>(it - order.begin());
        // Adding n before subtracting keeps the unsigned index from wrapping below zero: with n =
        // 3 and i = 0, backwards gives (0 + 3 - 1) % 3 = 2.
        next = backwards ? (i + n - 1) % n : (i + 1) % n;
    }
    SetActiveGadget(order[next]);
    // Asks active_ again, since the focus handlers may have moved or cleared it.
    if (active_)
        active_->BringIntoView();
}

uint32_t ifsoGUI_Manager::Now() const
{
    if (clock_)
        return clock_();
    using namespace std::chrono;
    // Set on the first call without an injected clock, so time counts from there. The 32-bit
    // result wraps after about 49 days; unsigned differences stay right across the wrap.
    static const auto start = steady_clock::now();
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

void ifsoGUI_Manager::UpdateOver(int px, int py)
{
    ifsoGUI_Base *now = FindGadgetAt(px, py);
    if (now == over_)
        return;
    ifsoGUI_Base *old = over_;
    // Changed before both calls, so a handler that asks for the hovered gadget gets the new one.
    over_ = now;
    if (old)
        old->MouseOut(px, py, now);
    if (now)
        now->MouseOver(px, py, old);
}

void ifsoGUI_Manager::UpdatePointer()
{
    bool held = buttons_[1] || buttons_[2] || buttons_[3];
    // During a drag the pressed gadget keeps choosing the pointer shape, even when the pointer has
    // left it.
    ifsoGUI_Base *g = (held && pressed_) ? pressed_ : over_;
    pointer_ = g ? g->MouseStatus(mouseX_, mouseY_) : ifsoGUI_POINTER_NORMAL;
}

void ifsoGUI_Manager::Deliver(int key, int wheel)
{
    wheel_ = wheel;
    // Typing goes where the player can see it, even after the wheel
    // scrolled the box away.
    if (!ifsoGUI_TakesInput(active_)) {
        wheel_ = 0;
        return;
    }
    // A null active_ passes the test above when no modal gadget is shown, so it is checked here
    // and below.
    if (active_ && wheel == 0)
        active_->BringIntoView();
    if (active_)
        active_->KeyPress(key);
    wheel_ = 0;
}

void ifsoGUI_Manager::Input(const ifsoGUI_Input &in)
{
    // Stored before any dispatch, so ShiftDown and its siblings answer for this very event inside
    // handlers.
    mods_ = in.mods;
    switch (in.kind) {
    case ifsoGUI_Input::MouseMove:
        mouseX_ = in.x;
        mouseY_ = in.y;
        UpdateOver(in.x, in.y);
        // Until the release, moves go to the pressed gadget wherever the pointer is, so a drag may
        // leave its bounds.
        if (ifsoGUI_Base *g = pressed_ ? pressed_ : over_; g && ifsoGUI_TakesInput(g))
            g->SendEvent(ifsoGUI_EVENT_MOUSE_MOVE, 0, in.x, in.y);
        UpdatePointer();
        break;
    case ifsoGUI_Input::MouseDown:
        // Also guards the index into buttons_, whose slot 0 stays unused.
        if (in.button < 1 || in.button > 3)
            break;
        mouseX_ = in.x;
        mouseY_ = in.y;
        buttons_[in.button] = true;
        // Gadgets may have moved or appeared since the last mouse event, so the target is looked
        // up again.
        UpdateOver(in.x, in.y);
        pressed_ = over_;
        if (over_)
            over_->gMouseDown(in.button, in.x, in.y);
        else if (!ifsoGUI_ModalShown())
            SetActiveGadget(nullptr);  // a press on nothing takes the focus away
        UpdatePointer();
        break;
    case ifsoGUI_Input::MouseUp: {
        if (in.button < 1 || in.button > 3)
            break;
        mouseX_ = in.x;
        mouseY_ = in.y;
        buttons_[in.button] = false;
        UpdateOver(in.x, in.y);
        ifsoGUI_Base *pressed = pressed_;
        // The press lasts until the last button is up: with left and right held, releasing right
        // keeps pressed_. It is cleared before gMouseUp, so handlers already see the press as
        // ended.
        if (!buttons_[1] && !buttons_[2] && !buttons_[3])
            pressed_ = nullptr;
        // A press begun before a modal gadget came up ends on nothing.
        if (pressed && ifsoGUI_TakesInput(pressed))
            pressed->gMouseUp(in.button, in.x, in.y);
        // A release over another gadget (a drop) is reported there too.
        if (over_ && over_ != pressed)
            over_->gMouseUp(in.button, in.x, in.y);
        UpdatePointer();
        break;
    }
    case ifsoGUI_Input::Wheel: {
        if (in.wheel == 0)
            break;
        int key = in.wheel > 0 ? ifsoGUI_Key::WheelUp : ifsoGUI_Key::WheelDown;
        wheel_ = in.wheel;
        // The wheel turns what lies under the pointer; the focused gadget gets it only when
        // nothing is there. WheelChange gives the signed notches during this call alone.
        if (ifsoGUI_Base *g = over_ ? over_ : active_; g && ifsoGUI_TakesInput(g))
            g->KeyPress(key);
        wheel_ = 0;
        break;
    }
    case ifsoGUI_Input::KeyDown:
        if (in.key == ifsoGUI_Key::Tab && !(in.mods & (ifsoGUI_MOD_CONTROL | ifsoGUI_MOD_ALT)))
            FocusNext((in.mods & ifsoGUI_MOD_SHIFT) != 0);
        else if (in.key > 0)
            Deliver(in.key, 0);
        break;
    case ifsoGUI_Input::KeyUp:
        break;
    case ifsoGUI_Input::Text: {
        size_t pos = 0;
        while (pos < in.text.size()) {
            char32_t c = gfx::NextCodepoint(in.text, pos);
            // Each character arrives as its own KeyPress with its code point as the key. U+FFFD,
            // the Unicode replacement character, is dropped too.
            if (c >= 32 && c != 127 && c != 0xFFFD)  // control bytes never enter text
                Deliver(static_cast<int>(c), 0);
        }
        break;
    }
    }
}

void ifsoGUI_Manager::Register(ifsoGUI_SystemFunction fn)
{
    // Null and repeated functions are ignored, so each one runs once per theme load.
    if (fn && std::find(registered_.begin(), registered_.end(), fn) == registered_.end())
        registered_.push_back(fn);
}

bool ifsoGUI_Manager::LoadTheme(const std::string &folder, std::string *error)
{
    theme_.folder = useIncBin_ ? std::string(kBuiltinPrefix) + folder : folder;
    std::string text;
    std::string path = theme_.folder + "/graphics/dimensions.txt";
    // A failure here does not stop the load: pointers, pictures and gadgets are still brought up
    // to date, and only the result and the error text report it.
    bool ok = ReadFileOrBuiltin(path, text) && theme_.ParseDimensions(text);
    if (!ok && error)
        *error = "Could not load " + path;
    std::string pointers;
    if (ReadFileOrBuiltin(theme_.folder + "/graphics/cursors/dimensions.txt", pointers))
        theme_.ParsePointers(pointers, error);
    else
        theme_.pointers.clear();
    theme_.LoadPointerImages();
    ifsoGUI_LoadKitClassThemes();
    // Pictures are reloaded before the gadgets refresh, because Refresh in gadgets such as the
    // panel takes border sizes from them.
    for (ifsoGUI_SystemFunction fn : registered_)
        fn(ifsoGUI_SYSTEM_LOAD_THEME);
    for (ifsoGUI_Base *g : top_)
        RefreshAll(g);
    return ok;
}

void ifsoGUI_Manager::RefreshAll(ifsoGUI_Base *gadget)
{
    gadget->Refresh();
    // Walks a copy, so a Refresh that changes Children cannot break the loop.
    for (ifsoGUI_Base *child : std::vector<ifsoGUI_Base *>(gadget->Children))
        RefreshAll(child);
}

void ifsoGUI_Manager::Refresh()
{
    gfx::Renderer *r = ifsoGUI_Canvas();
    if (!r)
        return;
    // Ordinary gadgets are drawn in the first pass and AlwaysOnTop ones in the second. The copy of
    // top_ allows a Draw to change the list.
    for (int pass = 0; pass < 2; ++pass) {
        for (ifsoGUI_Base *g : std::vector<ifsoGUI_Base *>(top_)) {
            if ((g->AlwaysOnTop != 0) == (pass == 1) && g->Visible)
                g->Draw(0, 0, width_, height_);
        }
    }
    // Drawn last, above all gadgets. mouseX_ is -1 until the first mouse event, and the shape must
    // be a valid index into this theme's list.
    if (drawMouse_ && mouseX_ >= 0 && pointer_ >= 0 && static_cast<size_t>(pointer_) < theme_.pointers.size()) {
        const ifsoGUI_PointerImage &p = theme_.pointers[static_cast<size_t>(pointer_)];
        if (p.image) {
            r->SetColor(255, 255, 255);
            r->SetAlpha(1.0f);
            // Puts the hot spot on the mouse position: at x 100 with hotX 4, the picture starts at
            // 96.
            r->DrawImage(p.image, mouseX_ - p.hotX, mouseY_ - p.hotY);
        }
    }
    r->SetColor(255, 255, 255);
    r->SetAlpha(1.0f);
}
