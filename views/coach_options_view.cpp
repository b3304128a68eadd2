// The coach's option boxes on the coach screen's Options page: the head
// coach's own choices and the club's delegation to its assistants.
#include "kit/kit.h"
#include "shell/layout.h"
#include "views/view_updaters.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/team.h"

namespace {
// A box the layout does not have, or one of another kind, is passed over.
void Tick(const char *box, bool on)
{
    if (auto *check = shell::GadgetAs<ifsoGUI_CheckBox>(box))
        check->SetChecked(on ? 1 : 0);
}
}  // namespace

void UpdateCoachOptions()
{
    // Every box is cleared first, so without a user club, or with a club that has no head coach,
    // no tick of an earlier refresh stays behind.
    for (const char *box : {"chkSelectionReminder", "chkSimulateGames", "chkAISelect", "chkShowMatchScores",
                            "chkConductTraining", "chkResignPlayers", "chkIgnoreNews", "chkRequireConfirmation"})
        Tick(box, false);
    const TTeam *club = activeUserTeam;
    if (!club)
        return;
    if (const TCoach *head = club->headcoach) {
        Tick("chkSelectionReminder", head->selectionreminder == 1);
        Tick("chkShowMatchScores", head->showmatchscores == 1);
        Tick("chkSimulateGames", head->simulategames == 1);
        Tick("chkResignPlayers", head->aiListManager == 1);
        Tick("chkRequireConfirmation", head->requireConfirmation == 1);
        Tick("chkIgnoreNews", head->ignoreNews == 1);
    }
    // These two are kept on the club, not on its head coach, so they are set even when there is no
    // head coach.
    Tick("chkConductTraining", club->aitraining == 1);
    Tick("chkAISelect", club->aiteamselect == 1);
}
