#pragma once
// Where the live match's interchange slots go on a page of a given height:
// the standard sheet (slots 100 high, rows 105 apart) where the page holds
// it (as the 960-line interface does), else the same sheet drawn shorter so that all six lines of the field
// and the four bench slots stay on the page, where a press reaches them.
namespace shell {

struct InterchangeBoardGeometry {
    int firstRowY = 10;   // the top of the backs' line (and of the bench)
    int rowPitch = 105;   // from one line to the next
    int slotH = 100;      // a slot's panel height
    int jumperH = 70;     // the jumper picture; the name label fills the rest
    int statH = 30;       // the skill and fatigue labels beside the jumper
};

InterchangeBoardGeometry InterchangeBoardFor(int pageH);

}  // namespace shell
