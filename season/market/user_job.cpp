/*
 * Both routes into a job end in the same hiring routine, whether the caller names the club or lets
 * the search pick one, so the globals for the user's club and coach are set in one place.
 */
#include "season/market/user_job.h"

#include <algorithm>

#include "world/records/coach.h"
#include "world/records/codes.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/news.h"
#include "world/records/team.h"

namespace {
using CoachRole::kSeniorCoach;
}

bool TakeHeadCoachJob(TCoach &coach, TTeam &club)
{
    if (club.headcoach || !club.league || coach.team)
        return false;
    coach.Hire(&club, kSeniorCoach);
    club.usercontrolled = 1;
    activeUserTeam = &club;
    yourCoach = &coach;
    // Still among the clubless coaches, the pop-up below would take him back
    // to the unemployed screen.
    auto &humans = TCoach::unemployedhumans;
    humans.erase(std::remove(humans.begin(), humans.end(), &coach), humans.end());
    if (unemployedCoachId == coach.id)
        unemployedCoachId = 0;
    // Entry 0 is the headline and entry 1 the body; either is empty when no template matches the
    // key.
    const auto article = TArticle::GetArticle("NEWS_COACH_HIRED", nullptr, &club, nullptr, nullptr, nullptr, &coach);
    TNews::CreateNews(article[0], article[1], club.leagueid, club.id, -1, coach.id, 1);
    return true;
}

TTeam *TakeFirstOpenPost(TCoach &coach)
{
    if (coach.team)
        return nullptr;
    TTeam *best = nullptr;
    for (TTeam *t : TTeam::list) {
        if (t->headcoach || !t->league || t->id == coach.avoidteam)
            continue;
        // The comparison is strict, so a tie keeps the club met first: levels 3, 1, 1 in list
        // order give the second club.
        if (!best || t->league->level < best->league->level)
            best = t;
    }
    return best && TakeHeadCoachJob(coach, *best) ? best : nullptr;
}
