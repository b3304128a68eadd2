#pragma once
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

// The tallest mode's height (0 with no modes).
int TallestDisplayModeHeight(const std::vector<DisplayMode> &modes);

}  // namespace platform
