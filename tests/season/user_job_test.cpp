// A clubless human coach takes a vacant head-coach job: the club becomes his,
// he leaves the clubless coaches and the hiring is addressed to him; a post
// that is not vacant changes nothing.
#include "season/market/user_job.h"
#include "season_world.h"
#include "world/records/game_state.h"
#include "world/records/news.h"

#include <algorithm>

namespace {
class UserJobTest : public SeasonWorld {
protected:
    void SetUp() override
    {
        SeasonWorld::SetUp();
        league = League(2);
        club = Club(20, league, "Gannets");
        me = Coach(nullptr, 0);
        me->human = 1;
        yourCoach = me;
        unemployedCoachId = me->id;
        TCoach::unemployedhumans = {me};
    }
    TLeague *league = nullptr;
    TTeam *club = nullptr;
    TCoach *me = nullptr;
};

TEST_F(UserJobTest, TheCoachTakesTheClubAndHearsOfItHimself)
{
    ASSERT_TRUE(TakeHeadCoachJob(*me, *club));
    EXPECT_EQ(club->headcoach, me);
    EXPECT_EQ(me->employedas, 1);
    EXPECT_EQ(club->usercontrolled, 1);
    EXPECT_EQ(activeUserTeam, club);
    EXPECT_EQ(yourCoach, me);
    EXPECT_TRUE(TCoach::unemployedhumans.empty());
    EXPECT_EQ(unemployedCoachId, 0);
    bool told = false;
    for (const TNews *n : TNews::list) told |= n->usermsg == me->id && n->team == club->id && n->league == league->id;
    EXPECT_TRUE(told);
}

TEST_F(UserJobTest, APostThatIsNotVacantChangesNothing)
{
    TTeam *coached = Club(21, league, "Herons");
    TCoach *incumbent = Coach(coached, 1);
    TTeam *nowhere = Club(22, nullptr, "Ibises");
    for (TTeam *target : {coached, nowhere}) {
        EXPECT_FALSE(TakeHeadCoachJob(*me, *target)) << target->name;
        EXPECT_EQ(target->usercontrolled, 0) << target->name;
    }
    EXPECT_EQ(coached->headcoach, incumbent);
    EXPECT_EQ(me->team, nullptr);
    EXPECT_EQ(activeUserTeam, nullptr);
    EXPECT_EQ(TCoach::unemployedhumans, std::vector<TCoach *>{me});
    // A coach with a club already does not take a second one.
    ASSERT_TRUE(TakeHeadCoachJob(*me, *club));
    TTeam *other = Club(23, league, "Jabirus");
    EXPECT_FALSE(TakeHeadCoachJob(*me, *other));
    EXPECT_EQ(other->headcoach, nullptr);
}
}  // namespace

namespace {
TEST_F(UserJobTest, AHeadlessCareerTakesTheFirstOpenPostTopLevelFirst)
{
    TLeague *top = League(1);
    top->level = 1;
    league->level = 2;
    TTeam *coached = Club(21, top, "Ibises");
    Coach(coached, 1);
    TTeam *letGo = Club(22, top, "Jabirus");
    TTeam *topOpen = Club(23, top, "Kites");
    me->avoidteam = letGo->id;
    // Gannets (level 2) come first in the registry; Jabirus let him go.
    EXPECT_EQ(TakeFirstOpenPost(*me), topOpen);
    EXPECT_EQ(topOpen->headcoach, me);
    EXPECT_EQ(activeUserTeam, topOpen);
    EXPECT_EQ(TakeFirstOpenPost(*me), nullptr);  // he has a club now

    TCoach *other = Coach(nullptr, 0);
    other->avoidteam = club->id;
    Coach(letGo, 1);
    EXPECT_EQ(TakeFirstOpenPost(*other), nullptr);  // only the club that let him go is open
    EXPECT_EQ(club->headcoach, nullptr);
}
}  // namespace
