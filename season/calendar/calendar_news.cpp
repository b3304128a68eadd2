// The league-wide notices of contract expiry, zoning and free agency: one
// item for the league and a pop-up copy to each of its human coaches.
#include "season/calendar/season_calls.h"
#include "world/records/news.h"
#include "world/records/coach.h"
#include "world/records/league.h"
#include "world/records/team.h"

#include <string>

void TLeague::SendLeagueNotice(const std::string &articleKey, bool copyToCoaches)
{
    const auto text = TArticle::GetArticle(articleKey, nullptr, nullptr, nullptr, this, nullptr, nullptr);
    TNews::CreateNews(text[0], text[1], id, -1, -1, -1, 0);
    if (!copyToCoaches)
        return;
    for (TCoach *c : TCoach::list)
        if (c->human == 1 && c->team && c->team->league == this)
            TNews::CreateNews(text[0], text[1], -1, -1, -1, c->id, 1);
}
