// A player stops playing: retirement (for good) or semi-retirement (to the
// state-level clubs), and the yearly retirement of the clubless veterans.
#include <string>

#include "season/market/list_exit.h"
#include "world/records/career_stats.h"
#include "world/records/codes.h"
#include "world/records/news.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
using PlayerStatus::kRetired;
using PlayerStatus::kSemiRetired;
// Values for Retire's type argument. Any other value leaves the headline empty, and Retire then
// makes no news item.
enum { kNormal = 0, kMatchInjury = 1, kTrainingInjury = 2 };
// Compared with a strict >, so a clubless player of 32 stays in the pool and one of 33 retires.
constexpr int kUnattachedRetirementAge = 32;

// Headline and body of the retirement news; no headline for a kind that
// retires quietly.
void RetirementNews(const TPlayer &p, int type, std::string &headline, std::string &body)
{
    const std::string pronoun = p.GetPronoun();
    const std::string name = p.firstname + " " + p.lastname;
    std::string career;
    // Without a career record this sentence stays empty, and the body simply ends after its last
    // paragraph.
    if (p.careerstats)
        career = p.lastname + " appeared in " + std::to_string(p.careerstats->games) + " games, scoring " +
                 std::to_string(p.careerstats->goals) + " goals.";
    if (type == kNormal) {
        headline = p.lastname + " announces retirement";
        body = name + " has announced " + pronoun + " retirement from football. \r\r" + career;
        return;
    }
    if (type != kMatchInjury && type != kTrainingInjury)
        return;
    const bool match = type == kMatchInjury;
    headline = p.lastname + (match ? " suffers career-ending injury" : " suffers career-ending injury in training");
    body = name + " has announced " + pronoun + " immediate retirement from football. \r\r" + p.lastname +
           " suffered a catastrophic " + p.injurytype +
           (match ? " in " + pronoun + " most recent game" : std::string(" in a recent training session")) +
           " and due to a long injury history has decided " + pronoun +
           " body is no longer up for the rigours of football.\r\r" + career;
}
}  // namespace

// Clears the player's own terms first, then settles with the club: news, transaction line, and
// last his place on the club's list. A clubless player gets only the new status, the zeroed terms
// and the history line.
void TPlayer::Retire(int type)
{
    status = kRetired;
    contract = 0;
    salary = 0;
    teamid = 0;
    // The lines above leave the team pointer alone, so it still leads to the club although teamid
    // is already 0.
    if (TTeam *club = team) {
        std::string headline, body;
        RetirementNews(*this, type, headline, body);
        // A quiet retirement skips only the news; the transaction line and the removal from the
        // club's list still follow.
        if (!headline.empty())
            TNews::CreateNews(headline, body, CareerNewsLeague(*this, *club), club->id, -1, ClubCoachToTell(*club), 1);
        WriteTransactionLine(*club, firstname + " " + lastname + " (" + club->name + ") retires from football.");
        TakeOffClubList(this, club);
    }
    WritePlayerHistory(this, "Retires from playing football.");
}

// Follows the same order as Retire, but its news is sent whenever there is a club.
// EstimateResignSalary gives -1 for this status. A semi-retired player left without a club can
// still be retired fully by RetireUnattachedPlayers, which passes over kRetired alone.
void TPlayer::SemiRetire()
{
    status = kSemiRetired;
    contract = 0;
    salary = 0;
    teamid = 0;
    freeagencystatus = 3;
    if (TTeam *club = team) {
        TNews::CreateNews(lastname + " announces semi-retirement",
                          firstname + " " + lastname + " has announced " + GetPronoun() +
                              " retirement from professional football. " + lastname +
                              " will be able to sign with any state-level club on a one-year contract.",
                          CareerNewsLeague(*this, *club), club->id, -1, ClubCoachToTell(*club), 1);
        WriteTransactionLine(*club,
                             firstname + " " + lastname + "(" + club->name + ") retires from professional football.");
        TakeOffClubList(this, club);
    }
    WritePlayerHistory(this, "Retires from playing top level football.");
}

// Each player chosen here has no team pointer, so Retire skips its club block and he leaves
// without news or a transaction line. The status test keeps last year's retirees from getting
// another history line.
void TPlayer::RetireUnattachedPlayers()
{
    // Undrafted players (club id -1) are as clubless as released ones (0):
    // both retire, or the pool of unwanted veterans grows every year.
    for (TPlayer *p : list)
        if (p->teamid <= 0 && !p->team && p->age > kUnattachedRetirementAge && p->status != kRetired)
            p->Retire(kNormal);
}
