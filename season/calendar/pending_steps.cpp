#include "season/calendar/pending_steps.h"

#include "season/calendar/autosave_hook.h"

#include "world/records/transaction_window.h"
#include "world/records/coach.h"
#include "world/records/league.h"
#include "world/records/team.h"
#include "world/records/trade.h"

// A step whose routine has landed calls it; the others are empty until theirs do.
void StepSaveGame() { RunAutosave(); }
void StepRetireUnattachedPlayers() {}
void StepSetDraftPositions(TLeague *l) { l->SetDraftPositions(); }
void StepGetLeadingGoalscorer(TLeague *l) { l->GetLeadingGoalscorer(); }
void StepNotifyDelistingsAndRetirements(TLeague * /*l*/) {}
void StepGetBestAndFairest(TLeague *l) { l->GetBestAndFairest(); }
void StepGetRisingStar(TLeague *l) { l->GetRisingStar(); }
void StepGetBest22(TLeague *l) { l->GetBest22(); }
void StepUpdateTeamHistory(TLeague *l) { l->UpdateTeamHistory(); }
void StepUpdateRecentSuccess(TLeague *l) { l->UpdateRecentSuccess(); }
void StepUpdateTeamVariables(TLeague * /*l*/) {}
void StepUpdateExpansionTeams(TLeague * /*l*/) {}
void StepCreateDraftPicks(TLeague *l) { l->CreateDraftPicks(); }
void StepGetTeamBestAndFairest(TLeague *l) { l->GetTeamBestAndFairest(); }
void StepPromoteRookies(TLeague * /*l*/) {}
void StepRetirePlayers(TLeague * /*l*/) {}
void StepResetContracts(TLeague * /*l*/) {}
void StepUpdateTeamNeeds(TLeague *l) { l->UpdateTeamNeeds(); }
void StepUpdateContracts(int /*leagueId*/) {}
void StepDelistExcessPlayers(TLeague * /*l*/) {}
void StepResetCoachingContracts(TLeague *l) { l->ResetCoachingContracts(); }
void StepCreateFantasyDraftPicks(TLeague *l) { l->CreateFantasyDraftPicks(); }
void StepCreateMidSeasonDraftPicks(TLeague *l) { l->CreateMidSeasonDraftPicks(); }
int StepConductDraft(TLeague *l, int draftType)
{
    l->InitializeDraft(draftType);
    return l->ConductDraft(draftType);
}
void StepUpdatePlayerDeclaration(TLeague * /*l*/) {}
void StepDeclareInterestInPlayers(TLeague * /*l*/, int /*mode*/) {}
void StepUpdateTrades(TLeague *l)
{
    TTrade::SortList();
    TTrade::UpdateTrades(l);
}
void StepGenerateZonedPlayers(TLeague *l) { l->GenerateZonedPlayers(); }
void StepAddZonedPlayersToList(TLeague * /*l*/) {}
void StepUpdateZonedPlayers(TLeague * /*l*/) {}
void StepConductTribunal(TLeague * /*l*/) {}
void StepUpdateSquadNumbers(TLeague * /*l*/) {}
void StepUpdateTrainingValues() { TTeam::UpdateTrainingValues(); }
void StepUpdateLeadershipGroups(TLeague * /*l*/) {}
void StepPlayerDailyUpdates() {}
void StepCoachDailyUpdates() { TCoach::PerformDailyUpdates(); }
void StepTeamDailyUpdates() {}
void StepParseTransactionWindows() { TTransactionWindow::ParseTransactionWindows(); }
