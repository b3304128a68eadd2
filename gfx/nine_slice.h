#pragma once
#include "gfx/color.h"
#include "gfx/image.h"
#include "gfx/rect.h"

#include <array>

namespace gfx {

// A skin picture cut into nine pieces: top-left, top, top-right, left,
// centre, right, bottom-left, bottom, bottom-right. Piece i is metrics[2i]
// wide and metrics[2i+1] high; pieces of a row sit side by side and the rows
// stack, so a panel's 2,2,5,2,2,2 / 2,5,5,5,2,5 / ... cuts a 9 x 9 picture.
struct NineSlice {
    ImagePtr image;
    std::array<Rect, 9> pieces{};
    bool tileSides = false;   // edges repeated instead of stretched
    bool tileCenter = false;  // centre repeated instead of stretched
    // Pieces of one colour are filled rather than stretched (much cheaper on
    // the software renderer); worked out by FromMetrics.
    std::array<bool, 9> uniform{};
    std::array<Color, 9> uniformColor{};

    static NineSlice FromMetrics(ImagePtr image, const std::array<int, 18> &metrics);

    bool Valid() const { return image != nullptr; }
    int Left() const { return pieces[3].w; }
    int Right() const { return pieces[5].w; }
    int Top() const { return pieces[1].h; }
    int Bottom() const { return pieces[7].h; }
};

}  // namespace gfx
