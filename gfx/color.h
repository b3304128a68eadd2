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

}  // namespace gfx
