// The coach screen refreshed as a whole, and its tint in the club's colour.
#include <cstdio>
#include <string>

#include "kit/kit.h"
#include "shell/layout.h"
#include "views/trade_views.h"
#include "views/view_updaters.h"
#include "world/records/game_state.h"
#include "world/records/team.h"

void RefreshCoachPanels()
{
    UpdatePlayerSelectionList();
    UpdateCoachPanelColour();
    UpdateTrainingPanel();
    if (activeUserTeam)
        UpdateTacticComboInfo();
    UpdateListOverview();
    UpdateActiveTeamCoaches();
    UpdateScoutingReports();
    UpdateExpiringContracts();
    UpdateCoachLists();
    UpdateCoachOptions();
    UpdateTradeOffers();
    UpdateTradeLists();
    UpdateTradeDraftPicks();
    KeepTradeAnswerCurrent();
    UpdateNewsPanel();
}

void UpdateCoachPanelColour()
{
    const TTeam *club = activeUserTeam;
    ifsoGUI_Base *panel = shell::Gadget("pnlCoach");
    // A colour that is not six hexadecimal digits leaves the tint as it was.
    if (!club || !panel || club->bgcolor.size() < 6)
        return;
    unsigned rgb[3];
    for (size_t i = 0; i < 3; ++i) {
        const std::string pair = club->bgcolor.substr(2 * i, 2);
        if (pair.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos ||
            std::sscanf(pair.c_str(), "%2x", &rgb[i]) != 1)
            return;
    }
    panel->SetGadgetColor(static_cast<int>(rgb[0]), static_cast<int>(rgb[1]), static_cast<int>(rgb[2]));
}
