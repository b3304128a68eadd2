// A drafted player joins his new club on a draftee's contract.
#include <array>
#include <string>

#include "common/frontend.h"
#include "season/market/cap_room.h"
#include "season/market/list_exit.h"
#include "season/market/offers_by_player.h"
#include "world/records/coach.h"
#include "world/records/codes.h"
#include "world/records/contract.h"
#include "world/records/news.h"
#include "world/records/draft_pick.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {

using PlayerStatus::kRookie;

std::string DraftName(int kind, const TLeague *league)
{
    switch (kind) {
    case 2: return "Rookie";
    case 3: return "Preseason";
    case 4: return "Midseason";
    case 5: return "Fantasy";
    default: return league ? league->abbr : std::string();
    }
}

// A fantasy draftee's years and salary band by the round he went in.
struct FantasyTerms {
    int years, band;
};
FantasyTerms FantasyTermsForRound(int round)
{
    if (round <= 1) return {2, 0};
    if (round <= 3) return {2, 1};
    if (round <= 6) return {2, 2};
    if (round <= 11) return {2, 3};
    if (round <= 15) return {1, 4};
    if (round <= 21) return {1, 5};
    if (round <= 28) return {1, 6};
    return {1, 7};
}

// Every open offer to a player who has now been drafted is withdrawn; a
// human club that made the one he was weighing hears why.
void LapseOffers(TPlayer *p)
{
    if (TContract *pending = p->contractoffer; pending && TContract::list.Contains(pending)) {
        const TTeam *club = pending->team;
        if (club && club->usercontrolled == 1 && club->headcoach) {
            const auto article = TArticle::GetArticle("NEWS_CONTRACTOFFER_DRAFT", nullptr, nullptr, nullptr, nullptr, p,
                                                      nullptr);
            TNews::CreateNews(article[0], article[1], -1, -1, -1, club->headcoach->id, 1);
        }
    }
    // By his own offers, not a walk of every offer for each draftee: a world
    // of many free agents holds tens of thousands of them.
    for (TContract *o : LiveOffersOf(p))
        o->Destroy();
    p->contractoffer = nullptr;
    p->contractweight = 0;
    p->contractoffers = 0;
}

}  // namespace

void TPlayer::DraftPlayer(TTeam *club, TDraftPick *pick)
{
    if (!club || !pick)
        return;
    const int kind = pick->draft;
    const std::string name = firstname + " " + lastname;
    std::string fromText;
    if (TTeam *old = team) {
        WriteTransactionLine(*old, name + " drafted by " + club->name);
        fromText = " (" + old->name + ")";
        pick->draftedfrom = old->name;
        // He leaves the old club's list and sides before joining the new one.
        TakeOffClubList(this, old);
    }
    draftstatus = 0;
    FE().SetDraftLabel("lblDraftedPlayer",
                       "(" + club->name + ") Pick " + std::to_string(pick->pick) + ": " + name + fromText);
    pick->player = this;
    pick->playerid = id;
    const std::string draftName = DraftName(kind, pick->league);
    const std::string where = draftName + " Draft, Pick " + std::to_string(pick->pick) + ", Round " +
                              std::to_string(pick->Round);
    WriteTransactionLine(*club, where + ": " + name + fromText + " drafted by " + club->name);
    WritePlayerHistory(this, name + " drafted by " + club->name + "(" + where + ")");

    SetTeam(club);
    zoneteamid = -1;
    contract = 2;
    LapseOffers(this);
    // The draftee's contract is the draft's: an extension agreed with his
    // old club and its salary schedule would otherwise set his pay at the
    // next contract reset (a feeder league's pay in the top league).
    contractextension = 0;
    salaryextension = 0;
    if (contractstructure) {
        contractstructure->Destroy();
        contractstructure = nullptr;
    }

    const std::array<int, 8> &bands = pick->league ? pick->league->salaryrank : std::array<int, 8>{};
    // Paid what he would ask on his new league's market, as a rookie promoted
    // to the senior list is, within the room left under the cap, never less
    // than the league's minimum: paid the minimum, every draftee on his
    // two-year contract, the draft intakes alone kept more than half of the
    // top league on that one salary; paid his ask whatever the room, a draft
    // intake took a club far past its cap.
    salary = PayWithinCapRoom(*club, EstimateSalary(0));
    switch (kind) {
    case 2:
    case 4:
        if (kind == 4)
            contract = 1;
        status = kRookie;
        ++club->rookies;
        break;
    case 5: {
        const FantasyTerms terms = FantasyTermsForRound(pick->Round);
        contract = terms.years;
        salary = bands[static_cast<size_t>(terms.band)];
        [[fallthrough]];
    }
    default:
        ++club->players;
        if (position >= 0 && position < TTeam::kPositions)
            ++club->posplayers[position];
        break;
    }
    // On the payroll at once: the day's next pick sees the room he left.
    AddToPayroll(*club, *this);
}
