#include "season/calendar/window_calls.h"

// STAND-IN: TLeague::UpdateTradeStatus and TLeague::CreateTrades.
void WindowTradesOpen(TLeague * /*league*/) {}
// STAND-IN: TLeague::ClearTradeStatus.
void WindowTradesClose(TLeague * /*league*/) {}
// STAND-IN: TContract::UpdateContracts with the league's id.
void WindowDecidePendingOffers(TLeague * /*league*/) {}
// STAND-IN: TLeague::RemoveInterestedTeams and TLeague::UpdatePlayerDeclaration.
void WindowFreeAgencyClose(TLeague * /*league*/) {}
// STAND-IN: TLeague::AcceptOutstandingContractOffers.
void WindowAcceptOutstandingOffers(TLeague * /*league*/) {}
