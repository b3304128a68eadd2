// The ground pictures: the backdrop behind every screen, the live match
// pitch and the selection board's field, with an Australian football
// ground's real markings.
#include "tools/artwork/paint.h"
#include "tools/artwork/shapes.h"

#include <cmath>
#include <cstdint>

namespace art {

namespace {
// Deterministic value noise, for grass and texture.
float Hash(int x, int y)
{
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

float Noise(float x, float y)
{
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float fx = x - ix, fy = y - iy;
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = Hash(ix, iy), b = Hash(ix + 1, iy), c = Hash(ix, iy + 1), d = Hash(ix + 1, iy + 1);
    return (a * (1 - sx) + b * sx) * (1 - sy) + (c * (1 - sx) + d * sx) * sy;
}

struct GroundStyle {
    float metres;        // pixels per metre
    float lineHalf;      // half the width of a white line, pixels
    Color grassLight, grassDark, surround;
    bool posts;          // draw the posts (the selection board leaves them out)
};

// The ground: 165 m long (top to bottom) and 135 m wide, goals at both ends.
void DrawOval(PixelBuffer &p, const GroundStyle &s)
{
    const float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
    const float cx = w / 2, cy = h / 2;
    const float rx = 67.5f * s.metres, ry = 82.5f * s.metres;
    const float m = s.metres;

    // The surround: stands in shadow, a darker apron ring and the fence.
    Paint(p, Box(0, 0, w, h), [&](float x, float y) {
        const float n = Noise(x / 6, y / 6) * 0.08f;
        const float d = std::hypot((x - cx) / w, (y - cy) / h);
        return Mix(s.surround, Rgb(6, 10, 18), std::min(1.0f, d * 1.1f + n));
    });
    const Sdf oval = Ellipse(cx, cy, rx, ry);
    const Sdf apron = Ellipse(cx, cy, rx + 4 * m, ry + 4 * m);
    Paint(p, Grow(apron, 2), Rgb(230, 230, 240, 200));  // the fence
    Paint(p, apron, [&](float x, float y) { return Mix(s.grassDark, Rgb(0, 0, 0), 0.35f + Noise(x / 3, y / 3) * 0.1f); });

    // Grass mown in 10 m bands across the ground, lit from the middle.
    Paint(p, oval, [&](float x, float y) {
        const int band = static_cast<int>(std::floor((y - cy) / (10 * m) + 100));
        const Color base = (band % 2) ? s.grassLight : s.grassDark;
        const float light = std::hypot((x - cx) / rx, (y - cy) / ry);
        const float grain = (Noise(x / 2.5f, y / 2.5f) - 0.5f) * 0.12f + (Hash(static_cast<int>(x), static_cast<int>(y)) - 0.5f) * 0.05f;
        Color c = Mix(base, Rgb(0, 30, 0), 0.28f * light * light);
        return grain > 0 ? Mix(c, Rgb(255, 255, 255), grain * 0.5f) : Mix(c, Rgb(0, 0, 0), -grain);
    });

    const Color line = Rgb(250, 250, 250, 235);
    const float lh = s.lineHalf;
    Paint(p, Ring(oval, lh), line);  // the boundary

    // Centre square 50 x 50 m, centre circles of 10 m and 3 m, the centre line.
    Paint(p, Ring(Box(cx - 25 * m, cy - 25 * m, 50 * m, 50 * m), lh), line);
    Paint(p, Ring(Circle(cx, cy, 5 * m), lh), line);
    Paint(p, Ring(Circle(cx, cy, 1.5f * m), lh), line);
    Paint(p, Segment(cx - 5 * m, cy, cx + 5 * m, cy, lh), line);

    for (int end = -1; end <= 1; end += 2) {
        const float gy = cy + end * ry;  // the goal line's middle
        // The 50-metre arc, inside the boundary.
        Paint(p, Intersect(Ring(Circle(cx, gy, 50 * m), lh), Grow(oval, -lh)), line);
        // Goal square 6.4 m wide and 9 m deep, and the goal line between the behind posts.
        const float top = end < 0 ? gy : gy - 9 * m;
        Paint(p, Intersect(Ring(Box(cx - 3.2f * m, top, 6.4f * m, 9 * m), lh), Grow(oval, lh)), line);
        Paint(p, Intersect(Segment(cx - 9.6f * m, gy, cx + 9.6f * m, gy, lh), Grow(oval, lh + 1)), line);
        if (!s.posts)
            continue;
        // Four posts: goal posts 6.4 m apart, a behind post 6.4 m outside each.
        const float posts[4] = {-9.6f, -3.2f, 3.2f, 9.6f};
        for (int i = 0; i < 4; ++i) {
            const bool goal = i == 1 || i == 2;
            const float px = cx + posts[i] * m;
            const float r = std::max(goal ? 2.6f : 2.0f, (goal ? 0.55f : 0.4f) * m);
            // Their shadows fall away from the ground, as the posts stand tall.
            const float len = (goal ? 5.5f : 3.5f) * m;
            Paint(p, Segment(px, gy, px + len * 0.35f, gy + end * len, r * 0.7f), Rgb(0, 0, 0, 70));
            Paint(p, Circle(px, gy, r + 1), Rgb(30, 30, 40));
            Paint(p, Circle(px, gy, r), Radial(px - r * 0.3f, gy - r * 0.3f, r * 1.6f, Rgb(255, 255, 255), Rgb(190, 196, 210)));
        }
    }
}

void DrawBackground(const std::string &root)
{
    const float w = 1280, h = 960;
    PixelBuffer p(1280, 960);
    // Night sky over a lit ground.
    Paint(p, Box(0, 0, w, h), [&](float x, float y) {
        const Color sky = Mix(Rgb(40, 16, 120), Rgb(10, 4, 40), y / h);
        const float glow = std::exp(-std::pow((y - h * 0.72f) / (h * 0.22f), 2.0f)) * (1 - std::abs(x - w / 2) / w);
        const float n = (Noise(x / 90, y / 90) - 0.5f) * 0.06f;
        return Mix(sky, Rgb(70, 120, 210), std::max(0.0f, glow * 0.45f + n));
    });
    // Light towers at the four corners of the stands, each with its beam.
    const float towers[4][2] = {{140, 120}, {1140, 120}, {40, 360}, {1240, 360}};
    for (const auto &t : towers) {
        const float tx = t[0], ty = t[1];
        const Sdf beam = Polygon({{tx - 18, ty}, {tx + 18, ty}, {w / 2 + (tx - w / 2) * 0.25f + 260, h * 0.78f},
                                  {w / 2 + (tx - w / 2) * 0.25f - 260, h * 0.78f}});
        Paint(p, beam, [&](float, float y) { return Rgb(200, 220, 255, static_cast<int>(22 * (1 - (y - ty) / (h * 0.78f - ty)))); });
        Paint(p, Circle(tx, ty, 90), Radial(tx, ty, 90, Rgb(220, 230, 255, 150), Rgb(160, 180, 255, 0)));
        Paint(p, Box(tx - 22, ty - 9, 44, 18, 3), Rgb(250, 252, 255));
        for (int i = 0; i < 4; ++i)
            Paint(p, Box(tx - 19 + i * 10.0f, ty - 6, 8, 5, 1), Rgb(255, 255, 230));
    }
    // The stands: a dark ring of terraces around the ground, seen from high up.
    const float gcx = w / 2, gcy = h * 0.78f;
    Paint(p, Ellipse(gcx, gcy, 760, 260), [&](float x, float y) {
        const float rows = std::sin((std::hypot((x - gcx) / 760, (y - gcy) / 260)) * 120);
        return Mix(Rgb(26, 18, 60), Rgb(44, 34, 90), 0.5f + rows * 0.25f + (Hash(static_cast<int>(x / 3), static_cast<int>(y / 3)) - 0.5f) * 0.3f);
    });
    // The ground itself in perspective.
    const Sdf field = Ellipse(gcx, gcy, 560, 170);
    Paint(p, Grow(field, 6), Rgb(220, 230, 255, 140));
    Paint(p, field, [&](float x, float y) {
        const int band = static_cast<int>(std::floor((x - gcx) / 56 + 100));
        const Color base = band % 2 ? Rgb(64, 150, 60) : Rgb(52, 132, 50);
        const float d = std::hypot((x - gcx) / 560, (y - gcy) / 170);
        return Mix(base, Rgb(8, 40, 12), d * d * 0.6f);
    });
    const Color line = Rgb(245, 245, 245, 200);
    Paint(p, Ring(Ellipse(gcx, gcy, 540, 162), 1.4f), line);
    Paint(p, Ring(Polygon({{gcx - 70, gcy - 48}, {gcx + 70, gcy - 48}, {gcx + 84, gcy + 52}, {gcx - 84, gcy + 52}}), 1.2f), line);
    Paint(p, Ring(Ellipse(gcx, gcy, 16, 6), 1.2f), line);
    for (int end = -1; end <= 1; end += 2) {
        Paint(p, Intersect(Ring(Ellipse(gcx + end * 540, gcy, 150, 140), 1.3f), Ellipse(gcx, gcy, 538, 160)), line);
        for (int k = -2; k <= 1; ++k) {
            const float px = gcx + end * 545, py = gcy + (k + 0.5f) * 9;
            const float tall = (k == -1 || k == 0) ? 34 : 22;
            Paint(p, Segment(px, py, px, py - tall, 1.3f), Rgb(250, 250, 250));
        }
    }
    // Vignette.
    Paint(p, Box(0, 0, w, h), [&](float x, float y) {
        const float d = std::hypot((x - w / 2) / (w * 0.62f), (y - h / 2) / (h * 0.62f));
        return Rgb(0, 0, 10, static_cast<int>(std::clamp((d - 0.6f) * 200, 0.0f, 170.0f)));
    });
    SaveJpg(root, "GameMedia/Images/Backgrounds/background.jpg", p);
}
}  // namespace

void DrawGround(const std::string &root)
{
    DrawBackground(root);
    {
        PixelBuffer p(794, 938);
        DrawOval(p, GroundStyle{938.0f / 175.0f, 1.3f, Rgb(92, 170, 74), Rgb(74, 150, 60), Rgb(30, 40, 56), true});
        Save(root, "GameMedia/Images/Backgrounds/pitch.png", p);
    }
    {
        // The selection board: a calmer field so the slots read clearly on it.
        PixelBuffer p(475, 650);
        DrawOval(p, GroundStyle{3.15f, 1.1f, Rgb(70, 140, 64), Rgb(58, 124, 54), Rgb(26, 30, 52), true});
        Save(root, "GameMedia/Images/Backgrounds/pitch_selection.png", p);
    }
}

}  // namespace art
