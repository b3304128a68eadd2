// The calendar notices: one pop-up item to the senior coach of each human club
// of the league.
#include "world/records/dates.h"
#include "world/records/news.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"

#include <array>
#include <string>

namespace {
// Returns the headline and the body for a notice type. The day matters to types 3, 4, 5, 9 and 12
// alone; the other texts leave it out.
std::array<std::string, 2> NoticeText(const TLeague &L, int type, int day)
{
    // The day number is read as a day of the current year, and it is turned into text before the
    // type is looked at, so callers pass a day for types that do not show it as well.
    const std::string date = GetDateString(currentYear, day);
    switch (type) {
    case 1:
        return {L.abbr + " preseason begins",
                "The " + L.name + " preseason has started. There are " + std::to_string(L.preseasongames) +
                    " preseason games scheduled for your team in order to get them up to speed for the upcoming season."};
    case 2:
        // The sentence on promoting players from a zone is added just for leagues whose zoning is
        // 1; the rest get the opening sentence alone.
        return {L.abbr + " offseason begins",
                "The " + L.name + " offseason has begun.\r\r" +
                    (L.zoning == 1 ? "The league has a zoning period, where you can promote eligible players from your zone."
                                   : "")};
    // For the notices that open a period (3, 4, 5 and 9) the day is the period's last day, not the
    // day the notice goes out.
    case 3:
        return {"Zoned player signing period begins",
                "Teams in the " + L.name +
                    " league may now sign players from their zone. To add players to your list, go to the Coach > "
                    "List Management > Zoning tab.\r\rThis period lasts until " +
                    date + "."};
    case 4:
        return {"Trading period begins",
                "The trading period has started for the " + L.name +
                    " league. Teams may now trade players and draft picks with other teams in their league. This "
                    "period lasts until " +
                    date};
    case 5:
        // Types 5 and 6 are the pair for ordinary free agency, 9 and 10 the pair for the
        // restricted kind. Type 9 differs from 5 in warning that the current club may match a
        // contract.
        return {"Free agency period begins",
                "The free agency period has started for the " + L.name +
                    " league. You may now submit contracts for eligible out-of-contract players.\r\rThis free "
                    "agency period ends " +
                    date + "."};
    case 6:
        return {"Free agency period ends",
                "The free agency period has ended for the " + L.name +
                    " league. Teams may no longer submit offers to out of contract players."};
    case 7:
        return {"Trading period ends",
                "The trading period has ended for the " + L.name +
                    " league. Teams may no longer trade players or draft picks with other teams."};
    case 8:
        return {"Zoning period ends",
                "The zoning period has ended. You may not promote any zoned players to your list until next season."};
    case 9:
        return {"Restricted free agency period begins",
                "The restricted free agency period has started for the " + L.name +
                    " league. You may now submit contracts for eligible out-of-contract players. However, any "
                    "restricted free agents may have their contract matched by their current club.\r\rThe "
                    "restricted free agency period ends " +
                    date + "."};
    case 10:
        return {"Restricted free agency period ends",
                "The restricted free agency period has ended for the " + L.name +
                    " league. Teams may no longer submit offers to out of contract players."};
    // This text says "today", so it is right only when sent on the day of the draft itself. Type
    // 12 is the advance notice and names the date.
    case 11:
        return {"Midseason Draft today",
                "The league's annual midseason draft is scheduled for today. If you have a list spot open, you are "
                "allowed to draft an eligible player to add to your list until the end of the season on a one-year "
                "contract. If you have no open spots, your draft pick will be forfeited."};
    // Here the day is the draft's own day, not the end of a period. The headline says "next week",
    // so the caller has to send it about a week ahead.
    case 12:
        return {"Midseason Draft next week",
                "The league's annual midseason draft is scheduled for " + date +
                    ". If you have a list spot open, you are allowed To draft an eligible player To add To your list "
                    "Until the End of the season on a one-year contract. If you have no open spots, your draft pick "
                    "will be forfeited.\r\rThe draft position will be set by the ladder position for the round "
                    "immediately preceding the midseason draft."};
    // The text counts on being sent the day before zoning closes, as it says "tomorrow" and shows
    // no date. Type 8 follows when the period is over.
    case 13:
        return {"Zoning period ends tomorrow", "You must register any players from your zoned list by tomorrow."};
    // Gives two empty strings. The range check in CreateNewsNotification keeps such types away, so
    // a new type needs both a case here and a higher upper bound there.
    default:
        return {};
    }
}
}  // namespace

void TLeague::CreateNewsNotification(int type, int day)
{
    // An unknown type ends here, before any text is built, so no coach receives an empty item.
    if (type < 1 || type > 13)
        return;
    // The text depends on the league and not on the club, so it is built once and shared by all
    // the coaches told.
    const auto text = NoticeText(*this, type, day);
    for (TTeam *club : TTeam::list) {
        // Besides picking the human clubs of this league, this guards the use of the head coach's
        // id below; a human club without a coach gets nothing.
        if (club->league != this || club->usercontrolled != 1 || !club->headcoach)
            continue;
        TNews::CreateNews(text[0], text[1], -1, -1, -1, club->headcoach->id, 1);
    }
}
