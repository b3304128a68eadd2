#pragma once
// The team editor (its fill, UpdateTeamEditor, and ApplyTeamEditor are in
// view_updaters.h with the team screen's other views).
#include <string>


// The logo style chosen on the editor page ("Plain", ...); empty when none.
std::string SelectedLogoStyle();
