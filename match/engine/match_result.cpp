// After the final siren: game scores, votes, form, grand-final honours, the
// statistics hand-over, the archive line and the result labels.
#include "match/engine/match_result.h"

#include <algorithm>
#include <string>

#include "common/frontend.h"
#include "match/engine/engine.h"
#include "match/engine/season_calls.h"
#include "world/records/awards.h"
#include "world/records/player_log.h"
#include "match/logs/score_log.h"
#include "match/players/match_player.h"
#include "world/records/dates.h"
#include "world/records/finals.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/stadium.h"
#include "world/records/team.h"

// Closes the books on a finished match. FinishMatch scores the match players, finds the best three
// and takes one of three paths: votes and form when playoff is below 1, votes and skill gain in an
// ordinary final, awards and log lines in the grand final. Each path hands its players to
// RollUpPlayerMatch, and where votes are given talvenor is set first. The team roll-up and the
// result labels follow even when there were no players.
int32_t GameScore(const TMatchPlayer &m)
{
    // Two goals, a behind, five marks, six handballs, three tackles, ten kicks, one free kick for
    // and two against make 14 + 1 + 15 + 12 + 12 + 30 + 1 - 6 = 79. Free kicks against can take
    // the score below 0.
    return 7 * m.stats_goals + m.stats_behinds + 3 * m.stats_marks + 2 * m.stats_handballs + 4 * m.stats_tackles +
           3 * m.stats_kicks + m.stats_freekicksfor - 3 * m.stats_freekicksagainst;
}

std::array<TMatchPlayer *, 3> BestThree()
{
    // Each pass over the registry fills one place and skips the men already placed. A place nobody
    // is left for stays null, so callers must allow for null entries.
    std::array<TMatchPlayer *, 3> best{};
    for (int rank = 0; rank < 3; ++rank) {
        for (TMatchPlayer *p : TMatchPlayer::list) {
            if (p == best[0] || p == best[1])
                continue;
            // Strictly greater: of equal scores the earlier player keeps the place.
            if (!best[rank] || p->gamescore > best[rank]->gamescore)
                best[rank] = p;
        }
    }
    return best;
}

int32_t FormStep(int32_t gamescore, int64_t totalGameScore, int32_t skill, int64_t totalSkill)
{
    // Shares compared as real fractions: whole-number division would make
    // nearly every share 0 and leave form unmoved.
    const double played = static_cast<double>(gamescore) / static_cast<double>(totalGameScore);
    // Both totals must be other than 0, which HomeAndAwayVotesAndForm checks. A score of 20 out of
    // 1,000 is 0.02 and a skill of 80 out of 3,200 is 0.025, so form drops by one.
    const double expected = static_cast<double>(skill) / static_cast<double>(totalSkill);
    if (played < expected)
        return -1;
    if (played > expected)
        return 1;
    return 0;
}

namespace {
int32_t Votes(const TMatchPlayer *p, const std::array<TMatchPlayer *, 3> &best)
{
    for (int i = 0; i < 3; ++i)
        if (best[i] == p)
            return 3 - i;
    return 0;
}

bool IsGrandFinal(int32_t playoff)
{
    if (playoff <= 0)
        return false;
    for (const TPlayoff *f : TPlayoff::list)
        if (f->id == playoff && f->winner == -100)
            return true;
    return false;
}

void HomeAndAwayVotesAndForm(const std::array<TMatchPlayer *, 3> &best, int32_t playoff)
{
    // The sums need a full pass of their own: S includes form, so stepping form in the same loop
    // would measure later players against a different total.
    int64_t S = 0, T = 0, N = 0;
    for (TMatchPlayer *p : TMatchPlayer::list) {
        if (p->player)
            S += p->player->skill + p->player->form;
        T += p->gamescore;
        ++N;
    }
    for (TMatchPlayer *p : TMatchPlayer::list) {
        p->talvenor = Votes(p, best);
        // Injured players keep their form. T needs the test too, since game scores can be negative
        // and may add up to 0 or less.
        if (S > 0 && T > 0 && N > 0 && p->injury == 0 && p->player) {
            TPlayer *pl = p->player;
            pl->form = std::clamp(pl->form + FormStep(p->gamescore, T, pl->skill, S), -5, 5);
        }
        // Stands outside the form test, so injured players and those without a form step are
        // handed over as well.
        RollUpPlayerMatch(p, playoff);
    }
    CheckForReservePlayers();
}

void GrandFinalHonours(TEngine &g, const std::array<TMatchPlayer *, 3> &best)
{
    const TLeague *league = g.hometeam ? g.hometeam->league : nullptr;
    const std::string dateText = GetDateString(currentYear, currentDay);
    // A draw gives -1, which matches no teamid, so nobody is given the premiership award.
    const int winner = g.homescore > g.awayscore ? 0 : (g.awayscore > g.homescore ? 1 : -1);
    auto award = [&](TPlayer *pl, int type, const std::string &text) {
        TAwards *a = TAwards::New();
        a->playerid = pl->id;
        a->playername = pl->firstname + " " + pl->lastname;
        a->league = league ? league->id : 0;
        a->team = pl->team ? pl->team->name : std::string();
        a->value = 0;
        a->season = league ? league->season : currentYear;
        a->awardtype = type;
        a->award = text;
    };
    const std::string abbr = league ? league->abbr : "";
    const std::string leagueName = league ? league->name : "";
    for (TMatchPlayer *p : TMatchPlayer::list) {
        TPlayer *pl = p->player;
        if (!pl)
            continue;
        const std::string club = p->team ? p->team->name : "";
        // A best player without a player record was skipped above; the title then goes to nobody
        // and does not pass to the second best.
        if (p == best[0] && league) {
            const std::string &title = league->strBestOnGround;
            award(pl, 8, abbr + " " + title);
            TPlayerLog::CreateLog(pl,
                                  "Won the " + title + " for " + pl->GetPronoun() +
                                      " excellent performance in the grand final with " + club,
                                  dateText);
            CreateMatchNews(pl->lastname + " wins " + title + " in grand final",
                            pl->firstname + " " + pl->lastname + " was awarded " + title + ".", league->id,
                            pl->teamid, -1, -1);
        }
        if (p->teamid == winner) {
            TPlayerLog::CreateLog(pl, "Won and appeared in the " + leagueName + " grand final with " + club, dateText);
            award(pl, 9, abbr + " premiership player");
        } else {
            TPlayerLog::CreateLog(pl, "Appeared in the " + leagueName + " grand final in a losing effort with " + club,
                                  dateText);
        }
        RollUpPlayerMatch(p, g.playoff);
        ImproveSkillThroughPlay(pl, 300);
    }
}

std::string ResultLine(const TTeam *club, int32_t goals, int32_t behinds, int32_t score)
{
    // Twelve goals and eight behinds with a score of 80 end in "12.8 (80)"; the score is printed
    // as passed in, not worked out from the other two.
    return (club ? club->abbr : "") + " " + std::to_string(goals) + "." + std::to_string(behinds) + " (" +
           std::to_string(score) + ")";
}
}

void FinishMatch(TEngine &g)
{
    if (TMatchPlayer::list.Count() > 0) {
        for (TMatchPlayer *p : TMatchPlayer::list)
            p->gamescore = GameScore(*p);
        // Ranks by gamescore, so the loop above must have scored everybody first.
        const auto best = BestThree();
        // A negative playoff takes this path as well, but further down it passes false to
        // RollUpTeamMatch and skips the archive.
        if (g.playoff < 1) {
            HomeAndAwayVotesAndForm(best, g.playoff);
        } else if (!IsGrandFinal(g.playoff)) {
            for (TMatchPlayer *p : TMatchPlayer::list) {
                p->talvenor = Votes(p, best);
                RollUpPlayerMatch(p, g.playoff);
                if (p->player)
                    ImproveSkillThroughPlay(p->player, 300);
            }
        } else {
            GrandFinalHonours(g, best);
        }
    }
    RollUpTeamMatch(&g, g.playoff >= 0);
    for (TTeam *club : {g.hometeam, g.awayteam})
        if (club && club->usercontrolled == 1)
            RemoveInjuredFromSelection(club);
    if (g.playoff >= 0)
        ArchiveMatch(g);
    const TLeague *league = g.hometeam ? g.hometeam->league : nullptr;
    FE().SetMatchResultLabels(league ? league->abbr : "",
                              ResultLine(g.hometeam, g.homegoals, g.homebehinds, g.homescore),
                              ResultLine(g.awayteam, g.awaygoals, g.awaybehinds, g.awayscore));
    if (g.showgame == 1)
        FE().RemoveScoreMapLabels();
}
