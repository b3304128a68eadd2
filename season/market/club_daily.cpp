// The clubs' daily routine: staff vacancies are advertised and filled, and
// every Sunday each club plans its training week.
#include "season/market/club_daily.h"

#include <unordered_map>

#include "world/records/club_player_lists.h"
#include "world/records/coach.h"
#include "world/records/codes.h"
#include "world/records/dates.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"

namespace {
using CoachRole::kSeniorCoach;
using CoachRole::kListManager;
using CoachRole::kDefence;
using CoachRole::kScout;
constexpr int kShuffled = 2;

// The specialist and scouting posts each club's staff hold, a bit a post, in
// one walk of the coaches rather than one a club and post.
std::unordered_map<const TTeam *, unsigned> SpecialistPostsHeld()
{
    std::unordered_map<const TTeam *, unsigned> held;
    for (const TCoach *c : TCoach::list)
        if (c->team && c->employedas >= kDefence && c->employedas <= kScout)
            held[c->team] |= 1u << c->employedas;
    return held;
}

std::vector<AvailableJob> availableJobs;
}  // namespace

const std::vector<AvailableJob> &AvailableJobs() { return availableJobs; }

void TTeam::PerformDailyUpdates()
{
    // Each day ends with the club lists rebuilt from the players' clubs in
    // registry order, as a loaded game has them: the selection's sort of a
    // list keeps ties in the order it finds, so a game saved today and loaded
    // again picks the same sides as the one that never was.
    AddPlayersToEveryLeague();
    availableJobs.clear();
    // A fresh order every day, so no club is always first to the best coach.
    sortby = kShuffled;
    SortList();
    // A hire fills a post of the hiring club only, so the posts found held
    // before the walk stay true for every club still to come.
    const std::unordered_map<const TTeam *, unsigned> held = SpecialistPostsHeld();
    for (TTeam *club : list) {
        club->dailyTrade = 0;
        if (!club->headcoach && club->league) {
            if (club->hireperiod > 0) {
                --club->hireperiod;
                availableJobs.push_back({club->name, club->league->name, "Apply"});
            } else {
                club->HireCoach(kSeniorCoach);
            }
        }
        // A list-manager post waits on its own counter: the senior post's
        // is the one the clubless human coach sees.
        if (!club->listmanager && club->league) {
            if (club->listmanagerhireperiod < 1)
                club->HireCoach(kListManager);
            else
                --club->listmanagerhireperiod;
        }
        // A computer club fills an emptied specialist or scouting post as it
        // fills the senior ones, or its training and scouting would go on
        // without staff once their contracts lapse (the user hires his own).
        // Only under a head coach: a search that finds nobody restarts the
        // senior post's countdown.
        if (club->league && club->headcoach && club->usercontrolled == 0) {
            const auto it = held.find(club);
            const unsigned posts = it == held.end() ? 0u : it->second;
            for (int post = kDefence; post <= kScout; ++post)
                if (!(posts & (1u << post)))
                    club->HireCoach(post);
        }
    }
    if (GetWeekday(currentYear, currentDay) == Sunday)
        for (TTeam *club : list)
            club->SetTrainingSchedule();
}
