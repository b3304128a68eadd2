#pragma once
// A new game in which the user runs the first club of the first league.
#include "tests/shell/new_game_fixture.h"

#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"

class UserClubTest : public NewGameTest {
protected:
    void SetUp() override
    {
        NewGameTest::SetUp();
        PickFirstLeague();
        ASSERT_NE(displayedTeam, nullptr);
        user = displayedTeam;
        activeUserTeam = user;
        user->usercontrolled = 1;
        league = user->league;
        ASSERT_NE(league, nullptr);
    }

    TTeam *user = nullptr;
    TLeague *league = nullptr;
};
