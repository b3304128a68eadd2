// Career totals rebuilt from the season records, after a scenario's past
// seasons are read.
#include "match/stats/career_stats.h"
#include "match/stats/season_stats.h"
#include "world/records/player.h"

namespace {
void AddSeason(CareerCounts &c, const TSeasonStats &s)
{
    c.games += s.games;
    c.spoils += s.spoils;
    c.kicks += s.kicks;
    c.marks += s.marks;
    c.handballs += s.handballs;
    c.goals += s.goals;
    c.behinds += s.behinds;
    c.hitouts += s.hitouts;
    c.tackles += s.tackles;
    c.freekicksfor += s.freekicksfor;
    c.freekicksagainst += s.freekicksagainst;
    c.minutes += s.minutes;
}

// Compares the season's stored league id, not its league pointer.
bool SamePlayerAndLeague(const CareerCounts &c, const TSeasonStats &s)
{
    return c.player == s.player && c.league == s.leagueid;
}

// One audit: `matches` picks the record a season adds to.
template <class Career, class Match>
void Audit(Match matches)
{
    // Clearing finishes before any season is added, or totals just rebuilt could be destroyed
    // again. Each season removes at most one career, and the loop is left right after Destroy()
    // instead of walking on through the list it may have changed.
    for (const TSeasonStats *s : TSeasonStats::list)
        for (Career *c : Career::list)
            if (SamePlayerAndLeague(*c, *s)) {
                c->Destroy();
                break;
            }
    for (const TSeasonStats *s : TSeasonStats::list) {
        if (!s->player)
            continue;
        // Stays null for a season without a league or team, so such a season gets a career record
        // of its own.
        Career *found = nullptr;
        if (s->league && s->team)
            for (Career *c : Career::list)
                if (matches(*c, *s)) {
                    found = c;
                    break;
                }
        if (!found) {
            found = Career::New();
            found->player = s->player;
            found->playerid = s->player->id;
            found->league = s->league ? s->leagueid : 0;
            found->team = s->team ? s->teamid : 0;
        }
        // Runs for new and found records alike: seasons of 10 and 12 games under the same keys
        // give 22.
        AddSeason(*found, *s);
    }
}
}  // namespace

void TCareerStats::AuditStats() { Audit<TCareerStats>(SamePlayerAndLeague); }

void TTeamCareerStats::AuditStats()
{
    // The club is compared too, so a player with two clubs in one league gets two records.
    Audit<TTeamCareerStats>([](const CareerCounts &c, const TSeasonStats &s) {
        return SamePlayerAndLeague(c, s) && c.team == s.teamid;
    });
}
