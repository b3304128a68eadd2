#pragma once
// The draft room's pick panel: the pick on the clock, whether the user may
// make it, and what the panel offers and says at each moment of a draft.
#include <string>

class TDraftPick;
class TPlayer;

namespace shell {

// The open pick of the running draft that the draft stopped on; null before
// the draft's first step, between picks and once every pick is made.
TDraftPick *PickOnTheClock();
// The pick on the clock when the user may make it (his club's, or any in
// commissioner mode); null otherwise.
TDraftPick *UsersPickOnTheClock();
// What goes on next and which button does it, for a moment at which the user
// has no pick to make.
std::string WhatToPress();
// The panel as the moment has it: at the user's pick a place to drop a pool
// player and (once one is put up) Draft This Player; otherwise a word on whose
// pick is next and what to press. Pass is there before the first step and
// while any club's pick is on the clock.
void RefreshPickPanel();
// The club and league player lists and the coach screen, after a step of
// the draft (its opening too: a fantasy draft empties every list).
void RefreshClubPlayerLists();
// A pool player dropped on the panel: put up at the user's pick, else the
// panel says why he was not.
void PutUpForThePick(TPlayer *player);

}  // namespace shell
