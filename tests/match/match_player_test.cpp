/*
 * Checks a match player from his creation to his place in the interchange, the ruck contest and
 * the statistics table. Creation turns the player's lasting attributes, the weather and the club's
 * settings into match values and enters him in the static tables by slot and side. Later steps
 * read those tables, so the tests create their players first and then set positions, fatigue or
 * plans by hand. An interchange takes two calls: one agrees a plan on both partners, the other
 * carries it out.
 */
#include <vector>

#include "common/random.h"
#include "match/players/match_decision.h"

#include "match_fixture.h"
#include "match/players/player_step.h"

namespace {
using MatchPlayerTest = TwoSidesTest;
}

TEST_F(MatchPlayerTest, CreatePlayerDerivesMatchValues)
{
    // Most rows change one thing from the mild male row. Starting fatigue is 5200000 plus 48000
    // for each point of freshness, so 50 gives 7600000. The rows at 31 and 32 degrees lie on
    // either side of a step in the fitness value, 80 and then 81.
    struct Case {
        const char *what;
        int gender, fitness, stamina, temperature, weather, form, speed, kick, fatigue;
        int fitnessMod;
        float matchSpeed;
        int kickDistance, matchFatigue;
    } cases[] = {
        {"mild male", 0, 70, 70, 20, 0, 0, 70, 70, 100, 75, 0.61f, 47, 10000000},
        {"very fit barely tires", 0, 110, 105, 20, 0, 0, 70, 70, 100, 1, 0.61f, 47, 10000000},
        {"warm", 0, 70, 70, 26, 0, 0, 70, 70, 100, 80, 0.61f, 47, 10000000},
        {"31 degrees", 0, 70, 70, 31, 0, 0, 70, 70, 100, 80, 0.61f, 47, 10000000},
        {"32 degrees", 0, 70, 70, 32, 0, 0, 70, 70, 100, 81, 0.61f, 47, 10000000},
        {"form counts for a man", 0, 70, 70, 20, 0, -2, 70, 70, 100, 75, 0.60f, 46, 10000000},
        {"storm slows", 0, 70, 70, 20, 3, 0, 70, 70, 100, 75, 0.61f * 0.89f, 47, 10000000},
        {"snow slows", 0, 70, 70, 20, 4, 0, 70, 70, 100, 75, 0.61f * 0.89f, 47, 10000000},
        {"woman: form not in speed", 1, 70, 70, 20, 0, 3, 70, 70, 100, 75, 0.44f, 33, 10000000},
        {"woman: long kicker", 1, 70, 70, 20, 0, 0, 70, 95, 100, 75, 0.44f, 48, 10000000},
        {"tired", 0, 70, 70, 20, 0, 0, 70, 70, 0, 75, 0.61f, 47, 5200000},
        {"half fresh", 0, 70, 70, 20, 0, 0, 70, 70, 50, 75, 0.61f, 47, 7600000},
    };
    for (const Case &c : cases) {
        // Weather and temperature are read while the player is created, so they must be set before
        // the call below.
        g->temperature = c.temperature;
        g->weather = c.weather;
        TPlayer *p = MakePlayer();
        p->gender = c.gender;
        p->fitness = c.fitness;
        p->stamina = c.stamina;
        p->form = c.form;
        p->speed = c.speed;
        p->kickdistance = c.kick;
        p->fatigue = c.fatigue;
        // Each pass takes slot 3 again, so the checks go through the returned pointer and not
        // through a lookup by slot.
        TMatchPlayer *mp = Create(3, 0, p);
        EXPECT_EQ(mp->fitness_mod, c.fitnessMod) << c.what;
        EXPECT_FLOAT_EQ(mp->speed, c.matchSpeed) << c.what;
        EXPECT_EQ(mp->kickdistance, c.kickDistance) << c.what;
        EXPECT_EQ(mp->fatigue, c.matchFatigue) << c.what;
        EXPECT_EQ(mp->fatigue_start, c.matchFatigue) << c.what;
    }
}

TEST_F(MatchPlayerTest, CreatePlayerCopiesAttributesWithForm)
{
    TPlayer *p = MakePlayer(60);
    // Form is added to the copied attributes: 60 becomes 62, and the 50 for spoiling becomes 52.
    p->form = 2;
    p->spoiling = 50;
    // Chosen so that form carries it just over a whole step: 199 + 2 is 201, and 201 * 0.005 is
    // 1.005, cut to 1.
    p->acceleration = 199;
    // The eight parts add up to 36, which is the amount added to 99 in the injury check below.
    p->durability = {1, 2, 3, 4, 5, 6, 7, 8};
    p->discipline = 44;
    TMatchPlayer *mp = Create(3, 1, p);
    EXPECT_EQ(mp->player, p);
    EXPECT_EQ(mp->team, away);
    EXPECT_EQ(mp->teamid, 1);
    EXPECT_EQ(mp->id, 3);
    EXPECT_EQ(mp->start_id, 3);
    EXPECT_EQ(mp->marking, 62);
    EXPECT_EQ(mp->freekick_avoidance, 62);
    EXPECT_EQ(mp->spoiling, 52);
    // Follows spoiling, the only attribute set to 50 here, and not marking, which would give 62.
    EXPECT_EQ(mp->interceptmarks, 52);
    EXPECT_EQ(mp->discipline, 44);  // copied without form
    EXPECT_EQ(mp->height, 188);
    EXPECT_EQ(mp->weight, 75);      // not the player's
    EXPECT_EQ(mp->lastname, "Smith");
    EXPECT_EQ(mp->acceleration_attr, 1);  // int(201 * 0.005)
    EXPECT_EQ(mp->injury_avoidance, 99 + 36);
    EXPECT_FLOAT_EQ(mp->stamina_mod, 1.82f);
    EXPECT_EQ(TMatchPlayer::playerbyid[3][1], mp);
    EXPECT_EQ(Create(4, 0)->acceleration_attr, 0);  // every realistic player
}

TEST_F(MatchPlayerTest, SelectedLastGameIsNotSetByPreseasonGames)
{
    TPlayer *p = MakePlayer();
    // Minus one marks a preseason game, and the field stays at 0.
    g->playoff = -1;
    Create(0, 0, p);
    EXPECT_EQ(p->selectedLastGame, 0);
    g->playoff = 0;
    Create(1, 0, p);
    // The stored value is the id of the home club, 10, and not a simple yes.
    EXPECT_EQ(p->selectedLastGame, 10);
}

TEST_F(MatchPlayerTest, TargetManByRoleOrByTheUsersChoice)
{
    // When the computer picks, roles 3 and 4 give 5 and the player's own target setting is
    // ignored. When the user picks in a shown match, only that setting counts and the role is
    // ignored.
    struct Case {
        int usercontrolled, showgame, role, istarget, expected;
    } cases[] = {
        {0, 0, 3, 0, 5}, {0, 1, 4, 0, 5}, {0, 1, 5, 1, 0},
        {1, 0, 3, 0, 5},  // a simulated match: the computer picks for the user too
        {1, 1, 3, 0, 0}, {1, 1, 5, 1, 5},
    };
    for (const Case &c : cases) {
        // Both flags are read at creation, so they are set before the player is made.
        home->usercontrolled = c.usercontrolled;
        g->showgame = c.showgame;
        TPlayer *p = MakePlayer();
        p->role = c.role;
        p->tactic_istarget = c.istarget;
        EXPECT_EQ(Create(12, 0, p)->isTargetMan, c.expected)
            << c.usercontrolled << c.showgame << " role " << c.role;
    }
}

TEST_F(MatchPlayerTest, RuckAndBenchAreRegistered)
{
    TMatchPlayer *ruck = Create(15, 1);
    TMatchPlayer *sub = Create(19, 0);
    // Slot 15 is entered twice, in the static table by side and on the match itself, and the two
    // must agree.
    EXPECT_EQ(TMatchPlayer::activeRuck[1], ruck);
    EXPECT_EQ(g->awayruck, ruck);
    ASSERT_EQ(TMatchPlayer::hometeambench.size(), 1u);
    EXPECT_EQ(TMatchPlayer::hometeambench[0], sub);
    // The interchange gate is at half the ground's length, 171 / 2 cut to 85.
    EXPECT_FLOAT_EQ(sub->y, 85);
    EXPECT_EQ(TMatchPlayer::list.Count(), 2u);
    EXPECT_EQ(TMatchPlayer::stats.size(), 2u);

    // Clearing the list must also empty the tables that point into it, the bench, the statistics,
    // the rucks and the slots, or they would keep pointers to players who are gone.
    TMatchPlayer::ClearItems();
    EXPECT_EQ(TMatchPlayer::list.Count(), 0u);
    EXPECT_TRUE(TMatchPlayer::stats.empty());
    EXPECT_TRUE(TMatchPlayer::hometeambench.empty());
    EXPECT_EQ(TMatchPlayer::activeRuck[1], nullptr);
    EXPECT_EQ(g->awayruck, nullptr);
    EXPECT_EQ(TMatchPlayer::playerbyid[19][0], nullptr);
}

TEST_F(MatchPlayerTest, MovementAcceleratesAndCarryingSlows)
{
    TMatchPlayer *mp = Create(3, 0);
    mp->x = 10;
    mp->y = 10;
    mp->x_dest = 10;
    mp->y_dest = 50;
    // A move first adds 0.1 to the acceleration, making 0.12, and then steps by speed times that:
    // 0.61 * 0.12 is about 0.073 metres.
    mp->acceleration = 0.02f;
    mp->Move();
    EXPECT_FLOAT_EQ(mp->acceleration, 0.12f);
    EXPECT_FLOAT_EQ(mp->y, 10 + 0.61f * 0.12f);
    // The distance is measured before the step, so it is the full 50 - 10.
    EXPECT_FLOAT_EQ(mp->dist, 40);
    EXPECT_FLOAT_EQ(mp->dir_y, 1);
    // Nine more moves are enough to bring 0.12 up to 1; the others show that it stays there.
    for (int i = 0; i < 20; ++i)
        mp->Move();
    EXPECT_FLOAT_EQ(mp->acceleration, 1.0f);

    mp->y = 20;
    const float before = mp->y;
    TEngine::playerwithball = mp;
    // With acceleration already at its top, the step is speed times rest times 0.87 for carrying,
    // about 0.265 metres.
    mp->rest = 0.5f;
    mp->Move();
    EXPECT_NEAR(mp->y - before, 0.61f * 0.5f * 0.87f, 1e-4);

    // Under a whole metre away he steps onto the spot.
    mp->y = 50.4f;
    mp->Move();
    EXPECT_FLOAT_EQ(mp->y, 50);
}

TEST_F(MatchPlayerTest, HeldOrInjuredPlayersStandStill)
{
    TMatchPlayer *mp = Create(3, 0);
    // He needs somewhere to go, or standing still would prove nothing.
    mp->y_dest = 30;
    mp->decision = MatchDecision::Held;
    mp->Move();
    EXPECT_FLOAT_EQ(mp->y, 0);
    // Released first, so that only the injury can hold him now.
    mp->decision = MatchDecision::Free;
    mp->injury = 7;
    mp->Move();
    EXPECT_FLOAT_EQ(mp->y, 0);
}

TEST_F(MatchPlayerTest, FatigueIsLostOnTheFieldAndRegainedOnlyToTheStartValue)
{
    TMatchPlayer *field = Create(3, 0);
    TMatchPlayer *bench = Create(19, 0);
    // Fatigue counts what is left, so it falls with effort. One tick costs 80 here: 100 goes to
    // 20, and the next tick stops at 0 instead of -60.
    field->fatigue = 100;
    field->FatiguePlayer(1, 0);
    EXPECT_EQ(field->fatigue, 20);  // 27 degrees in a new match: 220 - 140
    field->FatiguePlayer(1, 0);
    EXPECT_EQ(field->fatigue, 0);  // never below empty

    field->fatigue_start = 6000000;
    field->fatigue = 5990000;
    // The second argument marks the break, during which a field player recovers too. He is 10000
    // short and a long rest is asked for, but he stops at his starting value.
    field->FatiguePlayer(1000, 1);  // the quarter break
    EXPECT_EQ(field->fatigue, 6000000);

    bench->fatigue_start = 7000000;
    // Only 50 short of his start, so a single tick on the bench fills him up, and another must not
    // lift him further.
    bench->fatigue = 6999950;
    bench->FatiguePlayer(1, 0);
    EXPECT_EQ(bench->fatigue, 7000000);
    bench->FatiguePlayer(1, 0);
    EXPECT_EQ(bench->fatigue, 7000000);
}

TEST_F(MatchPlayerTest, InterchangeComparePlansOnlySuitableRestedPartners)
{
    // Every bench player made here takes slot 18 of the home side, which is why the plan below
    // names 18 as the partner.
    auto benchPlayer = [&](int position, int position2, int timeOnPitch) {
        TPlayer *p = MakePlayer();
        p->position = position;
        p->position2 = position2;
        TMatchPlayer *b = Create(18, 0, p);
        b->stats_timeonpitch = timeOnPitch;
        return b;
    };
    TMatchPlayer *halfBack = Create(4, 0);
    EXPECT_EQ(halfBack->InterchangeCompare(benchPlayer(1, 0, -1000)), 0);  // a back for a half back
    EXPECT_EQ(halfBack->InterchangeCompare(benchPlayer(2, 0, -900)), 0);   // not rested enough
    // His first position does not suit a half back, but his second does, and -901 is just past the
    // limit at which the player above failed with -900.
    TMatchPlayer *b = benchPlayer(4, 2, -901);
    EXPECT_EQ(halfBack->InterchangeCompare(b), 1);
    EXPECT_EQ(halfBack->decision, MatchDecision::ToBench);
    // A plan is written on both players, each naming the other's slot, and the swap later relies
    // on the two agreeing.
    EXPECT_EQ(halfBack->interchangewith, 18);
    EXPECT_EQ(b->interchangewith, 4);

    // An injured player comes off for anyone who suits, rested or not.
    TMatchPlayer *rover = Create(17, 0);
    rover->injury = 5;
    // Being hurt waives the rest but not an existing plan: the partner still names slot 4.
    EXPECT_EQ(rover->InterchangeCompare(b), 0);  // b is already spoken for
    EXPECT_EQ(rover->InterchangeCompare(benchPlayer(7, 0, 0)), 1);

    // A player in a bench slot has nobody to come off for, so no plan is made even with a rested
    // partner.
    TMatchPlayer *benchSlot = Create(20, 0);
    EXPECT_EQ(benchSlot->InterchangeCompare(benchPlayer(3, 0, -1000)), 0);
}

TEST_F(MatchPlayerTest, InterchangeSwapsSlotsAndSendsTheFieldPlayerToTheGate)
{
    TPlayer *fresh = MakePlayer();
    fresh->position = 2;
    TMatchPlayer *p = Create(4, 1);
    TMatchPlayer *b = Create(19, 1, fresh);
    b->stats_timeonpitch = -2000;
    p->fatigue = 4000000;
    b->fatigue = 9000000;
    // The swap acts on the partner named by the plan, so the plan has to be made first.
    ASSERT_EQ(p->InterchangeCompare(b), 1);
    EXPECT_EQ(p->InterchangePlayer(), 0);
    // The two trade slot numbers and their entries in the slot table; the records themselves stay
    // where they are.
    EXPECT_EQ(p->id, 19);
    EXPECT_EQ(b->id, 4);
    EXPECT_EQ(p->decision, MatchDecision::Free);
    EXPECT_EQ(b->decision, MatchDecision::ToFormationSpot);
    // The gate lies 3 metres outside the touchline, at half the ground's length.
    EXPECT_FLOAT_EQ(p->x, -3);
    EXPECT_FLOAT_EQ(p->y, 85);
    EXPECT_EQ(p->interchangewith, -1);
    EXPECT_EQ(b->interchangewith, -1);
    // Both take their present fatigue as the new starting value, which is also the ceiling for
    // recovery on the bench.
    EXPECT_EQ(p->fatigue_start, 4000000);
    EXPECT_EQ(b->fatigue_start, 9000000);
    // The incoming player's rest count goes back to zero, so the time he has already rested does
    // not count towards another change.
    EXPECT_EQ(b->stats_timeonpitch, 0);
    EXPECT_EQ(TMatchPlayer::playerbyid[4][1], b);
    EXPECT_EQ(TMatchPlayer::playerbyid[19][1], p);
    EXPECT_EQ(TMatchPlayer::updateBenches, 2);
    EXPECT_EQ(g->stats_interchanges[1], 1);
    EXPECT_EQ(g->stats_interchanges[0], 0);
}

TEST_F(MatchPlayerTest, AStaleInterchangePlanSendsThePlayerBackToHisSpot)
{
    TPlayer *fresh = MakePlayer();
    fresh->position = 2;
    TMatchPlayer *p = Create(4, 0);
    TMatchPlayer *b = Create(19, 0, fresh);
    b->stats_timeonpitch = -2000;
    ASSERT_EQ(p->InterchangeCompare(b), 1);
    // Only one side of the plan is undone, so the two no longer agree. The swap must be dropped
    // and the player's own half cleared with it.
    b->interchangewith = -1;  // his partner's plan was cancelled
    p->InterchangePlayer();
    EXPECT_EQ(p->id, 4);
    EXPECT_EQ(p->decision, MatchDecision::ToFormationSpot);
    EXPECT_EQ(p->interchangewith, -1);

    // No partner on the bench at all.
    p->interchangewith = 21;
    // Nobody was created in slot 21, so the call reports -1 and still clears the plan, leaving him
    // free to make another.
    EXPECT_EQ(p->InterchangePlayer(), -1);
    EXPECT_EQ(p->interchangewith, -1);

    // Cancelling clears both sides of a plan, and only on his own side.
    TMatchPlayer *other = Create(19, 1);
    other->interchangewith = 4;
    p->interchangewith = 19;
    b->interchangewith = 4;
    p->CancelInterchange();
    EXPECT_EQ(p->interchangewith, -1);
    EXPECT_EQ(b->interchangewith, -1);
    EXPECT_EQ(other->interchangewith, 4);
}

TEST_F(MatchPlayerTest, QuarterStartPlacement)
{
    TEngine::tacticoffense[3][0][0] = 0.5f;
    TEngine::tacticoffense[3][1][0] = 0.2f;
    TEngine::tacticoffense[15][0][1] = 0.48f;
    TEngine::tacticoffense[15][1][1] = 0.3f;
    TMatchPlayer *hb = Create(3, 0);
    TMatchPlayer *ruck = Create(15, 1);
    TMatchPlayer *sub = Create(20, 1);
    TMatchPlayer *leaving = Create(5, 0);
    // He is already on his way off, so the break puts him at his destination by the gate at once
    // and not on his formation spot.
    leaving->decision = MatchDecision::ToBench;
    leaving->x_dest = -3;
    leaving->y_dest = 85;
    // One call places everybody, so all the players and the formation must be ready before it.
    TMatchPlayer::PutInPositionQuarter();
    EXPECT_FLOAT_EQ(hb->x, 73);
    // The fractions are taken of the whole ground here, 0.5 * 146 and 0.2 * 171, and not of the
    // game box.
    EXPECT_FLOAT_EQ(hb->y, 0.2f * 171);
    EXPECT_FLOAT_EQ(hb->y_dest, hb->y);
    EXPECT_FLOAT_EQ(ruck->x, 73);
    EXPECT_FLOAT_EQ(ruck->y, 86);  // the away ruck a metre further along
    // The ruck starts in the middle for the bounce but already has his formation spot as
    // destination, about 70 across and 51 along.
    EXPECT_FLOAT_EQ(ruck->x_dest, 0.48f * 146);
    EXPECT_FLOAT_EQ(ruck->y_dest, 0.3f * 171);
    EXPECT_FLOAT_EQ(sub->x_dest, -3);
    EXPECT_FLOAT_EQ(sub->y_dest, 85 - 15);
    EXPECT_FLOAT_EQ(sub->x, 0);  // the bench player is not moved
    EXPECT_FLOAT_EQ(leaving->x, -3);
    EXPECT_FLOAT_EQ(leaving->y, 85);
}

TEST_F(MatchPlayerTest, StatisticsTableOrdersAwayFirstThenByTheSortCode)
{
    TMatchPlayer *h1 = Create(0, 0);
    TMatchPlayer *h2 = Create(1, 0);
    TMatchPlayer *a1 = Create(0, 1);
    TMatchPlayer *a2 = Create(1, 1);
    h1->stats_goals = 1;
    h2->stats_goals = 3;
    a1->stats_goals = 2;
    a2->stats_goals = 2;
    h2->stats_kicks = 5;
    // The code picks the column, here goals. The away players tie on 2 and keep their order, and
    // among the home players 3 goals comes before 1.
    TMatchPlayer::stats_sort = 2;
    TMatchPlayer::SortStats();
    EXPECT_EQ(TMatchPlayer::stats, (std::vector<TMatchPlayer *>{a1, a2, h2, h1}));
    EXPECT_EQ(h1->Compare(h1), 0);
    // A comparison that finds everyone equal must leave the order of the last sort as it was.
    TMatchPlayer::stats_sort = 8;  // compares equal within a side
    TMatchPlayer::SortStats();
    EXPECT_EQ(TMatchPlayer::stats, (std::vector<TMatchPlayer *>{a1, a2, h2, h1}));
    TMatchPlayer::stats_sort = 5;
    // Nine handballs lift this player over his team-mate, who has five kicks, so the two home
    // players change places.
    h1->stats_handballs = 9;
    TMatchPlayer::SortStats();
    EXPECT_EQ(TMatchPlayer::stats, (std::vector<TMatchPlayer *>{a1, a2, h1, h2}));
}

TEST_F(MatchPlayerTest, RucksAreTheSlot15PlayersOrTheBestTapNearby)
{
    TEngine::ball->x = 73;
    TEngine::ball->y = 85;
    TMatchPlayer *homeRuck = Create(15, 0);
    homeRuck->x = 73;
    homeRuck->y = 150;  // 65 m away: still the ruck
    TMatchPlayer *homeTall = Create(12, 0);
    homeTall->x = 73;
    homeTall->y = 90;
    // Far better at the tap and only 5 metres from the ball, yet he is passed over because the
    // slot 15 player is within reach.
    homeTall->hitouts = 500;
    TMatchPlayer *awayRuck = Create(15, 1);
    awayRuck->x = 73;
    awayRuck->y = 10;  // 75 m away: too far
    TMatchPlayer *awayA = Create(3, 1);
    awayA->x = 70;
    awayA->y = 85;
    awayA->hitouts = 40;
    TMatchPlayer *awayB = Create(4, 1);
    awayB->x = 75;
    awayB->y = 85;
    // He is also a metre nearer to the ball than the other one, 2 against 3, which shows that
    // distance does not settle a tie.
    awayB->hitouts = 40;  // a tie: the earlier player keeps it
    TMatchPlayer::GetClosestRucks();
    EXPECT_EQ(TMatchPlayer::activeRuck[0], homeRuck);
    EXPECT_EQ(TMatchPlayer::activeRuckId[0], 15);
    EXPECT_EQ(TMatchPlayer::activeRuck[1], awayA);
    EXPECT_EQ(TMatchPlayer::activeRuckId[1], 3);
    // The search also stores each distance it measures: 150 - 85 is 65.
    EXPECT_FLOAT_EQ(homeRuck->disttoball, 65);
}

TEST_F(MatchPlayerTest, ImmobilityAfterAMarkUsesTheCStyleGenerator)
{
    TMatchPlayer *fwd = Create(13, 0);
    fwd->x = 73;
    fwd->y = 30;
    fwd->y_dest = 30;
    fwd->kickdistance = 50;
    // Seeding with the same number again repeats the draw the method makes, so the expected time
    // can be worked out without fixing a value. The forward waits between 70 and 290.
    SeedCRand(5);
    fwd->AddImmobility();
    SeedCRand(5);
    const int expected = 70 + CRand() % 221;
    EXPECT_EQ(fwd->decision, MatchDecision::Held);
    EXPECT_EQ(fwd->decisiontime, expected);
    // The taker steps back 3 metres from where he marked, away from the end at y = 0 that the home
    // side attacks.
    EXPECT_FLOAT_EQ(fwd->y_dest, 33);

    TMatchPlayer *back = Create(1, 0);
    back->x = 73;
    back->y = 160;
    // The mark has to override a plan to leave the field: the decision becomes Held and the
    // partner's number is cleared.
    back->decision = MatchDecision::ToBench;
    back->interchangewith = 19;
    SeedCRand(9);
    back->AddImmobility();
    SeedCRand(9);
    // Far from the goal he attacks, the wait is shorter, between 20 and 80.
    EXPECT_EQ(back->decisiontime, 20 + CRand() % 61);
    EXPECT_EQ(back->decision, MatchDecision::Held);
    EXPECT_EQ(back->interchangewith, -1);
}
