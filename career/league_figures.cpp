/*
 * Walks the registries of leagues, players, clubs and coaches and condenses them into figures and
 * printable lines, changing no record. MeasureLeagues and MeasureStaffPay count, LeagueFiguresLine
 * and StaffPayLine format what they return, and PayFaults names the people behind the counts. The
 * same two tests decide in both places: a player's pay against entry 7 of his league's salaryrank,
 * and PayOutOfRange for a coach.
 */
#include "career/league_figures.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "world/records/coach.h"
#include "world/records/codes.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/player_log.h"
#include "world/records/team.h"

namespace {
using PlayerStatus::kRetired;
constexpr int kSpecialistFirst = 3, kSpecialistLast = 8;

// A player counts for the league his club is in now; retired players and those without a club
// count for none.
bool AtClubOf(const TPlayer &p, const TLeague *l) { return p.status != kRetired && p.team && p.team->league == l; }

// Zero or negative pay is a fault with or without a league; without one there is no range to hold
// other pay against. With averages of 80000 and 200000 the range runs from 20000 to 400000, both
// ends allowed.
bool PayOutOfRange(const TCoach &c)
{
    const TLeague *l = c.team ? c.team->league : nullptr;
    if (c.salary <= 0)
        return true;
    if (!l)
        return false;
    const int low = std::min(l->coachsalaryavg, l->headcoachsalaryavg) / 4;
    const int high = 2 * std::max(l->coachsalaryavg, l->headcoachsalaryavg);
    return c.salary < low || c.salary > high;
}
}  // namespace

std::vector<LeagueFigures> MeasureLeagues()
{
    std::vector<LeagueFigures> out;
    for (const TLeague *l : TLeague::list) {
        LeagueFigures f;
        f.leagueId = l->id;
        f.abbr = l->abbr;
        const int minimum = l->salaryrank[7];
        std::set<int> salaries;
        long long skillSum = 0;
        // Every league scans the whole player registry again, so the cost grows with leagues times
        // players.
        for (const TPlayer *p : TPlayer::list) {
            if (!AtClubOf(*p, l))
                continue;
            ++f.players;
            skillSum += p->skill;
            if (p->age >= 35)
                ++f.aged35;
            salaries.insert(p->salary);
            if (p->salary == minimum)
                ++f.onMinimum;
            else if (p->salary < minimum)
                ++f.belowMinimum;
        }
        f.distinctSalaries = static_cast<int>(salaries.size());
        f.meanSkill = f.players ? static_cast<double>(skillSum) / f.players : 0;
        double shareSum = 0;
        for (const TTeam *t : TTeam::list) {
            if (t->league != l)
                continue;
            ++f.clubs;
            // A league without a cap adds nothing here, yet its clubs count in the divisor, so its
            // share comes out as 0. With a cap of 1000, payrolls of 900 and 1000 give 95.
            if (l->salarycap > 0)
                shareSum += 100.0 * t->salary / l->salarycap;
            if (t->salary < l->salaryfloor)
                ++f.clubsBelowFloor;
        }
        f.payrollShare = f.clubs ? shareSum / f.clubs : 0;
        for (const TCoach *c : TCoach::list)
            if (c->team && c->team->league == l && c->employedas >= kSpecialistFirst &&
                c->employedas <= kSpecialistLast)
                ++f.specialists;
        out.push_back(f);
    }
    return out;
}

StaffPay MeasureStaffPay()
{
    StaffPay s;
    for (const TCoach *c : TCoach::list) {
        // The user's coaches stay out of both groups, and a retired coach without a club is in
        // neither.
        if (c->human == 1)
            continue;
        if (c->team) {
            ++s.employed;
            if (PayOutOfRange(*c))
                ++s.employedFaults;
        } else if (c->retired == 0) {
            ++s.available;
            if (c->salary <= 0)
                ++s.availableUnpaid;
        }
    }
    return s;
}

std::string LeagueFiguresLine(int year, const LeagueFigures &f)
{
    // An empty league divides by 1, which prints its shares as 0.0%.
    const double n = f.players > 0 ? f.players : 1;
    char line[400];
    std::snprintf(line, sizeof line,
                  "%d %-4s players %4d  35+ %3d (%4.1f%%)  salaries %3d  on minimum %3d (%4.1f%%)  below minimum %3d  "
                  "payroll/cap %3.0f%%  below floor %2d of %2d  mean skill %4.1f  specialists %3d",
                  year, f.abbr.c_str(), f.players, f.aged35, 100.0 * f.aged35 / n, f.distinctSalaries, f.onMinimum,
                  100.0 * f.onMinimum / n, f.belowMinimum, f.payrollShare, f.clubsBelowFloor, f.clubs, f.meanSkill,
                  f.specialists);
    return line;
}

std::string StaffPayLine(int year, const StaffPay &s)
{
    char line[200];
    std::snprintf(line, sizeof line, "%d staff  employed %4d  pay faults %3d  available %4d  available unpaid %4d", year,
                  s.employed, s.employedFaults, s.available, s.availableUnpaid);
    return line;
}

// The limit counts players, not lines. Each can bring a heading and up to three log lines, so a
// limit of 5 allows 20 lines, and coaches are added only while there are fewer than that.
std::vector<std::string> PayFaults(size_t limit)
{
    std::vector<std::string> out;
    std::map<int, std::vector<std::string>> history;  // player id -> lines
    std::vector<const TPlayer *> faulty;
    for (const TPlayer *p : TPlayer::list) {
        if (faulty.size() >= limit)
            break;
        if (p->status == kRetired || !p->team || !p->team->league)
            continue;
        if (p->salary < p->team->league->salaryrank[7]) {
            faulty.push_back(p);
            // Makes an empty entry, so the single pass over the log below keeps the lines of these
            // players only.
            history[p->id];
        }
    }
    for (const TPlayerLog *log : TPlayerLog::list) {
        auto it = history.find(log->playerid);
        if (it != history.end())
            it->second.push_back(log->newsdate + " " + log->news);
    }
    for (const TPlayer *p : faulty) {
        char head[300];
        std::snprintf(head, sizeof head, "player %d %s %s (%s, status %d, age %d, skill %d) paid %d, minimum %d, contract %d",
                      p->id, p->firstname.c_str(), p->lastname.c_str(), p->team->league->abbr.c_str(), p->status,
                      p->age, p->skill, p->salary, p->team->league->salaryrank[7], p->contract);
        out.push_back(head);
        const auto &lines = history[p->id];
        // Starts at the third line from the end: with 5 lines, at index 2. The size is tested
        // first because size_t cannot go below 0.
        for (size_t i = lines.size() > 3 ? lines.size() - 3 : 0; i < lines.size(); ++i)
            out.push_back("    " + lines[i]);
    }
    for (const TCoach *c : TCoach::list) {
        if (out.size() >= 4 * limit)
            break;
        if (c->human == 1 || !c->team || !PayOutOfRange(*c))
            continue;
        char line[200];
        std::snprintf(line, sizeof line, "coach %d %s %s (%s, post %d) paid %d", c->id, c->firstname.c_str(),
                      c->lastname.c_str(), c->team->league ? c->team->league->abbr.c_str() : "-", c->employedas,
                      c->salary);
        out.push_back(line);
    }
    return out;
}
