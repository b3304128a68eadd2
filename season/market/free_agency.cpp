// Free agency: the computer clubs' interest in unattached players and the
// offers that follow it.
#include <algorithm>

#include "season/market/market_lines.h"
#include "world/records/codes.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
using PlayerStatus::kRetired;
using PlayerStatus::kSemiRetired;

// Positions outside the table read as 0, so for such a player the need sets no real bar.
int PositionAt(const std::array<int, TTeam::kPositions> &a, int position)
{
    return position >= 0 && position < TTeam::kPositions ? a[position] : 0;
}

// The bar is the higher of needsmin and needsmax - 2. With a minimum of 60 and a maximum of 70 an
// estimate of 68 passes; with a minimum of 69 it does not.
bool Holds(const TTeam *club, int estimate, int position)
{
    return estimate >= PositionAt(club->needsmax, position) - 2 && estimate >= PositionAt(club->needsmin, position);
}

bool IsCandidate(const TPlayer *p, const TLeague *L, int r)
{
    if (p->team || p->gender != L->gender || p->age <= 17 || p->status == kRetired)
        return false;
    if (p->status == kSemiRetired && L->level == 1)
        return false;
    // The status decides which call can reach a player: 2, which Delist sets, needs r = 1, and the
    // other values need r = 0. Statuses 0 and 3 are also closed to a level 1 league.
    const int fas = p->freeagencystatus;
    if (fas == 0 || fas == 3) {
        if (r != 0 || L->level == 1)
            return false;
    } else if (fas == 2) {
        if (r != 1)
            return false;
    } else if (r != 0) {
        return false;
    }
    // A level 1 league takes only free agents tied to it through freeagencyleague.
    if (L->level == 1 && fas != 0 && fas != 3 && p->freeagencyleague != L->id)
        return false;
    return true;
}

bool Interested(const TPlayer *p, const TTeam *club, const TLeague *L)
{
    if (p->zoneteamid > 0)
        return false;
    // Below level 1, distance from home lowers the skill that is compared: skill 70 with
    // homesickness 4 counts as 58 for a club in another state.
    int e = p->skill;
    if (L->level > 1 && p->state != club->state)
        e -= 3 * p->homesickness;
    const bool early = L->freeagencyperiod == 3 || L->restrictedfreeagency == 1;
    const bool open = L->freeagencyperiod == 1 || L->freeagencyperiod == 2;
    // Early interest must beat the club's maximum need, while in periods 1 and 2 beating the
    // minimum is enough.
    const bool A = early && e > PositionAt(club->needsmax, p->position);
    const bool F = open && e > PositionAt(club->needsmin, p->position);
    if (L->level == 1)
        return A || F;
    // Outside level 1, reaching the league's skill rank is enough even if the club has no need at
    // the position.
    return A || F || (L->zoning == 0 && e >= L->skillrank[7]) || (L->zoning == 1 && e >= L->skillrank[6]);
}
}  // namespace

void TPlayer::CheckForContractOffers()
{
    // A player who has signed keeps his interested clubs until the window
    // closes, but he is no longer a free agent.
    if (team || interestedteams.empty() || contractoffers != 0)
        return;
    // An offer may lead to changes of the interest list; walk a copy.
    const std::vector<TTeam *> clubs = interestedteams;
    for (TTeam *club : clubs) {
        const TLeague *L = club->league;
        if (!L || !ComputerRunsList(club))
            continue;
        // Period 2 is missing here although Interested accepts it: clubs can declare interest
        // then, but offers wait unless the restricted case applies.
        const bool open = L->freeagencyperiod == 1 || L->freeagencyperiod == 3;
        const bool restricted = L->restrictedfreeagency == 1 && restrictedfreeagencyteam >= 1;
        if (!open && !restricted)
            continue;
        // Both later estimates must hold up for the offer to be of kind 2; one failing makes it
        // kind 1.
        const bool lasting = Holds(club, aiFutureSkillEstimate[2], position) && Holds(club, aiFutureSkillEstimate[3], position);
        OfferFreeAgentContract(club, lasting ? 2 : 1);
    }
}

void TLeague::DeclareInterestInPlayers(int restricted)
{
    std::vector<TTeam *> clubs;
    for (TTeam *club : TTeam::list)
        if (club->league == this && ComputerRunsList(club))
            clubs.push_back(club);
    if (clubs.empty())
        return;
    for (TPlayer *p : TPlayer::list) {
        if (!IsCandidate(p, this, restricted))
            continue;
        for (TTeam *club : clubs) {
            if (!Interested(p, club, this))
                continue;
            auto &teams = p->interestedteams;
            // Repeated calls are harmless to the list: a club already on it is neither added nor
            // passed to OfferFreeAgentContract again.
            if (std::find(teams.begin(), teams.end(), club) != teams.end())
                continue;
            teams.push_back(club);
            p->OfferFreeAgentContract(club, -1);
        }
    }
}

void TLeague::UpdatePlayerDeclaration()
{
    for (TLeague *l : TLeague::list)
        if (l->freeagencyperiod > 0)
            l->DeclareInterestInPlayers(0);
}

void TLeague::RemoveInterestedTeams()
{
    for (TPlayer *p : TPlayer::list) {
        auto &teams = p->interestedteams;
        teams.erase(std::remove_if(teams.begin(), teams.end(), [this](const TTeam *c) { return c->league == this; }),
                    teams.end());
    }
}
