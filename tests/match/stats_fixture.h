/*
 * Builds the world that the statistics tests share, and gives them short ways to add clubs,
 * members, match players and finished matches to it. SetUp makes the league before the clubs,
 * because Club links each one to it. A test then usually makes a player with Member, a match with
 * Finished and counters with OnField, and hands those to the update under test. The objects live
 * in the global registries, so tests read results from there, and the base class must set up first
 * and tear down last.
 */
#pragma once
#include "match/awards/stats_news.h"
#include "world/records/awards.h"
#include "world/records/player_log.h"
#include "world/records/team_history.h"
#include "world/records/career_stats.h"
#include "world/records/game_stats.h"
#include "world/records/season_stats.h"
#include "world/records/team_game_stats.h"
#include "world/records/team_historical_game_stats.h"
#include "match_fixture.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"

#include <string>
#include <vector>

// A small world of one league and two clubs, and match players whose counters
// a case sets by hand.
class StatsTest : public MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        ClearStatsNews();
        currentYear = 2020;
        // January to March of the leap year 2020 have 91 days, so day 100, counted from 1, is 9
        // April.
        currentDay = 100;  // 9 April
        league = TLeague::New();
        league->id = 1;
        league->abbr = "NL";
        league->name = "National League";
        league->season = 2020;
        league->games = 22;
        league->level = 1;
        home = Club(10, "Harbour", "HAR");
        away = Club(20, "Ridge", "RID");
    }
    void TearDown() override
    {
        ClearStatsNews();
        MatchTest::TearDown();
    }

    TTeam *Club(int id, const char *name, const char *abbr)
    {
        TTeam *t = MakeTeam(id, abbr);
        t->name = name;
        t->SetLeague(league);
        return t;
    }

    // The new id keeps members apart wherever records are matched by player id.
    TPlayer *Member(TTeam *club, const char *first, const char *last)
    {
        TPlayer *p = MakePlayer();
        p->id = TPlayer::TakeNewId();
        p->firstname = first;
        p->lastname = last;
        p->SetTeam(club);
        return p;
    }

    // A match player of the side with the given counters.
    static TMatchPlayer *OnField(TPlayer *p, int side, int kicks = 0, int handballs = 0, int goals = 0,
                                 int marks = 0)
    {
        TMatchPlayer *mp = TMatchPlayer::New();
        mp->player = p;
        // Taken from the player's present club, so after a trade the caller must pass the side
        // that club plays on: 0 is home, 1 is away.
        mp->team = p->team;
        mp->teamid = side;
        mp->stats_kicks = kicks;
        mp->stats_handballs = handballs;
        mp->stats_goals = goals;
        mp->stats_marks = marks;
        // Equals 100 fatigue points at 48000 a point, a fully rested player.
        mp->fatigue = 4800000;
        return mp;
    }

    // A finished match between the two clubs with the given final scores.
    TEngine *Finished(int homeGoals, int homeBehinds, int awayGoals, int awayBehinds)
    {
        TEngine *g = StartGame(home, away);
        g->homegoals = homeGoals;
        g->homebehinds = homeBehinds;
        g->awaygoals = awayGoals;
        g->awaybehinds = awayBehinds;
        // A goal is worth six and a behind one: 10 goals and 5 behinds make 65.
        g->homescore = homeGoals * 6 + homeBehinds;
        g->awayscore = awayGoals * 6 + awayBehinds;
        g->week = currentDay;
        g->strRound = "Round 3";
        return g;
    }

    static std::vector<std::string> HistoryOf(const TPlayer *p)
    {
        // Lines come in registry order, so the last one is the newest as long as the log is only
        // appended to.
        std::vector<std::string> lines;
        for (const TPlayerLog *l : TPlayerLog::list)
            if (l->player == p)
                lines.push_back(l->news);
        return lines;
    }

    TLeague *league = nullptr;
    TTeam *home = nullptr;
    TTeam *away = nullptr;
};
