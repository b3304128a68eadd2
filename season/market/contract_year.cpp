// The contract year: renewal requests and extension offers in a player's
// last year, and the contract reset that ages every contract of a league.
#include <string>

#include "season/market/market_lines.h"
#include "world/records/contract.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/news.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
int AtPosition(const std::array<int, TTeam::kPositions> &a, int position)
{
    return position >= 0 && position < TTeam::kPositions ? a[position] : 0;
}

void AskForExtension(TPlayer *P, const TTeam *club)
{
    // Better players ask sooner: at skill 80 the counter must pass 30, so the 31st call is the
    // first that can ask. The counter rises even while low morale holds the request back.
    if (++P->renewalcounter <= 110 - P->skill || P->morale <= 0)
        return;
    const int today = currentDay;
    // After a request on day 100 he stays quiet through day 121 and may ask again on day 122. A
    // stored day later than today does not hold him back.
    if (P->renewalreminderday != 0 && P->renewalreminderday <= today && today <= P->renewalreminderday + 21)
        return;
    if (P->EstimateResignSalary() <= 0 || P->contractoffer)
        return;
    P->renewalreminderday = today;
    TNews::CreateNews(P->lastname + " asks for a contract extension",
                      FullName(P) + " has come round your office to ask for a contract extension.\r\r" + P->lastname +
                          " is in the last year of " + P->GetPronoun() + " contract. You can offer " + P->lastname +
                          " a new deal on the List Management>Contracts screen.",
                      -1, -1, -1, club->headcoach->id);
}

// Tells whether the club lets the chance to extend go by, because of very low morale, a skill
// short of its minimum need now and in the estimates, or homesickness.
bool ClubPassesOn(const TPlayer *P, const TTeam *club)
{
    const int need = AtPosition(club->needsmin, P->position);
    if (P->morale <= -16)
        return true;
    if (need >= P->skill && P->age <= P->peak && P->aiFutureSkillEstimate[1] < need &&
        (need > P->naturalskill || need > P->skill + P->workethic))
        return true;
    // The stronger the homesickness, the better the morale has to be to outweigh it: above 40 at
    // level 4, above 0 at level 3 and above -10 at level 2.
    if (P->state != club->state &&
        ((P->homesickness == 4 && P->morale <= 40) || (P->homesickness == 3 && P->morale <= 0) ||
         (P->homesickness == 2 && P->morale <= -10)))
        return true;
    return P->age > P->peak && P->aiFutureSkillEstimate[0] < need;
}

void ClubConsidersExtension(TPlayer *P, TTeam *club)
{
    if (++P->renewalcounter > 110 - P->skill) {
        // Counts each time the club considers him, offer or not; the news about a move home below
        // depends on this number.
        ++P->contractsoffered;
        if (ClubPassesOn(P, club)) {
            // Halving brings the next look forward. At skill 80 a counter of 31 falls to 15 and
            // passes 30 again after 16 calls, where an offer resets it to 0 and costs 31.
            P->renewalcounter /= 2;
        } else {
            const int need = AtPosition(club->needsmin, P->position);
            const int high = AtPosition(club->needsmax, P->position) - 2;
            const auto holds = [&](int estimate) { return estimate >= high && estimate >= need; };
            // One year, plus one for each later estimate that meets both bars. With needs of 60
            // and 70 the bars are 60 and 68, so estimates of 72 and 65 give two years.
            const int years = 1 + (holds(P->aiFutureSkillEstimate[2]) ? 1 : 0) + (holds(P->aiFutureSkillEstimate[3]) ? 1 : 0);
            P->OfferContractExtension(club, years);
            P->renewalcounter = 0;
        }
    }
    const TLeague *L = club->league;
    if (P->contractsoffered == 4 && P->homesickness >= 2 && P->state != club->state && P->skill > L->skillrank[4]) {
        TNews::CreateNews(P->lastname + " looking for a move home",
                          FullName(P) + " is in a contract year and has not yet signed a new contract with " +
                              club->name + ". " + P->lastname +
                              " has indicated they may be looking for a move back to " + P->GetPronoun() +
                              " home state of " + P->state + ".",
                          L->id, club->id, -1, -1);
        // Moves the count past 4 so that the item is not repeated on the next call.
        // DeclineContractExtension sets the count back to 0, after which it can build up again.
        P->contractsoffered = 5;
    }
}
}  // namespace

// Runs only for a player in his last year with no extension agreed. Outside season status 2 it
// clears both the counter and the reminder day, so each season starts afresh.
void TPlayer::CheckForContractRenewal()
{
    TTeam *club = team;
    if (!club || contract != 1 || contractextension != 0 || !club->league)
        return;
    if (club->league->seasonstatus != 2) {
        renewalcounter = 0;
        renewalreminderday = 0;
        return;
    }
    if (UserRunsList(club))
        AskForExtension(this, club);
    else if (ComputerRunsList(club))
        ClubConsidersExtension(this, club);
}

// The order matters: the year comes off first, then the pay schedule moves on, then an agreed
// extension takes over, and only then is the contract tested for having run out.
void TLeague::ResetContracts()
{
    for (TPlayer *p : TPlayer::list) {
        TTeam *club = p->team;
        if (!club || club->league != this)
            continue;
        --p->contract;
        if (TContractStructure *s = p->contractstructure) {
            // Moves the schedule one year forward. The loop stops at 8 because it reads the entry
            // after it, and the last entry is then marked -1. Entries 250, 400, 400 become 400,
            // 400, and the salary follows entry 0 when that is positive.
            for (int i = 0; i <= 8; ++i)
                s->salary[i] = s->salary[i + 1];
            s->salary[9] = -1;
            if (s->salary[0] > 0)
                p->salary = s->salary[0];
        }
        if (level == 1)
            ++p->yearswithteam;
        p->contractweight = 0;
        p->contractoffer = nullptr;
        // A last-year player falls to 0 above, and a 3-year extension lifts him to 3 here, so he
        // passes the test below and stays with his club.
        if (p->contractextension > 0) {
            p->SignContractExtension();
            p->status = 7;
        }
        if (p->contract > 0)
            continue;
        if (level == 1) {
            p->freeagencystatus = 1;
            if (p->yearswithteam > 7 && p->salary > salaryrank[1]) {
                p->freeagencystatus = 2;
                p->restrictedfreeagencyteam = club->id;
            }
            if (p->yearswithteam > 9) {
                p->freeagencystatus = 1;
                p->restrictedfreeagencyteam = 0;
            }
        } else {
            p->freeagencystatus = 3;
        }
        // Retirement needs both a skill under the club's minimum need and an age more than five
        // years past his peak: with a peak of 27, from 33 on. Everyone else whose contract has run
        // out is delisted.
        if (p->skill < AtPosition(club->needsmin, p->position) && p->age > p->peak + 5)
            p->Retire(0);
        else
            p->Delist(1);
    }
}
