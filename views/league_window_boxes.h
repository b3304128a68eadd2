#pragma once
// The league editor's "Enable ..." boxes: each switches the league's
// transaction windows of one type on or off, at once.
#include "season/calendar/window_switch.h"

#include <span>

class TLeague;

struct LeagueWindowBox {
    const char *gadget;  // the check box
    const char *type;    // the window type it makes or removes
    // The league's own sign that it holds the type without a window of it
    // (a day from the league table, a flag the season start makes windows of).
    bool (*held)(const TLeague &);
};

std::span<const LeagueWindowBox> LeagueWindowBoxes();

// Ticked when the league has a window of the box's type or its own sign of it:
// a box shows on when the league's season will bring that window.
bool LeagueWindowBoxTicked(const TLeague &league, const LeagueWindowBox &box);

// A tick on the box: the league's windows of the type made or removed as
// this year's calendar takes it (see SwitchWindowType). The line says what
// happened; a refused tick leaves the league as it was.
WindowSwitch SwitchLeagueWindows(TLeague &league, const LeagueWindowBox &box, bool on);
