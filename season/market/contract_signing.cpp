// The player's decision on his leading offer, and the signing itself.
#include <algorithm>
#include <string>

#include "season/market/contract_rules.h"
#include "season/market/market_lines.h"
#include "world/records/coach.h"
#include "world/records/contract.h"
#include "world/records/league.h"
#include "world/records/news.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
bool IsKeyRole(int role) { return (role >= 1 && role <= 4) || role == 10; }

// A position outside the table counts as no need, so ClubDeclines does not turn a player away for
// falling short of it.
int NeedsMax(const TTeam *club, int position)
{
    return position >= 0 && position < TTeam::kPositions ? club->needsmax[position] : 0;
}

void ClearLeading(TPlayer *P)
{
    P->contractoffer = nullptr;
    P->contractweight = 0;
}

// Records the extension beside the running contract, whose salary and years stay as they are until
// ResetContracts moves the player onto it.
void Extend(TPlayer *P, TContract *O)
{
    TTeam *T = O->team;
    P->contractextension = O->years;
    P->salaryextension = O->salary;
    P->morale += 5;
    if (P->contractstructure)
        P->contractstructure->Destroy();
    TContractStructure *s = TContractStructure::New();
    s->player = P;
    s->playerid = P->id;
    // Entry 0 is the running year, hence one year more than the offer. A player on 250 who takes 3
    // years at 400 gets 4 years with the entries 250, 400, 400, 400.
    s->years = O->years + 1;
    s->salary[0] = P->salary;
    // A computer club's offer names no yearly figures: each year pays the
    // offered salary, so next year's payroll counts it.
    for (int i = 1; i <= std::min(O->years, 9); ++i)
        s->salary[i] = O->salarystructure[i] != 0 ? O->salarystructure[i] : O->salary;
    P->contractstructure = s;
    const std::string years = std::to_string(O->years);
    LogTransaction(T, FullName(P) + " signs a " + years + "-year extension with " + T->name + ".");
    LogPlayerHistory(P, "Signs a " + years + "-year contract extension with " + T->name);
    if (HasSeniorCoach(T)) {
        const auto article = TArticle::GetArticle("NEWS_SIGNED_EXTENSION", nullptr, T, nullptr, nullptr, P, nullptr);
        const int leagueId = (P->role == 3 || P->role == 4) ? T->GetLeagueId() : -1;
        TNews::CreateNews(article[0], article[1], leagueId, T->id, -1, T->headcoach->id, 1);
    }
    // The offer must not be read after this. The caller still holds the pointer in contractoffer
    // and clears it on return.
    O->Destroy();
}

void TellCapStopsSigning(const TPlayer *P, const TTeam *T)
{
    PopUpToSeniorCoach(T, P->lastname + "'s contract too much for the salary cap",
                       FullName(P) + " could not sign with " + T->name +
                           " as doing so would put the club over the salary cap.");
}

// The club backs out of a free-agency signing.
bool ClubDeclines(const TPlayer *P, const TContract *O)
{
    const TTeam *T = O->team;
    const TLeague *L = T->league;
    const int pot = L->playersonteam;
    const int d = SeniorListSize(T);
    // Judged as a computer club's unless the user made the offer himself.
    const bool computer = !IsUsersOwnOffer(O);
    // Measured against this year's stored payroll, which Sign raises with every signing, so each
    // decision sees what earlier ones have spent.
    const bool overCap = O->salary > CapRoomThisYear(*T);
    const long long payroll = static_cast<long long>(T->salary) + O->salary;
    // A club with a parent club stops 20 places earlier: with a limit of 44 it declines from 24
    // players on.
    if (computer && L->level > 1 && L->freeagencyperiod > 0 && T->players >= (T->parentclub != 0 ? pot - 20 : pot))
        return true;
    if (overCap) {
        if (!computer)
            TellCapStopsSigning(P, T);
        return true;
    }
    const int period = L->freeagencyperiod;
    if (d >= pot)
        return true;
    // In period 3 a top-level computer club without a parent keeps its last six senior places for
    // players who reach its upper need. With a limit of 44, a weaker player is declined from 38
    // seniors on.
    if (period == 3 && computer && T->parentclub == 0 && L->level == 1 && d >= pot - 6 &&
        P->skill < NeedsMax(T, P->position))
        return true;
    // Room is held back for each key player still to be signed. With a cap of 10000, a payroll of
    // 9000 including this offer and two key players at 600, the sum is 10200 and a player outside
    // the key roles is declined.
    if (period == 3 && computer && !IsKeyRole(P->role) &&
        payroll + static_cast<long long>(L->adjustedsalaryrank[1]) * T->keyplayerstosign > L->salarycap)
        return true;
    return false;
}

// Lowers only the former club's count, since Sign has already raised the new club's. The search
// before the insertion keeps the player from being listed twice.
void MoveToClub(TPlayer *P, TTeam *T)
{
    if (TTeam *former = P->team; former && former != T) {
        --former->players;
        auto &lst = former->playerlist;
        lst.erase(std::remove(lst.begin(), lst.end(), P), lst.end());
    }
    P->SetTeam(T);
    if (std::find(T->playerlist.begin(), T->playerlist.end(), P) == T->playerlist.end())
        T->playerlist.push_back(P);
}

void Sign(TPlayer *P, TContract *O)
{
    TTeam *T = O->team;
    const TLeague *L = T->league;
    P->contractsoffered = 0;
    P->salary = O->salary;
    P->contract = O->years;
    P->status = 0;
    ++T->players;
    T->salary += O->salary;
    if (IsKeyRole(P->role))
        --T->keyplayerstosign;
    // A schedule from an earlier contract no longer describes this one.
    if (P->contractstructure) {
        P->contractstructure->Destroy();
        P->contractstructure = nullptr;
    }
    const std::string years = std::to_string(O->years);
    const std::string name = FullName(P);
    // Compared before MoveToClub changes the player's club. One of the club's own players comes
    // here only when his contract is not at 1, because AcceptContractOffer sends that case to
    // Extend.
    if (T->id == P->teamid) {
        MoveToClub(P, T);
        LogTransaction(T, name + " extends " + years + "-year contract with " + T->name + ".");
        LogPlayerHistory(P, "Signs a " + years + "-year contract extension with " + T->name + ".");
    } else {
        MoveToClub(P, T);
        const std::string headline = P->lastname + " signs contract with " + T->name + " for " + years + " years";
        // Salaries are held in thousands, so 450 is printed as $450,000/year.
        const std::string body = name + " has signed a " + years + "-year contract with " + T->name + "." +
                                 "\r\r The contract is said to be worth $" + std::to_string(O->salary) + ",000/year.";
        if (IsKeyRole(P->role))
            TNews::CreateNews(headline, body, L->id, T->id, 1, -1);
        LogTransaction(T, name + " signs a " + years + "-year contract with " + T->name + ".");
        LogPlayerHistory(P, "Signs a " + years + "-year contract with " + T->name + ".");
        if (T->usercontrolled != 0)
            PopUpToSeniorCoach(T, headline, body);
    }
    O->Destroy();
}
}  // namespace

// Settles the leading offer in one of three ways: extension, refusal by the club, or signing. Each
// of them destroys the offer, so the leading pointer is cleared and the offers are counted again
// at the end.
void TPlayer::AcceptContractOffer()
{
    TContract *O = contractoffer;
    if (!O || !TContract::list.Contains(O)) {
        ClearLeading(this);
        return;
    }
    TTeam *T = O->team;
    // The branches below read the club and its league without checking, so an offer lacking either
    // is dropped here.
    if (!T || !T->league) {
        O->Destroy();
        ClearLeading(this);
        contractoffers = TContract::CountFreeAgentOffers(this);
        return;
    }
    // An extension skips ClubDeclines and its cap check. Its salary was held to next year's room
    // earlier, by OfferContractExtension for a computer club's offer and by ContractDecisionStep
    // for a user's.
    if (contract == 1 && T->id == teamid) {
        Extend(this, O);
    } else if (ClubDeclines(this, O)) {
        O->Destroy();
    } else {
        Sign(this, O);
    }
    ClearLeading(this);
    contractoffers = TContract::CountFreeAgentOffers(this);
}

void TPlayer::ContractDecisionStep()
{
    if (contractdecision <= 0)
        return;
    // Acts only on the call that brings the countdown to 0: from 2, the first call leaves 1 and
    // returns, and the second decides. A countdown already at 0 stays idle.
    if (--contractdecision != 0 || !contractoffer)
        return;
    const TContract *O = contractoffer;
    if (!TContract::list.Contains(O)) {
        ClearLeading(this);
        return;
    }
    // Only an offer marked as the user's is weighed against the player's demand; for the rest,
    // leading when the countdown ends is enough.
    if (O->userOffered != 1) {
        contractweight = 0;
        AcceptContractOffer();
        return;
    }
    const TTeam *T = O->team;
    const TLeague *L = T ? T->league : nullptr;
    if (!L) {
        AcceptContractOffer();  // drops an offer whose club cannot sign
        return;
    }
    if (O->salary > CapRoomNextYear(*T)) {
        // The refusal goes to the player's own club, which a free agent has
        // not: the club that offered hears it as a signing the cap stops.
        if (!team && T->usercontrolled != 0)
            TellCapStopsSigning(this, T);
        DeclineContractExtension(1);
        return;
    }
    // What he is worth and what he asks to stay; an estimate he cannot give
    // (-1) sets no bar, so a player who will not re-sign is not cheaper.
    const int e = EstimateSalary(0);
    const int f = EstimateResignSalary();
    int demand = -1;
    if (e >= 0)
        demand = e;
    // The lower of the two figures is the bar: estimates of 500 and 420 give 420, so an offer of
    // 450 is accepted. If only one is available it stands alone, and with neither the bar stays at
    // -1.
    if (f >= 0)
        demand = demand >= 0 ? std::min(demand, f) : f;
    if (O->salary >= demand) {
        contractweight = 0;
        AcceptContractOffer();
    } else {
        contractdecision = 0;
        DeclineContractExtension(0);
    }
}

// Takes up each leading offer made by a club of this league, whatever league the player is in. It
// waits for no countdown and compares no demand, but ClubDeclines can still stop a signing.
void TLeague::AcceptOutstandingContractOffers()
{
    for (TPlayer *p : TPlayer::list) {
        const TContract *O = p->contractoffer;
        if (O && TContract::list.Contains(O) && O->team && O->team->league == this)
            p->AcceptContractOffer();
    }
}
