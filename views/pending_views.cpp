// The updaters of screens still to come: each group moves out into its
// screen's own file, with its body, when that screen is built.
#include "views/trade_views.h"
#include "views/view_updaters.h"

// Coach screen.
void UpdateTradeOffers() {}
// Trades: the other club's answer needs the trade model.
void AssessProposedTrade() {}
