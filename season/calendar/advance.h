#pragma once

// One day of the whole world: the human clubs' turns, the day's fixtures, the
// next four days' preparations, the date, the autosave rule, the year end,
// each league's calendar and the daily updates. A step that needs the user
// stops the advance (simtodate = currentDay) and returns; the next call
// repeats the day's walk, which every step is safe to repeat.
//
// A day stopped at a human draft pick is finished by the first call after
// the draft is over: the stopped league's steps after its draft, the other
// leagues' days, the daily updates; the date moves on the call after.
void AdvanceDay();
// Forgets a day left stopped at a draft (a new or loaded game).
void ForgetStoppedDay();

// A day left stopped at a human draft pick, as a save keeps it: the league
// (its place in TLeague::list), the step its day goes on from, and the
// player order the day began with.
struct StoppedDayState {
    bool pending = false;
    int league = 0;
    int step = 0;
    int sort = 0;
};
StoppedDayState StoppedDayNow();
void RestoreStoppedDay(const StoppedDayState &day);

// The steps, in the order AdvanceDay runs them (advance_walk.cpp).
// false: the walk stopped for the user.
bool WalkFixtures();
// The year end when the day has moved past the year's last day.
void ApplyYearEnd();
// true when the year ended (the day is past the year's last day). Any such
// day counts, so a game saved or loaded on a day after the last still rolls
// over.
bool IsPastYearEnd(int day, int year);
// Saves as the autosave rules ask for the new day (rules 1 to 3).
bool AutosaveDueOnNewDay(int rule, int day, int year);
