#pragma once
// The one rule for a number drawn on a club's jumper: the club's own number
// colour while it reads on the jumper under the number, else black or white,
// whichever reads there. The selection board, its dragged card and the live
// match's interchange cards all draw their numbers by it.
#include "gfx/color.h"
#include "gfx/image.h"

class TTeam;
class ifsoGUI_Base;

// White, or black when the club's number colour is "black".
gfx::Color ClubNumberColour(const TTeam &club);
// The colour the jumper shows most under the number (opaque pixels of the
// picture, drawn scaled to its gadget; both gadgets in one container):
// what the number is read on. White for a club without a jumper picture.
gfx::Color UnderNumber(const gfx::ImagePtr &jumper, const ifsoGUI_Base &picture, const ifsoGUI_Base &number);
// The number's ink by the rule above.
gfx::Color JumperNumberInk(const TTeam &club, const gfx::ImagePtr &jumper, const ifsoGUI_Base &picture,
                           const ifsoGUI_Base &number);
