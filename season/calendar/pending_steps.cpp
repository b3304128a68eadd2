#include "season/calendar/pending_steps.h"

#include "season/calendar/autosave_hook.h"

#include "world/records/transaction_window.h"
#include "world/records/coach.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

// A step whose routine has landed calls it; the others are empty until theirs do.
void StepSaveGame() { RunAutosave(); }
void StepRetireUnattachedPlayers() { TPlayer::RetireUnattachedPlayers(); }
void StepSetDraftPositions(TLeague * /*l*/) {}
void StepGetLeadingGoalscorer(TLeague *l) { l->GetLeadingGoalscorer(); }
void StepNotifyDelistingsAndRetirements(TLeague *l) { l->NotifyDelistingsAndRetirements(); }
void StepGetBestAndFairest(TLeague *l) { l->GetBestAndFairest(); }
void StepGetRisingStar(TLeague *l) { l->GetRisingStar(); }
void StepGetBest22(TLeague *l) { l->GetBest22(); }
void StepUpdateTeamHistory(TLeague *l) { l->UpdateTeamHistory(); }
void StepUpdateRecentSuccess(TLeague *l) { l->UpdateRecentSuccess(); }
void StepUpdateTeamVariables(TLeague *l) { l->UpdateTeamVariables(); }
void StepUpdateExpansionTeams(TLeague *l) { l->UpdateExpansionTeams(); }
void StepCreateDraftPicks(TLeague * /*l*/) {}
void StepGetTeamBestAndFairest(TLeague *l) { l->GetTeamBestAndFairest(); }
void StepPromoteRookies(TLeague *l) { l->PromoteRookies(); }
void StepRetirePlayers(TLeague *l) { l->RetirePlayers(); }
void StepResetContracts(TLeague * /*l*/) {}
void StepUpdateTeamNeeds(TLeague *l) { l->UpdateTeamNeeds(); }
void StepUpdateContracts(int /*leagueId*/) {}
void StepDelistExcessPlayers(TLeague *l) { l->DelistExcessPlayers(); }
void StepResetCoachingContracts(TLeague *l) { l->ResetCoachingContracts(); }
void StepCreateFantasyDraftPicks(TLeague * /*l*/) {}
void StepCreateMidSeasonDraftPicks(TLeague * /*l*/) {}
int StepConductDraft(TLeague * /*l*/, int /*draftType*/) { return 0; }
void StepUpdatePlayerDeclaration(TLeague * /*l*/) {}
void StepDeclareInterestInPlayers(TLeague * /*l*/, int /*mode*/) {}
void StepUpdateTrades() {}
void StepGenerateZonedPlayers(TLeague *l) { l->GenerateZonedPlayers(); }
void StepAddZonedPlayersToList(TLeague * /*l*/) {}
void StepUpdateZonedPlayers(TLeague * /*l*/) {}
void StepConductTribunal(TLeague *l) { l->ConductTribunal(); }
void StepUpdateSquadNumbers(TLeague *l) { l->UpdateSquadNumbers(); }
void StepUpdateTrainingValues() { TTeam::UpdateTrainingValues(); }
void StepUpdateLeadershipGroups(TLeague *l) { l->UpdateLeadershipGroups(); }
void StepPlayerDailyUpdates() { TPlayer::PerformDailyUpdates(); }
void StepCoachDailyUpdates() { TCoach::PerformDailyUpdates(); }
void StepTeamDailyUpdates() { TTeam::PerformDailyUpdates(); }
void StepParseTransactionWindows() { TTransactionWindow::ParseTransactionWindows(); }
void StepPlayerContractDecision(TPlayer * /*p*/) {}
void StepPlayerContractOffers(TPlayer * /*p*/) {}
