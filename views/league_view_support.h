#pragma once
// What the league screen's views share: reaching their gadgets, the ladder
// order of a league's clubs, and club logos on buttons.
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/layout.h"

#include <string>
#include <string_view>
#include <vector>

class TTeam;

namespace league_view {

inline ifsoGUI_MCListBox *List(std::string_view name, int k = 0) { return shell::GadgetAs<ifsoGUI_MCListBox>(name, k); }
inline ifsoGUI_Combobox *Combo(std::string_view name, int k = 0) { return shell::GadgetAs<ifsoGUI_Combobox>(name, k); }
void SetCaption(ifsoGUI_Base *label, const std::string &text);
void SetCaption(std::string_view name, int k, const std::string &text);
// The club's logo as the button's picture (none without a club).
void SetLogo(ifsoGUI_Base *button, const TTeam *team);
// The clubs of a league in ladder order, clubs level on points, percentage
// and points for by name. A copy: drawing a view leaves the
// registry's order (which the simulation walks) as it was.
std::vector<TTeam *> ClubsInLadderOrder(int leagueId);
// Every club as the club sort by name orders them: by league id, then name
// (a club without a league first). A copy, as above.
std::vector<TTeam *> ClubsByName();
// Each club's ladder place (`leaguepos`) in that order.
void SetLadderPlaces(int leagueId);
// A player's name as the lists write it.
std::string FullName(const std::string &first, const std::string &last);

}  // namespace league_view
