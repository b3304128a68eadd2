// A new player's personality and body, and the squad role that sums up his
// standing at his club.
#include <algorithm>

#include "common/random.h"
#include "world/records/codes.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
// A draw of 1..100 mapped to a value by the upper bound of each band.
struct Band {
    int upTo;
    int value;
};

template <size_t N>
int FromBands(const Band (&bands)[N], int draw)
{
    // The bounds must ascend, since the first one to reach the draw wins: an ambition draw of 80
    // passes 25 and 75, stops at 93 and gives 2.
    for (const Band &b : bands)
        if (draw <= b.upTo)
            return b.value;
    return bands[N - 1].value;
}

const Band kHomesickness[] = {{50, 0}, {70, 1}, {95, 2}, {99, 3}, {100, 4}};
const Band kAmbition[] = {{25, 0}, {75, 1}, {93, 2}, {99, 3}, {100, 4}};
const Band kEgo[] = {{8, -1}, {25, 0}, {79, 1}, {99, 2}, {100, 3}};
const Band kLoyalty[] = {{15, -1}, {67, 0}, {88, 1}, {100, 2}};

using PlayerRole::kVeteran;
using PlayerRole::kAgingVeteran;
using PlayerRole::kSuperstar;
using PlayerRole::kAgingSuperstar;
using PlayerRole::kStarter;
using PlayerRole::kReserve;
using PlayerRole::kProspect;
using PlayerRole::kDevelopmental;
using PlayerRole::kColt;
using PlayerRole::kKeyPlayer;
}  // namespace

void TPlayer::AssignPersonality()
{
    homesickness = FromBands(kHomesickness, Rand(1, 100));
    ambition = FromBands(kAmbition, Rand(1, 100));
    ego = FromBands(kEgo, Rand(1, 100));
    loyalty = FromBands(kLoyalty, Rand(1, 100));
    greed = Rand(1, 9);
    desiredchildren = Rand(0, 5);
    // A 4 or 5 is drawn again over 0..6 and a 6 becomes 0, so large families are rare: 4 and 5
    // each come up once in 21.
    if (desiredchildren >= 4) {
        desiredchildren = Rand(0, 6);
        if (desiredchildren == 6)
            desiredchildren = 0;
    }
    spotlight = Rand(-1, 3);
    variance = Rand(-10, 10);
    // Starting morale is the one trait drawn from the C-style generator.
    morale = CRand() % 81 - 40;
    eventlikeliness = Rand(1, 4);
}

void TPlayer::AssignDurability()
{
    for (int &part : durability) {
        int r = Rand(1, 10);
        if (r <= 3) {
            r = Rand(1, 10);
            if (r <= 2)
                r = Rand(1, 10);
        }
        part = r;
    }
}

// Later rules overwrite earlier ones, so their order is their precedence; a star's role is set
// last and beats them all.
void TPlayer::AssignRole()
{
    const int r = universalrank;
    const int e = ego;
    const int a = age;
    role = kReserve;
    // Rank 0 never makes a star. Ego shifts the limit: at ego 3 rank 18 still qualifies, at ego -1
    // only rank 14.
    const bool star = r > 0 && r - e <= 15;
    if (a <= 19)
        role = kColt;
    const TLeague *league = team ? team->league : nullptr;
    if (league && league->playersinleague != 0) {
        // The rank as a percentage of the league, lower being better: 60th of 600 gives 10. With
        // ego 1 and ambition 1, up to 62 is a starter and below 14 a key player.
        const long long p = static_cast<long long>(overallrank) * 100 / league->playersinleague;
        if (p <= 3 * e + 59)
            role = kStarter;
        if (p < 3 * e + ambition + 10)
            role = kKeyPlayer;
        if (a < peak) {
            // This overlaps the starter band: at ego 1 a young player at 43 to 62 is developmental
            // instead.
            if (a <= 25 && p > 45 - 3 * e)
                role = kDevelopmental;
        }
        if (a > std::max(peak, 26)) {
            if (overallrank < league->playersinleague / 2)
                role = kVeteran;
        }
    }
    if (a <= 21 && youthrank != 0 && youthrank <= e + 24)
        role = kProspect;
    // With a peak of 27 this begins at 33; an early peak never brings it below 30.
    const bool aging = a > std::max(peak + 5, 29);
    if (star)
        role = aging ? kAgingSuperstar : kSuperstar;
    else if (role == kVeteran && aging)
        role = kAgingVeteran;
}

void TPlayer::UpdateRoles()
{
    for (TPlayer *p : list)
        p->AssignRole();
}
