#pragma once
#include <string>

class ifsoGUI_Base;

// The ids of queued events, as the screens' handlers test them.
enum ifsoGUI_EventId : int {
    ifsoGUI_EVENT_CLICK = 1,
    ifsoGUI_EVENT_RIGHT_CLICK = 2,
    ifsoGUI_EVENT_MIDDLE_CLICK = 3,
    ifsoGUI_EVENT_DOUBLE_CLICK = 4,
    ifsoGUI_EVENT_MOUSE_OVER = 5,
    ifsoGUI_EVENT_MOUSE_OUT = 6,
    ifsoGUI_EVENT_MOUSE_DOWN = 7,
    ifsoGUI_EVENT_MOUSE_UP = 8,
    ifsoGUI_EVENT_MOUSE_MOVE = 9,
    ifsoGUI_EVENT_CHANGE = 10,
    ifsoGUI_EVENT_KEY_HIT = 11,
    ifsoGUI_EVENT_FOCUS_GAINED = 12,
    ifsoGUI_EVENT_FOCUS_LOST = 13,
    ifsoGUI_EVENT_RESIZED = 14,
    ifsoGUI_EVENT_CELL_CHANGED = 15,
    ifsoGUI_EVENT_COPY = 16,
    ifsoGUI_EVENT_CUT = 17,
    ifsoGUI_EVENT_PASTE = 18,
};

// The system event every registered class function gets after a theme load.
inline constexpr int ifsoGUI_SYSTEM_LOAD_THEME = 100;

// Two presses of the left button this close together make a double click.
inline constexpr unsigned ifsoGUI_DOUBLE_CLICK_MS = 499;

// One queued record: who raised it, what, and its three numbers.
struct ifsoGUI_Event {
    ifsoGUI_Base *gadget = nullptr;
    int id = 0;
    int x = 0, y = 0;
    int data = 0;
};

// Key codes handed to KeyPress. Typed characters arrive as their Unicode code
// points; keys without a character carry codes of 1000 and up so they never
// collide with text; Control with a letter gives the letter's control code.
namespace ifsoGUI_Key {
inline constexpr int CtrlA = 1, CtrlC = 3, CtrlV = 22, CtrlX = 24;
inline constexpr int WheelUp = 4, WheelDown = 5;
inline constexpr int Backspace = 8, Tab = 9, LineFeed = 10, Enter = 13, Escape = 27, Space = 32;
inline constexpr int Delete = 1000, Left = 1001, Right = 1002, Up = 1003, Down = 1004;
inline constexpr int Home = 1005, End = 1006, Insert = 1007, PageUp = 1008, PageDown = 1009;
}  // namespace ifsoGUI_Key

// Modifier bits of input records.
enum ifsoGUI_Modifier : int {
    ifsoGUI_MOD_SHIFT = 1,
    ifsoGUI_MOD_CONTROL = 2,
    ifsoGUI_MOD_ALT = 4,
};

// Pointer numbers, in the order of the skin's pointer list.
enum ifsoGUI_Pointer : int {
    ifsoGUI_POINTER_NORMAL = 0,
    ifsoGUI_POINTER_OVER = 1,
    ifsoGUI_POINTER_DOWN = 2,
    ifsoGUI_POINTER_RESIZE = 3,
    ifsoGUI_POINTER_IBAR = 4,
};

// One piece of user input. The SDL loop feeds these; tests build them directly.
// Positions are interface pixels.
struct ifsoGUI_Input {
    enum Kind { MouseMove, MouseDown, MouseUp, Wheel, KeyDown, KeyUp, Text };
    Kind kind = MouseMove;
    int x = 0, y = 0;
    int button = 0;    // 1 left, 2 right, 3 middle
    int wheel = 0;     // notches; positive is away from the user (up)
    int key = 0;       // KeyDown/KeyUp: an ifsoGUI_Key code or control code
    int mods = 0;      // ifsoGUI_Modifier bits held
    std::string text;  // Text: the typed characters, UTF-8
};
