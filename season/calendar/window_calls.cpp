/*
 * Passes each market call of a transaction window on to the league or contract routine that does
 * the work; the league is used unchecked, so it must not be null.
 */
#include "season/calendar/window_calls.h"

#include "world/records/contract.h"
#include "world/records/league.h"

void WindowTradesOpen(TLeague *league)
{
    league->UpdateTradeStatus();
    league->CreateTrades();
}
void WindowTradesClose(TLeague *league) { league->ClearTradeStatus(); }
void WindowDecidePendingOffers(TLeague *league) { TContract::UpdateContracts(league->id); }
void WindowFreeAgencyClose(TLeague *league)
{
    league->RemoveInterestedTeams();
    TLeague::UpdatePlayerDeclaration();
}
void WindowAcceptOutstandingOffers(TLeague *league) { league->AcceptOutstandingContractOffers(); }
