#include "screens/interchange_board.h"

#include <algorithm>

namespace shell {

namespace {
constexpr int kSheetRows = 6, kSheetGap = 2, kSheetMargin = 2;
// The standard sheet stays while no more than the foot of the last line's
// name labels (below their text) would lie under the page's edge, as on the
// 960-line interface.
constexpr int kFootUnderEdge = 6;
constexpr int kSheetNameH = 24;  // the slot's name label in a short sheet
}  // namespace

InterchangeBoardGeometry InterchangeBoardFor(int pageH)
{
    InterchangeBoardGeometry g;
    const int standardBottom = g.firstRowY + (kSheetRows - 1) * g.rowPitch + g.slotH;
    if (pageH <= 0 || standardBottom <= pageH + kFootUnderEdge)
        return g;
    // Six lines 2 apart from the top of the page down to its foot.
    g.firstRowY = 4;
    const int room = pageH - kSheetMargin - g.firstRowY;
    g.slotH = std::clamp((room - kSheetGap * (kSheetRows - 1)) / kSheetRows, 40, 100);
    g.rowPitch = g.slotH + kSheetGap;
    g.jumperH = g.slotH - kSheetNameH;
    g.statH = std::min(30, g.jumperH / 2);
    return g;
}

}  // namespace shell
