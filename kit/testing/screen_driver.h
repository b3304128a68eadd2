#pragma once
#include "kit/base.h"
#include "kit/event.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class ifsoGUI_Tabber;

// Drives the real gadget tree the way a user does, for screen tests: finds
// gadgets by name, moves the pointer, clicks, types, ticks, switches pages
// and drags, all through GUI.Input, on a clock of its own so double clicks
// happen only when asked for. Every action returns false when the gadget is
// missing, not shown or covered by another gadget, so a test states why it failed.
class ScreenDriver {
public:
    ScreenDriver();  // installs the driver's clock in the kit
    ~ScreenDriver();
    ScreenDriver(const ScreenDriver &) = delete;
    ScreenDriver &operator=(const ScreenDriver &) = delete;

    // The k-th gadget of that name (0 the first), in tree order: top-level
    // gadgets in drawing order, each followed by its children and parts.
    ifsoGUI_Base *Find(std::string_view name, int k = 0) const;
    std::vector<ifsoGUI_Base *> FindAll(std::string_view name) const;
    // Own flag, every ancestor and its tab page.
    static bool IsShown(const ifsoGUI_Base *gadget);

    // A point of the gadget where a press reaches it (or one of its parts).
    bool PointOn(ifsoGUI_Base *gadget, int &px, int &py) const;
    bool MoveTo(ifsoGUI_Base *gadget);
    bool Click(ifsoGUI_Base *gadget, int button = 1);
    bool Click(std::string_view name, int k = 0) { return Click(Find(name, k)); }
    bool DoubleClickAt(int px, int py);
    bool ClickAt(int px, int py, int button = 1);
    // A key to the focused gadget (an ifsoGUI_Key code), with modifiers.
    void Press(int key, int mods = 0);
    void TypeText(const std::string &utf8);
    // Focuses a text box, types over its text and (with commit) leaves it, so
    // it reports the change as a user's edit does.
    bool Type(ifsoGUI_Base *box, const std::string &utf8, bool commit = true);
    bool Tick(ifsoGUI_Base *checkBox) { return Click(checkBox); }
    bool SwitchTab(ifsoGUI_Tabber *tabber, int index);
    bool SwitchTab(ifsoGUI_Tabber *tabber, std::string_view caption);
    // Presses on one gadget, moves in steps and releases over another.
    bool Drag(ifsoGUI_Base *from, ifsoGUI_Base *to, int steps = 4);
    void Wheel(ifsoGUI_Base *over, int notches);

    // Frames: the frame function (the shell's; by default GUI.Refresh) runs
    // until `done` says so or the budget is spent; returns the frames run.
    void SetFrame(std::function<void()> frame) { frame_ = std::move(frame); }
    int RunFrames(int budget, const std::function<bool()> &done = {});

    // The queued events, taken out of the queue (pointer moves dropped unless asked).
    std::vector<ifsoGUI_Event> TakeEvents(bool withMoves = false);

    void AdvanceClock(uint32_t ms) { now_ += ms; }
    uint32_t Now() const { return now_; }

private:
    void Send(const ifsoGUI_Input &input);
    uint32_t now_ = 100000;
    std::function<void()> frame_;
};
