/*
 * Turns six-digit hexadecimal text into colours and picks ink that reads on a given fill.
 * ParseHexColor unpacks the integer HexColorValue builds; InkOn and ReadableInk both rest on
 * ContrastRatio, which compares luminances of linearised channels. Nothing here keeps state, and
 * alpha plays no part in the contrast.
 */
#include "gfx/color.h"

#include <algorithm>
#include <cmath>

namespace gfx {

namespace {
double Linear(uint8_t v)
{
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Color c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
}

int HexColorValue(std::string_view text)
{
    if (!text.empty() && text.front() == '#')
        text.remove_prefix(1);
    if (text.size() != 6)
        return -1;
    int value = 0;
    for (char c : text) {
        const int d = HexDigit(c);
        if (d < 0)
            return -1;
        // Six digits reach at most 0xFFFFFF, so a valid colour is never negative and -1 stays free
        // for failure.
        value = value * 16 + d;
    }
    return value;
}

bool ParseHexColor(std::string_view text, Color &out)
{
    const int v = HexColorValue(text);
    if (v < 0)
        return false;
    out = Color{static_cast<uint8_t>(v >> 16), static_cast<uint8_t>((v >> 8) & 255), static_cast<uint8_t>(v & 255), 255};
    return true;
}

double ContrastRatio(Color a, Color b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color ReadableInk(Color fill)
{
    const Color black{0, 0, 0, 255}, white{255, 255, 255, 255};
    // Yellow (255, 255, 0) has luminance 0.9278: white gives about 1.07 and black about 19.56, so
    // black wins. A tie goes to white.
    return ContrastRatio(white, fill) >= ContrastRatio(black, fill) ? white : black;
}

Color InkOn(Color wanted, Color fill)
{
    return ContrastRatio(wanted, fill) >= kReadableContrast ? wanted : ReadableInk(fill);
}

}  // namespace gfx
