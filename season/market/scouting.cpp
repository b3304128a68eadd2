// Scouting reports, the scouts' leagues and the coaches' shortlists.
#include "world/records/codes.h"
#include "world/records/scouting.h"

#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
using CoachRole::kScout;
constexpr int kYouthAge = 22;

// Age 22 still reads the scout's first skill, and 23 reads the second.
int Judgement(const TCoach &scout, const TPlayer &p) { return scout.scoutskill[p.age <= kYouthAge ? 0 : 1]; }

// Gives -1, 0 or 1 for rising order; Compare swaps the arguments where it wants falling order.
int ReportAscending(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }
int ReportText(const std::string &a, const std::string &b) { return a < b ? -1 : (a > b ? 1 : 0); }
}  // namespace

TScoutingReport *TScoutingReport::New()
{
    if (loader == 1) {
        // The save reader asks for one appended report at a time.
        loader = 0;
        return list.Create();
    }
    return list.CreateFirst();
}

// Builds what the scout believes rather than what is true: his error shifts skill, peak and work
// ethic, growth is run on the shifted figures, and the result is stored with today's date. Returns
// null, and makes no report, when player or scout is missing.
TScoutingReport *TScoutingReport::CreateScoutingReport(TPlayer *p, TCoach *s)
{
    if (!p || !s)
        return nullptr;
    const int judgement = Judgement(*s, *p);
    // The error is the part of the variance that the scout's judgement does not cover: variance -9
    // with judgement 4 gives 5, variance 3 gives 0.
    const int e = std::max(0, std::abs(p->variance) - judgement);
    const bool rising = p->variance > 0;
    // The sign of the variance pushes all three figures the same way. An error of 5 moves skill
    // and peak by 5 and work ethic by 5 / 3 = 1, up or down together.
    const int n = rising ? p->naturalskill + e : p->naturalskill - e;
    const int y = rising ? (p->peak - p->age) + e : (p->peak - p->age) - e;
    const int w = rising ? p->workethic + e / 3 : p->workethic - e / 3;

    // Growth along the years ahead, the way training pays off by age.
    int from = p->age, to = y;
    if (!(p->age + 3 < y)) {
        from = std::min(p->age, y);
        to = y + 3;
    }
    int potential = 0;
    int first = 0, second = 0;
    for (int k = from; k <= to; ++k) {
        // 350 is not a multiple of 65, so no whole k makes this zero. From k = 6 it is negative,
        // and with a positive w the sums then fall, so the highest t is kept and not the last.
        const float divisor = static_cast<float>(350 - 65 * k);
        first += static_cast<int>(static_cast<float>(7 * w) / divisor * 125.0f);
        second += static_cast<int>(static_cast<float>(3 * w) / divisor * 125.0f);
        const int t = p->skill + (first + second) / 17;
        if (t > potential)
            potential = t;
    }
    // A scout without judgement (a table may give 0) trusts his eyes fully.
    if (n < potential && judgement != 0)
        potential = n + (potential - n) / judgement;

    TScoutingReport *r = New();
    r->player = p;
    r->scout = s;
    r->playerid = p->id;
    r->scoutid = s->id;
    r->teamid = s->teamid;
    r->skill = p->skill;
    r->potential = potential > 100 ? 99 : potential;
    r->peak = y;
    r->day = currentDay;
    r->year = currentYear;
    // Appended at the end, so the newest report is last here; MostRecentScouting depends on that
    // order.
    p->scoutingreports.push_back(r);
    return r;
}

int TScoutingReport::Compare(const TScoutingReport *other) const
{
    if (other == this)
        return 0;
    // Tested before the switch because most codes read the player; a report without one goes
    // behind those that have one, whatever the code.
    if (!player)
        return 1;
    if (!other->player)
        return -1;
    const TPlayer &a = *player, &b = *other->player;
    int c = 0;
    // Codes 2, 3, 6, 35 and 38 run from high to low, the others listed from low to high. Dates
    // compare the year before the day, and an unknown code treats all reports as equal.
    switch (sortby) {
    case 2: return ReportAscending(b.skill, a.skill);
    case 3: return ReportAscending(b.age, a.age);
    case 6:
        if ((c = ReportText(b.lastname, a.lastname)))
            return c;
        return ReportText(b.firstname, a.firstname);
    case 21: return ReportAscending(a.skill, b.skill);
    case 27:
        if ((c = ReportText(a.lastname, b.lastname)))
            return c;
        return ReportText(a.firstname, b.firstname);
    case 28: return ReportAscending(a.age, b.age);
    case 35: return ReportAscending(other->potential, potential);
    case 36: return ReportAscending(potential, other->potential);
    case 37:
        if ((c = ReportAscending(year, other->year)))
            return c;
        return ReportAscending(day, other->day);
    case 38:
        if ((c = ReportAscending(other->year, year)))
            return c;
        return ReportAscending(other->day, day);
    default: return 0;
    }
}

void TScoutingReport::SortList(int code)
{
    // Compare reads this shared code, and it stays set after the sort.
    sortby = code;
    list.Sort([](const TScoutingReport *a, const TScoutingReport *b) { return a->Compare(b); });
}

std::string TPlayer::MostRecentScouting(int clubId) const
{
    std::string answer = "??";
    for (const TScoutingReport *r : scoutingreports)
        if (r && r->teamid == clubId && r->year * 1000 + r->day > 0)
            answer = std::to_string(r->potential);
    return answer;
}

// Spreads the club's scouts over the leagues of its own gender, one scout at a time, each going
// where the fewest have been sent so far.
void TTeam::AssignScoutsToLeagues()
{
    if (TLeague::list.Empty() || !league)
        return;
    // Starts empty on each call, so the leagues the scouts held before do not count.
    std::vector<const TLeague *> given;
    const auto timesGiven = [&given](const TLeague *l) {
        return static_cast<int>(std::count(given.begin(), given.end(), l));
    };
    for (TCoach *scout : TCoach::list) {
        if (scout->teamid != id || scout->employedas != kScout)
            continue;
        TLeague *choice = nullptr;
        for (TLeague *l : TLeague::list) {
            if (l->gender != league->gender)
                continue;
            if (!choice) {
                choice = l;
                continue;
            }
            const int mine = timesGiven(l), chosen = timesGiven(choice);
            // On equal counts the club's own league takes over the choice, and so does a level 4
            // league from one of another level. When both are tied, the one later in the list
            // wins.
            if (mine < chosen || (mine == chosen && l == league) ||
                (mine == chosen && l->level == 4 && choice->level != 4))
                choice = l;
        }
        scout->SetScoutLeague(choice);
        given.push_back(choice);
    }
}

// A player already listed keeps his entry as it stands: the club and expiry date passed in are
// then not used.
TShortlist *TShortlist::AddPlayer(TPlayer *p, const TTeam *club, int expiryDay, int expiryYear)
{
    for (TShortlist *s : list)
        if (s->player == p)
            return s;
    TShortlist *s = New();
    s->player = p;
    // 0 stands for no coach, when there is no club or it has no head coach.
    s->coachid = club && club->headcoach ? club->headcoach->id : 0;
    s->expirydate = expiryDay;
    s->expiryyear = expiryYear;
    return s;
}

void TShortlist::RemovePlayer(const TPlayer *p, int coachId)
{
    for (TShortlist *s : list)
        if (s->player == p && s->coachid == coachId) {
            // The loop must not step on from a destroyed entry, so it ends here; one call removes
            // at most one.
            s->Destroy();
            return;
        }
}

int TShortlist::CheckShortlistStatus(const TPlayer *p, int coachId)
{
    for (const TShortlist *s : list)
        if (s->player == p && s->coachid == coachId)
            return 1;
    return 0;
}
