// Each club's season kept as a ladder line, and the recent success the
// market reads from the last three of them.
#include "world/newgame/value_bounds.h"
#include "world/records/team_history.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"

namespace {

// What a season's finals text adds to its wins in recent success. A
// non-empty text counts 1 on top of its own value.
int FinalsBonus(const std::string &finals)
{
    int bonus = 0;
    if (finals == "Premiers")
        bonus += 8;
    if (finals == "Runners-Up")
        bonus += 3;
    if (!finals.empty())
        bonus += 1;
    if (finals == "Wooden Spoon")
        bonus -= 2;
    return bonus;
}

// The seasons counted: this year and the two before it.
constexpr int kRecentYears = 3;

}

TTeamHistory *TTeamHistory::CreateHistory(int teamid)
{
    TTeam *club = nullptr;
    for (TTeam *t : TTeam::list) {
        if (t->id == teamid) {
            club = t;
            break;
        }
    }
    if (!club)
        return nullptr;
    TTeamHistory *h = New();
    h->teamid = teamid;
    h->name = club->name;
    h->leagueabbr = club->league ? club->league->abbr : std::string();
    h->leagueid = club->GetLeagueId();
    h->wins = club->wins;
    h->draws = club->draws;
    h->losses = club->losses;
    h->points = club->points;
    h->goals = club->goals;
    h->against = club->against;
    h->pctage = club->pctage;
    h->rank = club->rank;
    h->playoff = club->playoff;
    h->finals = club->finals;
    h->year = currentYear;
    h->season = club->league ? club->league->season : 0;
    return h;
}

void TTeam::UpdateTeamHistory() { TTeamHistory::CreateHistory(id); }

void TLeague::UpdateTeamHistory()
{
    for (TTeam *club : TTeam::list)
        if (club->league == this)
            club->UpdateTeamHistory();
}

void TLeague::UpdateRecentSuccess()
{
    for (TTeam *club : TTeam::list) {
        if (club->league != this)
            continue;
        long long sum = 0;
        for (const TTeamHistory *h : TTeamHistory::list)
            if (h->teamid == club->id && h->year >= currentYear - (kRecentYears - 1))
                sum += h->wins + FinalsBonus(h->finals);
        // A league without games (a new or broken table) gives no success
        // rather than a division by zero.
        // Held to its bound: a history table may give a club many rows a year.
        club->recentsuccess =
            games <= 0 ? 0 : static_cast<int>(std::min<long long>(sum * 100 / (3LL * games), kRecentSuccess.hi));
    }
}
