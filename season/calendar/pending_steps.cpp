#include "season/calendar/pending_steps.h"

// Empty until the routines land (see the header).
void StepSaveGame() {}
void StepRetireUnattachedPlayers() {}
void StepSetDraftPositions(TLeague * /*l*/) {}
void StepGetLeadingGoalscorer(TLeague * /*l*/) {}
void StepNotifyDelistingsAndRetirements(TLeague * /*l*/) {}
void StepGetBestAndFairest(TLeague * /*l*/) {}
void StepGetRisingStar(TLeague * /*l*/) {}
void StepGetBest22(TLeague * /*l*/) {}
void StepUpdateTeamHistory(TLeague * /*l*/) {}
void StepUpdateRecentSuccess(TLeague * /*l*/) {}
void StepUpdateTeamVariables(TLeague * /*l*/) {}
void StepUpdateExpansionTeams(TLeague * /*l*/) {}
void StepCreateDraftPicks(TLeague * /*l*/) {}
void StepGetTeamBestAndFairest(TLeague * /*l*/) {}
void StepPromoteRookies(TLeague * /*l*/) {}
void StepRetirePlayers(TLeague * /*l*/) {}
void StepResetContracts(TLeague * /*l*/) {}
void StepUpdateTeamNeeds(TLeague * /*l*/) {}
void StepUpdateContracts(int /*leagueId*/) {}
void StepDelistExcessPlayers(TLeague * /*l*/) {}
void StepResetCoachingContracts(TLeague * /*l*/) {}
void StepCreateFantasyDraftPicks(TLeague * /*l*/) {}
void StepCreateMidSeasonDraftPicks(TLeague * /*l*/) {}
int StepConductDraft(TLeague * /*l*/, int /*draftType*/) { return 0; }
void StepUpdatePlayerDeclaration(TLeague * /*l*/) {}
void StepDeclareInterestInPlayers(TLeague * /*l*/, int /*mode*/) {}
void StepUpdateTrades() {}
void StepGenerateZonedPlayers(TLeague * /*l*/) {}
void StepAddZonedPlayersToList(TLeague * /*l*/) {}
void StepUpdateZonedPlayers(TLeague * /*l*/) {}
void StepConductTribunal(TLeague * /*l*/) {}
void StepUpdateSquadNumbers(TLeague * /*l*/) {}
void StepUpdateTrainingValues() {}
void StepUpdateLeadershipGroups(TLeague * /*l*/) {}
void StepPlayerDailyUpdates() {}
void StepCoachDailyUpdates() {}
void StepTeamDailyUpdates() {}
void StepParseTransactionWindows() {}
