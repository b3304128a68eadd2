#pragma once
#include <cstdint>
#include <string_view>

namespace gfx {

// An 8-bit RGBA colour; alpha 255 is opaque.
struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    friend bool operator==(const Color &, const Color &) = default;
};

// Reads a club colour "RRGGBB" (a leading '#' is allowed). False, and the
// colour untouched, when the text is not six hexadecimal digits.
bool ParseHexColor(std::string_view text, Color &out);

// The same as an integer 0xRRGGBB, or -1.
int HexColorValue(std::string_view text);

// How well text of one colour reads on the other: the ratio of their relative
// luminances, each plus 0.05, the lighter over the darker (1 to 21).
double ContrastRatio(Color a, Color b);
// Text read on a fill at least this well can be made out by a player.
inline constexpr double kReadableContrast = 3.0;
// Black or white, whichever reads better on the fill.
Color ReadableInk(Color fill);
// The ink wanted while it can be read on the fill; else ReadableInk.
Color InkOn(Color wanted, Color fill);

}  // namespace gfx
