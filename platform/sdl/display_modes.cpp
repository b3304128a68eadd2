/*
 * Measures the first display through SDL and works out how large a window may be and where it
 * goes. The two measuring functions answer from injected modes when a test set them; otherwise
 * they hold SDL's video only while they measure. SDL counts these initialisations, so their quit
 * leaves video running for another holder. InitVideoOnDisplay keeps its own on success, and the
 * caller must balance it with one quit.
 */
#include "platform/sdl/display_modes.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {
// Kept apart from the list, so that an empty injected list can stand for a display without modes.
bool g_injected = false;
std::vector<DisplayMode> &Injected()
{
    static std::vector<DisplayMode> modes;
    return modes;
}

// When the display cannot be reached SDL falls back to a driver without one
// (its made-up 1024 x 768 screen): nothing to measure a window against.
bool ShowsNothing(const char *driver)
{
    return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}
bool OnARealDisplay() { return !ShowsNothing(SDL_GetCurrentVideoDriver()); }
}  // namespace

bool DisplayFound()
{
    const char *driver = SDL_GetCurrentVideoDriver();
    if (!ShowsNothing(driver))
        return true;
    const char *asked = SDL_getenv("SDL_VIDEODRIVER");
    return driver && asked && SDL_strcasecmp(asked, driver) == 0;
}

bool InitVideoOnDisplay()
{
    const auto named = [](const char *name) {
        const char *value = SDL_getenv(name);
        return value && *value;
    };
    // With a display named, three pauses of 250 ms allow up to 750 ms for it to answer; with none
    // named there is nothing to wait for.
    const int tries = named("DISPLAY") || named("WAYLAND_DISPLAY") ? 4 : 1;
    for (int t = 0; t < tries; ++t) {
        if (t > 0)
            SDL_Delay(250);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            continue;
        if (DisplayFound())
            return true;
        // Gives up the fallback driver, so that the next try chooses a driver afresh.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return false;
}

std::string NoDisplayMessage()
{
    return "No display was found: the game needs a graphical desktop to open its window "
           "(neither DISPLAY nor WAYLAND_DISPLAY names one).";
}

void SetDisplayModesForTests(const std::vector<DisplayMode> &modes, bool use)
{
    g_injected = use;
    Injected() = use ? modes : std::vector<DisplayMode>{};
}

DisplayArea AreaOfModes(const std::vector<DisplayMode> &modes)
{
    // Width and height may come from different modes: 1920 x 1080 and 1600 x 1200 give 1920 x
    // 1200.
    DisplayArea area;
    for (const DisplayMode &m : modes) {
        area.w = std::max(area.w, m.w);
        area.h = std::max(area.h, m.h);
    }
    return area;
}

DisplayArea UsableDisplayArea()
{
    if (g_injected)
        return AreaOfModes(Injected());
    DisplayArea area;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return area;
    SDL_Rect r;
    // The full bounds are asked only when the usable ones fail; if both fail the area stays
    // unknown.
    if (OnARealDisplay() && (SDL_GetDisplayUsableBounds(0, &r) == 0 || SDL_GetDisplayBounds(0, &r) == 0))
        area = DisplayArea{r.x, r.y, r.w, r.h};
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return area;
}

void PlaceWindowInArea(const DisplayArea &area, int w, int h, const WindowBorders &borders, int &x, int &y)
{
    const int outerW = w + borders.left + borders.right;
    const int outerH = h + borders.top + borders.bottom;
    // In a 1920 x 1040 area at (0, 0), a 1280 x 720 window with only a 30-pixel top border goes to
    // x 320 and y 30 + (1040 - 750) / 2 = 175. The max stops an oversized window from being pushed
    // to a negative offset.
    x = area.x + borders.left + std::max(0, (area.w - outerW) / 2);
    y = area.y + borders.top + std::max(0, (area.h - outerH) / 2);
}

int HeightWithFrameInArea(const DisplayArea &area, int h, const WindowBorders &borders, int least)
{
    const int room = area.h - borders.top - borders.bottom;
    // With 1010 pixels of room and a least of 600, 1080 becomes 1010 and 400 stays 400; with only
    // 500 of room, 1080 becomes 600.
    return std::max(std::min(h, room), std::min(h, least));
}

std::vector<DisplayMode> ListDisplayModes()
{
    if (g_injected)
        return Injected();
    std::vector<DisplayMode> modes;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return modes;
    // SDL reports an error as a negative count, which the loop treats like no modes.
    const int count = OnARealDisplay() ? SDL_GetNumDisplayModes(0) : 0;
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(0, i, &mode) == 0 && mode.w > 0 && mode.h > 0)
            modes.push_back(DisplayMode{mode.w, mode.h});
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return modes;
}

int TallestDisplayModeHeight(const std::vector<DisplayMode> &modes)
{
    int tallest = 0;
    for (const DisplayMode &m : modes)
        tallest = std::max(tallest, m.h);
    return tallest;
}

}  // namespace platform
