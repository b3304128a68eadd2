#pragma once
// A small world for playing whole matches: one league, two clubs of 22
// selected players each (a position for every slot), the tactic tables.
#include <gtest/gtest.h>

#include "common/random.h"
#include "match/engine/engine_tables.h"
#include "match/engine/match_loop.h"
#include "match/engine/season_calls.h"
#include "world/records/tactic.h"
#include "tests/match/match_fixture.h"
#include "world/records/league.h"

class PlayTest : public MatchTest {
protected:
    TLeague *league = nullptr;
    TTeam *home = nullptr;
    TTeam *away = nullptr;

    void SetUp() override
    {
        MatchTest::SetUp();
        ClearRandScripts();
        TTactic::LoadItems();
        TTacticModifier::LoadItems();
        league = TLeague::New();
        league->id = 1;
        league->abbr = "TL";
        league->name = "Test League";
        league->quarterlength = 5;  // short quarters keep many seeds quick
        home = MakeClub(1, "HOM", 70);
        away = MakeClub(2, "AWY", 70);
    }
    void TearDown() override
    {
        ClearRandScripts();
        MatchTest::TearDown();
    }

    TTeam *MakeClub(int id, const char *abbr, int ability)
    {
        TTeam *t = MakeTeam(id, abbr);
        t->name = std::string(abbr) + " FC";
        t->SetLeague(league);
        for (int slot = 0; slot < TTeam::kSelectionSlots; ++slot) {
            TPlayer *p = MakePlayer(ability);
            p->id = id * 100 + slot;
            p->lastname = std::string(abbr) + std::to_string(slot);
            p->position = slot < 18 ? SlotPosition(slot) : 1 + slot % 6;
            p->jumpernumber = slot + 1;
            p->skill = ability;
            p->SetTeam(t);
            t->SetSelection(slot, p);
        }
        t->AddPlayersToTeam();
        return t;
    }

    std::array<int32_t, 18> Play(uint32_t seed, int playoff = 0)
    {
        SeedRand(seed);
        SeedCRand(seed);
        return TEngine::PlayGame(home, away, playoff, 0, 0, 0, 1, 0, 20, "Round 1");
    }

    // A running match set up by hand, without playing it: the sides loaded,
    // the formations and the boundary in place, the ball at the centre.
    TEngine *SetUpRunningMatch()
    {
        TEngine *g = StartGame(home, away);
        TEngine::LoadPlayers(home, 0);
        TEngine::LoadPlayers(away, 1);
        g->LoadTactics();
        g->ApplyModifiedTactics();
        g->quarter = 1;
        g->quartertime = 2400;
        TEngine::ball->x = TEngine::ball->x_dest = static_cast<float>(g->stadiumw / 2);
        TEngine::ball->y = TEngine::ball->y_dest = static_cast<float>(g->stadiumh / 2);
        TMatchPlayer::PutInPositionQuarter();
        matchLoop = MatchLoopState{};
        return g;
    }

    static TMatchPlayer *Slot(int slot, int side) { return TMatchPlayer::playerbyid[slot][side]; }

    // Every match player away from the ball so no one takes part by accident.
    static void ClearAround(float x, float y)
    {
        for (TMatchPlayer *p : TMatchPlayer::list) {
            p->x = p->x_dest = x + 60.0f;
            p->y = p->y_dest = y;
        }
    }
    static void PlaceAt(TMatchPlayer *p, float x, float y)
    {
        p->x = p->x_dest = x;
        p->y = p->y_dest = y;
    }
};
