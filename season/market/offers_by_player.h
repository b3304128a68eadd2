#pragma once
// Each player's pending offers, for counting them without a walk of every
// contract: in free agency a world of many unattached players holds tens of
// thousands of offers, and an offer is counted each time one is made.
#include <vector>

class TContract;
class TPlayer;

// How many live offers to the player `which` accepts, in any order: the
// same answer as a walk of TContract::list. An offer's player is set when
// the offer is made (or by the load's relinking, before anything counts)
// and never changed.
int CountOffersOf(const TPlayer *player, bool (*which)(const TContract *));

// The live offers to the player, in no set order.
std::vector<TContract *> LiveOffersOf(const TPlayer *player);
