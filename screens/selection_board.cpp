#include "screens/selection_board.h"

#include <algorithm>

namespace shell {

namespace {
constexpr int kBoardRows = 6, kBoardBenchSlots = 4, kBoardBoxH = 24, kBoardMargin = 2;
constexpr int kBoardNameH = 24;  // the slot's name label in a short board
}  // namespace

SelectionBoardGeometry SelectionBoardFor(int pageH)
{
    SelectionBoardGeometry g;
    if (pageH <= 0 || g.confirmY + kBoardBoxH + kBoardMargin <= pageH)
        return g;
    // Six lines of slots 2 apart, then the confirmation box, from just
    // below the buttons of the board's top row.
    g.firstRowY = 36;
    const int room = pageH - kBoardMargin - kBoardBoxH - kBoardMargin - g.firstRowY;
    g.slotH = std::clamp((room - 2 * (kBoardRows - 1)) / kBoardRows, 40, 100);
    g.rowPitch = g.slotH + 2;
    g.jumperH = g.slotH - kBoardNameH;
    g.lineLabelDy = std::max(0, g.slotH - 45);
    g.confirmY = g.firstRowY + (kBoardRows - 1) * g.rowPitch + g.slotH + kBoardMargin;
    g.pictureH = std::max(0, g.confirmY - 24);
    // The bench keeps its spacing while it fits beside the lines.
    if (g.benchY + (kBoardBenchSlots - 1) * g.benchPitch + g.slotH > g.confirmY)
        g.benchPitch = g.rowPitch;
    return g;
}

}  // namespace shell
