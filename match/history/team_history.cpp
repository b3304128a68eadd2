/*
 * Ranks club history records newest year first, ties going to the higher league id, then the
 * higher season, then the lower rank number.
 */
#include "world/records/team_history.h"

int TTeamHistory::Compare(const TTeamHistory *a, const TTeamHistory *b)
{
    if (a->year != b->year)
        return a->year > b->year ? -1 : 1;
    if (a->leagueid != b->leagueid)
        return a->leagueid > b->leagueid ? -1 : 1;
    if (a->season != b->season)
        return a->season > b->season ? -1 : 1;
    if (a->rank != b->rank)
        return a->rank < b->rank ? -1 : 1;
    return 0;
}

void TTeamHistory::SortList()
{
    list.Sort(Compare);
}
