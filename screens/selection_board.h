#pragma once
// Where the selection board's rows go on a page of a given height: the
// standard board (slots 100 high, rows 110 apart, the confirmation box at
// 690) where the page holds it, else the same board drawn shorter so that
// all six lines and the confirmation box stay on the page.
namespace shell {

struct SelectionBoardGeometry {
    int firstRowY = 40;     // the top of the backs' line
    int rowPitch = 110;     // from one line to the next
    int slotH = 100;        // a slot's panel (and clicker) height
    int jumperH = 70;       // the jumper picture; the name label fills the rest
    int benchY = 64;        // the first interchange slot
    int benchPitch = 110;
    int lineLabelDy = 55;   // a line's caption below the top of its line
    int pictureH = 650;     // the pitch picture behind the slots
    int confirmY = 690;     // "Confirm Team Selection"
};

SelectionBoardGeometry SelectionBoardFor(int pageH);

}  // namespace shell
