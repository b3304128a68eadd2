// A contact sheet of pictures, to look at the artwork in one go.
#include "tools/artwork/sheet.h"

#include "gfx/image_io.h"
#include "tools/artwork/paint.h"

#include <algorithm>
#include <cstdio>

namespace art {

// The result tells whether the PNG was saved; an unreadable picture is reported and left out
// without changing it.
bool ContactSheet(const std::vector<std::string> &files, int zoom, int maxWidth, const std::string &out)
{
    std::vector<PixelBuffer> pictures;
    for (const std::string &f : files) {
        PixelBuffer p;
        if (!gfx::LoadPixelBuffer(f, p)) {
            std::fprintf(stderr, "sheet: cannot read %s\n", f.c_str());
            continue;
        }
        pictures.push_back(p.Resized(p.Width() * zoom, p.Height() * zoom));
    }
    // Shelf layout on a checkerboard, so transparency shows.
    int x = 8, y = 8, row = 0, width = 0;
    std::vector<std::pair<int, int>> places;
    for (const PixelBuffer &p : pictures) {
        // With maxWidth 100 and two pictures 40 wide, x is 56 after the first, and 56 + 40 + 8 =
        // 104 starts a new row. The x > 8 test keeps an overwide picture from leaving an empty
        // row; it widens the sheet instead.
        if (x + p.Width() + 8 > maxWidth && x > 8) {
            x = 8;
            y += row + 8;
            row = 0;
        }
        places.emplace_back(x, y);
        x += p.Width() + 8;
        width = std::max(width, x);
        row = std::max(row, p.Height());
    }
    // Without pictures this still gives a 16 by 16 sheet.
    PixelBuffer sheet(std::max(width, 16), y + row + 8);
    for (int yy = 0; yy < sheet.Height(); ++yy)
        for (int xx = 0; xx < sheet.Width(); ++xx)
            sheet.Set(xx, yy, ((xx / 8 + yy / 8) % 2) ? Rgb(120, 120, 120) : Rgb(150, 150, 150));
    for (size_t i = 0; i < pictures.size(); ++i)
        sheet.Draw(pictures[i], places[i].first, places[i].second, true);
    return gfx::SavePng(out, sheet);
}

}  // namespace art
