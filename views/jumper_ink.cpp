#include "views/jumper_ink.h"

#include "gfx/pixel_buffer.h"
#include "kit/base.h"
#include "world/records/team.h"

#include <algorithm>
#include <cstdint>
#include <map>

gfx::Color ClubNumberColour(const TTeam &club)
{
    return club.jumpernumbercolour == "black" ? gfx::Color{0, 0, 0, 255} : gfx::Color{255, 255, 255, 255};
}

gfx::Color UnderNumber(const gfx::ImagePtr &jumper, const ifsoGUI_Base &picture, const ifsoGUI_Base &number)
{
    if (!jumper || picture.w <= 0 || picture.h <= 0)
        return {255, 255, 255, 255};
    const gfx::PixelBuffer &pixels = jumper->Pixels();
    const auto col = [&](int x) { return std::clamp((x - picture.x) * pixels.Width() / picture.w, 0, pixels.Width()); };
    const auto row = [&](int y) { return std::clamp((y - picture.y) * pixels.Height() / picture.h, 0, pixels.Height()); };
    std::map<uint32_t, int> counts;
    for (int y = row(number.y); y < row(number.y + number.h); ++y)
        for (int x = col(number.x); x < col(number.x + number.w); ++x) {
            const gfx::Color c = pixels.Get(x, y);
            if (c.a == 255)
                ++counts[(uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b];
        }
    uint32_t best = 0xFFFFFF;
    int most = 0;
    for (const auto &[colour, n] : counts)
        if (n > most)
            best = colour, most = n;
    return {uint8_t(best >> 16), uint8_t(best >> 8), uint8_t(best), 255};
}

gfx::Color JumperNumberInk(const TTeam &club, const gfx::ImagePtr &jumper, const ifsoGUI_Base &picture,
                           const ifsoGUI_Base &number)
{
    return gfx::InkOn(ClubNumberColour(club), UnderNumber(jumper, picture, number));
}
