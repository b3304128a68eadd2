#include "season/calendar/window_calls.h"

#include "world/records/contract.h"
#include "world/records/league.h"

// STAND-IN: TLeague::UpdateTradeStatus and TLeague::CreateTrades.
void WindowTradesOpen(TLeague * /*league*/) {}
// STAND-IN: TLeague::ClearTradeStatus.
void WindowTradesClose(TLeague * /*league*/) {}
void WindowDecidePendingOffers(TLeague *league) { TContract::UpdateContracts(league->id); }
void WindowFreeAgencyClose(TLeague *league)
{
    league->RemoveInterestedTeams();
    TLeague::UpdatePlayerDeclaration();
}
void WindowAcceptOutstandingOffers(TLeague *league) { league->AcceptOutstandingContractOffers(); }
