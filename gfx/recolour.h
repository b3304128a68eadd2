#pragma once
#include "gfx/pixel_buffer.h"

#include <string_view>

namespace gfx {

// The colour keys of the generic jumper and logo templates: exactly pure
// blue, pure red or pure green (alpha not looked at).
enum class ColourKey { None, Blue, Red, Green };
ColourKey KeyOf(Color c);

// A jumper template recoloured in a club's colours: blue and red key pixels
// take the primary colour, green ones the secondary; each component becomes
// s * c / 255 with s the red value of the shading picture at the same place.
// An empty (or unreadable) colour text leaves its pixels as they are; alpha
// is kept. False when the shading picture's size differs.
bool RecolourJumper(PixelBuffer &jumper, const PixelBuffer &shadow, std::string_view primary,
                    std::string_view secondary);

// A shield template recoloured: blue keys take the primary colour, red and
// green ones the secondary, exactly; alpha is kept.
void RecolourShield(PixelBuffer &shield, std::string_view primary, std::string_view secondary);

// Lays a grabbed logo label onto a shield: label pixel (x, y) goes to
// (x + t + 1, y + 10) with t = (80 - label width) / 2, for shield columns 0 to
// 79 and label rows 0 to 69 only; black label pixels are left out, others
// blended with their own alpha.
void LayLogoLabel(PixelBuffer &shield, const PixelBuffer &label);

}  // namespace gfx
