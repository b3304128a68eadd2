// Each club's picture of its list by position: depth, strength against the
// league, what it wants in the market and its cap room.
#include <array>

#include "world/records/club_player_lists.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
constexpr int kByNeedsMax = 3;
constexpr int kByStrength = 4;
constexpr int kByTop24 = 6;
// A code for TPlayer::SortList, unlike the three above, which NeedsCompare reads from
// TTeam::sortby.
constexpr int kPlayersBySkill = 2;

int NeedsAscending(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

// The club order of the needs codes: league first, then the code's value.
int NeedsCompare(const TTeam *a, const TTeam *b)
{
    if (a == b)
        return 0;
    if (const int c = NeedsAscending(a->leagueid, b->leagueid))
        return c;
    const int k = TTeam::skillranker;
    // skillranker is used as an array index below; outside 1 to 6 the clubs count as equal and no
    // array is read.
    const bool rankable = k >= 1 && k <= 6;
    switch (TTeam::sortby) {
    // Swapped arguments put the highest value first. Strength below is a sum of places, so there
    // the lowest comes first.
    case kByNeedsMax: return rankable ? NeedsAscending(b->needsmax[k], a->needsmax[k]) : 0;
    case kByStrength: return NeedsAscending(a->strengthrank, b->strengthrank);
    case kByTop24: return rankable ? NeedsAscending(b->top24[k], a->top24[k]) : 0;
    default: return 0;
    }
}

// Reorders the one list of all clubs and leaves both codes set. The walks that hand out places
// must follow directly, before another sort changes the order.
void SortClubs(int code, int ranker)
{
    TTeam::sortby = code;
    TTeam::skillranker = ranker;
    TTeam::list.Sort(NeedsCompare);
}

// How many players of a position fill its first group.
void CountPlayer(TTeam &club, const TPlayer &p)
{
    const int pos = p.position;
    if (pos < 0 || pos >= TTeam::kPositions)
        return;
    // Players arrive best first, so n is this player's place within his club's position. In any
    // other order needsmin and top24 would come out wrong.
    const int n = ++club.posplayers[pos];
    if (p.skill > club.needsmax[pos])
        club.needsmax[pos] = p.skill;
    // needsmin is overwritten until the group is full and so ends as the skill of its last man. A
    // club with eight players at position 3 gets the sixth one's skill there, and the sum of the
    // best three in top24.
    const auto inGroup = [&](int group, int top) {
        if (n <= group)
            club.needsmin[pos] = p.skill;
        if (n <= top)
            club.top24[pos] += p.skill;
    };
    switch (pos) {
    case 3: inGroup(6, 3); break;
    case 6: inGroup(2, 2); break;
    case 7: break;
    default: inGroup(4, 4); break;
    }
}
}  // namespace

// Works in passes that feed each other: count the players, rank clubs by best player, derive the
// market wants, set focus and cap room, then rank again by top24. It sorts the shared player and
// club lists, so a caller cannot count on their earlier order.
void TLeague::UpdateTeamNeeds()
{
    // A league without clubs has no picture to draw (and nothing to divide by).
    if (teams <= 0)
        return;
    const auto mine = [this](const TTeam *club) { return club->league == this; };
    for (TTeam *club : TTeam::list) {
        if (!mine(club))
            continue;
        // CountPlayer adds to these figures, so a second run without the reset would count
        // everyone twice.
        for (int k = 1; k <= 6; ++k)
            club->needsmin[k] = club->needsmax[k] = club->needsweight[k] = club->posplayers[k] = club->agesum[k] =
                club->top24[k] = 0;
    }
    TPlayer::SortList(kPlayersBySkill);
    for (const TPlayer *p : PlayersInOrder([&](const TPlayer &q) { return q.team && mine(q.team); }))
        CountPlayer(*p->team, *p);

    // Rank by best player; the totals give the league's average best player.
    std::array<int, 7> bestTotal{};
    for (int k = 1; k <= 6; ++k) {
        SortClubs(kByNeedsMax, k);
        int place = 0;
        for (TTeam *club : TTeam::list) {
            if (!mine(club))
                continue;
            // Place 1 has the best top player. Other leagues' clubs are skipped without using up a
            // place.
            club->needsrank[k] = ++place;
            bestTotal[static_cast<size_t>(k)] += club->needsmax[k];
        }
    }
    for (TTeam *club : TTeam::list) {
        if (!mine(club))
            continue;
        club->strengthrank = 0;
        for (int k = 1; k <= 6; ++k) {
            // Empty positions are filled in only after bestTotal was summed, so these values do
            // not raise the league average, though the club's own comparison with it below does
            // use them.
            if (club->expansionStatus == 2) {
                if (club->needsmin[k] == 0)
                    club->needsmin[k] = skillrank[7] - 10;
                if (club->needsmax[k] == 0)
                    club->needsmax[k] = skillrank[3] - 3;
            } else {
                if (club->needsmin[k] == 0)
                    club->needsmin[k] = skillrank[6];
                if (club->needsmax[k] == 0)
                    club->needsmax[k] = skillrank[3];
            }
            if (club->needsrank[k] == 1)
                club->needsweight[k] = -1;
            // With 18 clubs, place 9 gives 50 and no want, place 10 gives 55 and weight 1, place
            // 15 gives 83 and weight 2.
            const int q = club->needsrank[k] * 100 / teams;
            if (q > 50)
                club->needsweight[k] = 1;
            if (q > 80)
                club->needsweight[k] = 2;
            // A best player below the league's average adds one more, so the weight runs from -1
            // to 3.
            if (bestTotal[static_cast<size_t>(k)] / teams > club->needsmax[k])
                ++club->needsweight[k];
            club->strengthrank += club->needsrank[k];
        }
    }

    // The ranker is passed through unchanged, since this order does not read it.
    SortClubs(kByStrength, TTeam::skillranker);
    int c = 0;
    for (TTeam *club : TTeam::list) {
        if (!mine(club))
            continue;
        const int q = ++c * 100 / teams;
        // With 18 clubs, the first five get focus 1, places 6 to 12 focus 2, and the rest focus 3.
        club->focus = q <= 32 ? 1 : (q <= 67 ? 2 : 3);
        club->capspace = 0;
        const int spots = club->parentclub > 0 ? playersonteam - 20 : playersonteam - club->players - club->rookies;
        if (salaryrank[1] > 0) {
            // In 64 bits: a payroll and a list far past their usual sizes
            // must not overflow on the way.
            const long long room = static_cast<long long>(salarycap) - club->salary -
                                   static_cast<long long>(salaryrank[7]) * spots;
            // Room is what remains of the cap after the payroll and a minimum salary for each open
            // spot. Cap 10000, payroll 8000, minimum 50 and 10 spots leave 1500; at 400 a player
            // that signs 3.
            club->keyplayerstosign = static_cast<int>(room / salaryrank[1]);
            if (salarycap > 0)
                club->capspace = static_cast<int>((static_cast<long long>(salarycap) - club->salarynextyear) /
                                                  salaryrank[1]);
        }
        if (club->focus == 3)
            --club->keyplayerstosign;
        if (club->keyplayerstosign < 0)
            club->keyplayerstosign = 0;
        if (club->keyplayerstosign > spots)
            club->keyplayerstosign = spots;
        // Focus has now been drawn from the old sum; the next pass adds up a new one from zero.
        club->strengthrank = 0;
    }

    for (int i = 1; i <= 6; ++i) {
        SortClubs(kByTop24, i);
        int place = 0;
        for (TTeam *club : TTeam::list) {
            if (!mine(club))
                continue;
            // Replaces the places by best player, so after the call needsrank follows top24 while
            // needsweight still reflects the first ranking.
            club->needsrank[i] = ++place;
            club->strengthrank += place;
        }
    }

    SortClubs(kByStrength, TTeam::skillranker);
    int count = 0;
    const TTeam *previous = nullptr;
    int previousSum = 0;
    for (TTeam *club : TTeam::list) {
        if (!mine(club))
            continue;
        ++count;
        const int sum = club->strengthrank;
        // Equal sums share a place and the next one skips ahead: 8, 11, 11, 15 become 1, 2, 2, 4.
        // The sum is kept in previousSum because the previous club's field already holds its
        // place.
        club->strengthrank = previous && sum == previousSum ? previous->strengthrank : count;
        previous = club;
        previousSum = sum;
    }
}
