/*
 * Gives the match tests a clean engine and small builders for matches, clubs and players. Setting
 * up registers the built-in files, seeds the engine and then resets the world, and only after that
 * may a test create records. The second fixture builds on the first by starting a match between
 * two clubs and creating match players for either side.
 */
#pragma once
#include <gtest/gtest.h>

#include "common/builtin_files.h"
#include "match/engine/ball.h"
#include "match/engine/engine.h"
#include "match/players/match_player.h"
#include "career/clear_all.h"
#include "world/records/player.h"
#include "world/records/stadium.h"
#include "world/records/team.h"

// A fresh world and a fresh running-match state in every case, both
// generators seeded.
class MatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterGameBuiltinFiles();
        ResetMatchEngineState(12345, 678);
        ResetToProgramStart();
    }
    void TearDown() override
    {
        // Static match state would otherwise pass into whichever test runs next.
        ResetMatchEngineState();
        ResetToProgramStart();
    }

    // A new running match on the standard ground.
    TEngine *StartGame(TTeam *home = nullptr, TTeam *away = nullptr)
    {
        // The clubs and the corner checks are filled in on the new match, so it is ready before
        // any player is created for it.
        TEngine *g = TEngine::StartNewGame();
        g->hometeam = home;
        g->awayteam = away;
        g->PopulateCornerChecks();
        return g;
    }

    static TPlayer *MakePlayer(int all = 70)
    {
        TPlayer *p = TPlayer::New();
        p->lastname = "Smith";
        p->firstname = "Jo";
        // All the attributes get the same value, so a test changes only the one it is about.
        for (int *a : {&p->kickaccuracy, &p->setshotaccuracy, &p->kickdistance, &p->handball, &p->stamina,
                       &p->marking, &p->speed, &p->crumbing, &p->tackling, &p->tackling_avoidance, &p->spoiling,
                       &p->fouling, &p->getfoul, &p->hitouts, &p->jumping, &p->acceleration, &p->fitness})
            *a = all;
        p->fatigue = 100;
        p->form = 0;
        p->height = 188;
        p->jumpernumber = 7;
        return p;
    }

    static TTeam *MakeTeam(int id, const char *abbr)
    {
        TTeam *t = TTeam::New();
        t->id = id;
        t->abbr = abbr;
        return t;
    }
};

// A running match between two bare clubs, and match players made for either
// side.
class TwoSidesTest : public MatchTest {
protected:
    TTeam *home = nullptr;
    TTeam *away = nullptr;
    TEngine *g = nullptr;

    void SetUp() override
    {
        MatchTest::SetUp();
        home = MakeTeam(10, "HOM");
        away = MakeTeam(20, "AWY");
        g = StartGame(home, away);  // 146 x 171
    }
    TMatchPlayer *Create(int slot, int side, TPlayer *p = nullptr)
    {
        // Without a player given, every call makes a new one, so no two match players share a
        // record by accident.
        return TMatchPlayer::CreatePlayer(side == 0 ? home : away, slot, side, p ? p : MakePlayer());
    }
};
