#pragma once
// The draft room and the league screen's draft history.
class TLeague;
class TPlayer;

#include <string>

// The pool of that draft and the league's picks of that kind this year.
void UpdateDraftList(int draftType, int leagueId);
// The last pick made and the next one, with the clubs' logos.
void UpdateDraftPickLabels(int draftType, const TLeague *league);
// The league screen's history of the year and kind chosen in its combo boxes.
void UpdateDraftHistory();
// The player a row of the pool list showed, when he is still in the world;
// null otherwise.
TPlayer *DraftListPlayer(int row);
// The room as before any draft: no pool, no picks, no labels or logos of
// a world that is gone.
void ClearDraftRoom();
// "(Club) Pick n: name" as the room shows the last pick.
void SetDraftLabel(const char *name, const std::string &text);
