// The updaters of screens still to come: each group moves out into its
// screen's own file, with its body, when that screen is built.
#include "views/trade_views.h"
#include "views/view_updaters.h"

// Club screen and the main frame's pickers.
void UpdateTeamEditor() {}
// Player screen and lists.
void UpdatePlayerInfoPanel() {}
// Coach screen.
void UpdateTradeOffers() {}
// Trades: the other club's answer needs the trade model.
void AssessProposedTrade() {}
