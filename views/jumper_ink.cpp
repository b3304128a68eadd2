/*
 * Finds the colour behind a number and passes it with the club's own to gfx::InkOn, which settles
 * the ink. The number's gadget rectangle is mapped into the jumper's own pixels, where the
 * commonest opaque colour counts as background. Nothing is cached, so each call counts the pixels
 * again.
 */
#include "views/jumper_ink.h"

#include "gfx/pixel_buffer.h"
#include "kit/base.h"
#include "world/records/team.h"

#include <algorithm>
#include <cstdint>
#include <map>

gfx::Color CommonestColour(const gfx::PixelBuffer &pixels, int x0, int y0, int x1, int y1, bool opaqueOnly,
                           gfx::Color none)
{
    std::map<uint32_t, int> counts;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const gfx::Color c = pixels.Get(x, y);
            if (!opaqueOnly || c.a == 255)
                ++counts[(uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b];
        }
    int most = 0;
    gfx::Color best = none;
    // Keys ascend and only a larger count replaces the best, so black beats white at 5 pixels
    // each.
    for (const auto &[colour, n] : counts)
        if (n > most) {
            most = n;
            best = {uint8_t(colour >> 16), uint8_t(colour >> 8), uint8_t(colour), 255};
        }
    return best;
}

gfx::Color ClubNumberColour(const TTeam &club)
{
    return club.jumpernumbercolour == "black" ? gfx::Color{0, 0, 0, 255} : gfx::Color{255, 255, 255, 255};
}

gfx::Color UnderNumber(const gfx::ImagePtr &jumper, const ifsoGUI_Base &picture, const ifsoGUI_Base &number)
{
    // The sizes are divisors below, so zero must not get past here.
    if (!jumper || picture.w <= 0 || picture.h <= 0)
        return {255, 255, 255, 255};
    const gfx::PixelBuffer &pixels = jumper->Pixels();
    // With the picture at x 10, 100 wide, and a 200-pixel jumper, x 40 gives column 60. Clamping
    // keeps reads inside the image; a number wholly outside leaves an empty rectangle, hence
    // white.
    const auto col = [&](int x) { return std::clamp((x - picture.x) * pixels.Width() / picture.w, 0, pixels.Width()); };
    const auto row = [&](int y) { return std::clamp((y - picture.y) * pixels.Height() / picture.h, 0, pixels.Height()); };
    return CommonestColour(pixels, col(number.x), row(number.y), col(number.x + number.w), row(number.y + number.h),
                           true, {255, 255, 255, 255});
}

gfx::Color JumperNumberInk(const TTeam &club, const gfx::ImagePtr &jumper, const ifsoGUI_Base &picture,
                           const ifsoGUI_Base &number)
{
    return gfx::InkOn(ClubNumberColour(club), UnderNumber(jumper, picture, number));
}
