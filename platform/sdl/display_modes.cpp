#include "platform/sdl/display_modes.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

namespace {
bool g_injected = false;
std::vector<DisplayMode> &Injected()
{
    static std::vector<DisplayMode> modes;
    return modes;
}
}

void SetDisplayModesForTests(const std::vector<DisplayMode> &modes, bool use)
{
    g_injected = use;
    Injected() = use ? modes : std::vector<DisplayMode>{};
}

std::vector<DisplayMode> ListDisplayModes()
{
    if (g_injected)
        return Injected();
    std::vector<DisplayMode> modes;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return modes;
    const int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(0, i, &mode) == 0)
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
