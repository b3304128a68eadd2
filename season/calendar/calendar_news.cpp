// The calendar notices that tell a league's human coaches what the calendar
// brings, and the league-wide notices of contract expiry, zoning and free
// agency.
#include "season/calendar/dates.h"
#include "season/calendar/season_calls.h"
#include "season/people/news.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"

#include <array>
#include <string>

namespace {
std::array<std::string, 2> NoticeText(const TLeague &l, int type, const std::string &date)
{
    const std::string &name = l.name;
    switch (type) {
    case 1:
        return {l.abbr + " preseason begins",
                "The " + name + " preseason has started. There are " + std::to_string(l.preseasongames) +
                    " preseason games scheduled for your team in order to get them up to speed for the upcoming season."};
    case 2:
        return {l.abbr + " offseason begins",
                "The " + name + " offseason has begun." + "\r\r" +
                    (l.zoning == 1 ? "The league has a zoning period, where you can promote eligible players from your zone."
                                   : "")};
    case 3:
        return {"Zoned player signing period begins",
                "Teams in the " + name +
                    " league may now sign players from their zone. To add players to your list, go to the Coach > List "
                    "Management > Zoning tab." +
                    "\r\r" + "This period lasts until " + date + "."};
    case 4:
        return {"Trading period begins",
                "The trading period has started for the " + name +
                    " league. Teams may now trade players and draft picks with other teams in their league. This period "
                    "lasts until " +
                    date};
    case 5:
        return {"Free agency period begins",
                "The free agency period has started for the " + name +
                    " league. You may now submit contracts for eligible out-of-contract players." + "\r\r" +
                    "This free agency period ends " + date + "."};
    case 6:
        return {"Free agency period ends",
                "The free agency period has ended for the " + name +
                    " league. Teams may no longer submit offers to out of contract players."};
    case 7:
        return {"Trading period ends",
                "The trading period has ended for the " + name +
                    " league. Teams may no longer trade players or draft picks with other teams."};
    case 8:
        return {"Zoning period ends",
                "The zoning period has ended. You may not promote any zoned players to your list until next season."};
    case 9:
        return {"Restricted free agency period begins",
                "The restricted free agency period has started for the " + name +
                    " league. You may now submit contracts for eligible out-of-contract players. However, any "
                    "restricted free agents may have their contract matched by their current club." +
                    "\r\r" + "The restricted free agency period ends " + date + "."};
    case 10:
        return {"Restricted free agency period ends",
                "The restricted free agency period has ended for the " + name +
                    " league. Teams may no longer submit offers to out of contract players."};
    case 11:
        return {"Midseason Draft today",
                "The league's annual midseason draft is scheduled for today. If you have a list spot open, you are "
                "allowed to draft an eligible player to add to your list until the end of the season on a one-year "
                "contract. If you have no open spots, your draft pick will be forfeited."};
    case 12:
        return {"Midseason Draft next week",
                "The league's annual midseason draft is scheduled for " + date +
                    ". If you have a list spot open, you are allowed To draft an eligible player To add To your list "
                    "Until the End of the season on a one-year contract. If you have no open spots, your draft pick "
                    "will be forfeited." +
                    "\r\r" +
                    "The draft position will be set by the ladder position for the round immediately preceding the "
                    "midseason draft."};
    default:
        return {"Zoning period ends tomorrow", "You must register any players from your zoned list by tomorrow."};
    }
}
}  // namespace

void TLeague::CreateNewsNotification(int type, int day)
{
    if (type < 1 || type > 13)
        return;
    const auto text = NoticeText(*this, type, GetDateString(currentYear, day));
    for (TTeam *t : TTeam::list)
        if (t->league == this && t->usercontrolled == 1 && t->headcoach)
            PostNews(text[0], text[1], -1, -1, -1, t->headcoach->id, 1);
}

void TLeague::SendLeagueNotice(const std::string &articleKey, bool copyToCoaches)
{
    const auto text = TArticle::GetArticle(articleKey, nullptr, nullptr, nullptr, this, nullptr, nullptr);
    PostNews(text[0], text[1], id, -1, -1, -1, 0);
    if (!copyToCoaches)
        return;
    for (TCoach *c : TCoach::list)
        if (c->human == 1 && c->team && c->team->league == this)
            PostNews(text[0], text[1], -1, -1, -1, c->id, 1);
}
