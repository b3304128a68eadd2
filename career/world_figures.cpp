/*
 * Walks the player registry and then the club registry, and gathers counts, extremes and sums into
 * one record, which a second function prints as a single line for a year. The player pass puts
 * each player among the retired, the unattached or those at a club, while the club pass takes in
 * only clubs that have a league. Both passes add to the same link fault count, so a player listed
 * at the wrong club can be counted from both sides.
 */
#include "career/world_figures.h"

#include <algorithm>
#include <cstdio>

#include "world/records/child.h"
#include "world/records/codes.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
using PlayerStatus::kRetired;

bool Listed(const TTeam &club, const TPlayer *p)
{
    return std::find(club.playerlist.begin(), club.playerlist.end(), p) != club.playerlist.end();
}
}  // namespace

WorldFigures MeasureWorld()
{
    WorldFigures f;
    f.registry = static_cast<int>(TPlayer::list.Count());
    f.children = static_cast<int>(TChild::list.Count());
    long long skillSum = 0;
    for (const TPlayer *p : TPlayer::list) {
        if (p->status == kRetired) {
            ++f.retired;
            if (p->team)
                ++f.linkFaults;  // a retired player still at a club
            continue;
        }
        // Taken before the club test, so a player without a club can be the oldest too.
        f.oldestActive = std::max(f.oldestActive, p->age);
        if (!p->team) {
            ++f.unattached;
            if (p->teamid > 0)
                ++f.linkFaults;  // a club id without the club
            continue;
        }
        ++f.playersAtClubs;
        skillSum += p->skill;
        if (p->injury > 0 && p->injurytype != "Suspension")
            ++f.injuredAtClubs;
        if (p->teamid != p->team->id || !TTeam::list.Contains(p->team))
            ++f.linkFaults;
        // A player of a club in a league is on its list once the lists are built.
        if (p->team->league && !p->team->playerlist.empty() && !Listed(*p->team, p))
            ++f.linkFaults;
    }
    // The cast keeps the fraction (a sum of 7 over 2 players gives 3.5), and a world with nobody
    // at a club gives 0 instead of dividing by zero.
    f.meanSkill = f.playersAtClubs ? static_cast<double>(skillSum) / f.playersAtClubs : 0;
    bool first = true;
    for (const TTeam *club : TTeam::list) {
        if (!club->league)
            continue;
        ++f.clubs;
        if (!club->headcoach)
            ++f.clubsWithoutCoach;
        if (!club->listmanager)
            ++f.clubsWithoutListManager;
        // The first club sets both ends; starting from the field's 0, the smallest list would
        // never rise above 0.
        f.smallestList = first ? club->players : std::min(f.smallestList, club->players);
        f.largestList = first ? club->players : std::max(f.largestList, club->players);
        first = false;
        for (const TPlayer *p : club->playerlist) {
            // A listed player belongs to the club, or to its parent when the
            // club is a reserves side.
            if (!p || (p->team != club && (club->parentclub <= 0 || p->teamid != club->parentclub)))
                ++f.linkFaults;
        }
        // The cap is added once for each club, so that it compares with the summed payrolls: three
        // clubs under a cap of 100 make 300.
        if (club->league->level == 1) {
            f.payrollTop += club->salary;
            f.capTop += club->league->salarycap;
        }
    }
    return f;
}

std::string FiguresLine(int year, const WorldFigures &f)
{
    char line[512];
    // A payroll of 285 against caps of 300 prints as 95%; with no caps summed it prints 0%.
    std::snprintf(line, sizeof line,
                  "%d  at clubs %5d  injured %4d  no coach %2d  no list manager %2d  list %2d-%2d  oldest %2d  "
                  "mean skill %5.1f  retired %5d  unattached %4d  children %4d  payroll/cap %3.0f%%  link faults %d",
                  year, f.playersAtClubs, f.injuredAtClubs, f.clubsWithoutCoach, f.clubsWithoutListManager,
                  f.smallestList, f.largestList, f.oldestActive, f.meanSkill, f.retired, f.unattached, f.children,
                  f.capTop > 0 ? 100.0 * static_cast<double>(f.payrollTop) / static_cast<double>(f.capTop) : 0.0,
                  f.linkFaults);
    return line;
}
