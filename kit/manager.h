#pragma once
#include "gfx/font.h"
#include "gfx/image.h"
#include "kit/event.h"
#include "kit/theme.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ifsoGUI_Base;

// A class-wide function the kit calls with system events (100: a theme loaded).
using ifsoGUI_SystemFunction = void (*)(int id);

// The kit itself, one per program (`GUI`): the top-level gadgets in drawing
// order, the event queue, the focus, the pointer, the theme and its pointers.
// It owns every gadget made through ifsoGUI_New, so gadgets live until Reset.
class ifsoGUI_Manager {
public:
    ifsoGUI_Manager();
    ~ifsoGUI_Manager();

    // --- gadgets
    template <class T>
    T *Own(std::unique_ptr<T> gadget) {
        T *raw = gadget.get();
        owned_.emplace_back(std::move(gadget));
        return raw;
    }
    void AddChild(ifsoGUI_Base *gadget);  // a top-level gadget, drawn over the earlier ones
    void RemoveChild(ifsoGUI_Base *gadget);
    void BringToFront(ifsoGUI_Base *gadget);
    void SendToBack(ifsoGUI_Base *gadget);
    const std::vector<ifsoGUI_Base *> &TopLevel() const { return top_; }
    // Forgets every gadget, event, focus and pressed button (start of a test).
    void Reset();

    // --- the event queue
    void QueueEvent(const ifsoGUI_Event &event) { queue_.push_back(event); }
    bool GetEvent(ifsoGUI_Event &out);
    size_t PendingEvents() const { return queue_.size(); }

    // --- focus and the pointer
    ifsoGUI_Base *GetActiveGadget() const { return active_; }
    void SetActiveGadget(ifsoGUI_Base *gadget);
    ifsoGUI_Base *GetMouseOverGadget() const { return over_; }
    void SetMouseOverGadget(ifsoGUI_Base *gadget) { hit_ = gadget; }  // called by hit tests
    // Runs the hit test at a point: the gadget that would take a press there.
    ifsoGUI_Base *FindGadgetAt(int px, int py);
    void FocusNext(bool backwards);
    int MouseX() const { return mouseX_; }
    int MouseY() const { return mouseY_; }
    bool MouseButtonDown(int button) const { return button >= 1 && button <= 3 && buttons_[button]; }
    bool ShiftDown() const { return (mods_ & ifsoGUI_MOD_SHIFT) != 0; }
    bool ControlDown() const { return (mods_ & ifsoGUI_MOD_CONTROL) != 0; }
    bool AltDown() const { return (mods_ & ifsoGUI_MOD_ALT) != 0; }
    int WheelChange() const { return wheel_; }  // the notches of the wheel key being delivered
    int PointerShape() const { return pointer_; }

    // --- input: the one way in (SDL loop and tests)
    void Input(const ifsoGUI_Input &input);
    // Milliseconds for double clicks and the cursor blink; injectable for tests.
    void SetClock(std::function<uint32_t()> clock) { clock_ = std::move(clock); }
    uint32_t Now() const;

    // The clipboard, so text boxes copy and paste; the SDL layer installs its own.
    std::function<std::string()> GetClipboard;
    std::function<void(const std::string &)> SetClipboard;

    // --- resolution, theme, fonts, pointer
    void SetResolution(int w, int h) { width_ = w; height_ = h; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetUseIncBin(int use) { useIncBin_ = use; }
    // Reads "<folder>/graphics/dimensions.txt" and the pointer list, then lets
    // every kit class and every registered function reload its pictures.
    bool LoadTheme(const std::string &folder, std::string *error = nullptr);
    const ifsoGUI_Theme &Theme() const { return theme_; }
    ifsoGUI_Theme &Theme() { return theme_; }
    void Register(ifsoGUI_SystemFunction fn);
    void SetDefaultFont(gfx::FontPtr font) { defaultFont_ = std::move(font); }
    const gfx::FontPtr &DefaultFont() const { return defaultFont_; }
    void SetDrawMouse(int draw) { drawMouse_ = draw; }
    gfx::Color GlobalTextColor{0, 0, 0, 255};

    // --- a frame: draws every visible gadget, then the pointer
    void Refresh();

private:
    void UpdateOver(int px, int py);
    void UpdatePointer();
    void Deliver(int key, int wheel);
    void RefreshAll(ifsoGUI_Base *gadget);

    std::vector<std::unique_ptr<ifsoGUI_Base>> owned_;
    std::vector<ifsoGUI_Base *> top_;
    std::deque<ifsoGUI_Event> queue_;
    ifsoGUI_Base *active_ = nullptr;   // keyboard focus, also the pressed gadget
    ifsoGUI_Base *over_ = nullptr;     // under the pointer
    ifsoGUI_Base *pressed_ = nullptr;  // got the last press, until the release
    ifsoGUI_Base *hit_ = nullptr;      // scratch of the running hit test
    int mouseX_ = -1, mouseY_ = -1, mods_ = 0, wheel_ = 0, pointer_ = 0;
    bool buttons_[4] = {false, false, false, false};
    std::function<uint32_t()> clock_;
    int width_ = 1280, height_ = 960;
    int useIncBin_ = 0, drawMouse_ = 0;
    ifsoGUI_Theme theme_;
    std::vector<ifsoGUI_SystemFunction> registered_;
    gfx::FontPtr defaultFont_;
};

extern ifsoGUI_Manager GUI;

// Makes a gadget owned by the kit: `auto *b = ifsoGUI_New<ifsoGUI_Button>(...)`.
template <class T, class... Args>
T *ifsoGUI_New(Args &&...args) {
    return GUI.Own(std::make_unique<T>(std::forward<Args>(args)...));
}
