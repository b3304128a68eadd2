/*
 * Answers a contract offer from a club with either a refusal and its reason or a pending offer.
 * The checks run in a fixed order and the first to fail decides the answer, so later ones can use
 * pointers the earlier ones have tested. Callers may only ask, ask and then make the offer, or
 * make it after the few tests that building it needs. Salaries are whole thousands of dollars, one
 * figure for each year.
 */
#include "season/market/user_offers.h"

#include <string>

#include "common/random.h"
#include "season/market/contract_rules.h"
#include "world/records/codes.h"
#include "world/records/contract.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
using PlayerStatus::kRetired;
constexpr int kMaxYears = 9;

OfferAnswer Refuse(OfferRefusal why, std::string reason)
{
    OfferAnswer a;
    a.refusal = why;
    a.reason = std::move(reason);
    return a;
}

// The mean drops its fraction, so 100 and 101 average 100, and an empty list gives 0 instead of
// dividing by zero.
long long Average(const std::vector<int> &yearly)
{
    long long sum = 0;
    for (int v : yearly)
        sum += v;
    // Without the cast, a 64-bit unsigned size would turn the sum unsigned and a negative total
    // into a huge one.
    return yearly.empty() ? 0 : sum / static_cast<long long>(yearly.size());
}

bool FreeAgencyOpen(const TLeague *L) { return L->freeagencyperiod > 0 || L->restrictedfreeagency == 1; }
}  // namespace

OfferAnswer CheckContractOffer(const TPlayer *player, const TTeam *club, const std::vector<int> &yearly)
{
    if (!player || !club || !club->league)
        return Refuse(OfferRefusal::NoClub, "The club has no league to register the contract with.");
    const TLeague *L = club->league;
    const std::string name = player->firstname + " " + player->lastname;
    if (player->status == kRetired)
        return Refuse(OfferRefusal::NotAvailable, name + " has retired.");
    // A player of this same club passes here and is treated as an extension below; one without a
    // club goes on as a free agent.
    if (player->team && player->team != club)
        return Refuse(OfferRefusal::NotAvailable, name + " is under contract with " + player->team->name + ".");
    const int minimum = LeagueMinimumSalary(L);
    if (yearly.empty() || static_cast<int>(yearly.size()) > kMaxYears)
        return Refuse(OfferRefusal::BadTerms, "A contract runs for 1 to 9 years.");
    for (int v : yearly)
        if (v < minimum)
            return Refuse(OfferRefusal::BadTerms,
                          "Every year must pay at least the league minimum of $" + std::to_string(minimum) + ",000.");
    const bool extension = player->team == club;
    if (extension) {
        if (player->contract != 1 || player->contractextension > 0)
            return Refuse(OfferRefusal::WindowClosed,
                          name + " can only be offered an extension in the last year of " + player->GetPronoun() +
                              " contract.");
        // The cap test uses the yearly average, not the first year: 300, 500 and 700 are tested as
        // 500.
        if (Average(yearly) > OfferCapRoom(*player, *club).room)
            return Refuse(OfferRefusal::CapRoom, "The offer would take next season's payroll over the salary cap.");
        // An extension ends here, before the free agency and list size tests, which apply only to
        // a player who would be new to the club.
        return {};
    }
    if (!FreeAgencyOpen(L))
        return Refuse(OfferRefusal::WindowClosed, "Free agency is closed in the " + L->name + " league.");
    // The room the contract page states: the office checks this year's
    // payroll while the offer waits and next year's when he decides.
    if (const OfferRoom room = OfferCapRoom(*player, *club); Average(yearly) > room.room)
        return Refuse(OfferRefusal::CapRoom, room.nextYear ? "The offer would take next season's payroll over the salary cap."
                                                           : "The offer would take the club over the salary cap.");
    if (SeniorListSize(club) >= L->playersonteam)
        return Refuse(OfferRefusal::ListFull, "The club's list is full.");
    return {};
}

namespace {
OfferAnswer MakeOffer(TPlayer *player, TTeam *club, const std::vector<int> &yearly)
{
    OfferAnswer answer;
    const int weight = club->league->freeagencyperiod > 0 ? Rand(2, 4) : Rand(4, 17);
    // The terms travel as tab-separated fields: average, number of years, weight, then each year's
    // salary. Years of 300 and 500 with a weight of 3 give 400, 2, 3, 300, 500.
    std::string text = std::to_string(Average(yearly)) + "\t" + std::to_string(yearly.size()) + "\t" +
                       std::to_string(weight);
    for (int v : yearly)
        text += "\t" + std::to_string(v);
    answer.offer = TContract::CreateContract(player, club, text, 1);
    return answer;
}
}  // namespace

OfferAnswer OfferContract(TPlayer *player, TTeam *club, const std::vector<int> &yearly)
{
    const OfferAnswer answer = CheckContractOffer(player, club, yearly);
    return answer.refusal != OfferRefusal::None ? answer : MakeOffer(player, club, yearly);
}

OfferAnswer SendContractOffer(TPlayer *player, TTeam *club, const std::vector<int> &yearly)
{
    // MakeOffer reads the club's league without testing it, so this guard must stay even though
    // the other checks are left out on this route.
    if (!player || !club || !club->league)
        return Refuse(OfferRefusal::NoClub, "The club has no league to register the contract with.");
    if (yearly.empty() || static_cast<int>(yearly.size()) > kMaxYears)
        return Refuse(OfferRefusal::BadTerms, "A contract runs for 1 to 9 years.");
    return MakeOffer(player, club, yearly);
}
