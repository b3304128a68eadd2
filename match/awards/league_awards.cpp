// The league's individual season awards: leading goalscorer, the medal and
// the best young player.
#include <unordered_map>

#include "match/awards/award_common.h"
#include "match/awards/stats_news.h"
#include "world/records/season_stats.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {

// These codes must sort by the same value that the award hands to Winners, highest first, because
// Winners stops at the first value below the best.
constexpr int kSortGoals = 2;
constexpr int kSortSeasonThenVotes = 14;
constexpr int kSortGameScore = 9;
// A player is young when 20 or younger on 1 January.
constexpr int kYoungAge = 20;
// More games than this in an earlier season of the league and he is no
// longer a newcomer.
constexpr int kNewcomerGames = 9;

// For awards that have no condition beyond the value itself.
bool Anyone(const TSeasonStats *) { return true; }

// A player who is 21 now but whose birthday has already passed this year was still 20 on 1 January
// and counts as young. One who is 21 with his birthday still ahead was 21 back then and does not.
bool YoungOnNewYear(const TPlayer *p)
{
    return p->age <= kYoungAge || (p->age == kYoungAge + 1 && p->birthdate < currentDay);
}

}

void TLeague::GetLeadingGoalscorer()
{
    SeasonRanking ranking(kSortGoals);
    const std::string text = LeagueAwardText(this, strQuorrin);
    // Ties share the award: goals of 70, 70 and 65 give two winners, each with a record, a history
    // line and news. A league where nobody has scored gives none.
    for (TSeasonStats *r : Winners(
             ranking.Of(this), [](const TSeasonStats *s) { return s->goals; }, Anyone)) {
        TPlayer *p = r->player;
        MakeAward(p, *this, kAwardLeadingGoalscorer, r->goals, text);
        WinsTheLine(p, season, text);
        const std::string headline = FullName(p) + " wins " + text;
        const std::string body = FullName(p) + " took home the " + text + " after leading the league with " +
                                 std::to_string(r->goals) + " goals.";
        CreateStatsNews(headline, body, id, ClubId(p->team), -1, -1, 1);
        // The item above goes out under the league and the player's club with no coach named; this
        // adds a copy for each human-controlled head coach in the league.
        NewsToHeadCoaches(this, headline, body);
    }
}

void TLeague::GetBestAndFairest()
{
    SeasonRanking ranking(kSortSeasonThenVotes);
    const std::string text = LeagueAwardText(this, strTalvenor);
    for (TSeasonStats *r : Winners(
             ranking.Of(this), [](const TSeasonStats *s) { return s->talvenor; }, Anyone)) {
        TPlayer *p = r->player;
        MakeAward(p, *this, kAwardLeagueMedal, r->talvenor, text);
        WinsTheLine(p, season, text);
        // A season record without a club still earns the award and the history line, but no news.
        if (!r->team)
            continue;
        // The news goes to the player's present club, or to the club he earned the votes with if
        // he has none now.
        const TTeam *club = p->team ? p->team : r->team;
        CreateStatsNews(FullName(p) + " wins " + text,
                        FullName(p) + " took home the " + text + " after accumulating " +
                            std::to_string(r->talvenor) + " votes.",
                        id, ClubId(club), -1, HeadCoachId(club), 1);
    }
}

void TLeague::GetRisingStar()
{
    // Only leagues of level 1 give this award.
    if (level != 1)
        return;
    SeasonRanking ranking(kSortGameScore);
    const std::vector<TSeasonStats *> ranked = ranking.Of(this);

    // The games each player has had in the league's other seasons, for the
    // newcomer rule, gathered once rather than per candidate.
    std::unordered_map<const TPlayer *, std::vector<const TSeasonStats *>> others;
    // Each season is tested alone and games are not added up: 10 games in one other season rule a
    // player out, while two seasons of 6 do not. The current season is skipped, or regular players
    // of this year would rule themselves out.
    for (const TSeasonStats *s : TSeasonStats::list)
        if (s->player && s->league == this && s->season != season && s->games > kNewcomerGames)
            others[s->player].push_back(s);

    const std::string text = LeagueAwardText(this, strRisingStar);
    auto eligible = [&](const TSeasonStats *r) {
        // Being in the map at all is enough to disqualify, since only seasons over the limit were
        // put there.
        return YoungOnNewYear(r->player) && others.find(r->player) == others.end();
    };
    // Ineligible records are passed over without ending the search, so the winner is the best
    // newcomer even when older players rank above him.
    for (TSeasonStats *r : Winners(
             ranked, [](const TSeasonStats *s) { return s->gamescore; }, eligible)) {
        TPlayer *p = r->player;
        MakeAward(p, *this, kAwardBestYoungPlayer, r->talvenor, text);
        WinsTheLine(p, season, text);
        const std::string headline = FullName(p) + " wins " + text;
        const std::string body = FullName(p) + " took home the " + text +
                                 " for being the best young player aged 20 or below (from 1 January of this "
                                 "year). \r\r" +
                                 p->lastname + " played " + std::to_string(r->games) + " games for " +
                                 (r->team ? r->team->name : std::string()) + " this season, scoring " +
                                 std::to_string(r->goals) + " goals.";
        CreateStatsNews(headline, body, id, ClubId(p->team), -1, -1, 1);
        NewsToHeadCoaches(this, headline, body);
    }
}
