// Salary estimates read from one model: a league's ladder of skill
// thresholds and the salaries paid at those places. Money in thousands.
#include <algorithm>
#include <climits>
#include <cmath>

#include "common/random.h"
#include "season/market/cap_room.h"
#include "world/records/codes.h"
#include "world/records/contract.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
using PlayerRole::kVeteran;
using PlayerRole::kAgingVeteran;
using PlayerRole::kSuperstar;
using PlayerRole::kAgingSuperstar;
using PlayerRole::kReserve;
using PlayerRole::kDevelopmental;
using PlayerRole::kColt;
enum FocusCode { kFocusWin = 1, kFocusRebuild = 3 };
using PlayerStatus::kSemiRetired;

int ToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

int TruncFinite(float v)
{
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::clamp<double>(std::trunc(v), INT_MIN, INT_MAX));
}

// The share of the span between two ladder places, in single precision as the
// game has always computed it.
int Interpolate(const TLeague &L, int x, int j)
{
    const float share = static_cast<float>(static_cast<long long>(x) - L.skillrank[j]) /
                        static_cast<float>(static_cast<long long>(L.skillrank[j - 1]) - L.skillrank[j]);
    const float span = static_cast<float>(static_cast<long long>(L.adjustedsalaryrank[j - 1]) - L.adjustedsalaryrank[j]);
    return ToInt(static_cast<long long>(L.adjustedsalaryrank[j]) + TruncFinite(share * span));
}

// The ladder value of an adjusted skill; `bottom` is set when the skill lies
// below the seventh place (the minimum salary, without personality terms).
int LadderValue(const TLeague &L, int x, bool &bottom)
{
    bottom = false;
    if (x >= L.skillrank[0])
        return L.salaryrank[0];
    for (int j = 1; j <= 6; ++j)
        if (x >= L.skillrank[j])
            return Interpolate(L, x, j);
    bottom = true;
    return L.salaryrank[7];
}

int WithPersonality(const TLeague &L, int base, const TPlayer &p)
{
    const long long m = L.salaryrank[7];
    if (m > 50) {
        const long long v = static_cast<long long>(base) + static_cast<long long>(p.ego) * p.ego +
                            static_cast<long long>(p.greed - 3) * (p.greed - 3) - p.loyalty;
        return ToInt(std::max(v, m));
    }
    if (m > 0)
        return ToInt(static_cast<long long>(base) + p.ego + p.greed - p.loyalty);
    return base;
}

int Estimate(const TLeague &L, int x, const TPlayer &p)
{
    bool bottom = false;
    const int base = LadderValue(L, x, bottom);
    return bottom ? base : WithPersonality(L, base, p);
}

TLeague *LeagueWithId(int id)
{
    if (id <= 0)
        return nullptr;
    for (TLeague *l : TLeague::list)
        if (l->id == id)
            return l;
    return nullptr;
}

// The league whose ladder prices a player without a club. The user's
// club's league is the natural market; while a new game is being built
// there is no user club yet, so the player's own last league (the one that
// released him, or the one whose draft pool he is in) serves, and failing
// that the top league, where the user's club would normally play.
const TLeague *MarketLeagueOfClubless(const TPlayer &p)
{
    if (activeUserTeam)
        return activeUserTeam->league;
    if (TLeague *l = LeagueWithId(p.freeagencyleague))
        return l;
    if (TLeague *l = LeagueWithId(p.draftstatus))
        return l;
    for (TLeague *l : TLeague::list)
        if (l->level == 1)
            return l;
    return TLeague::list.Front();
}

// The pay read at a place of the ladder, held between the league's own
// figures for the places either side of it (the top place has no ceiling).
// One player's pay stands for an eighth of the league: a youngster signed on
// the minimum once his club's cap room was gone, read at a high place, made
// every ask and offer there the minimum, and once a few places read it the
// league never climbed back (more than half of it on that one salary); a
// star's pay read at a lower place priced the places below it past the cap.
int LadderPay(const TLeague &L, int j, int paid)
{
    const int floor = L.salaryrank[static_cast<size_t>(std::min(j + 1, 7))];
    if (j < 1)
        return std::max(paid, floor);
    // An edited league's figures need not fall place by place.
    const int ceiling = std::max(floor, L.salaryrank[static_cast<size_t>(j - 1)]);
    return std::clamp(paid, floor, ceiling);
}

int NeedsWeight(const TTeam &club, int position)
{
    return position >= 0 && position < TTeam::kPositions ? club.needsweight[position] : 0;
}
}  // namespace

int TPlayer::EstimateSalary(int adjustment) const
{
    const TLeague *L = team ? team->league : MarketLeagueOfClubless(*this);
    if (!L)
        return -1;
    int x;
    if (role == kSuperstar || role == kAgingSuperstar)
        x = skill + 2;
    else if (role == kVeteran || role == kAgingVeteran)
        x = skill + 1;
    else
        x = ToInt(static_cast<long long>(skill) + greed - 7 + adjustment);
    return Estimate(*L, x, *this);
}

int TPlayer::EstimateResignSalary() const
{
    if (status == kSemiRetired || !team)
        return -1;
    const int s = skill + greed;
    int x;
    if (role == kSuperstar || role == kAgingSuperstar)
        x = skill + 2;
    else if (role == kVeteran || role == kAgingVeteran)
        x = skill + 1;
    else
        x = (age < peak ? skill + greed + ego - 6 : skill + greed - 7) - morale / 30 - loyalty;
    if (state != team->state)
        x += homesickness;
    if (team->recentsuccess < 20 * ambition)
        x += ambition;
    if (team->prestige < 3 * spotlight)
        x += spotlight;
    if (s < x)
        return -1;  // he will not stay
    if (!team->league)
        return -1;
    const int value = Estimate(*team->league, x, *this);
    return value >= 0 ? std::max(value, salary) : value;
}

int TPlayer::EstimateContractOffer(const TTeam *club) const
{
    if (!club)
        return -1;
    const int need = NeedsWeight(*club, position);
    int x = skill + need;
    const int focus = club->focus;
    if ((focus == kFocusWin && role == kSuperstar) || role == kAgingSuperstar)
        x += 1;
    if ((role == kVeteran && focus == kFocusWin) || role == kAgingVeteran)
        x += 1;
    if ((role == kSuperstar && focus == kFocusRebuild) || role == kAgingSuperstar)
        x -= 3;
    if ((role == kDevelopmental && focus == kFocusRebuild) || role == kReserve)
        x += 1;
    if (const TCoach *lm = club->listmanager) {
        const bool older = role == kVeteran || role == kAgingVeteran;
        const bool younger = role == kDevelopmental || role == kColt;
        if (lm->youthpreference == 1)
            x += older ? 1 : (younger ? -1 : 0);
        else if (lm->youthpreference == 3)
            x += older ? -1 : (younger ? 1 : 0);
        if (lm->loyaltypreference == 3 && loyalty > 1)
            x += 1;
        else if (lm->loyaltypreference == 1 && loyalty <= 0)
            x += 1;
    }
    const TLeague *L = club->league;
    if (!L)
        return -1;
    int j = 0;
    while (j <= 6 && x < L->skillrank[j])
        ++j;
    long long offer;
    if (j > 6) {
        offer = L->salaryrank[7];
    } else if (j == 0 && x > L->skillrank[0]) {
        offer = static_cast<long long>(L->salaryrank[0]) + greed + club->prestige + static_cast<long long>(need) * need;
    } else if (j == 0) {
        offer = need > 0 ? L->salaryrank[0] : L->salaryrank[0] - Rand(0, L->salaryrank[0] - L->salaryrank[1]);
    } else {
        offer = Interpolate(*L, x, j);
    }
    return ToInt(std::max<long long>(offer, L->salaryrank[7]));
}

int TPlayer::GetNextYearSalary() const
{
    if (contract < 2 && contractextension < 1)
        return 0;
    if (contractstructure && contractstructure->salary[1] > 0)
        return contractstructure->salary[1];
    // A schedule without yearly values (every computer club's extension)
    // holds 0 there; the contract reset then pays the agreed extension, or
    // leaves this year's salary running on.
    if (contract < 2)
        return salaryextension;
    return salary;
}

void TPlayer::UpdateUnknownSalaries()
{
    for (TPlayer *p : list) {
        if (p->salary == -1 || p->salary == 0)
            p->salary = std::max(p->EstimateSalary(0), 0);
    }
}

void TLeague::RankSalaries()
{
    if (playersinleague < 1)
        return;
    TPlayer::SortList(2);
    const long long step = playersinleague / 8;
    long long count = 0;
    int j = 0;
    for (TPlayer *p : TPlayer::list) {
        if (!p->team || p->team->league != this)
            continue;
        ++count;
        if (j <= 7 && count > step * j) {
            adjustedsalaryrank[j] = LadderPay(*this, j, p->salary);
            ++j;
        }
    }
}

void TTeam::CalculateTeamSalary()
{
    for (TTeam *t : list) {
        t->salary = 0;
        t->salarynextyear = 0;
    }
    // Runs every day over the whole world: sums need no order.
    TPlayer::list.ForEachUnordered([](TPlayer *p) {
        if (p->team)
            AddToPayroll(*p->team, *p);
    });
}
