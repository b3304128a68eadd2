#pragma once
// The coach screen's staff, scouting and option pages: the club's staff and
// scouts, the coaches free to hire, the scouting reports under their filters
// and the head coach's options. Every list keeps the ids (or records) of its
// rows, so a click acts on what the row showed.
class TCoach;
class TPlayer;

// The coach shown in that row of mclCoachStaff, mclCoachScouts or
// mclCoachAvailableStaff; null for a row outside the list, a coach gone from
// the registry or one that no longer belongs where the list put him.
TCoach *GetClickedCoach(int row);
TCoach *GetClickedScout(int row);
TCoach *GetClickedAvailableCoach(int row);

// The player a row of mclCoachScoutingReports reports on, null for a row
// showing no report still in the registry.
TPlayer *ReportedPlayerInRow(int row);
// Adds the reported player to the head coach's shortlist or, the cell
// reading "Added", removes him.
void ToggleReportShortlist(int row);
