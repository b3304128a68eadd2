#pragma once
#include <vector>

class TFixture;
class TGameStats;

// The box score of a played fixture (pnlBoxScore): the score by quarter,
// both clubs' match statistics and every player's.
void LoadBoxScore(const TFixture *fixture);
// Lists the box score's players again under a game-statistics sort code
// (the code is put back afterwards).
void UpdateBoxScorePlayers(int sortCode);
