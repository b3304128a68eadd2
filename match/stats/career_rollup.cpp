// A game added to the player's career in its league and with its club, and
// the career records rebuilt from the season records of a new world.
#include <string>

#include "match/awards/stats_news.h"
#include "match/history/history_line.h"
#include "world/records/career_stats.h"
#include "world/records/game_stats.h"
#include "world/records/link.h"
#include "world/records/season_stats.h"
#include "match/stats/stats_index.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {

// Every this many career games in a league is noted in the history.
constexpr int kMilestoneEvery = 50;
// From this many games a milestone is news too.
constexpr int kMilestoneNewsFrom = 100;

// The counts a career takes from a game or a season record.
template <class Source>
void AddCounts(CareerCounts &c, const Source &g)
{
    // The number of games is left out on purpose: a game record counts as one, added in
    // AddStats(), while a season brings its own total through AddSeason().
    c.spoils += g.spoils;
    c.kicks += g.kicks;
    c.marks += g.marks;
    c.handballs += g.handballs;
    c.goals += g.goals;
    c.behinds += g.behinds;
    c.hitouts += g.hitouts;
    c.tackles += g.tackles;
    c.freekicksfor += g.freekicksfor;
    c.freekicksagainst += g.freekicksagainst;
    c.minutes += g.minutes;
}

void AddGame(CareerCounts &c, const TGameStats &g) { AddCounts(c, g); }

void AddSeason(CareerCounts &c, const TSeasonStats &s)
{
    c.games += s.games;
    AddCounts(c, s);
}

// Sets the keys only. The caller reports the record to the index afterwards, when player, league
// and club are in place, and adds the counts.
template <class T>
T *NewCareer(TPlayer *player, int league, int club)
{
    T *c = T::New();
    SetLink(c->player, c->playerid, player);
    c->league = league;
    c->team = club;
    return c;
}

// At 50 games only the history gets a line; at 100 or 150 the news does too. The count passed in
// must already include the game just played.
void NoteMilestone(TPlayer *player, int games)
{
    const TLeague *league = player->team ? player->team->league : nullptr;
    const std::string abbr = league ? league->abbr : std::string();
    const std::string bracket = player->team ? " (" + abbr + ")" : std::string();
    if (games % kMilestoneEvery == 0) {
        WriteHistoryLine(player, "Plays " + std::to_string(games) + " career games " + bracket);
        // The news item reads the team's id, so a player without a team gets the history line
        // alone. A team without a league is allowed, and -1 is passed as the league.
        if (games >= kMilestoneNewsFrom && player->team) {
            const std::string g = std::to_string(games);
            CreateStatsNews(player->lastname + " plays milestone " + g + "th game",
                            player->firstname + " " + player->lastname + " played " + player->GetPronoun() + " " + g +
                                "th game in the " + abbr + ".",
                            league ? league->id : -1, player->team->id, -1, -1, 0);
        }
    } else if (games == 1) {
        WriteHistoryLine(player, "Makes league debut " + bracket);
    }
}

// The league and club of a season record, when it has both.
bool KeysOfSeason(const TSeasonStats *s, int &league, int &club)
{
    // On false the two outputs are left untouched, which is why the callers start them at 0.
    if (!s->league || !s->team)
        return false;
    league = s->league->id;
    club = s->team->id;
    return true;
}

// The linked league's id comes first; the id stored in the season is used when there is no link.
int LeagueIdOf(const TSeasonStats *s) { return s->league ? s->league->id : s->leagueid; }
int ClubIdOf(const TSeasonStats *s) { return s->team ? s->team->id : s->teamid; }

}

void TCareerStats::AddStats(TPlayer *player, const TGameStats *game)
{
    if (!player || !game)
        return;
    TCareerStats *c = player->careerstats;
    // The player's remembered record saves a search when it still fits. Contains() has to come
    // before the field reads, because the record may have been destroyed since and must not be
    // read then.
    if (!(c && TCareerStats::list.Contains(c) && c->player == player && c->league == game->league))
        c = FindCareerStats(player, game->league);
    if (!c) {
        // The club is that of the first game in the league. Later games with another club add to
        // the same record without changing it.
        c = NewCareer<TCareerStats>(player, game->league, game->team);
        NoteNewCareerStats(c);
        c->games = 1;
        AddGame(*c, *game);
        player->careerstats = c;
        return;
    }
    // Raised before NoteMilestone(), so that a player on 49 games is noted for his 50th in this
    // match.
    c->games += 1;
    NoteMilestone(player, c->games);
    AddGame(*c, *game);
    player->careerstats = c;
}

void TTeamCareerStats::AddStats(TPlayer *player, const TGameStats *game)
{
    if (!player || !game)
        return;
    TTeamCareerStats *c = player->teamcareerstats;
    // The club must match as well. After a change of club the remembered record fails this test
    // and the search decides, so a return to a former club continues the old record.
    if (!(c && TTeamCareerStats::list.Contains(c) && c->player == player && c->league == game->league &&
          c->team == game->team))
        c = FindTeamCareerStats(player, game->league, game->team);
    // A new record starts at 0 games and falls through to the shared lines below, which make it 1.
    // No milestone is noted here, as the league career already does that.
    if (!c) {
        c = NewCareer<TTeamCareerStats>(player, game->league, game->team);
        NoteNewTeamCareerStats(c);
    }
    c->games += 1;
    AddGame(*c, *game);
    player->teamcareerstats = c;
}

void TCareerStats::AuditStats()
{
    // Whatever the tables said of careers goes: the seasons are the truth.
    for (TSeasonStats *s : TSeasonStats::list) {
        int league = 0, club = 0;
        if (s->player && KeysOfSeason(s, league, club))
            if (TCareerStats *c = FindCareerStats(s->player, league))
                c->Destroy();
    }
    // Starts only once the clearing loop is done; in a single loop, a player's second season would
    // destroy the total begun by his first.
    for (TSeasonStats *s : TSeasonStats::list) {
        if (!s->player)
            continue;
        int league = 0, club = 0;
        // A season lacking its league or team is not looked up. It gets a new record under its
        // stored ids.
        TCareerStats *c = KeysOfSeason(s, league, club) ? FindCareerStats(s->player, league) : nullptr;
        if (!c) {
            c = NewCareer<TCareerStats>(s->player, LeagueIdOf(s), ClubIdOf(s));
            // Reported before the next season is handled, since that season may look for this same
            // record.
            NoteNewCareerStats(c);
        }
        AddSeason(*c, *s);
    }
}

void TTeamCareerStats::AuditStats()
{
    for (TSeasonStats *s : TSeasonStats::list) {
        int league = 0, club = 0;
        // The search ignores the club, so each season clears at most one of the player's records
        // in that league: with two clubs there, two seasons are needed to clear both.
        if (s->player && KeysOfSeason(s, league, club))
            if (TTeamCareerStats *c = FindTeamCareerStatsInLeague(s->player, league))
                c->Destroy();
    }
    for (TSeasonStats *s : TSeasonStats::list) {
        if (!s->player)
            continue;
        int league = 0, club = 0;
        // Here the club counts: two seasons with one club share a record, while a season with
        // another club in the same league starts its own.
        TTeamCareerStats *c = KeysOfSeason(s, league, club) ? FindTeamCareerStats(s->player, league, club) : nullptr;
        if (!c) {
            c = NewCareer<TTeamCareerStats>(s->player, LeagueIdOf(s), ClubIdOf(s));
            NoteNewTeamCareerStats(c);
        }
        AddSeason(*c, *s);
    }
}
