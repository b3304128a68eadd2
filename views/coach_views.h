#pragma once
// The coach screen's own views beyond the refreshers of view_updaters.h:
// the selection board's slots and colours, the dragged player's panel, and
// the player behind a row of one of the coach screen's lists.
#include <string>
#include <string_view>

class TPlayer;

// The 22 slot gadgets from the user club's selection.
void UpdateSelectionSlots();
// Each row of the selection list coloured by where its player stands.
void ColourSelectionList();
// The floating panel shows the player (his name, number and jumper).
void UpdateSelectionPanel(const TPlayer *player);
// "72+": skill with its form mark ("--", "-", "", "+", "++").
std::string SkillWithForm(int skill, int form);
// The slot's skill label tint for a skill (pale blue at 50, dark from 101).
int SkillTintDrop(int skill);
// The kick-in formations of the tactic table in the coach screen's rows.
void FillCoachKickInChoices();
// Whether a day of that training code has a box to choose its training in
// (rest, skill, fitness, individual, positional, recovery); a game day or a
// travel day has none.
bool HasTrainingBox(int dayCode);
