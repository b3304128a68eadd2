// An assistant's report to a human club on which players are in form.
#include <string>

#include "common/random.h"
#include "world/records/coach.h"
#include "world/records/codes.h"
#include "world/records/news.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
using CoachRole::kAssistant;
using CoachRole::kScout;

// The staff member who reports: an assistant coach when the club has one,
// else one of the other coaches (never a scout).
const TCoach *Reporter(const TTeam &club)
{
    const TCoach *chosen = nullptr;
    for (const TCoach *c : TCoach::list) {
        if (c->teamid != club.id || c->employedas == kScout)
            continue;
        if (!chosen)
            chosen = c;
        else if (c->employedas == kAssistant && chosen->employedas != kAssistant)
            chosen = c;
        else if (c->employedas != kAssistant && chosen->employedas != kAssistant && Rand(0, 2) == 0)
            chosen = c;
    }
    return chosen;
}

void AddName(std::string &names, const TPlayer &p)
{
    if (!names.empty())
        names += ", ";
    names += p.firstname + " " + p.lastname;
}
}  // namespace

void TTeam::GetFormUpdateMessage()
{
    if (playerlist.empty())
        return;
    const TCoach *coach = Reporter(*this);
    if (!coach)
        return;
    std::string fantastic, good, bad, terrible;
    // The club's players in registry order: a selection sorts the club's own
    // list, which a loaded game does not keep, and the report must read the
    // same after a load.
    for (const TPlayer *p : TPlayer::list) {
        if (p->team != this)
            continue;
        if (p->form > 4)
            AddName(fantastic, *p);
        else if (p->form >= 1)
            AddName(good, *p);
        else if (p->form < -4)
            AddName(terrible, *p);
        else if (p->form <= -1)
            AddName(bad, *p);
    }
    const std::string &L = coach->lastname;
    if (!fantastic.empty())
        fantastic = L + " thinks " + fantastic + " are in fantastic form and you should consider selecting them.\r\r";
    if (!terrible.empty())
        terrible = L +
                   " says the following players are playing terribly and you should consider dropping them if "
                   "they're in the team marginally: " +
                   terrible + ".\r\r";
    if (!good.empty())
        good = L + " says: " + good + " are in good form. ";
    if (!bad.empty())
        bad += " are in bad form. ";
    if ((fantastic.empty() && terrible.empty() && good.empty() && bad.empty()) || headcoachid <= 0)
        return;
    TNews::CreateNews("Player form update from " + coach->firstname + " " + L,
                      coach->firstname + " " + L +
                          " would like to give you an update on the team's current form based on recent training."
                          "\r\r" +
                          fantastic + terrible + good + "\r\r" + bad,
                      -1, -1, -1, headcoachid);
}
