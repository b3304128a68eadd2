// The generic jumper and logo templates. Their colour keys (pure blue, red
// and green) are painted without anti-aliasing so that every key pixel is
// exact; the dark outline around them carries the smooth edge in its alpha.
#include "tools/artwork/paint.h"
#include "tools/artwork/shapes.h"

#include <cmath>

namespace art {

namespace {
const Color kBlue = Rgb(0, 0, 255), kRed = Rgb(255, 0, 0), kGreen = Rgb(0, 255, 0);
const Color kOutline = Rgb(20, 20, 28);

// A sleeveless guernsey, 50 x 70.
Sdf Guernsey()
{
    return Polygon({{14, 3}, {20, 3}, {22.5f, 7.5f}, {27.5f, 7.5f}, {30, 3}, {36, 3}, {46, 9}, {44.5f, 22}, {40.5f, 21},
                    {40.5f, 66}, {9.5f, 66}, {9.5f, 21}, {5.5f, 22}, {4, 9}});
}
Sdf Collar() { return Intersect(Ring(Ellipse(25, 3, 6.5f, 5.5f), 1.4f), Box(0, 2, 50, 10)); }
Sdf Armholes()
{
    return Union(Segment(4.5f, 9.5f, 5.5f, 21.5f, 1.3f), Segment(45.5f, 9.5f, 44.5f, 21.5f, 1.3f));
}

// The secondary-colour pattern of each jumper type.
Sdf JumperPattern(const std::string &type)
{
    if (type == "Stripes")
        return Union(Box(13, 0, 4, 70), Union(Box(23, 0, 4, 70), Box(33, 0, 4, 70)));
    if (type == "Sash")
        return Polygon({{34, 0}, {46, 0}, {14, 70}, {2, 70}});
    if (type == "Panel")
        return Box(18, 0, 14, 70);
    if (type == "Hoops")
        return Union(Box(0, 17, 50, 6), Union(Box(0, 31, 50, 6), Box(0, 45, 50, 6)));
    if (type == "V")
        return Polygon({{8, 6}, {14, 6}, {25, 28}, {36, 6}, {42, 6}, {25, 40}});
    if (type == "Yoke")
        return Polygon({{0, 0}, {50, 0}, {50, 18}, {25, 24}, {0, 18}});
    if (type == "Wings")
        return Union(Box(0, 0, 15, 70), Box(35, 0, 15, 70));
    return [](float, float) { return 1e9f; };  // Plain
}

void DrawJumpers(const std::string &root)
{
    const char *types[] = {"Plain", "Stripes", "Sash", "Panel", "Hoops", "V", "Yoke", "Wings"};
    for (const char *type : types) {
        PixelBuffer p(50, 70);
        const Sdf body = Guernsey();
        Paint(p, Grow(body, 1.2f), kOutline);
        FillHard(p, body, kBlue);
        FillHard(p, Intersect(body, JumperPattern(type)), kGreen);
        FillHard(p, Intersect(Grow(body, 0.5f), Union(Collar(), Armholes())), kRed);
        Save(root, std::string("GameMedia/Images/Jumpers/Generic/") + type + ".png", p);
    }
    // The shading: the red value scales the club colour (255 keeps it).
    PixelBuffer shadow(50, 70);
    Paint(shadow, Box(0, 0, 50, 70), [](float x, float y) {
        float s = 1.0f;
        s -= 0.22f * std::pow(std::abs(x - 25) / 25, 2.0f);  // round sides
        s -= 0.10f * std::max(0.0f, (y - 40) / 30);           // darker towards the hem
        s -= 0.12f * std::exp(-std::pow((x - 16) / 2.5f, 2.0f) - std::pow((y - 40) / 20, 2.0f));  // folds
        s -= 0.10f * std::exp(-std::pow((x - 33) / 2.0f, 2.0f) - std::pow((y - 48) / 14, 2.0f));
        s += 0.05f * std::exp(-std::pow((x - 21) / 6.0f, 2.0f) - std::pow((y - 24) / 10, 2.0f));  // chest light
        s -= 0.18f * std::exp(-std::pow((y - 8) / 3.0f, 2.0f)) * (std::abs(x - 25) < 10 ? 1.0f : 0.0f);  // under the collar
        const int v = static_cast<int>(std::lround(std::clamp(s, 0.0f, 1.0f) * 255));
        return Rgb(v, v, v);
    });
    Save(root, "GameMedia/Images/Jumpers/Generic/Shadow.png", shadow);
}

// A shield 80 x 96.
Sdf ShieldShape()
{
    return Polygon({{4, 4}, {76, 4}, {76, 52}, {62, 78}, {40, 93}, {18, 78}, {4, 52}});
}

Sdf ShieldPattern(const std::string &style)
{
    if (style == "Stripes")
        return Union(Box(14, 0, 10, 96), Union(Box(35, 0, 10, 96), Box(56, 0, 10, 96)));
    if (style == "Sash")
        return Polygon({{52, 0}, {72, 0}, {28, 96}, {8, 96}});
    if (style == "Panel")
        return Box(28, 0, 24, 96);
    if (style == "Hoops")
        return Union(Box(0, 26, 80, 10), Union(Box(0, 48, 80, 10), Box(0, 70, 80, 10)));
    if (style == "V")
        return Polygon({{4, 4}, {18, 4}, {40, 50}, {62, 4}, {76, 4}, {40, 78}});
    if (style == "Yoke")
        return Polygon({{0, 0}, {80, 0}, {80, 24}, {40, 34}, {0, 24}});
    if (style == "Wings")
        return Union(Box(0, 0, 20, 96), Box(60, 0, 20, 96));
    return [](float, float) { return 1e9f; };
}

void DrawShields(const std::string &root)
{
    const char *styles[] = {"Plain", "Stripes", "Sash", "Panel", "Hoops", "V", "Yoke", "Wings", "Plain-Logo-Reversed"};
    for (const char *style : styles) {
        const bool reversed = std::string(style) == "Plain-Logo-Reversed";
        PixelBuffer p(80, 96);
        const Sdf shield = ShieldShape();
        // A gold rim (not a key: it stays gold whatever the club's colours).
        Paint(p, Grow(shield, 3.2f), Rgb(70, 46, 6));
        Paint(p, Grow(shield, 2.2f), Gold(0, 80));
        const Sdf inner = Grow(shield, -0.6f);
        FillHard(p, inner, reversed ? kRed : kBlue);
        FillHard(p, Intersect(inner, ShieldPattern(style)), kGreen);
        // A thin secondary-colour border inside the rim.
        FillHard(p, Intersect(inner, Ring(Grow(shield, -2.2f), 1.0f)), reversed ? kBlue : kRed);
        Save(root, std::string("GameMedia/Images/Logos/Generic/") + style + ".png", p);
    }
}
}  // namespace

void DrawTemplates(const std::string &root)
{
    DrawJumpers(root);
    DrawShields(root);
}

}  // namespace art
