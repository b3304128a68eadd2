#pragma once
// The simulated matches of a day, played side by side before the walk over
// the day's fixtures, then applied to the world one at a time, in fixture
// order, as the walk reaches each. Each match draws from generators of its
// own, seeded in fixture order from the game's generators before any match
// starts, so the world after a day is the same for any number of threads.
#include <array>

class TFixture;

// Threads that play a day's matches; 0 (the default) uses every core.
extern int matchThreads;

// Gives each of today's matches its generators and plays those it can ahead:
// the day's fixtures up to the first one of a human club (its selection and
// preview come first in the walk; it and the rest of the day play as before).
// A match whose side is not picked yet plays when the walk reaches it, with
// its generators all the same.
void PlayTodaysMatchesAhead();
// Applies the fixture's match played ahead (or plays it now with the
// generators it was given); false when it has none.
bool ApplyMatchPlayedAhead(const TFixture &fixture, std::array<int, 18> &result);
// Forgets what was played ahead and not applied (end of the walk, new world,
// a failure): the clubs of a match that had started get back the tactics it
// started from, as its final siren would have given them.
void ForgetMatchesPlayedAhead();
