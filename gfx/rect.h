#pragma once

namespace gfx {

// A rectangle in interface pixels.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;

    bool Empty() const { return w <= 0 || h <= 0; }
    bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    // The common part of two rectangles (empty when they do not meet).
    Rect Intersect(const Rect &o) const;

    friend bool operator==(const Rect &, const Rect &) = default;
};

}  // namespace gfx
