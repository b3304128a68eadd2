/*
 * Builds composite figures out of the primitives in paint.h. Rotated and Cloud return distance
 * functions and Gold returns a shade, which the caller paints; DrawFootball and DrawCup paint
 * straight into the caller's buffer. Both painters work from back to front: a grown dark
 * silhouette first, then the coloured shape over it, so that just a rim of the dark one stays
 * visible. Measures are mostly fractions of the given size, with lower limits on the football's
 * thin lines.
 */
#include "tools/artwork/shapes.h"

#include <cmath>

namespace art {

// Turns the query point back by angle and asks the unturned shape. With angle pi/2 about (0, 0),
// the point (0, 10) looks up (10, 0), so what lay to the right now lies below. Distances are kept,
// so Grow still works on the result.
Sdf Rotated(Sdf shape, float cx, float cy, float angle)
{
    const float c = std::cos(angle), s = std::sin(angle);
    return [=](float x, float y) {
        const float dx = x - cx, dy = y - cy;
        return shape(cx + dx * c + dy * s, cy - dx * s + dy * c);
    };
}

void DrawFootball(PixelBuffer &p, float cx, float cy, float length, float angle)
{
    const float rx = length / 2, ry = length * 0.31f;
    const Sdf ball = Rotated(Ellipse(cx, cy, rx, ry), cx, cy, angle);
    Paint(p, Grow(ball, std::max(1.0f, length / 60)), Rgb(40, 12, 8));
    // Leather lit from the top left.
    const float lx = cx - rx * 0.35f * std::cos(angle) - ry * 0.4f, ly = cy - ry * 0.6f;
    Paint(p, ball, Radial(lx, ly, length * 0.75f, Rgb(226, 92, 60), Rgb(120, 24, 14)));
    // The seam along the ball and the laces across it.
    const float c = std::cos(angle), s = std::sin(angle);
    // Maps ball coordinates, u along the long axis and v across it, to the picture. This is the
    // forward turn matching the lookup in Rotated, so seam and laces stay on the ball.
    auto at = [&](float u, float v) { return Pt{cx + u * c - v * s, cy + u * s + v * c}; };
    const Pt a = at(-rx * 0.82f, -ry * 0.05f), b = at(rx * 0.82f, -ry * 0.05f);
    Paint(p, Segment(a.x, a.y, b.x, b.y, std::max(0.5f, length / 160)), WithAlpha(Rgb(60, 10, 6), 0.6f));
    const float lace = std::max(0.7f, length / 90);
    const Pt l0 = at(-rx * 0.3f, -ry * 0.05f), l1 = at(rx * 0.3f, -ry * 0.05f);
    Paint(p, Segment(l0.x, l0.y, l1.x, l1.y, lace * 0.8f), Rgb(250, 246, 236));
    for (int i = 0; i < 6; ++i) {
        // Six stitches from -0.26 rx to -0.26 + 5 * 0.104 = 0.26 rx, inside the lace line's 0.3
        // rx.
        const float u = -rx * 0.26f + i * rx * 0.104f;
        const Pt q0 = at(u, -ry * 0.24f), q1 = at(u, ry * 0.14f);
        Paint(p, Segment(q0.x, q0.y, q1.x, q1.y, lace * 0.75f), Rgb(250, 246, 236));
    }
    // A soft shine.
    const Pt sh = at(-rx * 0.35f, -ry * 0.55f);
    Paint(p, Rotated(Ellipse(sh.x, sh.y, rx * 0.32f, ry * 0.14f), sh.x, sh.y, angle), Rgb(255, 255, 255, 70));
}

Sdf Cloud(float x, float y, float w, float h)
{
    // The corner radius is half the bar's height, which makes its ends round. Circle radii follow
    // h but their centres follow w, so w should be at least about 1.1 h to keep the right puff
    // inside.
    const Sdf base = Box(x + w * 0.06f, y + h * 0.5f, w * 0.88f, h * 0.5f, h * 0.25f);
    const Sdf left = Circle(x + w * 0.32f, y + h * 0.52f, h * 0.3f);
    const Sdf top = Circle(x + w * 0.56f, y + h * 0.38f, h * 0.38f);
    const Sdf right = Circle(x + w * 0.76f, y + h * 0.6f, h * 0.26f);
    return Union(base, Union(left, Union(top, right)));
}

Shade Gold(float x0, float x1)
{
    return [=](float x, float) {
        // x0 and x1 must differ. At t = 0.34 the band is about 1, full light; at 0.72 it is about
        // 0.45.
        const float t = (x - x0) / (x1 - x0);
        // Dark edges, a bright band left of centre, a second soft band on the right.
        const float band = std::exp(-std::pow((t - 0.34f) / 0.13f, 2.0f)) + 0.45f * std::exp(-std::pow((t - 0.72f) / 0.1f, 2.0f));
        const Color dark = Rgb(150, 98, 16), mid = Rgb(222, 170, 52), light = Rgb(255, 240, 170);
        return t < 0.5f ? Mix(Mix(dark, mid, t * 2), light, band) : Mix(Mix(mid, dark, (t - 0.5f) * 2), light, band);
    };
}

void DrawCup(PixelBuffer &p, float x, float y, float w, float h)
{
    const float cx = x + w / 2;
    const Color rim = Rgb(92, 58, 8);
    // Handles first, so the bowl covers their inner ends.
    for (int side = -1; side <= 1; side += 2) {
        const float hx = cx + side * w * 0.36f, hy = y + h * 0.28f;
        const Sdf handle = Intersect(Ring(Ellipse(hx, hy, w * 0.13f, h * 0.14f), w * 0.022f),
                                     side < 0 ? Box(x, y, cx - x - w * 0.2f, h) : Box(cx + w * 0.2f, y, w, h));
        Paint(p, Grow(handle, 1.2f), rim);
        Paint(p, handle, Gold(hx - w * 0.15f, hx + w * 0.15f));
    }
    const float bowlTop = y + h * 0.08f, bowlH = h * 0.48f, bowlW = w * 0.56f;
    // The box cuts away the upper half of the ellipse, leaving a bowl with a flat top.
    const Sdf bowl = Intersect(Ellipse(cx, bowlTop, bowlW / 2, bowlH), Box(x, bowlTop, w, bowlH));
    const Sdf stem = Polygon({{cx - w * 0.05f, bowlTop + bowlH * 0.9f}, {cx + w * 0.05f, bowlTop + bowlH * 0.9f},
                              {cx + w * 0.035f, y + h * 0.74f}, {cx - w * 0.035f, y + h * 0.74f}});
    const Sdf knot = Ellipse(cx, y + h * 0.66f, w * 0.075f, h * 0.025f);
    const Sdf foot = Polygon({{cx - w * 0.09f, y + h * 0.73f}, {cx + w * 0.09f, y + h * 0.73f},
                              {cx + w * 0.22f, y + h * 0.8f}, {cx - w * 0.22f, y + h * 0.8f}});
    const Sdf plinth = Box(cx - w * 0.3f, y + h * 0.8f, w * 0.6f, h * 0.2f, 4);
    // United before growing, so one outline runs round the cup and none between its parts.
    const Sdf all = Union(bowl, Union(stem, Union(knot, foot)));
    Paint(p, Grow(all, 1.5f), rim);
    Paint(p, all, Gold(cx - bowlW / 2, cx + bowlW / 2));
    // The rim of the bowl seen from a little above.
    const Sdf mouth = Ellipse(cx, bowlTop, bowlW / 2, h * 0.035f);
    Paint(p, Grow(mouth, 1.5f), rim);
    Paint(p, mouth, VGradient(bowlTop - h * 0.035f, Rgb(120, 78, 10), bowlTop + h * 0.035f, Rgb(238, 196, 90)));
    // A dark timber plinth.
    Paint(p, Grow(plinth, 1), Rgb(20, 10, 4));
    Paint(p, plinth, VGradient(y + h * 0.8f, Rgb(96, 52, 28), y + h, Rgb(46, 22, 10)));
}

}  // namespace art
