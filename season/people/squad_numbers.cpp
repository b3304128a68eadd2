// Jumper numbers for a new season: within a club no two players share one;
// the better player keeps a contested number and the other takes his
// preferred one or the lowest free.
#include <array>
#include <vector>

#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
constexpr int kByClubThenNumber = 11;

void GiveFreeNumbers(std::vector<TPlayer *> &duplicates, std::array<bool, 100> &taken)
{
    for (TPlayer *p : duplicates) {
        int wanted = p->preferredjumpernumber;
        if (wanted < 1 || wanted > 99) {
            p->preferredjumpernumber = 1;
            wanted = 1;
        }
        if (taken[static_cast<size_t>(wanted)]) {
            wanted = 0;
            for (int n = 1; n <= 99 && wanted == 0; ++n)
                if (!taken[static_cast<size_t>(n)])
                    wanted = n;
        }
        if (wanted == 0)
            continue;  // 1 to 99 all worn: he keeps his number
        p->jumpernumber = wanted;
        taken[static_cast<size_t>(wanted)] = true;
    }
}
}  // namespace

void TLeague::UpdateSquadNumbers()
{
    TPlayer::SortList(kByClubThenNumber);
    for (TTeam *club : TTeam::list) {
        if (club->league != this)
            continue;
        std::array<bool, 100> taken{};
        std::vector<TPlayer *> duplicates;
        const TPlayer *previous = nullptr;
        for (TPlayer *p : TPlayer::list) {
            if (p->team != club)
                continue;
            if (p->jumpernumber >= 0 && p->jumpernumber <= 99)
                taken[static_cast<size_t>(p->jumpernumber)] = true;
            if (previous && previous->jumpernumber == p->jumpernumber)
                duplicates.push_back(p);
            previous = p;
        }
        GiveFreeNumbers(duplicates, taken);
    }
}
