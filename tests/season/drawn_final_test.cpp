// A final level at full time goes to extra time, played through the season's
// own fixture routine.
#include "season_world_support.h"

#include "match/engine/engine.h"
#include "season/calendar/headless_run.h"
#include "world/records/finals.h"
#include "world/records/fixture.h"
#include "world/records/player.h"

namespace {
class DrawnFinalTest : public SeasonWorldTest {};

TEST_F(DrawnFinalTest, ALevelGrandFinalPlaysExtraTimeThroughTheSeasonLoop)
{
    StartNewGame(0);
    HeadlessRun run;
    const TLeague *l = League(1);
    while (currentDay < 31)
        ASSERT_TRUE(run.AdvanceOneDay());
    const int grandFinalDay = l->playoffseedweek + 5;
    while (currentDay < grandFinalDay)
        ASSERT_TRUE(run.AdvanceOneDay());

    TFixture *final = nullptr;
    for (TFixture *f : TFixture::list)
        if (f->league == 1 && f->playoff > 0 && f->week == grandFinalDay && f->isDeleted == 0)
            final = f;
    ASSERT_NE(final, nullptr);
    ASSERT_GT(final->playoff, 1) << "a finals game's id, not a flag";
    // Two sides with nobody to play stay level whatever the seeds.
    for (TTeam *club : {final->hometeam, final->awayteam}) {
        club->selection.fill(nullptr);
        club->playerlist.clear();
    }
    for (TPlayer *p : TPlayer::list)
        if (p->team == final->hometeam || p->team == final->awayteam)
            p->SetTeam(nullptr);
    TTeam *home = final->hometeam;

    ASSERT_EQ(final->PlayGame(), 1);
    EXPECT_EQ(TEngine::game->hometeam, home);
    EXPECT_EQ(TEngine::game->playoff, final->playoff);
    EXPECT_EQ(TEngine::game->quarter, 8) << "both extra-time periods and the capped deciding one were played";
    // Still level after all of it: the home club goes through.
    EXPECT_EQ(final->homescore, 6);
    EXPECT_EQ(final->awayscore, 0);
    EXPECT_EQ(home->finals, "Premiers");
}
}
