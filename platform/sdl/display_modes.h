#pragma once
#include <string>
#include <vector>

namespace platform {

struct DisplayMode {
    int w = 0, h = 0;
    friend bool operator==(const DisplayMode &, const DisplayMode &) = default;
};

// The display modes of the first display in the order SDL lists them (empty
// when there is no display), or the list a test injected.
std::vector<DisplayMode> ListDisplayModes();

// Tests inject a list; an empty optional-like call with use=false restores
// the real one.
void SetDisplayModesForTests(const std::vector<DisplayMode> &modes, bool use = true);

// Whether SDL's video, initialised, reaches a screen a person sees. Without
// one SDL falls back to a driver that shows nothing (its made-up screen);
// that driver counts only when SDL_VIDEODRIVER names it.
bool DisplayFound();
// Initialises SDL's video on a display; true when one was found (it is
// then held until SDL_QuitSubSystem). A display named in the environment
// that refuses the connection (an X server may, right after one closed) is
// asked again a few times before it counts as missing.
bool InitVideoOnDisplay();
// What the player is told when no display was found.
std::string NoDisplayMessage();

// The tallest mode's height (0 with no modes).
int TallestDisplayModeHeight(const std::vector<DisplayMode> &modes);

// The part of the first display a window may take (without the desktop's
// panels), in screen pixels; w and h are 0 when no display is known.
struct DisplayArea {
    int x = 0, y = 0, w = 0, h = 0;
    bool Known() const { return w > 0 && h > 0; }
    friend bool operator==(const DisplayArea &, const DisplayArea &) = default;
};
// The usable area of the first display. With display modes injected for a
// test: the widest by the tallest mode.
DisplayArea UsableDisplayArea();
// The widest by the tallest of the modes, at (0, 0).
DisplayArea AreaOfModes(const std::vector<DisplayMode> &modes);

// Where a window of that size (without its frame) goes so that, with the
// frame's borders around it, it lies centred in the area; a window larger
// than the area keeps its top-left corner (and title bar) on screen.
struct WindowBorders {
    int top = 0, left = 0, bottom = 0, right = 0;
};
void PlaceWindowInArea(const DisplayArea &area, int w, int h, const WindowBorders &borders, int &x, int &y);
// The height of a window asked to be h high once its frame's top and bottom
// borders must lie in the area too: h when they do, else what the area leaves
// between them, but never less than `least` (nor more than h).
int HeightWithFrameInArea(const DisplayArea &area, int h, const WindowBorders &borders, int least);

}  // namespace platform
