/*
 * Cuts a skin picture into nine rectangles from a list of widths and heights, and notes which
 * pieces are a single colour. Each row is laid out first and then scanned, because the scan needs
 * the finished rectangles.
 */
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
            // With 2,2,5,2,2,2 the first row becomes x = 0, 2 and 7, all at y = 0; negative sizes
            // have been turned into 0.
            box.pieces[static_cast<size_t>(i)] = Rect{x, y, w, h};
            x += w;
            if (h > rowHeight)
                rowHeight = h;
        }
        for (int col = 0; col < 3; ++col) {
            const size_t i = static_cast<size_t>(row * 3 + col);
            const Rect &r = box.pieces[i];
            // Without an image, or for a piece that is empty or reaches past the picture, uniform
            // stays false.
            if (!box.image || r.Empty() || r.x + r.w > box.image->Width() || r.y + r.h > box.image->Height())
                continue;
            const Color first = box.image->Pixels().Get(r.x, r.y);
            bool same = true;
            for (int py = r.y; py < r.y + r.h && same; ++py)
                for (int px = r.x; px < r.x + r.w && same; ++px)
                    same = box.image->Pixels().Get(px, py) == first;
            box.uniform[i] = same;
            box.uniformColor[i] = first;
        }
        // The left piece sets the row's height; only when it is 0 high does the tallest piece of
        // the row count.
        y += box.pieces[static_cast<size_t>(row * 3)].h > 0 ? box.pieces[static_cast<size_t>(row * 3)].h : rowHeight;
    }
    return box;
}

}  // namespace gfx
