// The clubs' daily routine: staff vacancies are advertised and filled, and
// every Sunday each club plans its training week.
#include "season/market/club_daily.h"
#include "season/market/staff_posts.h"

#include "world/records/club_player_lists.h"
#include "world/records/codes.h"
#include "world/records/dates.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"

namespace {
using CoachRole::kSeniorCoach;
using CoachRole::kListManager;
constexpr int kShuffled = 2;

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
    }
    const int today = GetWeekday(currentYear, currentDay);
    // Once a week the computer clubs fill the specialist and scouting posts
    // their staff left.
    if (today == Monday)
        FillStaffPosts();
    if (today == Sunday)
        for (TTeam *club : list)
            club->SetTrainingSchedule();
}
