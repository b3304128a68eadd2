#pragma once
// The one rule for a number drawn on a club's jumper: the club's own number
// colour while it reads on the jumper under the number, else black or white,
// whichever reads there. The selection board, its dragged card and the live
// match's interchange cards all draw their numbers by it.
#include "gfx/color.h"
#include "gfx/image.h"

class TTeam;
class ifsoGUI_Base;

namespace gfx {
class PixelBuffer;
}

// The colour a rectangle of the pixels (x0..x1, y0..y1, ends excluded) shows
// most, of its opaque pixels only when `opaqueOnly`; `none` where it counts
// none. Of colours shown equally often the lowest RGB value.
gfx::Color CommonestColour(const gfx::PixelBuffer &pixels, int x0, int y0, int x1, int y1, bool opaqueOnly,
                           gfx::Color none);
// White, or black when the club's number colour is "black".
gfx::Color ClubNumberColour(const TTeam &club);
// The colour the jumper shows most under the number (opaque pixels of the
// picture, drawn scaled to its gadget; both gadgets in one container):
// what the number is read on. White for a club without a jumper picture.
gfx::Color UnderNumber(const gfx::ImagePtr &jumper, const ifsoGUI_Base &picture, const ifsoGUI_Base &number);
// The number's ink by the rule above.
gfx::Color JumperNumberInk(const TTeam &club, const gfx::ImagePtr &jumper, const ifsoGUI_Base &picture,
                           const ifsoGUI_Base &number);
