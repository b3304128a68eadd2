#pragma once
// The calls the transaction windows make into the trade and contract market.
// Each goes through here so that the windows have one place to wire to the
// real routine once the market lands; until then the body does nothing
// (marked STAND-IN in window_calls.cpp).

class TLeague;

// Trade period opens: trade marks, then the computer clubs' proposals.
void WindowTradesOpen(TLeague *league);
// Trade period closes: the trade marks are cleared.
void WindowTradesClose(TLeague *league);
// Free agency closes: the league's pending offers are decided.
void WindowDecidePendingOffers(TLeague *league);
// Free agency closes: interest and the players' declarations are reset.
void WindowFreeAgencyClose(TLeague *league);
// The last free-agency window before the draft closes: offers still open are accepted.
void WindowAcceptOutstandingOffers(TLeague *league);
