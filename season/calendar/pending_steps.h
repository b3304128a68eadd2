#pragma once
// Steps of the daily advance whose routines later work builds (drafts,
// contracts, trades, list management, awards, zoning, tribunal, training,
// daily updates of players, coaches and clubs, windows, saving). Each is
// called from its place in the day's order and does nothing until its
// routine lands; then its body becomes the call.
class TLeague;
class TPlayer;

// ---- year end
void StepSaveGame();                      // SaveGame of gamename
void StepRetireUnattachedPlayers();       // TPlayer::RetireUnattachedPlayers

// ---- a league's calendar days, in the order the day runs them
void StepSetDraftPositions(TLeague *l);
void StepGetLeadingGoalscorer(TLeague *l);
void StepNotifyDelistingsAndRetirements(TLeague *l);
void StepGetBestAndFairest(TLeague *l);
void StepGetRisingStar(TLeague *l);
void StepGetBest22(TLeague *l);
void StepUpdateTeamHistory(TLeague *l);
void StepUpdateRecentSuccess(TLeague *l);
void StepUpdateTeamVariables(TLeague *l);
void StepUpdateExpansionTeams(TLeague *l);
void StepCreateDraftPicks(TLeague *l);
void StepGetTeamBestAndFairest(TLeague *l);
void StepPromoteRookies(TLeague *l);
void StepRetirePlayers(TLeague *l);
void StepResetContracts(TLeague *l);
void StepUpdateTeamNeeds(TLeague *l);
void StepUpdateContracts(int leagueId);   // TContract::UpdateContracts (-1: all leagues)
void StepDelistExcessPlayers(TLeague *l);
void StepResetCoachingContracts(TLeague *l);
void StepCreateFantasyDraftPicks(TLeague *l);
void StepCreateMidSeasonDraftPicks(TLeague *l);
// InitializeDraft then ConductDraft; 1 when the draft stops at a human pick.
int StepConductDraft(TLeague *l, int draftType);
void StepUpdatePlayerDeclaration(TLeague *l);
void StepDeclareInterestInPlayers(TLeague *l, int mode);
void StepUpdateTrades(TLeague *l);        // TTrade::UpdateTrades after the trade sort
void StepGenerateZonedPlayers(TLeague *l);
void StepAddZonedPlayersToList(TLeague *l);
void StepUpdateZonedPlayers(TLeague *l);
void StepConductTribunal(TLeague *l);
void StepUpdateSquadNumbers(TLeague *l);
void StepUpdateTrainingValues();          // TTeam::UpdateTrainingValues
void StepUpdateLeadershipGroups(TLeague *l);

// ---- the daily updates after the calendar
void StepPlayerDailyUpdates();            // TPlayer::PerformDailyUpdates
void StepCoachDailyUpdates();             // TCoach::PerformDailyUpdates
void StepTeamDailyUpdates();              // TTeam::PerformDailyUpdates
void StepParseTransactionWindows();       // TTransactionWindow::ParseTransactionWindows

// ---- a player's contract steps within his daily update
void StepPlayerContractDecision(TPlayer *p);  // the countdown on a pending offer and the decision
void StepPlayerContractOffers(TPlayer *p);    // CheckForContractOffers, then CheckForContractRenewal
