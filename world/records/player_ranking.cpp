#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <algorithm>
#include <array>

namespace {
constexpr int kBySkill = 2;

bool PlaysIn(const TPlayer *p, const TLeague *league)
{
    return p->team && p->team->league == league;
}
}  // namespace

void TPlayer::RankUniversal()
{
    if (list.Empty())
        return;
    SortList(kBySkill);

    int place = 0;
    const TPlayer *previous = nullptr;
    const TPlayer *previousYoung = nullptr;
    for (TPlayer *p : list) {
        ++place;
        p->universalrank = previous && p->skill == previous->skill ? previous->universalrank : place;
        previous = p;
        // The young are ranked by their place among all players, not among
        // the young alone.
        if (p->age <= 21) {
            p->youthrank = previousYoung && p->skill == previousYoung->skill ? previousYoung->youthrank
                                                                            : place;
            previousYoung = p;
        }
    }
}

void TLeague::CountTeams()
{
    int count = 0;
    for (const TTeam *club : TTeam::list)
        if (club->league == this)
            ++count;
    teams = count;
}

void TLeague::RankPlayers()
{
    if (TTeam::list.Empty() || TPlayer::list.Empty())
        return;

    constexpr int kPositions = 8;
    std::array<int, kPositions> seen{};      // players seen of each position
    std::array<int, kPositions> lastSkill{};  // skill of the last ranked of each position
    std::array<int, kPositions> lastRank{};   // and his position rank

    TPlayer::SortList(kBySkill);

    int counted = 0;
    const TPlayer *previous = nullptr;
    for (TPlayer *p : TPlayer::list) {
        if (!PlaysIn(p, this))
            continue;
        ++counted;
        // A position outside the table (bad data) gets no position rank.
        const bool known = p->position >= 0 && p->position < kPositions;
        const int pos = known ? p->position : 0;
        if (known)
            ++seen[pos];

        // The best player takes rank 1 even when his skill is 0.
        if (!previous || p->skill != previous->skill) {
            p->overallrank = counted;
            if (known) {
                p->posrank = seen[pos];
                lastSkill[pos] = p->skill;
                lastRank[pos] = p->posrank;
            } else {
                p->posrank = 0;
            }
        } else {
            p->overallrank = previous->overallrank;
            if (!known) {
                p->posrank = 0;
            } else if (seen[pos] > 1 && lastSkill[pos] == p->skill) {
                p->posrank = lastRank[pos];
            } else {
                p->posrank = seen[pos];
                lastSkill[pos] = p->skill;
                lastRank[pos] = p->posrank;
            }
        }
        previous = p;
    }
    playersinleague = counted;
}

void TLeague::AssignSkillRanks()
{
    if (playersinleague < 1)
        return;
    TPlayer::SortList(kBySkill);

    // With fewer than 8 players the bands take the first players one each.
    const int step = std::max(playersinleague / 8, 1);
    int counted = 0;
    for (const TPlayer *p : TPlayer::list) {
        if (!PlaysIn(p, this))
            continue;
        ++counted;
        if ((counted - 1) % step != 0)
            continue;
        const int band = (counted - 1) / step;
        if (band >= static_cast<int>(skillrank.size()))
            break;
        skillrank[band] = p->skill;
    }
}
