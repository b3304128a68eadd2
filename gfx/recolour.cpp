/*
 * Recolours template pictures in place by replacing pure blue, red and green pixels with team
 * colours, and lays a label over a shield. KeyOf decides which pixels are replaced, and the two
 * recolouring functions map its keys to the primary and secondary colours differently. Replaced
 * pixels normally stop being keys, so another recolouring needs a fresh template.
 */
#include "gfx/recolour.h"

#include "gfx/color.h"

namespace gfx {

// The match is exact and ignores alpha: (0,0,254) is not a key, so softened edges keep their
// colour.
ColourKey KeyOf(Color c)
{
    if (c.r == 0 && c.g == 0 && c.b == 255)
        return ColourKey::Blue;
    if (c.r == 255 && c.g == 0 && c.b == 0)
        return ColourKey::Red;
    if (c.r == 0 && c.g == 255 && c.b == 0)
        return ColourKey::Green;
    return ColourKey::None;
}

bool RecolourJumper(PixelBuffer &jumper, const PixelBuffer &shadow, std::string_view primary,
                    std::string_view secondary)
{
    // Checked before anything is written, so a mismatch leaves the jumper as it was.
    if (shadow.Width() != jumper.Width() || shadow.Height() != jumper.Height())
        return false;
    Color first, second;
    const bool hasFirst = ParseHexColor(primary, first);
    const bool hasSecond = ParseHexColor(secondary, second);
    for (int y = 0; y < jumper.Height(); ++y) {
        for (int x = 0; x < jumper.Width(); ++x) {
            Color c = jumper.Get(x, y);
            const ColourKey key = KeyOf(c);
            if (key == ColourKey::None)
                continue;
            // Blue and red both take the primary colour here, and green the secondary.
            const bool usePrimary = key != ColourKey::Green;
            // A colour that does not parse leaves its key pixels as they are; the function still
            // returns true.
            if (usePrimary ? !hasFirst : !hasSecond)
                continue;
            const Color &colour = usePrimary ? first : second;
            // Only the shadow's red channel is used as brightness: 128 with a colour value of 200
            // gives 128 * 200 / 255 = 100. The jumper keeps its own alpha.
            const int s = shadow.Get(x, y).r;
            c.r = static_cast<uint8_t>(s * colour.r / 255);
            c.g = static_cast<uint8_t>(s * colour.g / 255);
            c.b = static_cast<uint8_t>(s * colour.b / 255);
            jumper.Set(x, y, c);
        }
    }
    return true;
}

void RecolourShield(PixelBuffer &shield, std::string_view primary, std::string_view secondary)
{
    Color first, second;
    const bool hasFirst = ParseHexColor(primary, first);
    const bool hasSecond = ParseHexColor(secondary, second);
    for (int y = 0; y < shield.Height(); ++y) {
        for (int x = 0; x < shield.Width(); ++x) {
            Color c = shield.Get(x, y);
            const ColourKey key = KeyOf(c);
            if (key == ColourKey::None)
                continue;
            // Unlike on the jumper, red goes with green to the secondary colour.
            const bool usePrimary = key == ColourKey::Blue;
            if (usePrimary ? !hasFirst : !hasSecond)
                continue;
            const Color &colour = usePrimary ? first : second;
            shield.Set(x, y, Color{colour.r, colour.g, colour.b, c.a});
        }
    }
}

void LayLogoLabel(PixelBuffer &shield, const PixelBuffer &label)
{
    // Centres the label on 80 columns, and sx then adds one more: a label 60 wide gives t = 10 and
    // starts at column 11. One 100 wide gives t = -10 and loses its first 9 columns.
    const int t = (80 - label.Width()) / 2;
    for (int y = 0; y < label.Height() && y < 70; ++y) {
        for (int x = 0; x < label.Width(); ++x) {
            const int sx = x + t + 1;
            const int sy = y + 10;
            if (sx < 0 || sx > 79 || sx >= shield.Width() || sy >= shield.Height())
                continue;
            const Color l = label.Get(x, y);
            // Pure black counts as background whatever its alpha, so black parts of a label do not
            // show.
            if (l.r == 0 && l.g == 0 && l.b == 0)
                continue;
            Color s = shield.Get(sx, sy);
            const int a = l.a;
            s.r = static_cast<uint8_t>((l.r * a + s.r * (255 - a)) / 255);
            s.g = static_cast<uint8_t>((l.g * a + s.g * (255 - a)) / 255);
            s.b = static_cast<uint8_t>((l.b * a + s.b * (255 - a)) / 255);
            shield.Set(sx, sy, s);
        }
    }
}

}  // namespace gfx
