#pragma once

// One day of the whole world: the human clubs' turns, the day's fixtures, the
// next four days' preparations, the date, the autosave rule, the year end,
// each league's calendar and the daily updates. A step that needs the user
// stops the advance (simtodate = currentDay) and returns; the next call
// repeats the day's walk, which every step is safe to repeat.
void AdvanceDay();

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
