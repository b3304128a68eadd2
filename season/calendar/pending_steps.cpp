#include "season/calendar/pending_steps.h"

#include "season/calendar/autosave_hook.h"

#include "world/records/transaction_window.h"
#include "world/records/coach.h"
#include "world/records/contract.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

// A step whose routine has landed calls it; the others are empty until theirs do.
void StepSaveGame() { RunAutosave(); }
void StepRetireUnattachedPlayers() {}
void StepSetDraftPositions(TLeague * /*l*/) {}
void StepGetLeadingGoalscorer(TLeague *l) { l->GetLeadingGoalscorer(); }
void StepNotifyDelistingsAndRetirements(TLeague * /*l*/) {}
void StepGetBestAndFairest(TLeague *l) { l->GetBestAndFairest(); }
void StepGetRisingStar(TLeague *l) { l->GetRisingStar(); }
void StepGetBest22(TLeague *l) { l->GetBest22(); }
void StepUpdateTeamHistory(TLeague *l) { l->UpdateTeamHistory(); }
void StepUpdateRecentSuccess(TLeague *l) { l->UpdateRecentSuccess(); }
void StepUpdateTeamVariables(TLeague * /*l*/) {}
void StepUpdateExpansionTeams(TLeague * /*l*/) {}
void StepCreateDraftPicks(TLeague * /*l*/) {}
void StepGetTeamBestAndFairest(TLeague *l) { l->GetTeamBestAndFairest(); }
void StepPromoteRookies(TLeague * /*l*/) {}
void StepRetirePlayers(TLeague * /*l*/) {}
void StepResetContracts(TLeague *l) { l->ResetContracts(); }
void StepUpdateTeamNeeds(TLeague *l) { l->UpdateTeamNeeds(); }
void StepUpdateContracts(int leagueId) { TContract::UpdateContracts(leagueId); }
void StepDelistExcessPlayers(TLeague * /*l*/) {}
void StepResetCoachingContracts(TLeague *l) { l->ResetCoachingContracts(); }
void StepCreateFantasyDraftPicks(TLeague * /*l*/) {}
void StepCreateMidSeasonDraftPicks(TLeague * /*l*/) {}
int StepConductDraft(TLeague * /*l*/, int /*draftType*/) { return 0; }
void StepUpdatePlayerDeclaration(TLeague * /*l*/) { TLeague::UpdatePlayerDeclaration(); }
void StepDeclareInterestInPlayers(TLeague *l, int mode) { l->DeclareInterestInPlayers(mode); }
void StepUpdateTrades() {}
void StepGenerateZonedPlayers(TLeague *l) { l->GenerateZonedPlayers(); }
void StepAddZonedPlayersToList(TLeague *l) { l->AddZonedPlayersToList(); }
void StepUpdateZonedPlayers(TLeague *l) { l->UpdateZonedPlayers(); }
void StepConductTribunal(TLeague * /*l*/) {}
void StepUpdateSquadNumbers(TLeague * /*l*/) {}
void StepUpdateTrainingValues() { TTeam::UpdateTrainingValues(); }
void StepUpdateLeadershipGroups(TLeague * /*l*/) {}
// Until the full daily player pass lands: its contract parts in their order
// (projections every 30 days, the decision on the leading offer, then new
// offers and the renewal check).
void StepPlayerDailyUpdates()
{
    for (TPlayer *p : TPlayer::list) {
        if (currentDay % 30 == 0)
            p->GetFutureSkillEstimate();
        p->ContractDecisionStep();
        p->CheckForContractOffers();
        p->CheckForContractRenewal();
    }
}
void StepCoachDailyUpdates() { TCoach::PerformDailyUpdates(); }
void StepTeamDailyUpdates() {}
void StepParseTransactionWindows() { TTransactionWindow::ParseTransactionWindows(); }
