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
