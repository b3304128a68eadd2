/*
 * Builds one text from the live registries: the date and the user's coach, the totals, a block for
 * each league with its clubs and windows, then the coaches and players by whether they have a
 * club. Clubs, staff and windows are matched to their owner by pointer, with a fresh walk of the
 * registry each time. It only reads the world.
 */
#include "career/world_summary.h"

#include "world/records/dates.h"
#include "world/records/transaction_window.h"
#include "world/records/scouting.h"
#include "world/records/news.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <cstdio>
#include <string>

namespace {
// Each call gives at most 511 characters and cuts off the rest. The values go through C varargs,
// so strings must be passed as c_str().
std::string Format(const char *format, auto... values)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

int StaffOf(const TTeam *club)
{
    int n = 0;
    for (const TCoach *c : TCoach::list)
        if (c->team == club)
            ++n;
    return n;
}
}  // namespace

std::string WorldSummary()
{
    std::string out = "Date: " + GetFullDateString(currentYear, currentDay, 1) + ", " + std::to_string(currentYear) +
                      "\n";
    // Without a user's coach the line is left out; a coach without an active team is shown as
    // unemployed.
    if (yourCoach)
        out += "Your coach: " + yourCoach->firstname + " " + yourCoach->lastname + " (id " +
               std::to_string(yourCoach->id) + ", age " + std::to_string(yourCoach->age) + "), " +
               (activeUserTeam ? "senior coach of " + activeUserTeam->name : std::string("unemployed")) + "\n";
    out += Format("Leagues: %zu  Clubs: %zu  Players: %zu  Coaches: %zu  News: %zu  Scouting reports: %zu\n",
                  TLeague::list.Count(), TTeam::list.Count(), TPlayer::list.Count(), TCoach::list.Count(),
                  TNews::list.Count(), TScoutingReport::list.Count());
    for (const TLeague *league : TLeague::list) {
        out += Format("\nLeague %d %s (%s), level %d, %d clubs\n", league->id, league->abbr.c_str(),
                      league->name.c_str(), league->level, league->teams);
        // A club without a league is in the total above but appears under no league.
        for (const TTeam *club : TTeam::list) {
            if (club->league != league)
                continue;
            // The joined coach name is a temporary that lives until the whole statement ends, so
            // its c_str() is still valid while Format reads it.
            out += Format("  %4d %-28s players %3d  rookies %2d  zoned %2d  staff %2d  coach %s%s\n", club->id,
                          club->name.c_str(), club->players, club->rookies, club->zonedplayers, StaffOf(club),
                          club->headcoach ? (club->headcoach->firstname + " " + club->headcoach->lastname).c_str()
                                          : "(none)",
                          club->usercontrolled ? "  [user]" : "");
        }
        // Gathered apart from the output so that a league without windows can say "none"; a window
        // over days 12 to 20 adds its name and "12-20".
        std::string windows;
        for (const TTransactionWindow *w : TTransactionWindow::list)
            if (w->league == league)
                windows += Format(" %s %d-%d", w->transaction.c_str(), w->startdate, w->enddate);
        out += "  Windows:" + (windows.empty() ? std::string(" none") : windows) + "\n";
    }
    int employed = 0, unemployed = 0;
    // The conditional picks the counter itself, not a copy, so the increment lands on it.
    for (const TCoach *c : TCoach::list)
        (c->team ? employed : unemployed)++;
    // Retired players without a club are counted here as well, unlike the unattached figure of
    // MeasureWorld.
    int unattached = 0;
    for (const TPlayer *p : TPlayer::list)
        if (!p->team)
            ++unattached;
    out += Format("\nCoaches: %d employed, %d unemployed\nPlayers without a club: %d\n", employed, unemployed,
                  unattached);
    return out;
}
