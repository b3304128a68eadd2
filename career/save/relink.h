#pragma once
// After a save is read every record exists but its links are empty: these
// steps make them again from the ids, in the load's fixed order (each step
// may rely on the ones before it).
namespace save {

void AssociatePlayers();
void AssociateClubs();  // also the club images and the club history order
void AssociateGameStats();
void AssociateSeasonStats();
void AssociateCareerStats();  // per league and club, then per league
void AssociateScoutingReports();
void AssociateDraftPicks();
void AssociateCoaches();
void AssociateContracts();
void AssociateWindows();
void AssociatePlayerLogs();
void AssociateFixtures();  // also the finals games of leagues without any
void AssociateTradesAndLists();
// The running draft's league and pick from the ids the general block read.
void AssociateRunningDraft();

}  // namespace save
