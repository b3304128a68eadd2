/*
 * Computes the overlap of two rectangles from the larger of their near edges and the smaller of
 * their far ones.
 */
#include "gfx/rect.h"

#include <algorithm>

namespace gfx {

Rect Rect::Intersect(const Rect &o) const
{
    const int left = std::max(x, o.x);
    const int top = std::max(y, o.y);
    const int right = std::min(x + w, o.x + o.w);
    const int bottom = std::min(y + h, o.y + o.h);
    // Rectangles that merely touch have no common part.
    if (right <= left || bottom <= top)
        return Rect{left, top, 0, 0};
    return Rect{left, top, right - left, bottom - top};
}

}  // namespace gfx
