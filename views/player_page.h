#pragma once
// The player screen's views (UpdatePlayerInfoPanel in view_updaters.h runs
// them in this order), its editor and its contract page.

void UpdatePlayerVitalStatistics();  // the vital statistics, the bars, then the editor's fields
void UpdatePlayerHistoryBox();
void UpdatePlayerStats();  // seasons newest first, careers, then every game
void UpdatePlayerContractInfo();
void UpdatePlayerScouting();
void UpdatePlayerInjuryInfo();
void UpdatePlayerAwards();
void UpdateShortlistButton();

// The player editor: its fields from the active player, and back.
void FillPlayerEditor();
void ApplyPlayerEditor();
