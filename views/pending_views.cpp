// The updaters of screens still to come: each group moves out into its
// screen's own file, with its body, when that screen is built.
#include "views/view_updaters.h"

// Coach screen.
void UpdateTradeOffers() {}
void UpdateTradeLists() {}
void UpdateTradeDraftPicks() {}
