// Captains for a new season: each computer-run club of the league names the
// player of the most discipline, leadership and standing.
#include "world/records/dates.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/player_log.h"
#include "world/records/team.h"

namespace {
constexpr int kByClubThenLeadership = 24;
}

void TLeague::UpdateLeadershipGroups()
{
    const int remembered = TPlayer::playersort;
    TPlayer::SortList(kByClubThenLeadership);
    const TTeam *current = nullptr;
    const std::string today = GetDateString(currentYear, currentDay);
    for (TPlayer *p : TPlayer::list) {
        const TTeam *club = p->team;
        // A human coach names his own captain.
        if (!club || club->league != this || club->usercontrolled != 0)
            continue;
        if (club == current) {
            p->iscaptain = 0;
            continue;
        }
        current = club;
        p->iscaptain = 1;
        TPlayerLog::CreateLog(p, "Named captain for the upcoming season", today);
    }
    TPlayer::SortList(remembered);
}
