#pragma once
// The team editor (its fill, UpdateTeamEditor, and ApplyTeamEditor are in
// view_updaters.h with the team screen's other views).
#include <string>


// Six hexadecimal digits, RRGGBB: a colour the pictures can be drawn in.
bool IsClubColourText(const std::string &text);
// The logo style chosen on the editor page ("Plain", ...); empty when none.
std::string SelectedLogoStyle();
