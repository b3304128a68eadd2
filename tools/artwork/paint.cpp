/*
 * Rasterises shapes, gradients, text and shadows into pixel buffers and writes the results to
 * disk. A shape is a function giving the signed distance from a point to its outline, negative
 * inside, and a shade is a function giving the colour at a point. The combinators wrap such
 * functions in new ones, so nothing is drawn until Paint evaluates them at pixel centres. Text
 * takes its fonts from a cache shared by the whole run. A font that will not load or a picture
 * that cannot be written ends the program with status 1.
 */
#include "tools/artwork/paint.h"

#include "gfx/image_io.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

namespace art {

// The casts wrap instead of clamping, so 256 would become 0; callers keep each channel within 0 to
// 255.
Color Rgb(int r, int g, int b, int a)
{
    return Color{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), static_cast<uint8_t>(a)};
}

// Clamping t makes gradients hold their end colours beyond their ends. Alpha is mixed too, which
// lets a glow fade out: channels 10 and 20 at t 0.25 give 12.5, rounded to 13.
Color Mix(Color a, Color b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return Color{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

// Scales the colour's own alpha instead of replacing it, so a translucent colour stays translucent
// at a shape's edge: alpha 150 at 0.5 becomes 75.
Color WithAlpha(Color c, float alpha)
{
    c.a = static_cast<uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * c.a));
    return c;
}

void Paint(PixelBuffer &target, const Sdf &shape, const Shade &shade)
{
    for (int y = 0; y < target.Height(); ++y)
        for (int x = 0; x < target.Width(); ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            // Turns distance into a one-pixel soft edge: -0.5 or less covers the pixel fully, 0
            // gives half and 0.5 or more gives none. This relies on shapes measuring in pixels.
            const float coverage = std::clamp(0.5f - shape(px, py), 0.0f, 1.0f);
            if (coverage <= 0.0f)
                continue;
            target.Blend(x, y, WithAlpha(shade(px, py), coverage));
        }
}

void Paint(PixelBuffer &target, const Sdf &shape, Color color) { Paint(target, shape, Flat(color)); }

// Unlike Paint, replaces pixels outright, alpha included, and leaves no partly covered edge.
void FillHard(PixelBuffer &target, const Sdf &shape, Color color)
{
    for (int y = 0; y < target.Height(); ++y)
        for (int x = 0; x < target.Width(); ++x)
            if (shape(x + 0.5f, y + 0.5f) <= 0.0f)
                target.Set(x, y, color);
}

Sdf Circle(float cx, float cy, float r)
{
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Sdf Ellipse(float cx, float cy, float rx, float ry)
{
    // A close approximation of the true distance, good enough for even lines.
    return [=](float x, float y) {
        const float px = x - cx, py = y - cy;
        const float k0 = std::hypot(px / rx, py / ry);
        const float k1 = std::hypot(px / (rx * rx), py / (ry * ry));
        // At the exact centre both lengths are zero, and the formula below would divide by zero.
        if (k1 == 0.0f)
            return -std::min(rx, ry);
        return k0 * (k0 - 1.0f) / k1;
    };
}

// The half sizes shrink by the radius and the distance is then reduced by it, which rounds the
// corners. For a 20 by 10 box with radius 2, hx is 8; at the middle of the right edge qx is 10 - 8
// = 2, and 2 - 2 = 0 lies on the outline.
Sdf Box(float bx, float by, float w, float h, float radius)
{
    const float cx = bx + w / 2, cy = by + h / 2, hx = w / 2 - radius, hy = h / 2 - radius;
    return [=](float x, float y) {
        const float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Sdf Segment(float x1, float y1, float x2, float y2, float halfWidth)
{
    return [=](float x, float y) {
        const float dx = x2 - x1, dy = y2 - y1;
        const float len2 = dx * dx + dy * dy;
        // A segment of no length keeps t at 0 and becomes a dot. The clamp below gives longer ones
        // round ends.
        float t = len2 > 0 ? ((x - x1) * dx + (y - y1) * dy) / len2 : 0;
        t = std::clamp(t, 0.0f, 1.0f);
        return std::hypot(x - (x1 + t * dx), y - (y1 + t * dy)) - halfWidth;
    };
}

// The last point joins back to the first, and either winding works. Neighbouring points must
// differ, because the edge's squared length is a divisor.
Sdf Polygon(std::vector<Pt> v)
{
    return [v](float x, float y) {
        float d = 1e9f;
        float s = 1.0f;
        const size_t n = v.size();
        for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
            const float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
            const float wx = x - v[i].x, wy = y - v[i].y;
            const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
            const float bx = wx - ex * t, by = wy - ey * t;
            d = std::min(d, bx * bx + by * by);
            // Each edge that a level ray from the point crosses flips the sign, so an odd count
            // means inside. Pairing >= with < counts a vertex on that ray once, not twice.
            const bool c1 = y >= v[i].y, c2 = y < v[j].y, c3 = ex * wy > ey * wx;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3))
                s = -s;
        }
        return s * std::sqrt(d);
    };
}

// The line straddles the outline, so its full width is twice halfWidth, half of it outside the
// shape.
Sdf Ring(Sdf shape, float halfWidth)
{
    return [=](float x, float y) { return std::abs(shape(x, y)) - halfWidth; };
}
Sdf Union(Sdf a, Sdf b)
{
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
Sdf Intersect(Sdf a, Sdf b)
{
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}
Sdf Subtract(Sdf a, Sdf b)
{
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
// A negative amount shrinks the shape, as for inner borders.
Sdf Grow(Sdf a, float by)
{
    return [=](float x, float y) { return a(x, y) - by; };
}

Shade Flat(Color c)
{
    return [=](float, float) { return c; };
}
// The two positions must differ, since their gap is the divisor.
Shade VGradient(float y0, Color c0, float y1, Color c1)
{
    return [=](float, float y) { return Mix(c0, c1, (y - y0) / (y1 - y0)); };
}
Shade HGradient(float x0, Color c0, float x1, Color c1)
{
    return [=](float x, float) { return Mix(c0, c1, (x - x0) / (x1 - x0)); };
}
Shade Radial(float cx, float cy, float r, Color inner, Color outer)
{
    return [=](float x, float y) { return Mix(inner, outer, std::hypot(x - cx, y - cy) / r); };
}

gfx::Font &FontOf(const std::string &file, int size)
{
    // Fonts stay in the map until the program ends, and map entries do not move, so returned
    // references remain valid as others are added.
    static std::map<std::pair<std::string, int>, gfx::FontPtr> fonts;
    auto &slot = fonts[{file, size}];
    if (!slot) {
        std::string error;
        slot = gfx::Font::Load(std::string(KALLENDRA_DEJAVU_DIR) + "/" + file, size, gfx::kFontSmooth, &error);
        if (!slot) {
            std::fprintf(stderr, "artwork: %s\n", error.c_str());
            std::exit(1);
        }
    }
    return *slot;
}

void TextCentred(PixelBuffer &target, const std::string &file, int size, const std::string &text, float cx, float cy,
                 Color color)
{
    gfx::Font &font = FontOf(file, size);
    const int w = font.TextWidth(text);
    // Centre on the capital letters rather than the whole line box.
    const int capTop = font.GlyphFor('H').top;
    const int capH = font.GlyphFor('H').source.h;
    // With cy 92, capTop 4 and capH 13, the text starts at 92 - 4 - 6.5 = 81.5, rounded to 82.
    font.DrawToBuffer(target, text, static_cast<int>(std::lround(cx - w / 2.0f)),
                      static_cast<int>(std::lround(cy - capTop - capH / 2.0f)), color);
}

void TextAt(PixelBuffer &target, const std::string &file, int size, const std::string &text, int x, int y, Color color)
{
    FontOf(file, size).DrawToBuffer(target, text, x, y, color);
}

// Only the alpha of src matters. Call this before painting the shape itself, or the shadow lands
// on top of it.
void DropShadow(PixelBuffer &target, const PixelBuffer &src, int dx, int dy, int blur, Color color)
{
    // Box blur of the alpha, twice, for a soft shadow.
    const int w = src.Width(), h = src.Height();
    std::vector<float> a(static_cast<size_t>(w) * h), b(a.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            a[static_cast<size_t>(y) * w + x] = src.Get(x, y).a / 255.0f;
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float s = 0;
                int n = 0;
                for (int k = -blur; k <= blur; ++k)
                    if (x + k >= 0 && x + k < w) {
                        s += a[static_cast<size_t>(y) * w + x + k];
                        ++n;
                    }
                // Dividing by the full window counts pixels beyond the buffer as transparent: with
                // blur 1, a solid row gives 2/3 at its first pixel.
                b[static_cast<size_t>(y) * w + x] = s / (2 * blur + 1);
                (void)n;
            }
        // The vertical half reads b and writes back to a, so the next pass starts from the
        // finished result.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float s = 0;
                for (int k = -blur; k <= blur; ++k)
                    if (y + k >= 0 && y + k < h)
                        s += b[static_cast<size_t>(y + k) * w + x];
                a[static_cast<size_t>(y) * w + x] = s / (2 * blur + 1);
            }
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float v = a[static_cast<size_t>(y) * w + x];
            if (v > 0.002f)
                target.Blend(x + dx, y + dy, WithAlpha(color, v));
        }
}

namespace {
std::string Prepare(const std::string &root, const std::string &relative)
{
    const std::filesystem::path path = std::filesystem::path(root) / relative;
    std::filesystem::create_directories(path.parent_path());
    return path.string();
}
}

void Save(const std::string &root, const std::string &relative, const PixelBuffer &pixels)
{
    if (!gfx::SavePng(Prepare(root, relative), pixels)) {
        std::fprintf(stderr, "artwork: cannot write %s\n", relative.c_str());
        std::exit(1);
    }
}

// JPEG keeps no alpha, so this suits pictures painted edge to edge.
void SaveJpg(const std::string &root, const std::string &relative, const PixelBuffer &pixels)
{
    if (!gfx::SaveJpeg(Prepare(root, relative), pixels, 90)) {
        std::fprintf(stderr, "artwork: cannot write %s\n", relative.c_str());
        std::exit(1);
    }
}

void SaveText(const std::string &root, const std::string &relative, const std::string &content)
{
    std::ofstream file(Prepare(root, relative), std::ios::binary | std::ios::trunc);
    file << content;
    // A failed open also shows here, because it leaves the stream in a failed state.
    if (!file) {
        std::fprintf(stderr, "artwork: cannot write %s\n", relative.c_str());
        std::exit(1);
    }
}

}  // namespace art
