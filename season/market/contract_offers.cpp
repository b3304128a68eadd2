// Contract offers: the offer text, the computer clubs' two kinds of offer,
// and the two small steps that close an extension.
#include <algorithm>
#include <climits>
#include <string>

#include "common/random.h"
#include "common/text.h"
#include "season/market/contract_rules.h"
#include "season/market/offers_by_player.h"
#include "season/market/market_lines.h"
#include "world/records/coach.h"
#include "world/records/codes.h"
#include "world/records/contract.h"
#include "world/records/league.h"
#include "world/records/news.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
using PlayerRole::kVeteran;
using PlayerRole::kSuperstar;

// CreateContract pops these fields in this same order, so a change here needs the matching change
// there. A salary of 300 for 3 years at weight 5 becomes the fields 300, 3 and 5 with tabs between
// them.
std::string OfferText(int salary, int years, int weight)
{
    return std::to_string(salary) + "\t" + std::to_string(years) + "\t" + std::to_string(weight);
}
}  // namespace

// Builds the offer by popping fields off a copy of the text: salary, years, weight, then up to
// nine yearly figures. A null club or player gets the id 0. Earlier offers between the same two
// are neither looked for nor replaced.
TContract *TContract::CreateContract(TPlayer *player, TTeam *club, const std::string &text, int userOffered)
{
    TContract *offer = New();
    offer->team = club;
    offer->player = player;
    offer->teamid = club ? club->id : 0;
    offer->playerid = player ? player->id : 0;
    std::string rest = text;
    offer->salary = StrToInt(PopField(rest));
    offer->years = StrToInt(PopField(rest));
    const int weight = StrToInt(PopField(rest));
    offer->userOffered = userOffered;
    // The weight is the upper bound of the draw, and the lower bound rises to 3 once the weight
    // allows it: weight 5 draws with bounds 3 and 5, weight 2 with 1 and 2, and a weight of 0 or
    // less gives 1 without a draw.
    if (weight >= 3)
        offer->decision = Rand(3, weight);
    else if (weight >= 1)
        offer->decision = Rand(1, weight);
    else
        offer->decision = 1;
    for (int i = 1; i <= 9 && !rest.empty(); ++i)
        offer->salarystructure[i] = StrToInt(PopField(rest));
    return offer;
}

int TContract::CountFreeAgentOffers(const TPlayer *player)
{
    return CountOffersOf(player, IsFreeAgentOffer);
}

void TPlayer::OfferFreeAgentContract(TTeam *club, int years)
{
    const int v = EstimateContractOffer(club);
    // Only a negative estimate stops the offer here, while OfferContractExtension also stops at 0.
    if (v < 0)
        return;
    const TLeague *L = club->league;
    if (static_cast<long long>(club->salary) + v > L->salarycap && L->salarycap - v <= L->salaryrank[0] / 2)
        return;
    // Exactly -1 asks for a drawn length, and any other value is used as given.
    // OfferContractExtension draws for every negative value.
    if (years == -1)
        years = (role == kVeteran || role == kSuperstar) ? Rand(3, 4) : Rand(2, 4);
    const int weight = Rand(1, 7);
    TContract::CreateContract(this, club, OfferText(v, years, weight), 0);
    // Recounted after the new offer exists, so that the stored number includes it.
    contractoffers = TContract::CountFreeAgentOffers(this);
}

void TPlayer::OfferContractExtension(TTeam *club, int years)
{
    const int v = EstimateContractOffer(club);
    if (v <= 0)
        return;
    const TLeague *L = club->league;
    if (years < 0)
        years = (role == kVeteran || role == kSuperstar) ? Rand(2, 4) : Rand(1, 4);
    // With the draw between -2 and 2 the weight runs from 5 to 9, so CreateContract takes its
    // first branch for an extension.
    const int weight = Rand(-2, 2) + 7;
    // The offer is cut to next year's room when the estimate exceeds it. With a cap of 10000, a
    // next-year payroll of 9700 and an estimate of 500, the room is 300 and so is the salary. The
    // INT_MIN bound keeps a hugely negative room from changing value in the cast.
    const long long room = static_cast<long long>(L->salarycap) - club->salarynextyear;
    const int salary = room < v ? static_cast<int>(std::max<long long>(room, INT_MIN)) : v;
    // A club whose next-year payroll leaves less than the league's minimum
    // under the cap makes no offer: the remainder would be an extension at
    // next to nothing, or at a negative salary.
    if (salary < LeagueMinimumSalary(L))
        return;
    TContract::CreateContract(this, club, OfferText(salary, years, weight), 0);
}

// Makes the agreed extension the running contract. ResetContracts calls it after taking a year
// off, so the extension's full length replaces the reduced count.
int TPlayer::SignContractExtension()
{
    contract = contractextension;
    salary = salaryextension;
    // Zeroed so that the next contract reset does not apply the same extension again.
    contractextension = 0;
    salaryextension = 0;
    return salary;
}

void TPlayer::DeclineContractExtension(int reason)
{
    TContract *offer = contractoffer;
    // The pointer can outlast the offer, so it is looked up in the list before anything is read
    // through it.
    if (!offer || !TContract::list.Contains(offer)) {
        contractoffer = nullptr;
        return;
    }
    if (HasSeniorCoach(team)) {
        const char *key = reason == 0 ? "NEWS_REJECTED_EXTENSION"
                          : reason == 1 ? "NEWS_REJECTED_EXTENSION_SALARYCAP"
                                        : nullptr;
        if (key) {
            const auto article = TArticle::GetArticle(key, nullptr, team, nullptr, nullptr, this, nullptr);
            TNews::CreateNews(article[0], article[1], -1, -1, -1, team->headcoach->id, 1);
        }
        // Morale drops only when a senior coach is there to hear of it and the reason is 0 or 1;
        // other reasons end the offer silently.
        morale -= 5;
    }
    contractsoffered = 0;
    offer->Destroy();
    contractoffer = nullptr;
    contractoffers = TContract::CountFreeAgentOffers(this);
}
