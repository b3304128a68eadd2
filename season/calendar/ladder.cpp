// The ladder: points and percentage after each game, the club order under
// every club sort code, ranks, and the end-of-season ladder honours.
#include "common/random.h"
#include "world/records/league.h"
#include "world/records/team.h"

void TTeam::UpdatePoints()
{
    points = 4 * wins + 2 * draws;
    const int type = league ? league->percentagetype : 0;
    const auto typeZero = [this] {
        if (against > 0)
            pctage = static_cast<double>(goals) / against * 100;
        else
            pctage *= 100;  // nothing conceded yet: the season's 0 stays 0
    };
    switch (type) {
    case 0:
        typeZero();
        break;
    case 1:
        if (against >= 1)
            pctage = static_cast<double>(goals) / (against + goals) * 100;
        else
            typeZero();
        break;
    case 2:
        pctage = goals - against;
        break;
    default:
        break;
    }
}

namespace {
int LadderDescending(int a, int b) { return a > b ? -1 : (a < b ? 1 : 0); }

// The class-wide rank index of sort codes 3, 5 and 6, or -1 when unusable.
int RankerIndex()
{
    const int i = TTeam::skillranker;
    return i >= 1 && i <= 6 ? i : -1;
}
}  // namespace

int TTeam::Compare(const TTeam *b) const
{
    if (b == this)
        return 0;
    if (leagueid != b->leagueid)
        return leagueid < b->leagueid ? -1 : 1;
    switch (sortby) {
    case 0:
        if (points != b->points)
            return LadderDescending(points, b->points);
        if (pctage != b->pctage)
            return pctage > b->pctage ? -1 : 1;
        return LadderDescending(goals, b->goals);
    case 1:
        return name < b->name ? -1 : (b->name < name ? 1 : 0);
    case 2:
        // Puts b first at random, never a: the stable sort copes.
        return Rand(0, 100) > 50 ? 1 : 0;
    case 3:
        return RankerIndex() < 0 ? 0 : LadderDescending(needsmax[RankerIndex()], b->needsmax[RankerIndex()]);
    case 4:
        return strengthrank < b->strengthrank ? -1 : (strengthrank > b->strengthrank ? 1 : 0);
    case 5:
        return RankerIndex() < 0 ? 0 : LadderDescending(needsmin[RankerIndex()], b->needsmin[RankerIndex()]);
    case 6:
        return RankerIndex() < 0 ? 0 : LadderDescending(top24[RankerIndex()], b->top24[RankerIndex()]);
    default:
        return 0;
    }
}

void TTeam::SortList()
{
    // The merge asks whether the later club goes first; asking the earlier
    // club against the later one instead gives the same order for every code
    // but the random one, which then really shuffles (asked the other way
    // round it never puts the later club first).
    list.Sort([](const TTeam *later, const TTeam *earlier) { return -earlier->Compare(later); });
}

void TLeague::RankTeams()
{
    TTeam::sortby = 0;
    TTeam::SortList();
    int next = 1;
    for (TTeam *t : TTeam::list)
        if (t->league == this)
            t->rank = next++;
}

void TLeague::AssignWoodenSpoon()
{
    for (TTeam *t : TTeam::list) {
        if (t->league != this)
            continue;
        if (t->rank == teams) {
            ++t->woodenspoons;
            t->finals = "Wooden Spoon";
        } else if (t->rank == 1) {
            ++t->minorpremiers;
        }
    }
}

void TLeague::ClearFinalsText()
{
    for (TTeam *t : TTeam::list)
        if (t->league == this)
            t->finals.clear();
}
