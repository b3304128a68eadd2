// Each club's own best-and-fairest award, with its leading vote-getters.
#include <string>
#include <vector>

#include "match/awards/award_common.h"
#include "match/awards/stats_news.h"
#include "world/records/season_stats.h"
#include "world/records/league.h"
#include "world/records/fwd.h"
#include "world/records/team.h"

namespace {

// AwardBestAndFairest takes the order of its records on faith, so this code has to rank by
// gamescore with the highest first.
constexpr int kClubSortGameScore = 9;
constexpr int kRunnersUp = 4;

// Picks the wording by the gap in votes: 120 against 111 is 9 behind, a "very close second"; 108
// would be 12 behind, a "close second"; from 40 on it is a distant one.
std::string SecondPlace(int behindBy)
{
    if (behindBy <= 1)
        return " lost out in an exceptionally close tally, finishing only one vote behind the winner.";
    if (behindBy <= 9)
        return " was unlucky not to win the award after finishing a very close second.";
    if (behindBy <= 39)
        return " finished a close second.";
    return " finished a distant second.";
}

// The second player's sentence, then the third to fifth names.
std::string RunnersUpText(const TSeasonStats *winner, const std::vector<const TSeasonStats *> &next)
{
    if (next.empty())
        return "";
    std::string text(" ");
    text += FullName(next[0]->player);
    text += SecondPlace(winner->gamescore - next[0]->gamescore);
    if (next.size() >= 2) {
        text += ' ';
        text += FullName(next[1]->player);
    }
    if (next.size() >= 3) {
        text += ", ";
        text += FullName(next[2]->player);
    }
    if (next.size() == 4) {
        text += ",  and ";
        text += FullName(next[3]->player);
        text += " rounded out the other leading vote-getters.";
    }
    return text;
}

// The award from the club's records of the season, best first.
void AwardBestAndFairest(TTeam &club, const std::vector<TSeasonStats *> &ranked)
{
    // Must not be null, as it is dereferenced below. One caller tests it and the other takes only
    // clubs whose league is itself.
    const TLeague *league = club.league;
    size_t at = 0;
    // Passes over leading records without a positive score; a club that has no other kind gives no
    // award and no news.
    while (at < ranked.size() && ranked[at]->gamescore <= 0)
        ++at;
    if (at == ranked.size())
        return;
    // Exactly one winner: unlike the shared Winners rule, a record with an equal score after it
    // becomes a runner-up.
    const TSeasonStats *winner = ranked[at];
    std::vector<const TSeasonStats *> next;
    for (size_t i = at + 1; i < ranked.size() && next.size() < kRunnersUp; ++i)
        next.push_back(ranked[i]);

    // Needs no null test because SeasonRanking::Of has already left out records without a player.
    TPlayer *p = winner->player;
    const std::string text = club.name + " " + club.strBestAndFairest;
    MakeAward(p, *league, kAwardClubOrTeamOfYear, -1, text);
    WinsTheLine(p, league->season, text);
    CreateStatsNews(FullName(p) + " wins " + text,
                    FullName(p) + " took home the " + text + " after accumulating the most votes." +
                        RunnersUpText(winner, next),
                    -1, club.id, -1, HeadCoachId(&club), 1);
}

}

void TTeam::GetBestAndFairest()
{
    if (!league)
        return;
    SeasonRanking ranking(kClubSortGameScore);
    // The ranking has to outlive this call to Of, which reads the global list in its sorted order.
    AwardBestAndFairest(*this, ranking.Of(league, this));
}

void TLeague::GetTeamBestAndFairest()
{
    // One ranking of the whole statistics registry serves every club.
    SeasonRanking ranking(kClubSortGameScore);
    const std::vector<TSeasonStats *> ranked = ranking.Of(this);
    for (TTeam *club : TTeam::list) {
        if (club->league != this)
            continue;
        // Splits the league's ranking by club without disturbing the order: A1, B1, A2 gives club
        // A the list A1, A2. This matches what Of would return for the club, with one sort instead
        // of one per club.
        std::vector<TSeasonStats *> own;
        for (TSeasonStats *r : ranked)
            if (r->team == club)
                own.push_back(r);
        AwardBestAndFairest(*club, own);
    }
}
