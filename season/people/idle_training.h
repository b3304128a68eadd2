#pragma once
// The training day of a player without a club, in two parts so that the daily
// pass can take them apart: the draw of his decline, which must come in the
// game's order among every player's draws, and the rest of his day, which
// draws nothing and reads and writes only his own record.
class TPlayer;

struct IdleDecline {
    int bound = 0;  // the draw goes up to this
    int mark = 0;   // a draw at or below it weakens him
};

IdleDecline IdleDeclineOf(const TPlayer &p);
// The attribute (1..17) the decline weakens today, or 0 when it spares him.
int DrawIdleDecline(const IdleDecline &d);
// His rest, then the step down of the attribute drawn (0: none).
void IdleTraining(TPlayer &p, int weakened);
