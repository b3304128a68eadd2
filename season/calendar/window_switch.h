#pragma once
// A league's window type switched on or off from the league editor, as this
// year's calendar takes it: a draft switched on once the day that makes its
// picks has gone gets them now (the same rule), a trade or zoning window made
// between its days opens now, one switched off while open closes now, and a
// draft under way cannot be switched off.
#include <string>

class TLeague;

struct WindowSwitch {
    bool refused = false;  // the league keeps the type as it was
    std::string line;      // what the switch did, for the page
};

WindowSwitch SwitchWindowType(TLeague &league, const std::string &type, bool on);

// This year's drafts of a league as the calendar holds them, for a world the
// switches of an earlier build left otherwise (a saved game): a draft still
// to come whose picks' day has gone gets its picks by the same rule when it
// has none (the offseason's drafts), and a draft held this year whose day is
// still ahead is held from next season.
void SettleDraftsOfTheYear(TLeague &league);
