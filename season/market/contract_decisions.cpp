// The daily processing of the pending offers: validation, scoring against
// the player's personality, the leading offer and its countdown.
#include <algorithm>
#include <string>

#include "common/random.h"
#include "season/market/contract_rules.h"
#include "season/market/market_lines.h"
#include "world/records/codes.h"
#include "world/records/contract.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
using PlayerPosition::kRuck;

int At(const std::array<int, TTeam::kPositions> &a, int position)
{
    return position >= 0 && position < TTeam::kPositions ? a[position] : 0;
}

// The player no longer leads with this offer.
void ForgetLeading(TPlayer *P, const TContract *O)
{
    if (P->contractoffer == O) {
        P->contractoffer = nullptr;
        // A stale score would make every later offer lose to an offer that
        // no longer exists.
        P->contractweight = 0;
    }
}

void Drop(TContract *O)
{
    ForgetLeading(O->player, O);
    O->Destroy();
}

// Taken back by the league office; the user hears why of an offer he made.
void Rescind(TContract *O, const std::string &headline, const std::string &body)
{
    if (IsUsersOwnOffer(O))
        PopUpToSeniorCoach(O->team, headline, body);
    Drop(O);
}

int Score(const TContract *O, const TPlayer *P)
{
    const TTeam *T = O->team;
    long long w = static_cast<long long>(O->salary) + (P->greed - 6) * (P->greed - 6) +
                  static_cast<long long>(T->prestige) * P->spotlight;
    switch (P->ambition) {
    case 1: w += T->recentsuccess / 2; break;
    case 2: w += T->recentsuccess; break;
    case 3: w += 2LL * T->recentsuccess; break;
    case 4: w += 6LL * T->recentsuccess; break;
    default: break;
    }
    if (T == P->team) {
        switch (P->loyalty) {
        case -1: w -= 5; break;
        case 1: w += 2; break;
        case 2: w += 10; break;
        case 3: w += 50; break;
        default: break;
        }
    }
    if (T->state == P->state) {
        switch (P->homesickness) {
        case 1: w += 1; break;
        case 2: w += 10; break;
        case 3: w += 50; break;
        case 4: w += 1000; break;
        default: break;
        }
    }
    w = std::clamp<long long>(w, -1000000000LL, 1000000000LL);
    return static_cast<int>(w);
}

void Lead(TContract *O, TPlayer *P, int w, bool ownLastYear)
{
    TTeam *T = O->team;
    const TLeague *L = T->league;
    TContract *previous = P->contractoffer && TContract::list.Contains(P->contractoffer) ? P->contractoffer : nullptr;
    if (!previous) {
        const int W = std::max(1, L->freeagencyenddate - currentDay);
        P->contractdecision = std::min(W, P->contractdecision + Rand(1, W));
    }
    P->contractoffer = O;
    P->contractweight = w;
    const std::string name = FullName(P);
    // An offer that already led is not news again.
    if (!ownLastYear && previous != O && IsUsersOwnOffer(O))
        PopUpToSeniorCoach(T, P->lastname + " likes your offer",
                           name + " has informed you that " + P->GetPronoun() +
                               " preference is to sign with your team following your offer of a contract.");
    if (previous && previous != O && IsUsersOwnOffer(previous))
        PopUpToSeniorCoach(previous->team, P->lastname + " declines your free agency offer",
                           "Your offer to sign " + name + " was declined today. " + P->lastname +
                               " says they prefer the offer from " + T->shortname + ".");
}

// Whether a losing offer stays pending: no offer leads, or its own club's does.
bool KeptByLose(const TContract *O, const TPlayer *P)
{
    return !P->contractoffer || P->contractoffer->team == O->team;
}

// Loses to the leading offer: kept only while it may still overtake it.
void Lose(TContract *O, TPlayer *P)
{
    if (!KeptByLose(O, P))
        Drop(O);
}

void HandleOffer(TContract *O, int v)
{
    TTeam *T = O->team;
    TPlayer *P = O->player;
    if (P) {
        // Only its sign is read: a decided offer stays at -1 rather than
        // counting down for as long as it is kept.
        if (O->decision > -1)
            O->decision -= 1;
        if (v == -1)
            O->decision = -1;
    }
    if (!T || !P) {
        if (P)
            ForgetLeading(P, O);
        O->Destroy();
        return;  // nothing more to do with a destroyed offer
    }
    const TLeague *L = T->league;
    if (!L)
        return;  // a club without a league decides nothing today
    if (L->id == v)
        O->decision = -1;

    if (P->team && P->team != T && (v == -1 || L->id == v)) {
        LogPlayerHistory(P, T->name + " already on another team");
        Drop(O);
        return;
    }
    if (P->contractextension > 0) {
        LogPlayerHistory(P, T->name + " already has a contract extension");
        Drop(O);
        return;
    }

    const int pot = L->playersonteam;
    const int d = SeniorListSize(T);
    const bool overCap = O->salary > CapRoomThisYear(*T);
    const bool ownLastYear = InLastYearAt(*P, *T);
    // The user's own offers are judged as a human club's; every other offer,
    // his list manager's among them, as a computer club's.
    const bool human = IsUsersOwnOffer(O);
    // Only an offer taken back names him: not made for every offer every day.
    const auto name = [P] { return FullName(P); };

    // The body says which is so: the payroll already past the cap, or this
    // offer the one that would take it past.
    const auto rescindOverCap = [&] {
        Rescind(O, P->lastname + " cannot be signed due to salary cap limits",
                "Your offer to sign " + name() + " has been rejected by the league office because " +
                    (T->salary > L->salarycap ? "you already breach the league's salary cap."
                                              : "it would take you over the league's salary cap."));
    };
    if (O->decision >= 1 && T->leagueid != v) {
        if (overCap) {
            if (!ownLastYear)
                rescindOverCap();
            return;
        }
        const bool overList = (L->freeagencyperiod == 3 && (human ? d > pot : d >= pot - 5)) ||
                              (L->freeagencyperiod == 1 && d > pot);
        if (overList)
            Rescind(O, P->lastname + " cannot be signed due to player limits",
                    "Your offer to sign " + name() +
                        " has been rejected by the league office because you already have too many players on your list.");
        return;
    }

    int w = Score(O, P);
    if (w == P->contractweight)
        w += Rand(0, 1);
    O->weight = w;
    if (w <= P->contractweight) {
        Lose(O, P);
        return;
    }
    if (ownLastYear) {
        Lead(O, P, w, true);
        return;
    }
    if (overCap) {
        // An offer the user made himself that the cap alone would keep waiting
        // behind nothing, or behind his own club's leading offer, is never
        // answered: the league office takes it back and says why. The one he
        // leads with is answered when his countdown ends; the list manager's
        // offers are its own business, made again while it wants the player.
        if (human && P->contractoffer != O && KeptByLose(O, P))
            rescindOverCap();
        else
            Lose(O, P);
        return;
    }
    const int period = L->freeagencyperiod;
    const bool room = period == 3 ? d < pot - 6 : d < pot;
    if (human) {
        if (d >= pot)
            Rescind(O, P->lastname + " offer rescinded",
                    "The contract offer you made to " + name() +
                        " has been rescinded. Either the contract has been offered outside the current free agency "
                        "period or you already have too many players on your team.");
        else if (period != 3)
            Lead(O, P, w, false);
        return;
    }
    if (!room && !(T->expansionStatus == 2 && T->players - 11 <= pot)) {
        Drop(O);
        return;
    }
    int fit = 1;
    if (At(T->posplayers, P->position) > 8)
        fit = (P->position2 != 0 && At(T->posplayers, P->position2) <= 8) ? 1 : -1;
    if (P->position == kRuck && At(T->posplayers, kRuck) > 3)
        fit = -2;
    const bool belowNeed = At(T->needsmin, P->position) > P->skill &&
                           (P->position2 == 0 || P->skill < At(T->needsmin, P->position2));
    if (belowNeed || period == 3 || fit != 1)
        return;
    Lead(O, P, w, false);
}

// Walks of every offer meet a player each, scattered over memory (a world of
// many free agents holds tens of thousands of offers): a second walk some
// offers ahead asks for the memory of the players to come. Only a hint: an
// offer it passes may be taken back before the walk reaches it (its memory
// stays until the world is freed).
constexpr int kOffersAhead = 8;

class OfferAhead {
public:
    OfferAhead() : at_(TContract::list.begin())
    {
        for (int k = 0; k < kOffersAhead; ++k)
            Step();
    }
    // Asks for the memory of the next player ahead and moves on one offer.
    template <class... Fields>
    void Prefetch(Fields TPlayer::*...fields)
    {
        if (at_ == TContract::list.end())
            return;
        if (const TPlayer *p = (*at_)->player)
            (__builtin_prefetch(&(p->*fields)), ...);
        Step();
    }

private:
    void Step()
    {
        if (at_ != TContract::list.end())
            ++at_;
    }
    Registry<TContract>::iterator at_;
};

void RecountAllOffers()
{
    TPlayer::list.ForEachUnordered([](TPlayer *p) { p->contractoffers = 0; });
    OfferAhead ahead;
    for (const TContract *o : TContract::list) {
        ahead.Prefetch(&TPlayer::contractoffers);
        if (o->player && IsFreeAgentOffer(o))
            ++o->player->contractoffers;
    }
}
}  // namespace

void TContract::UpdateContracts(int leagueId)
{
    OfferAhead ahead;
    for (auto it = list.begin(); it != list.end();) {
        TContract *O = *it;
        ++it;
        ahead.Prefetch(&TPlayer::team, &TPlayer::contractweight, &TPlayer::contractextension, &TPlayer::greed,
                       &TPlayer::state);
        HandleOffer(O, leagueId);
    }
    RecountAllOffers();
}
