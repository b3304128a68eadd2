#pragma once

// The view updaters the shell runs after a day, a load or a screen switch.
// Each refills its screen's gadgets from the world.

// League screen.
void UpdateLadder();
void UpdateLeagueFixtures();
void UpdateLeaguePanels();
// Club screen and the main frame's pickers.
void UpdateTeamCombos();
void UpdateLeagueCombo(int leagueId);
void UpdateTeamPanels();
void UpdateTeamInfo();
void UpdateTeamFixture();
void UpdateTeamEditor();
void ApplyTeamEditor();
void UpdateTeamHistory();
void UpdateTeamRecords();
void UpdateTeamColours();
void UpdateTeamCoaches();
void UpdateTeamTransactions();
void UpdateTeamStats();
void UpdateTeamCareerStats();
// Player screen and lists.
void UpdatePlayerLists();
void UpdatePlayerInfoPanel();
// Coach screen.
void RefreshCoachPanels();
void UpdatePlayerSelectionList();
void UpdateCoachPanelColour();
void UpdateTrainingPanel();
void UpdateTacticComboInfo();
void UpdateListOverview();
void UpdateActiveTeamCoaches();
void UpdateScoutingReports();
void UpdateExpiringContracts();
void UpdateCoachLists();
void UpdateCoachOptions();
void UpdateTradeOffers();
void UpdateTradeLists();
void UpdateTradeDraftPicks();
// News.
void UpdateNewsPanel();
// Game screen.
void UpdateCoachesAndJobs();
void UpdateStadiumList();
void UpdateGameOptions();
