#pragma once
// Small helpers the match views share: gadgets by name and place, and club
// colours on gadgets.
#include "kit/base.h"
#include "kit/label.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/layout.h"

#include <string>
#include <string_view>
#include <vector>

class TTeam;

namespace matchview {

using shell::Hide;
using shell::Show;

inline ifsoGUI_Base *At(std::string_view name, int k)
{
    const auto &all = shell::GadgetsNamed(name);
    return k >= 0 && static_cast<size_t>(k) < all.size() ? all[static_cast<size_t>(k)] : nullptr;
}
inline ifsoGUI_Label *LabelAt(std::string_view name, int k = 0) { return dynamic_cast<ifsoGUI_Label *>(At(name, k)); }
inline ifsoGUI_MCListBox *List(std::string_view name) { return shell::GadgetAs<ifsoGUI_MCListBox>(name); }

inline void SetCaption(std::string_view name, const std::string &text, int k = 0)
{
    if (ifsoGUI_Label *label = LabelAt(name, k))
        label->SetCaption(text);
}

// The score panel's logo buttons share their names with the preview's; the
// preview was built first.
enum : int { kPreviewLogo = 0, kScoreBugLogo = 1 };

// A marker of a side (0 home, 1 away) at a selection slot 0..21, among the
// markers (GadgetsNamed("lblPlayerLabel")).
inline ifsoGUI_Label *Marker(const std::vector<ifsoGUI_Base *> &markers, int side, int slot)
{
    if (side < 0 || side > 1 || slot < 0 || slot > 21 || static_cast<size_t>(side * 22 + slot) >= markers.size())
        return nullptr;
    return static_cast<ifsoGUI_Label *>(markers[static_cast<size_t>(side * 22 + slot)]);
}
inline const std::vector<ifsoGUI_Base *> &Markers() { return shell::GadgetsNamed("lblPlayerLabel"); }
// The ball marker (0) and its ten trail markers (1..10), among GadgetsNamed("lblBall").
inline ifsoGUI_Label *BallMarker(const std::vector<ifsoGUI_Base *> &balls, int k)
{
    return k >= 0 && static_cast<size_t>(k) < balls.size() ? static_cast<ifsoGUI_Label *>(balls[static_cast<size_t>(k)])
                                                            : nullptr;
}
inline const std::vector<ifsoGUI_Base *> &Balls() { return shell::GadgetsNamed("lblBall"); }

// Club colours: the background from bgcolor, the text from fgcolor, or the
// reverse when swapped. A colour that is not six hexadecimal digits reads as
// white (background) or black (text).
void SetClubColours(ifsoGUI_Base *gadget, const TTeam *club, bool swapped);
// The text colour SetClubColours gives: the club's, unless it cannot be read
// on the club's other colour; then black or white, whichever reads.
gfx::Color ClubTextInk(const TTeam *club, bool swapped);
gfx::Color ClubColour(const std::string &hex, gfx::Color fallback);
// Whether two clubs clash (equal clash texts): the away side swaps colours.
bool Clash(const TTeam *home, const TTeam *away);

// The skill label's colour: lighter for weaker players.
gfx::Color MatchSkillColour(int skill);
// A badge of that colour: white text where it reads (the darker badges of
// the better players), else black.
void ColourBadge(ifsoGUI_Base *badge, gfx::Color fill);

// One list row of texts.
void AddRow(ifsoGUI_MCListBox *list, const std::vector<std::string> &cells);
// The list holds exactly these rows afterwards. Lists refilled after every
// tick mostly keep their rows: those are changed in place, cell by cell.
using Rows = std::vector<std::vector<std::string>>;
void FillRows(ifsoGUI_MCListBox *list, const Rows &rows);

}  // namespace matchview
