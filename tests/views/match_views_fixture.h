#pragma once
// The real shell offscreen with a small hand-made match: two clubs, a ground
// scale, and match players placed by hand, so each view can be checked
// against figures worked out by hand.
#include "../shell/shell_fixture.h"

#include "career/clear_all.h"
#include "match/engine/ball.h"
#include "match/engine/engine.h"
#include "match/players/match_player.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

class MatchViewsTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start();
        ResetMatchEngineState();
        league = TLeague::New();
        league->id = 1;
        league->abbr = "NL";
        home = Club(10, "Northside", "NTH", "FFFFFF", "000000");
        away = Club(11, "Southport", "STH", "002B5C", "FFD200");
        game = TEngine::StartNewGame();
        game->hometeam = home;
        game->awayteam = away;
        game->gamewidth = 5.0f;
        game->gameheight = 4.0f;
        game->gamewidthoffset = 30;
        game->gameheightoffset = 20;
    }
    void TearDown() override
    {
        ShellTest::TearDown();
        ResetMatchEngineState();
        ResetToProgramStart();
    }

    TTeam *Club(int id, const char *name, const char *abbr, const char *bg, const char *fg)
    {
        TTeam *t = TTeam::New();
        t->id = id;
        t->name = name;
        t->abbr = abbr;
        t->bgcolor = bg;
        t->fgcolor = fg;
        t->clash = name;
        t->SetLeague(league);
        return t;
    }

    // A match player of a side in a slot, with a player of his own.
    TMatchPlayer *OnGround(int side, int slot, float x, float y, int jumper)
    {
        TPlayer *p = TPlayer::New();
        p->firstname = "P";
        p->lastname = "Slot" + std::to_string(slot);
        p->jumpernumber = jumper;
        TTeam *club = side == 0 ? home : away;
        club->selection[static_cast<size_t>(slot)] = p;
        TMatchPlayer *m = TMatchPlayer::New();
        m->player = p;
        m->team = club;
        m->teamid = side;
        m->id = slot;
        m->x = x;
        m->y = y;
        m->jumpernumber = jumper;
        m->lastname = p->lastname;
        m->fatigue = 10000000;
        TMatchPlayer::playerbyid[slot][side] = m;
        return m;
    }

    TLeague *league = nullptr;
    TTeam *home = nullptr;
    TTeam *away = nullptr;
    TEngine *game = nullptr;
};
