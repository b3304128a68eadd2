#pragma once
// The team editor (its fill, UpdateTeamEditor, and ApplyTeamEditor are in
// view_updaters.h with the team screen's other views).
#include <string>

class TTeam;

// Six hexadecimal digits, RRGGBB: the only colour text a club takes.
bool IsClubColourText(const std::string &text);
// The logo style chosen on the editor page ("Plain", ...); empty when none.
std::string SelectedLogoStyle();
// The club's jumper and logo drawn again (after new colours), and the
// screen's logo button with them when the club is displayed.
void RedrawClubPictures(TTeam *team, const std::string &logoStyle);
