#pragma once

// Empties the whole world before a new game, a custom game or a load, then
// frees the memory of every object of it, the destroyed ones included. Every
// link into the world held outside the registries is cleared with it
// (ClearWorldLinks). The date, the id counters, the sort codes and the game
// options stay as they are.
void ClearAllData();

// Everything as when the program starts: every registry empty (those
// ClearAllData leaves alone too), the program-wide state, the id counters,
// the sort codes, the table counters and the load flags at their start values.
void ResetToProgramStart();
