// What one match leaves on a player: injury and fatigue back from the match,
// a game record, and the game added to his season and career records.
#include <algorithm>
#include <string>

#include "match/engine/engine.h"
#include "match/players/match_player.h"
#include "world/records/career_stats.h"
#include "world/records/game_stats.h"
#include "world/records/link.h"
#include "world/records/season_stats.h"
#include "match/stats/game_record_index.h"
#include "match/stats/stats_index.h"
#include "world/records/dates.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {

// Days beyond which a computer-run club puts an injured player on its long
// list.
constexpr int kLongInjuryDays = 56;
// Match fatigue units per point of the player's freshness.
constexpr int kFatiguePerPoint = 48000;

std::string ResultFor(int own, int other) { return own > other ? "W" : (own < other ? "L" : "D"); }

// Without a club, the team, league and season keep the values a new record starts with; without a
// running match, so do the week, round, opponent and result.
TGameStats *MakeGameRecord(TPlayer *player, const TMatchPlayer *mp)
{
    TGameStats *g = TGameStats::New();
    g->player = player;
    g->playerid = player->id;
    if (const TTeam *club = mp->team) {
        g->team = club->id;
        g->league = club->GetLeagueId();
        g->season = club->league ? club->league->season : 0;
    }
    g->date = GetDateString(currentYear, currentDay);
    g->year = currentYear;
    if (const TEngine *match = TEngine::game) {
        g->week = match->week;
        g->strRound = match->strRound;
        if (mp->team)
            g->teamabbr = mp->team->abbr;
        // "at" marks the away game, as the club's fixture list writes it.
        if (mp->teamid == 0) {
            g->opponent = match->awayteam ? match->awayteam->name : std::string();
            // The result is seen from the player's own side: home 80 to away 95 writes "L" here,
            // while the other branch swaps the scores and writes "W".
            g->result = ResultFor(match->homescore, match->awayscore);
        } else {
            g->opponent = "at " + (match->hometeam ? match->hometeam->name : std::string());
            g->result = ResultFor(match->awayscore, match->homescore);
        }
    }
    g->kicks = mp->stats_kicks;
    g->handballs = mp->stats_handballs;
    g->tackles = mp->stats_tackles;
    g->goals = mp->stats_goals;
    g->marks = mp->stats_marks;
    g->behinds = mp->stats_behinds;
    g->hitouts = mp->stats_hitouts;
    g->freekicksfor = mp->stats_freekicksfor;
    g->freekicksagainst = mp->stats_freekicksagainst;
    g->gamescore = mp->gamescore;
    g->talvenor = mp->talvenor;
    g->metersgained = mp->stats_metersgained;
    // This comes last because the index reads league, year and round text at once to file the
    // record, and can add it without a rebuild only while it is the newest in the registry.
    NoteNewGameStats(g);
    return g;
}

TSeasonStats *SeasonRecordFor(TPlayer *player, TTeam *club)
{
    const TLeague *league = club ? club->league : nullptr;
    const int season = league ? league->season : 0;
    TSeasonStats *current = player->seasonstats;
    // The registry is asked first, because the remembered pointer may outlive its record and its
    // fields may be read only if it is live. The other tests turn down a record of an earlier
    // season or another club.
    if (current && TSeasonStats::list.Contains(current) && current->player == player && current->team == club && current->season == season)
        return current;
    if (TSeasonStats *found = FindSeasonStats(player, club, season))
        return found;
    TSeasonStats *s = TSeasonStats::New();
    s->player = player;
    s->playerid = player->id;
    SetLink(s->team, s->teamid, club);
    s->teamname = club ? club->name : std::string();
    s->league = club ? club->league : nullptr;
    s->leagueid = league ? league->id : 0;
    s->leagueabbr = league ? league->abbr : std::string();
    s->season = season;
    s->jumpernumber = player->jumpernumber;
    // Player, club link and season form the key the index reads here, so they have to be set by
    // now.
    NoteNewSeasonStats(s);
    return s;
}

}

void TPlayer::UpdatePlayerInfo(const TMatchPlayer *mp)
{
    if (!mp)
        return;
    // A match without an injury leaves the player's present one as it was.
    if (mp->injury > 0) {
        injury = mp->injury;
        injurytype = mp->injurytype;
        // An injury of exactly 56 days does not qualify, 57 does, and a player without a club is
        // treated like one of a computer-run club.
        if (mp->injury > kLongInjuryDays && !(team && team->usercontrolled == 1))
            injurylist = kLongInjuryDays;
    }
    // Whole-number division drops the remainder, so 100000 units give 2 points, and 4800000 or
    // more give 100. The old value is replaced, not added to.
    fatigue = std::clamp(mp->fatigue / kFatiguePerPoint, 0, 100);
}

void TPlayer::UpdateStats(const TMatchPlayer *mp, int kind)
{
    if (!mp)
        return;
    const TGameStats *game = MakeGameRecord(this, mp);
    // A negative kind keeps the game record but leaves the season and career totals alone.
    if (kind < 0)
        return;

    TSeasonStats *s = SeasonRecordFor(this, mp->team ? mp->team : team);
    s->games += 1;
    s->kicks += game->kicks;
    s->marks += game->marks;
    s->handballs += game->handballs;
    s->goals += game->goals;
    s->behinds += game->behinds;
    s->tackles += game->tackles;
    s->hitouts += game->hitouts;
    s->freekicksfor += game->freekicksfor;
    s->freekicksagainst += game->freekicksagainst;
    s->talvenor += game->talvenor;
    s->gamescore += game->gamescore;
    // Remembering the record lets the next match of the same club and season skip the index.
    seasonstats = s;

    TCareerStats::AddStats(this, game);
    TTeamCareerStats::AddStats(this, game);
}
