/*
 * Forwards the steps of the daily advance to the routines of leagues, clubs, players, coaches,
 * contracts, trades and windows. The functions keep no state of their own, and most are a single
 * call. Three join two calls in a fixed order: the draft, the trades and a player's contract
 * offers. Where a step calls through its league or player pointer it does so unchecked, so the
 * caller must pass a valid one.
 */
#include "season/calendar/pending_steps.h"

#include "season/calendar/autosave_hook.h"

#include "world/records/transaction_window.h"
#include "world/records/coach.h"
#include "world/records/contract.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"
#include "world/records/trade.h"

// A step whose routine has landed calls it; the others are empty until theirs do.
void StepSaveGame() { RunAutosave(); }
void StepRetireUnattachedPlayers() { TPlayer::RetireUnattachedPlayers(); }
void StepSetDraftPositions(TLeague *l) { l->SetDraftPositions(); }
void StepGetLeadingGoalscorer(TLeague *l) { l->GetLeadingGoalscorer(); }
void StepNotifyDelistingsAndRetirements(TLeague *l) { l->NotifyDelistingsAndRetirements(); }
void StepGetBestAndFairest(TLeague *l) { l->GetBestAndFairest(); }
void StepGetRisingStar(TLeague *l) { l->GetRisingStar(); }
void StepGetBest22(TLeague *l) { l->GetBest22(); }
void StepUpdateTeamHistory(TLeague *l) { l->UpdateTeamHistory(); }
void StepUpdateRecentSuccess(TLeague *l) { l->UpdateRecentSuccess(); }
void StepUpdateTeamVariables(TLeague *l) { l->UpdateTeamVariables(); }
void StepUpdateExpansionTeams(TLeague *l) { l->UpdateExpansionTeams(); }
void StepCreateDraftPicks(TLeague *l) { l->CreateDraftPicks(); }
void StepGetTeamBestAndFairest(TLeague *l) { l->GetTeamBestAndFairest(); }
void StepPromoteRookies(TLeague *l) { l->PromoteRookies(); }
void StepRetirePlayers(TLeague *l) { l->RetirePlayers(); }
void StepResetContracts(TLeague *l) { l->ResetContracts(); }
void StepUpdateTeamNeeds(TLeague *l) { l->UpdateTeamNeeds(); }
// Takes the id rather than the league because the routine is static. RunDayBeforeDrafts makes the
// same call right after ResetContracts and UpdateTeamNeeds.
void StepUpdateContracts(int leagueId) { TContract::UpdateContracts(leagueId); }
void StepDelistExcessPlayers(TLeague *l) { l->DelistExcessPlayers(); }
void StepResetCoachingContracts(TLeague *l) { l->ResetCoachingContracts(); }
void StepCreateFantasyDraftPicks(TLeague *l) { l->CreateFantasyDraftPicks(); }
void StepCreateMidSeasonDraftPicks(TLeague *l) { l->CreateMidSeasonDraftPicks(); }
// The draft has to be initialized before it is conducted. The result is handed back as it comes,
// and unlike RunDraft this sends no notice and does not call AddPlayersToTeam afterwards.
// RunCalendarDay uses type 1 for the national draft, 2 for the rookie draft and 4 for the
// midseason one.
int StepConductDraft(TLeague *l, int draftType)
{
    l->InitializeDraft(draftType);
    return l->ConductDraft(draftType);
}
// The routine is static and takes no league, so the argument has no effect on what it does.
void StepUpdatePlayerDeclaration(TLeague * /*l*/) { TLeague::UpdatePlayerDeclaration(); }
void StepDeclareInterestInPlayers(TLeague *l, int mode) { l->DeclareInterestInPlayers(mode); }
// The sort comes first so that the trades are handled in sorted order. RunDayAfterDrafts sets
// TTrade::sorttype to 5 before the same two calls; here that choice is left to the caller.
void StepUpdateTrades(TLeague *l)
{
    TTrade::SortList();
    TTrade::UpdateTrades(l);
}
void StepGenerateZonedPlayers(TLeague *l) { l->GenerateZonedPlayers(); }
void StepAddZonedPlayersToList(TLeague *l) { l->AddZonedPlayersToList(); }
void StepUpdateZonedPlayers(TLeague *l) { l->UpdateZonedPlayers(); }
void StepConductTribunal(TLeague *l) { l->ConductTribunal(); }
void StepUpdateSquadNumbers(TLeague *l) { l->UpdateSquadNumbers(); }
void StepUpdateTrainingValues() { TTeam::UpdateTrainingValues(); }
void StepUpdateLeadershipGroups(TLeague *l) { l->UpdateLeadershipGroups(); }
void StepPlayerDailyUpdates() { TPlayer::PerformDailyUpdates(); }
void StepCoachDailyUpdates() { TCoach::PerformDailyUpdates(); }
void StepTeamDailyUpdates() { TTeam::PerformDailyUpdates(); }
void StepParseTransactionWindows() { TTransactionWindow::ParseTransactionWindows(); }
void StepPlayerContractDecision(TPlayer *p) { p->ContractDecisionStep(); }
void StepPlayerContractOffers(TPlayer *p)
{
    p->CheckForContractOffers();
    p->CheckForContractRenewal();
}
