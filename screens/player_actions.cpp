/*
 * Carries out the clicks on the player screen's buttons, working on activePlayer. The handler
 * table ties a button name to a function; each function ignores events other than a click, changes
 * the data first, refreshes the views that show it and lets the event go on with Flow::Next.
 */
#include "screens/player_actions.h"

#include "kit/kit.h"
#include "shell/layout.h"
#include "views/player_navigation.h"
#include "views/player_page.h"
#include "views/view_updaters.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/scouting.h"
#include "world/records/team.h"

namespace shell {

namespace {
bool Clicked(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CLICK; }

Flow Step(const ifsoGUI_Event &e, int direction)
{
    if (!Clicked(e)) return Flow::Next;
    GetNewActivePlayer(direction);
    UpdatePlayerInfoPanel();
    return Flow::Next;
}

Flow ShortlistClicked(const ifsoGUI_Event &e)
{
    if (!Clicked(e) || !activePlayer || !activeUserTeam) return Flow::Next;
    auto *button = GadgetAs<ifsoGUI_Button>("btnAddToShortlist");
    // Written for the removal case first; the add branch below overwrites it, so the caption ends
    // up matching the new state.
    if (button) button->SetLabel("Add to Shortlist");
    // A club without a head coach looks its shortlist up under id 0.
    const int coachId = activeUserTeam->headcoach ? activeUserTeam->headcoach->id : 0;
    if (TShortlist::CheckShortlistStatus(activePlayer, coachId) == 1) {
        TShortlist::RemovePlayer(activePlayer, coachId);
    } else {
        TShortlist::AddPlayer(activePlayer, activeUserTeam, 0, 0);
        if (button) button->SetLabel("Remove from Shortlist");
    }
    UpdatePlayerLists();
    return Flow::Next;
}

Flow ScoutingReportClicked(const ifsoGUI_Event &e)
{
    if (!Clicked(e) || !activePlayer || !activeUserTeam) return Flow::Next;
    // The first coach in the list who belongs to the club writes the report. A club with no coach
    // gets none, and the page is still refreshed.
    for (TCoach *c : TCoach::list)
        if (c->teamid == activeUserTeam->id) {
            TScoutingReport::CreateScoutingReport(activePlayer, c);
            break;
        }
    UpdatePlayerScouting();
    return Flow::Next;
}

const Handler kHandlers[] = {
    {"btnPlayerUp", ActionKind::Other, [](const ifsoGUI_Event &e) { return Step(e, -1); }},
    {"btnPlayerDown", ActionKind::Other, [](const ifsoGUI_Event &e) { return Step(e, 1); }},
    {"btnAddToShortlist", ActionKind::Other, ShortlistClicked},
    {"btnEditorScoutingReport", ActionKind::Other, ScoutingReportClicked},
};
}  // namespace

std::span<const Handler> PlayerHandlers() { return kHandlers; }

}  // namespace shell
