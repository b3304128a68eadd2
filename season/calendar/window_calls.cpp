#include "season/calendar/window_calls.h"

#include "world/records/league.h"

void WindowTradesOpen(TLeague *league)
{
    league->UpdateTradeStatus();
    league->CreateTrades();
}
void WindowTradesClose(TLeague *league) { league->ClearTradeStatus(); }
// STAND-IN: TContract::UpdateContracts with the league's id.
void WindowDecidePendingOffers(TLeague * /*league*/) {}
// STAND-IN: TLeague::RemoveInterestedTeams and TLeague::UpdatePlayerDeclaration.
void WindowFreeAgencyClose(TLeague * /*league*/) {}
// STAND-IN: TLeague::AcceptOutstandingContractOffers.
void WindowAcceptOutstandingOffers(TLeague * /*league*/) {}
