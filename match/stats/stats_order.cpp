// The orderings of the player statistics records. Every code ranks the
// larger value first unless noted; a code without a rule compares equal, so
// the stable sort leaves the list as it was.
#include <cstdint>
#include <optional>
#include <string>

#include "world/records/career_stats.h"
#include "world/records/game_stats.h"
#include "world/records/season_stats.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {

// Larger first.
template <class V>
int Desc(V a, V b)
{
    return a > b ? -1 : (a < b ? 1 : 0);
}
template <class V>
int Asc(V a, V b)
{
    return -Desc(a, b);
}

const std::string &LastName(const TPlayer *p)
{
    static const std::string none;
    return p ? p->lastname : none;
}

// A fixed order of clubs for the whole sort: records of one club stay
// together even when two clubs share an id. No club ranks below every club.
int ClubDesc(const TTeam *a, const TTeam *b)
{
    if (a == b)
        return 0;
    if (!a || !b)
        return a ? -1 : 1;
    if (int c = Desc(a->id, b->id))
        return c;
    if (int c = Desc(a->name, b->name))
        return c;
    return Desc(reinterpret_cast<uintptr_t>(a), reinterpret_cast<uintptr_t>(b));
}

// Disposals a game in whole numbers; records without games after every other.
int PerGameDesc(int totalA, int gamesA, int totalB, int gamesB)
{
    if (gamesA < 1 || gamesB < 1)
        return gamesA < 1 ? (gamesB < 1 ? 0 : 1) : -1;
    return Desc(totalA / gamesA, totalB / gamesB);
}

// The counters every kind of record keeps, under the same codes; no value for
// a code that is not one of them.
template <class R>
std::optional<int> CompareCounters(const R *a, const R *b, int code)
{
    switch (code) {
    case 2: return Desc(a->goals, b->goals);
    case 3: return Desc(a->marks, b->marks);
    case 4: return Desc(a->kicks, b->kicks);
    case 5: return Desc(a->kicks + a->handballs, b->kicks + b->handballs);
    case 6: return Desc(a->handballs, b->handballs);
    case 10: return Desc(a->behinds, b->behinds);
    case 11: return Desc(a->tackles, b->tackles);
    case 13: return Desc(a->hitouts, b->hitouts);
    case 16: return Desc(a->minutes, b->minutes);
    default: return std::nullopt;
    }
}

// The codes a game record and a season record share; clubDesc orders their
// clubs (an id in one, a link in the other).
template <class R, class ClubOrder>
std::optional<int> CompareGameOrSeason(const R *a, const R *b, int code, ClubOrder clubDesc)
{
    if (auto c = CompareCounters(a, b, code))
        return c;
    switch (code) {
    case 9: return Desc(a->gamescore, b->gamescore);
    case 12: return Desc(a->season, b->season);
    case 14:
        if (int c = Desc(a->season, b->season))
            return c;
        return Desc(a->talvenor, b->talvenor);
    case 15:
        if (!a->player || !b->player)
            return 0;
        if (int c = Desc(a->player->id, b->player->id))
            return c;
        return clubDesc(a->team, b->team);
    case 17:
        if (int c = Desc(a->season, b->season))
            return c;
        return clubDesc(a->team, b->team);
    case 18: return Asc(LastName(a->player), LastName(b->player));
    case 19: return Desc(a->freekicksfor, b->freekicksfor);
    case 20: return Desc(a->freekicksagainst, b->freekicksagainst);
    case 21:
        if (!a->player || !b->player)
            return 0;
        if (int c = Desc(a->season, b->season))
            return c;
        if (int c = clubDesc(a->team, b->team))
            return c;
        return Desc(a->player->lastname, b->player->lastname);
    default: return std::nullopt;
    }
}

}

int TGameStats::Compare(const TGameStats *a, const TGameStats *b)
{
    if (sorttype == 0) {
        if (int c = Asc(a->year, b->year))
            return c;
        return Asc(a->week, b->week);
    }
    return CompareGameOrSeason(a, b, sorttype, [](int x, int y) { return Desc(x, y); }).value_or(0);
}

void TGameStats::SortList() { list.Sort(&Compare); }

int TSeasonStats::Compare(const TSeasonStats *a, const TSeasonStats *b)
{
    switch (sorttype) {
    case 1: return Desc(a->games, b->games);
    case 7: return Desc(a->avgsort, b->avgsort);
    case 8: return PerGameDesc(a->gamescore, a->games, b->gamescore, b->games);
    case 22: {
        const int wa = a->team ? a->team->wins : 0;
        const int wb = b->team ? b->team->wins : 0;
        return Desc(wa * 2 + a->gamescore, wb * 2 + b->gamescore);
    }
    default: return CompareGameOrSeason(a, b, sorttype, ClubDesc).value_or(0);
    }
}

void TSeasonStats::SortList() { list.Sort(&Compare); }

void TSeasonStats::SortByDisposalAverage()
{
    for (TSeasonStats *r : list)
        r->avgsort = r->games < 1 ? 0.0f : static_cast<float>((r->kicks + r->handballs) / r->games);
    sorttype = 7;
    SortList();
}

int CompareCareerCounts(const CareerCounts *a, const CareerCounts *b, int code)
{
    switch (code) {
    case 1: return Desc(a->games, b->games);
    case 7: return PerGameDesc(a->kicks + a->handballs, a->games, b->kicks + b->handballs, b->games);
    default: return CompareCounters(a, b, code).value_or(0);
    }
}
