// The interface pictures: logos, the default banner, the trophy, the menu and
// Continue buttons, the two icons and the drop-down marker.
#include "tools/artwork/paint.h"
#include "tools/artwork/shapes.h"

#include <cmath>

namespace art {

namespace {
const std::string kBold = "DejaVuSans-Bold.ttf";
const std::string kCondBold = "DejaVuSansCondensed-Bold.ttf";
const std::string kCond = "DejaVuSansCondensed.ttf";
const Color kNavyTop = Rgb(70, 40, 176), kNavyBottom = Rgb(24, 8, 84);
const Color kGold = Rgb(246, 190, 52), kWhite = Rgb(255, 255, 255), kShadow = Rgb(0, 0, 0, 150);

// Text with a soft shadow under it.
void ShadowedText(PixelBuffer &p, const std::string &font, int size, const std::string &text, float cx, float cy,
                  Color color, int offset = 2)
{
    PixelBuffer layer(p.Width(), p.Height());
    TextCentred(layer, font, size, text, cx, cy, kWhite);
    DropShadow(p, layer, offset, offset, std::max(1, offset), kShadow);
    TextCentred(p, font, size, text, cx, cy, color);
}

// The game's badge: a shield in night blue with a gold rim, the ball above the name.
void DrawBadge(PixelBuffer &p, float x, float y, float w, float h, bool subtitle)
{
    const float cx = x + w / 2;
    const Sdf shield = Polygon({{x, y}, {x + w, y}, {x + w, y + h * 0.62f}, {cx, y + h}, {x, y + h * 0.62f}});
    const Sdf rounded = Grow(Grow(shield, -w * 0.04f), w * 0.04f);
    PixelBuffer shape(p.Width(), p.Height());
    Paint(shape, rounded, kWhite);
    DropShadow(p, shape, 4, 6, 5, Rgb(0, 0, 0, 140));
    Paint(p, rounded, Gold(x, x + w));
    const Sdf inner = Grow(rounded, -w * 0.035f);
    Paint(p, inner, VGradient(y, kNavyTop, y + h, kNavyBottom));
    // Two pale bands across the shield, like a club's hoops.
    Paint(p, Intersect(inner, Box(x, y + h * 0.58f, w, h * 0.05f)), Rgb(255, 255, 255, 40));
    Paint(p, Intersect(inner, Box(x, y + h * 0.66f, w, h * 0.02f)), Rgb(255, 255, 255, 28));
    DrawFootball(p, cx, y + h * 0.2f, w * 0.34f, -0.45f);
    ShadowedText(p, kCondBold, static_cast<int>(w * 0.135f), "KALLENDRA", cx, y + h * 0.43f, kWhite,
                 std::max(1, static_cast<int>(w / 150)));
    ShadowedText(p, kBold, static_cast<int>(w * 0.11f), "2020", cx, y + h * 0.56f, kGold,
                 std::max(1, static_cast<int>(w / 150)));
    if (subtitle) {
        TextCentred(p, kCond, static_cast<int>(w * 0.042f), "AUSTRALIAN FOOTBALL MANAGER", cx, y + h * 0.71f,
                    Rgb(220, 220, 255));
    }
}

void DrawMenuIcon(PixelBuffer &p, int kind, float cx, float cy, Color ink)
{
    switch (kind) {
    case 0:  // game: the ball
        DrawFootball(p, cx, cy, 26, -0.5f);
        break;
    case 1: {  // team: a jumper
        const Sdf jumper = Polygon({{cx - 6, cy - 11}, {cx - 2, cy - 8}, {cx + 2, cy - 8}, {cx + 6, cy - 11}, {cx + 12, cy - 6},
                                    {cx + 9, cy - 1}, {cx + 7, cy - 3}, {cx + 7, cy + 11}, {cx - 7, cy + 11},
                                    {cx - 7, cy - 3}, {cx - 9, cy - 1}, {cx - 12, cy - 6}});
        Paint(p, jumper, ink);
        break;
    }
    case 2:  // league: a small cup
        DrawCup(p, cx - 13, cy - 13, 26, 27);
        break;
    case 3: {  // coach: a clipboard with lines
        Paint(p, Box(cx - 9, cy - 10, 18, 22, 2), ink);
        Paint(p, Box(cx - 7, cy - 7, 14, 17, 1), Rgb(255, 255, 255, 70));
        Paint(p, Box(cx - 4, cy - 13, 8, 5, 1.5f), ink);
        for (int i = 0; i < 3; ++i)
            Paint(p, Box(cx - 5, cy - 3 + i * 4.5f, 10, 1.6f), ink);
        break;
    }
    default: {  // player: a figure
        Paint(p, Circle(cx, cy - 6, 5.5f), ink);
        Paint(p, Intersect(Ellipse(cx, cy + 12, 11, 12), Box(cx - 12, cy, 24, 12)), ink);
        break;
    }
    }
}

void DrawMenuImages(const std::string &root)
{
    const char *names[] = {"Game", "Team", "League", "Coach", "Player"};
    const char *labels[] = {"GAME", "TEAM", "LEAGUE", "COACH", "PLAYER"};
    for (int i = 0; i < 5; ++i) {
        for (int selected = 0; selected < 2; ++selected) {
            PixelBuffer p(125, 50);
            const Sdf body = Box(1, 1, 123, 47, 9);
            PixelBuffer shape(125, 50);
            Paint(shape, body, kWhite);
            DropShadow(p, shape, 1, 2, 1, Rgb(0, 0, 0, 110));
            if (selected) {
                Paint(p, body, Rgb(120, 76, 4));
                Paint(p, Grow(body, -1.2f), VGradient(1, Rgb(255, 226, 120), 48, Rgb(226, 152, 22)));
            } else {
                Paint(p, body, Rgb(14, 6, 50));
                Paint(p, Grow(body, -1.2f), VGradient(1, Rgb(96, 70, 210), 48, Rgb(34, 14, 110)));
            }
            Paint(p, Intersect(Grow(body, -1.2f), Box(0, 0, 125, 20)), Rgb(255, 255, 255, selected ? 60 : 34));
            const Color ink = selected ? Rgb(50, 26, 0) : kWhite;
            DrawMenuIcon(p, i, 26, 25, ink);
            TextCentred(p, kCondBold, 17, labels[i], 80, 25, ink);
            const std::string file = std::string("Inc/imgMenu") + names[i] + (selected ? "Selected" : "") + ".png";
            Save(root, file, p);
        }
    }
}

void DrawContinue(const std::string &root)
{
    struct Variant {
        const char *file;
        Color top, bottom;
        float dy;
        bool glow;
    };
    const Variant variants[] = {{"Inc/imgMenuContinue.png", Rgb(96, 214, 110), Rgb(18, 122, 52), 0, false},
                                {"Inc/imgMenuContinue_down.png", Rgb(20, 120, 50), Rgb(70, 180, 90), 2, false},
                                {"Inc/imgMenuContinue_over.png", Rgb(140, 240, 150), Rgb(30, 150, 66), 0, true}};
    for (const Variant &v : variants) {
        PixelBuffer p(127, 140);
        const float cx = 63.5f, cy = 58 + v.dy, r = 50;
        if (v.glow)
            Paint(p, Circle(cx, cy, r + 7), Radial(cx, cy, r + 7, Rgb(190, 255, 170, 200), Rgb(190, 255, 170, 0)));
        PixelBuffer shape(127, 140);
        Paint(shape, Circle(cx, cy, r), kWhite);
        if (v.dy == 0)
            DropShadow(p, shape, 2, 4, 3, Rgb(0, 0, 0, 140));
        Paint(p, Circle(cx, cy, r), Gold(cx - r, cx + r));
        Paint(p, Circle(cx, cy, r - 4), Rgb(6, 50, 20));
        Paint(p, Circle(cx, cy, r - 5), VGradient(cy - r, v.top, cy + r, v.bottom));
        Paint(p, Intersect(Circle(cx, cy, r - 5), Ellipse(cx, cy - r * 0.55f, r * 0.8f, r * 0.45f)), Rgb(255, 255, 255, 50));
        // Two play arrows: the days run on.
        const Sdf play1 = Polygon({{cx - 24, cy - 20}, {cx + 2, cy}, {cx - 24, cy + 20}});
        const Sdf play2 = Polygon({{cx - 2, cy - 20}, {cx + 24, cy}, {cx - 2, cy + 20}});
        PixelBuffer arrows(127, 140);
        Paint(arrows, Union(play1, play2), kWhite);
        DropShadow(p, arrows, 1, 2, 1, Rgb(0, 40, 10, 160));
        Paint(p, Union(play1, play2), kWhite);
        ShadowedText(p, kCondBold, 17, "CONTINUE", cx, 124 + v.dy, kWhite, 1);
        Save(root, v.file, p);
    }
}

void DrawIcons(const std::string &root)
{
    {  // Save: a disk.
        PixelBuffer p(40, 40);
        const Sdf disk = Polygon({{5, 4}, {30, 4}, {36, 10}, {36, 36}, {4, 36}, {4, 5}});
        Paint(p, Grow(disk, 1), Rgb(10, 20, 60));
        Paint(p, disk, VGradient(4, Rgb(70, 120, 230), 36, Rgb(26, 60, 160)));
        Paint(p, Box(11, 5, 17, 11, 1), Rgb(220, 226, 240));
        Paint(p, Box(22, 7, 4, 7), Rgb(26, 60, 160));
        Paint(p, Box(9, 21, 22, 14, 2), Rgb(250, 250, 252));
        Paint(p, Box(12, 25, 16, 1.5f), Rgb(150, 160, 190));
        Paint(p, Box(12, 29, 16, 1.5f), Rgb(150, 160, 190));
        Save(root, "Inc/imgIconSave.png", p);
    }
    {  // Exit: a power button.
        PixelBuffer p(40, 40);
        Paint(p, Circle(20, 20, 18), Rgb(70, 6, 6));
        Paint(p, Circle(20, 20, 17), VGradient(3, Rgb(240, 90, 80), 37, Rgb(160, 20, 20)));
        const Sdf arc = Subtract(Ring(Circle(20, 21.5f, 9.5f), 1.9f), Polygon({{20, 21}, {11, 4}, {29, 4}}));
        Paint(p, arc, kWhite);
        Paint(p, Segment(20, 8.5f, 20, 20, 1.9f), kWhite);
        Save(root, "Inc/imgIconExit.png", p);
    }
    {  // The drop-down marker of list cells.
        PixelBuffer p(13, 13);
        Paint(p, Box(0, 0, 13, 13, 2), Rgb(214, 218, 236));
        Paint(p, Polygon({{3, 5}, {10, 5}, {6.5f, 9.5f}}), Rgb(30, 34, 80));
        Save(root, "Inc/imgDropDown.png", p);
    }
}

void DrawBanner(const std::string &root)
{
    // Drawn as the main frame shows it, 450 wide, then narrowed to the
    // picture's 342 so the frame's stretch gives the shapes back. Over the
    // banner the main frame writes the header (y 10-34, from x 60) and the
    // date (y 40-64, from x 200) in white, right-aligned to 2 pixels short
    // of its right edge, and lays the Player menu button (x 0-141 from
    // y 100), the Pause button of an advance (x 200-450, y 75-99) and the
    // "Simulate until" caption (x 322-450 from y 125) over it. So the card
    // is open at the right, dark under the two texts, with the ball at the
    // left and the title in the gap below between the button and the caption.
    PixelBuffer p(450, 160);
    const Sdf card = Box(3, 3, 480, 154, 14);
    Paint(p, card, Gold(3, 450));
    const Sdf inner = Grow(card, -4);
    Paint(p, inner, VGradient(0, kNavyTop, 160, kNavyBottom));
    // Diagonal pennant stripes, faint under the white texts.
    for (int i = 0; i < 8; ++i) {
        const float x = 190 + i * 40.0f;
        Paint(p, Intersect(inner, Polygon({{x, 0}, {x + 16, 0}, {x - 80, 160}, {x - 96, 160}})),
              Rgb(255, 255, 255, 12));
    }
    DrawFootball(p, 92, 64, 88, -0.5f);
    ShadowedText(p, kCondBold, 25, "KALLENDRA", 232, 115, kWhite);
    ShadowedText(p, kBold, 20, "2020", 232, 141, kGold);
    Save(root, "Inc/ZEB_Default_Banner.png", p.Resized(342, 160));
}

void DrawTrophy(const std::string &root)
{
    PixelBuffer p(460, 500);
    // A soft halo behind the cup.
    Paint(p, Circle(230, 210, 210), Radial(230, 210, 210, Rgb(255, 236, 150, 120), Rgb(255, 236, 150, 0)));
    PixelBuffer cup(460, 500);
    DrawCup(cup, 50, 30, 360, 440);
    DropShadow(p, cup, 6, 8, 6, Rgb(0, 0, 0, 130));
    p.Draw(cup, 0, 0, true);
    // The plate on the plinth.
    const Sdf plate = Box(150, 400, 160, 40, 4);
    Paint(p, plate, Gold(150, 310));
    Paint(p, Ring(Grow(plate, -3), 0.8f), Rgb(120, 80, 10));
    TextCentred(p, kCondBold, 24, "PREMIERS", 230, 420, Rgb(70, 40, 4));
    Save(root, "Inc/ZEB_Trophy.png", p);
}
}  // namespace

void DrawInterfaceImages(const std::string &root)
{
    {
        PixelBuffer p(600, 482);
        // A ribbon behind the badge carrying the subtitle.
        DrawBadge(p, 150, 10, 300, 440, false);
        const Sdf ribbon = Polygon({{40, 322}, {560, 322}, {540, 352}, {560, 382}, {40, 382}, {60, 352}});
        PixelBuffer shape(600, 482);
        Paint(shape, ribbon, kWhite);
        DropShadow(p, shape, 3, 5, 4, Rgb(0, 0, 0, 140));
        Paint(p, ribbon, Gold(40, 560));
        Paint(p, Grow(ribbon, -4), VGradient(322, Rgb(190, 24, 36), 382, Rgb(120, 8, 20)));
        ShadowedText(p, kCondBold, 26, "AUSTRALIAN FOOTBALL MANAGER", 300, 352, kWhite, 2);
        Save(root, "Inc/ZEB_Main_Screen_Logo.png", p);
    }
    {
        // The main frame lays the club's logo over this picture from x 160
        // (y 10 to 90) and the menu buttons from x 160 (y 100 on): the title
        // keeps to the left of x 155.
        PixelBuffer p(213, 160);
        DrawFootball(p, 78, 40, 54, -0.55f);
        ShadowedText(p, kCondBold, 23, "KALLENDRA", 78, 92, kWhite, 2);
        ShadowedText(p, kBold, 22, "2020", 78, 122, kGold, 2);
        Paint(p, Box(14, 142, 130, 3, 1.5f), HGradient(14, Rgb(246, 190, 52, 0), 144, Rgb(246, 190, 52, 255)));
        Save(root, "Inc/ZEB_Logo.png", p);
    }
    DrawBanner(root);
    DrawTrophy(root);
    DrawIcons(root);
    DrawMenuImages(root);
    DrawContinue(root);
}

void DrawMatchImages(const std::string &root)
{
    const Color cloudLight = Rgb(246, 248, 252), cloudGrey = Rgb(150, 158, 176), cloudDark = Rgb(78, 84, 104);
    auto sun = [](PixelBuffer &p, float cx, float cy, float r) {
        for (int i = 0; i < 8; ++i) {
            const float a = i * 3.14159265f / 4;
            Paint(p, Segment(cx + std::cos(a) * (r + 3), cy + std::sin(a) * (r + 3), cx + std::cos(a) * (r + 7.5f),
                             cy + std::sin(a) * (r + 7.5f), 1.4f),
                  Rgb(255, 176, 20));
        }
        Paint(p, Circle(cx, cy, r + 1), Rgb(220, 120, 0));
        Paint(p, Circle(cx, cy, r), Radial(cx - 2, cy - 2, r * 1.4f, Rgb(255, 244, 120), Rgb(255, 170, 10)));
    };
    auto cloud = [](PixelBuffer &p, float x, float y, float w, float h, Color top, Color bottom) {
        const Sdf c = Cloud(x, y, w, h);
        Paint(p, Grow(c, 1), Rgb(60, 64, 84, 200));
        Paint(p, c, VGradient(y, top, y + h, bottom));
    };
    {
        PixelBuffer p(40, 40);
        sun(p, 20, 20, 9);
        Save(root, "Inc/imgWeatherSunny.png", p);
    }
    {
        PixelBuffer p(40, 40);
        sun(p, 25, 13, 6);
        cloud(p, 3, 13, 32, 20, cloudLight, Rgb(196, 204, 220));
        Save(root, "Inc/imgWeatherCloudy.png", p);
    }
    {
        PixelBuffer p(40, 40);
        for (int i = 0; i < 4; ++i) {
            const float x = 10 + i * 6.5f;
            Paint(p, Segment(x, 26, x - 3, 35, 1.3f), Rgb(40, 120, 240));
        }
        cloud(p, 3, 4, 34, 22, Rgb(220, 226, 236), cloudGrey);
        Save(root, "Inc/imgWeatherRainy.png", p);
    }
    {
        PixelBuffer p(40, 40);
        cloud(p, 3, 3, 34, 22, Rgb(150, 156, 176), cloudDark);
        const Sdf bolt = Polygon({{21, 18}, {14, 29}, {19, 29}, {16, 38}, {27, 25}, {21, 25}, {25, 18}});
        Paint(p, Grow(bolt, 1), Rgb(120, 70, 0));
        Paint(p, bolt, VGradient(18, Rgb(255, 240, 120), 38, Rgb(255, 170, 0)));
        Save(root, "Inc/imgWeatherStormy.png", p);
    }
    {
        PixelBuffer p(40, 40);
        cloud(p, 3, 3, 34, 21, cloudLight, Rgb(200, 208, 224));
        for (int i = 0; i < 3; ++i) {
            const float x = 11 + i * 9.0f, y = 30 + (i % 2) * 4.0f;
            Sdf flake = Segment(x - 3, y, x + 3, y, 0.8f);
            flake = Union(flake, Segment(x - 1.5f, y - 2.6f, x + 1.5f, y + 2.6f, 0.8f));
            flake = Union(flake, Segment(x - 1.5f, y + 2.6f, x + 1.5f, y - 2.6f, 0.8f));
            Paint(p, Grow(flake, 0.8f), Rgb(60, 100, 170));
            Paint(p, flake, kWhite);
        }
        Save(root, "Inc/imgWeatherSnowy.png", p);
    }
    {
        // The heat-map marker: a soft warm spot, strongest in its middle.
        PixelBuffer p(50, 50);
        Paint(p, Circle(25, 25, 24), [](float x, float y) {
            const float d = std::hypot(x - 25, y - 25) / 24;
            const float a = std::pow(std::max(0.0f, 1 - d), 1.6f);
            return WithAlpha(Mix(Rgb(255, 70, 20), Rgb(255, 220, 40), 1 - d), a * 0.75f);
        });
        Save(root, "Inc/imgHeatMap.png", p);
    }
}

}  // namespace art
