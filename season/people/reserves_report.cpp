// After a reserves match: which first-team players of a human parent club
// turned out for its reserves, reported to the parent club's senior coach.
#include <array>
#include <string>

#include "match/engine/engine.h"
#include "match/engine/season_calls.h"
#include "match/players/match_player.h"
#include "world/records/coach.h"
#include "world/records/codes.h"
#include "world/records/news.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
using PlayerPosition::kPositionAbbr;

// Side is the teamid that the match players of this club carry: 0 for the home team, 1 for the
// away team.
void ReportSide(const TTeam &reserves, const TTeam &opponent, int side, bool home)
{
    if (reserves.parentclub <= 0)
        return;
    const TTeam *parent = TTeam::FindById(reserves.parentclub);
    // The report goes to the senior coach of a human parent club.
    if (!parent || parent->usercontrolled != 1 || !parent->headcoach)
        return;
    std::string lines;
    for (const TMatchPlayer *mp : TMatchPlayer::list) {
        const TPlayer *p = mp->player;
        // Only players whose own club is the parent are listed; the reserves' own players are
        // passed over.
        if (mp->teamid != side || !p || p->team != parent)
            continue;
        // A position outside the table's eight entries leaves the abbreviation blank instead of
        // reading past its end.
        const char *pos = p->position >= 0 && p->position < 8 ? kPositionAbbr[static_cast<size_t>(p->position)] : "";
        lines += std::string(pos) + " " + p->firstname + " " + p->lastname + ", " +
                 std::to_string(mp->stats_kicks + mp->stats_handballs) + " disposals, " +
                 std::to_string(mp->stats_goals) + " goals\r";
    }
    // Without a first-team player in the side no news is sent.
    if (lines.empty())
        return;
    const std::string body = "The following first team players appeared in the " + reserves.name +
                             " reserves match against " + opponent.name + ": \r\r" + lines;
    const std::string headline =
        reserves.name + (home ? " reserves match report against " : " reserves match report at ") + opponent.name;
    // League and both clubs are -1, so the item shows in the coach's inbox and in no league or
    // club list.
    TNews::CreateNews(headline, body, -1, -1, -1, parent->headcoach->id);
}
}  // namespace

void CheckForReservePlayers()
{
    const TEngine *game = TEngine::game;
    if (!game || !game->hometeam || !game->awayteam)
        return;
    // Each side is judged on its own, so a match between two reserves teams can produce two
    // reports, one for each parent club.
    ReportSide(*game->hometeam, *game->awayteam, 0, true);
    ReportSide(*game->awayteam, *game->hometeam, 1, false);
}
