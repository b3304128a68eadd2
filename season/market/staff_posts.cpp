// Specialist coaches and scouts leave when their contracts are not renewed;
// a computer club replaces them from the unemployed pool, or its training
// and scouting would run on fewer staff season after season.
#include "season/market/staff_posts.h"

#include <array>
#include <unordered_map>

#include "world/records/coach.h"
#include "world/records/codes.h"
#include "world/records/league.h"
#include "world/records/team.h"

namespace {
constexpr int kFirstSpecialist = CoachRole::kDefence;
using CoachRole::kScout;
constexpr int kTopLevelScouts = 6;  // a top-level club's scouts at a new game
constexpr int kOtherScouts = 2;

using PostCounts = std::array<int, kScout + 1>;

// A coach who wants the post; for a scout's post also a senior-coach
// candidate, whose specialty is scouting (the yearly top-up of the pool makes
// those rather than scouts).
bool Wants(const TCoach &c, int post)
{
    return c.desiredrole == post || (post == kScout && c.specialty == kScout);
}

TCoach *BestFreeCoachFor(const TTeam &club, int post)
{
    TCoach *best = nullptr;
    for (TCoach *c : TCoach::list) {
        if (c->employedas != 0 || c->team || c->human == 1 || c->retired != 0 || !Wants(*c, post) ||
            c->avoidteam == club.id)
            continue;
        if (!best || c->reputation + c->skill > best->reputation + best->skill)
            best = c;
    }
    return best;
}
}  // namespace

int StaffPostsWanted(const TTeam &club, int post)
{
    if (post < kFirstSpecialist || post > kScout)
        return 0;
    if (post < kScout)
        return 1;
    return club.league && club.league->level == 1 ? kTopLevelScouts : kOtherScouts;
}

void FillStaffPosts()
{
    std::unordered_map<const TTeam *, PostCounts> staff;
    for (const TCoach *c : TCoach::list)
        if (c->team && c->employedas >= kFirstSpecialist && c->employedas <= kScout)
            ++staff[c->team][static_cast<size_t>(c->employedas)];
    for (TTeam *club : TTeam::list) {
        if (!club->league || club->usercontrolled != 0)
            continue;
        PostCounts &have = staff[club];
        for (int post = kFirstSpecialist; post <= kScout; ++post) {
            while (have[static_cast<size_t>(post)] < StaffPostsWanted(*club, post)) {
                TCoach *c = BestFreeCoachFor(*club, post);
                if (!c)
                    break;
                c->Hire(club, post);
                ++have[static_cast<size_t>(post)];
            }
        }
    }
}
