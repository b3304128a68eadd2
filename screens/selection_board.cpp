#include "screens/selection_board.h"

#include <algorithm>

namespace shell {

namespace {
constexpr int kRows = 6, kBenchSlots = 4, kBoxH = 24, kMargin = 2;
constexpr int kNameH = 24;  // the slot's name label in a short board
}  // namespace

SelectionBoardGeometry SelectionBoardFor(int pageH)
{
    SelectionBoardGeometry g;
    if (pageH <= 0 || g.confirmY + kBoxH + kMargin <= pageH)
        return g;
    // Six lines of slots 2 apart, then the confirmation box, from just
    // below the buttons of the board's top row.
    g.firstRowY = 36;
    const int room = pageH - kMargin - kBoxH - kMargin - g.firstRowY;
    g.slotH = std::clamp((room - 2 * (kRows - 1)) / kRows, 40, 100);
    g.rowPitch = g.slotH + 2;
    g.jumperH = g.slotH - kNameH;
    g.lineLabelDy = std::max(0, g.slotH - 45);
    g.confirmY = g.firstRowY + (kRows - 1) * g.rowPitch + g.slotH + kMargin;
    g.pictureH = std::max(0, g.confirmY - 24);
    // The bench keeps its spacing while it fits beside the lines.
    if (g.benchY + (kBenchSlots - 1) * g.benchPitch + g.slotH > g.confirmY)
        g.benchPitch = g.rowPitch;
    return g;
}

}  // namespace shell
