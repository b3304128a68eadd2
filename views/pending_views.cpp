// The updaters of screens still to come: each group moves out into its
// screen's own file, with its body, when that screen is built.
#include "views/view_updaters.h"

// Club screen and the main frame's pickers.
void UpdateTeamEditor() {}
// Player screen and lists.
void UpdatePlayerInfoPanel() {}
// Coach screen.
void RefreshCoachPanels() {}
void UpdatePlayerSelectionList() {}
void UpdateCoachPanelColour() {}
void UpdateTrainingPanel() {}
void UpdateTacticComboInfo() {}
void UpdateListOverview() {}
void UpdateActiveTeamCoaches() {}
void UpdateScoutingReports() {}
void UpdateExpiringContracts() {}
void UpdateCoachLists() {}
void UpdateCoachOptions() {}
void UpdateTradeOffers() {}
void UpdateTradeLists() {}
void UpdateTradeDraftPicks() {}
