/*
 * Puts the program back to its starting state and seeds both random generators before each case,
 * then resets it again afterwards, so that a case does not depend on those run before it. The
 * makers register records through each type's New and link them upwards, so a league is made
 * before its clubs, and a club before its players and coaches.
 */
#pragma once
// A fresh world for each case of the club and season tests, with fixed seeds
// and small makers of leagues, clubs, players and coaches.
#include <gtest/gtest.h>

#include "common/random.h"
#include "career/clear_all.h"
#include "world/records/coach.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

class SeasonWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetToProgramStart();
        SeedRand(4242);
        SeedCRand(1);
    }
    void TearDown() override { ResetToProgramStart(); }

    // The caller chooses the id, and the abbreviation follows from it: id 3 gives TL3.
    static TLeague *League(int id, const std::string &name = "Test League", int level = 1)
    {
        TLeague *l = TLeague::New();
        l->id = id;
        l->name = name;
        l->abbr = "TL" + std::to_string(id);
        l->level = level;
        l->coachsalaryavg = 100;
        l->headcoachsalaryavg = 900;
        return l;
    }

    static TTeam *Club(int id, TLeague *l, const std::string &name = "")
    {
        TTeam *t = TTeam::New();
        t->id = id;
        t->name = name.empty() ? "Club " + std::to_string(id) : name;
        t->SetLeague(l);
        return t;
    }

    // The id is taken first because both names are built from it. A null club leaves a free agent;
    // otherwise he is also added to the club's playerlist here.
    static TPlayer *Player(TTeam *club, int position, int skill, int position2 = 0)
    {
        TPlayer *p = TPlayer::New();
        p->id = TPlayer::TakeNewId();
        p->firstname = "First" + std::to_string(p->id);
        p->lastname = "Last" + std::to_string(p->id);
        p->position = position;
        p->position2 = position2;
        p->skill = skill;
        p->fatigue = 100;
        p->fitness = 100;
        if (club) {
            p->SetTeam(club);
            club->playerlist.push_back(p);
        }
        return p;
    }

    // Job 1 also makes him the club's head coach and job 2 its list manager; other jobs only
    // attach him to the club.
    static TCoach *Coach(TTeam *club, int employedas, const std::string &last = "")
    {
        TCoach *c = TCoach::New();
        c->id = TCoach::TakeNewId();
        c->firstname = "Coach";
        c->lastname = last.empty() ? "C" + std::to_string(c->id) : last;
        c->employedas = employedas;
        c->role = employedas;
        if (club) {
            c->SetTeam(club);
            if (employedas == 1)
                club->SetHeadCoach(c);
            if (employedas == 2)
                club->SetListManager(c);
        }
        return c;
    }
};
