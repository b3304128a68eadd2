#include "gfx/nine_slice.h"

namespace gfx {

NineSlice NineSlice::FromMetrics(ImagePtr image, const std::array<int, 18> &metrics)
{
    NineSlice box;
    box.image = std::move(image);
    int y = 0;
    for (int row = 0; row < 3; ++row) {
        int x = 0;
        int rowHeight = 0;
        for (int col = 0; col < 3; ++col) {
            const int i = row * 3 + col;
            const int w = metrics[static_cast<size_t>(i * 2)] > 0 ? metrics[static_cast<size_t>(i * 2)] : 0;
            const int h = metrics[static_cast<size_t>(i * 2 + 1)] > 0 ? metrics[static_cast<size_t>(i * 2 + 1)] : 0;
            box.pieces[static_cast<size_t>(i)] = Rect{x, y, w, h};
            x += w;
            if (h > rowHeight)
                rowHeight = h;
        }
        y += box.pieces[static_cast<size_t>(row * 3)].h > 0 ? box.pieces[static_cast<size_t>(row * 3)].h : rowHeight;
    }
    return box;
}

}  // namespace gfx
