#pragma once
// What the two trade decisions share: the player roles that count as stars,
// a club's depth at a position, the cap and list checks and the pick rights.
class TTeam;
class TPlayer;

namespace trades {

// Veterans, superstars and key players.
bool IsStarRole(int role);
int NeedsMinAt(const TTeam *club, int position);
int NeedsMaxAt(const TTeam *club, int position);
// The cap and list results (-2, -4; -3, -7; -5, -8) replacing `result` in
// that order.
int CapsAndLists(int result, const TTeam *t1, const TTeam *t2, const TPlayer *p1, const TPlayer *p2);
// -9 or -10 when a pick is held by another club of the league; picks
// withdrawn from the draft are passed over (an expansion club's joining
// leaves the old ones in the registry, under numbers now held by others).
// -12 when one side names the same pick twice.
int PickRights(int result, const TTeam *t1, const TTeam *t2, int k1, int k2, int k3, int k4);
bool InPlace(const TPlayer *p, const TTeam *club);

}  // namespace trades
