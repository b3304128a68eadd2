// The contests' thresholds, with the generators scripted.
#include <cmath>

#include "match/engine/game_state.h"
#include "match/logs/commentary.h"
#include "match/players/match_decision.h"
#include "world/records/injury.h"
#include "world/records/news.h"
#include "world/records/player_log.h"
#include "tests/match/play_fixture.h"

#include "common/table.h"
#include "world/records/game_state.h"

TEST_F(PlayTest, RuckRollAtTheHomeRucksReachWinsForHomeOneMoreForAway)
{
    // Reach is hitouts plus height, here 12 + 188 = 200 for each ruck, 400 together. The roll is
    // taken modulo 401 and so runs from 0 to 400. Home wins up to and including its own reach,
    // which gives it 201 of the values and away 200.
    struct Case {
        int roll;
        int winnerSide;
    };
    // 200 and 201 lie on the two sides of the threshold; 0 and 400 are the ends of the range.
    for (const Case c : {Case{200, 0}, Case{201, 1}, Case{0, 0}, Case{400, 1}}) {
        SCOPED_TRACE(c.roll);
        // Each case needs a new match, because the hit-out counters are compared with exactly 0 or
        // 1 and would otherwise add up.
        TEngine *g = SetUpRunningMatch();
        TMatchPlayer *h = Slot(15, 0), *a = Slot(15, 1);
        h->hitouts = a->hitouts = 12;
        h->height = a->height = 188;  // reach 200 each: roll mod 401
        ScriptCRand({c.roll});
        g->DoRuck(h, a);
        EXPECT_EQ(h->stats_hitouts, c.winnerSide == 0 ? 1 : 0);
        EXPECT_EQ(a->stats_hitouts, c.winnerSide == 1 ? 1 : 0);
        EXPECT_EQ(g->gamestate, GameState::HitOutInFlight);
        // The home ruck is held for 30 in the cases he loses as well, so the hold comes from the
        // contest and not from its result.
        EXPECT_EQ(h->decision, MatchDecision::Held);
        EXPECT_EQ(h->decisiontime, 30);
        // Values that a case leaves unread would otherwise be drawn by the next one.
        ClearRandScripts();
    }
}

TEST_F(PlayTest, RuckWithoutRucksCreditsNobodyAndTheBallFliesOffAsAHitOut)
{
    TEngine *g = SetUpRunningMatch();
    g->homeruck = g->awayruck = nullptr;
    // A carrier is set on purpose: the null check below then shows that DoRuck takes the ball off
    // him.
    TEngine::playerwithball = Slot(7, 0);
    const int commentaryBefore = static_cast<int>(TCommentary::list.Count());
    // The start position is kept because the bounce is measured from here to x_dest and y_dest.
    const float x = TEngine::ball->x, y = TEngine::ball->y;
    g->DoRuck(nullptr, nullptr);
    for (TMatchPlayer *p : TMatchPlayer::list)
        EXPECT_EQ(p->stats_hitouts, 0);
    EXPECT_EQ(g->stats_hitouts[0] + g->stats_hitouts[1], 0);
    EXPECT_EQ(static_cast<int>(TCommentary::list.Count()), commentaryBefore);
    EXPECT_EQ(g->gamestate, GameState::HitOutInFlight);
    EXPECT_EQ(TEngine::playerwithball, nullptr);
    // The random bounce of an untargeted hit-out: 4 to 14 m across.
    const float across = std::fabs(TEngine::ball->x_dest - x);
    EXPECT_GE(across, 4.0f);
    EXPECT_LE(across, 14.0f);
    EXPECT_LE(std::fabs(TEngine::ball->y_dest - y), 8.0f);

    // It comes down like any hit-out and is loose where it lands.
    ClearAround(TEngine::ball->x, TEngine::ball->y);
    TMatchPlayer::lastkicked = nullptr;
    int ticks = 0;
    // The limit of 200 ticks ends the loop if the ball never lands; the state check after it then
    // fails instead of the test hanging.
    while (g->gamestate == GameState::HitOutInFlight && ticks++ < 200)
        HandleGameState(*g);
    EXPECT_EQ(g->gamestate, GameState::Ballonground);
    EXPECT_EQ(TEngine::playerwithball, nullptr);
}

TEST_F(PlayTest, ASingleRuckWinsWithoutARollAndIsNotHeld)
{
    TEngine *g = SetUpRunningMatch();
    TMatchPlayer *h = Slot(15, 0);
    g->awayruck = nullptr;
    ScriptCRand({0});  // would be the roll: must stay unread
    g->DoRuck(h, nullptr);
    EXPECT_EQ(h->stats_hitouts, 1);
    // Unlike a contest between two rucks, a walkover does not put the winner on hold.
    EXPECT_NE(h->decision, MatchDecision::Held);
    // The one scripted value is still waiting, which proves that DoRuck drew nothing from CRand.
    EXPECT_EQ(ScriptedCRandLeft(), 1u);
}

TEST_F(PlayTest, MarkingContestOutcomesFollowTheirThresholds)
{
    // The tests run in order. The first Rand value must exceed 102 - 70 = 32, so 32 drops the ball
    // and 33 goes on. Then a is drawn and compared with b, which is 1 here: 50 beats it and gives
    // the mark, 0 does not and the ball goes to ground.
    struct Case {
        const char *name;
        std::initializer_list<int> rand;
        int state;
        bool carrier;
    };
    // One team-mate of the kicker alone under the ball (marking 70, at y 100:
    // outside the home side's forward 50, so b becomes 1).
    const Case cases[] = {
        {"dropped at the threshold", {32}, GameState::Ballonground, false},  // 32 <= 102 - 70
        // uncontested mark, then n <= Rand(1, 11)?
        {"mark when b < a", {33, 50, 0}, GameState::BallPossessedMark, true},
        {"brought to ground when b >= a", {33, 0, 0}, GameState::Ballonground, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TEngine *g = SetUpRunningMatch();
        ClearAround(70, 100);
        TMatchPlayer *kicker = Slot(7, 0);
        TMatchPlayer *mate = Slot(12, 0);
        PlaceAt(mate, 70, 100);
        // Position and destination are equal, so the ball has already arrived when the contest is
        // decided.
        TEngine::ball->x = TEngine::ball->x_dest = 70;
        TEngine::ball->y = TEngine::ball->y_dest = 100;
        TMatchPlayer::lastkicked = kicker;
        std::vector<int> script(c.rand);
        // This roll picks the winner by weight; 0 falls to the only player under the ball.
        ScriptCRand({0});
        // Scripted values queue up in the order of the calls, so the 11 below comes after the
        // case's own draws.
        for (int v : script)
            ScriptRand({v});
        ScriptRand({11});  // n = tempo 3 + 10 > 11? no: 13 > 11 keeps the play-on
        g->TakeMark();
        EXPECT_EQ(g->gamestate, c.state);
        EXPECT_EQ(TEngine::playerwithball == mate, c.carrier);
        // A dropped mark clears lastkicked too, because somebody had won the contest. In the next
        // test nobody wins and it stays.
        EXPECT_EQ(TMatchPlayer::lastkicked, nullptr);
        ClearRandScripts();
    }
}

TEST_F(PlayTest, MarkingRollAtTheTotalLeavesNobodyWinning)
{
    TEngine *g = SetUpRunningMatch();
    ClearAround(70, 100);
    TMatchPlayer *kicker = Slot(7, 0);
    TMatchPlayer *mate = Slot(12, 0);
    PlaceAt(mate, 70, 100);
    TEngine::ball->x = TEngine::ball->x_dest = 70;
    TEngine::ball->y = TEngine::ball->y_dest = 100;
    TMatchPlayer::lastkicked = kicker;
    // With one man under the ball his weight is also the total. Rolls below it pick him; a roll
    // equal to it picks nobody.
    const int weight = mate->marking + mate->height + mate->jumping;
    ScriptCRand({weight});
    g->gamestate = GameState::Ballonground;
    g->TakeMark();
    // Without a winner the kick stays open: lastkicked is kept, nobody gets the ball, and the
    // player is held for 30 as after a ruck contest.
    EXPECT_EQ(TMatchPlayer::lastkicked, kicker);
    EXPECT_EQ(TEngine::playerwithball, nullptr);
    EXPECT_EQ(mate->decision, MatchDecision::Held);
    EXPECT_EQ(mate->decisiontime, 30);
}

TEST_F(PlayTest, AnOpponentAloneUnderTheBallAlwaysInterceptMarks)
{
    TEngine *g = SetUpRunningMatch();
    ClearAround(70, 100);
    TMatchPlayer *kicker = Slot(7, 0);
    TMatchPlayer *opp = Slot(2, 1);
    // The intercept has to succeed even with a zero here.
    opp->interceptmarks = 0;
    PlaceAt(opp, 70, 100);
    TEngine::ball->x = TEngine::ball->x_dest = 70;
    TEngine::ball->y = TEngine::ball->y_dest = 100;
    TMatchPlayer::lastkicked = kicker;
    ScriptCRand({0});
    ScriptRand({3000});
    g->TakeMark();
    // An intercept ends in Freekickmark, not in the BallPossessedMark that a team-mate's mark
    // gives.
    EXPECT_EQ(g->gamestate, GameState::Freekickmark);
    EXPECT_EQ(TEngine::playerwithball, opp);
    EXPECT_EQ(opp->stats_marks, 1);
    // One catch counts twice: as a mark for the player and as an intercept mark for side 1.
    EXPECT_EQ(g->stats_interceptmarks[1], 1);
}

TEST_F(PlayTest, CatchFumblesInTheWetAndCatchesInTheDry)
{
    // Both runs read the same draw of 3, so the weather alone decides: 0 is below it and the ball
    // is caught, 3 reaches it and the ball is fumbled.
    for (int weather : {0, 3}) {
        SCOPED_TRACE(weather);
        TEngine *g = SetUpRunningMatch();
        g->weather = weather;
        ClearAround(70, 100);
        TMatchPlayer *kicker = Slot(7, 0);
        TMatchPlayer *mate = Slot(10, 0);
        PlaceAt(mate, 70, 100);
        TEngine::ball->x = TEngine::ball->x_dest = 70;
        TEngine::ball->y = TEngine::ball->y_dest = 100;
        TMatchPlayer::lastkicked = kicker;
        ScriptCRand({0});
        ScriptRand({3});  // the fumble test: weather >= 3 fumbles
        g->TakeCatch(1);
        EXPECT_EQ(TEngine::playerwithball == mate, weather == 0);
        EXPECT_EQ(g->gamestate, weather == 0 ? GameState::Ballpossessed : GameState::Ballonground);
        // The catch makes the disposal effective, and the credit goes to the kicker, not to the
        // catcher.
        EXPECT_EQ(kicker->stats_effectivedisposals, weather == 0 ? 1 : 0);
        ClearRandScripts();
    }
}

TEST_F(PlayTest, CatchWithoutALastKickerAlwaysSpills)
{
    TEngine *g = SetUpRunningMatch();
    ClearAround(70, 100);
    // A player stands right under the ball, so the spill comes from the missing kicker and not
    // from an empty spot. No draw is scripted, as the result must not depend on one.
    PlaceAt(Slot(10, 0), 70, 100);
    TEngine::ball->x = TEngine::ball->x_dest = 70;
    TEngine::ball->y = TEngine::ball->y_dest = 100;
    TMatchPlayer::lastkicked = nullptr;
    g->TakeCatch(1);
    EXPECT_EQ(g->gamestate, GameState::Ballonground);
    EXPECT_EQ(TEngine::playerwithball, nullptr);
}

TEST_F(PlayTest, TackleAttemptAvoidanceAndBallUp)
{
    // The first CRand value decides on the attempt: 46 tries, 47 does not. The second decides
    // whether the carrier gets away: his 99 x 0.1 gives 9.9, so 9 slips the tackle and 10 is held.
    struct Case {
        const char *name;
        std::initializer_list<int> crand;
        std::initializer_list<int> rand;
        // AttemptTackle returns 1 when the tackle holds, even if it costs the tackler a free kick;
        // only the state tells those two apart.
        int result;
        int state;
    };
    const Case cases[] = {
        {"no attempt at 47 of 101", {47}, {}, 0, GameState::Ballpossessed},
        {"missed", {46, 9, 0}, {}, 0, GameState::Ballpossessed},  // 9 < 99 x 0.1
        {"ball-up in the first ticks", {46, 10}, {0, 0, 100}, 1, GameState::Balluprunto},  // no free kick
        {"free kick against the tackler", {46, 10}, {0, 0, 0, 5, 10000}, 1, GameState::Freekickrunto},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TEngine *g = SetUpRunningMatch();
        g->gamestate = GameState::Ballpossessed;
        TMatchPlayer *t = Slot(7, 1);
        TMatchPlayer *carrier = Slot(7, 0);
        t->tackling = 100;
        carrier->tackling_avoidance = 99;
        TEngine::playerwithball = carrier;
        g->weather = 0;
        // The injury rolls after a tackle that holds read CRand too: keep them harmless.
        std::vector<int> cr(c.crand);
        for (int v : cr)
            ScriptCRand({v});
        // These follow the case's own two values in the queue, so the thresholds are read first.
        if (c.result == 1)
            ScriptCRand({0, 0});
        // The third Rand value separates the two tackles that hold: 100 leads to the ball-up, 0 to
        // the free kick.
        for (int v : std::vector<int>(c.rand))
            ScriptRand({v});
        EXPECT_EQ(t->AttemptTackle(carrier, 1), c.result);
        EXPECT_EQ(g->gamestate, c.state);
        ClearRandScripts();
    }
}

TEST_F(PlayTest, SetShotFromTwentyMetresInFrontByAFullForwardScores)
{
    // A value of s below the accuracy is a goal, otherwise one up to the behind line is a behind,
    // and the rest goes wide. This player's accuracy of 103 lies above the behind line of 99, so
    // he goes from goal straight to wide.
    TEngine *g = SetUpRunningMatch();
    TMatchPlayer *ff = Slot(13, 0);
    ff->player->position = 5;
    ff->kickdistance = 60;
    PlaceAt(ff, static_cast<float>(g->stadiumw / 2), 20);
    // reach draw, s, the accuracy draw, the goal's x draw.
    ScriptCRand({5, 102, 0, 2});
    ff->KickAtGoal(20, 1);
    EXPECT_EQ(g->gamestate, GameState::Ballgoalinflight) << "accuracy 103: s mod 118 = 102 scores";
    ClearRandScripts();

    ScriptCRand({5, 103, 0, 2});
    ff->KickAtGoal(20, 1);
    EXPECT_EQ(g->gamestate, GameState::Deliberate_OB) << "103 is not below 103, nor within the behind line of 99: wide";
    ClearRandScripts();

    // From 8 m left of the posts the behind line drops to 98 (accuracy of a
    // back: trunc(80 - 1.5) - 3 = 75).
    ff->player->position = 1;
    PlaceAt(ff, static_cast<float>(g->stadiumw / 2 - 8), 20);
    using enum GameState;
    for (const auto &[roll, state] : {std::pair{74, Ballgoalinflight}, {75, Ballbehindinflight}, {98, Ballbehindinflight},
                                      {99, Deliberate_OB}}) {
        ScriptCRand({5, roll, 0, 2});
        ff->KickAtGoal(20, 1);
        EXPECT_EQ(g->gamestate, state) << roll;
        ClearRandScripts();
    }
}

TEST_F(PlayTest, KickDecisionAtDistanceZeroIsDefinedAndDrawsTheSame)
{
    SetUpRunningMatch();
    TMatchPlayer *p = Slot(13, 0);
    // Both values must be used up although the distance is zero: an early return would shift the
    // random sequence for whatever is drawn afterwards.
    ScriptCRand({7, 100});
    EXPECT_EQ(p->MakeKickDecision(0, 0), 1);
    EXPECT_EQ(ScriptedCRandLeft(), 0u) << "both draws are taken before the distance decides";
    // A kick distance of -1 falls short even of distance zero, so the decision turns from 1 to 0.
    p->kickdistance = -1;
    EXPECT_EQ(p->MakeKickDecision(0, 0), 0);
}

TEST_F(PlayTest, AnInjuryToABodyPartOutsideTheTableWearsNothing)
{
    SetUpRunningMatch();
    // Minimum and maximum are both 30, which fixes the length whatever the days draw gives. Body
    // part 9 is the one without a durability entry.
    TInjury::LoadTable(ParseTable("name\tshort\tmin\tmax\tingame\tseverity\tbodypart\tm\tf\n"
                                  "odd tear\ttear\t30\t30\t1\t3\t9\t10\t10\n",
                                  true));
    TMatchPlayer *mp = Slot(4, 0);
    TPlayer *pl = mp->player;
    // Equal values make wear on a single entry visible. The 77 below is a marker that must survive
    // as well.
    pl->durability.fill(5);
    pl->role = 77;
    // The injury roll is taken modulo n + 1 and a result of 1 injures; the script reduces its 1
    // the same way to stay in range.
    const int n = injuryWeight + 2 * mp->injury_avoidance;
    ScriptCRand({1 % (n + 1), 0, 0});  // injured; days; wear roll l = 0
    mp->CheckForInjury();
    EXPECT_EQ(mp->injury, 30);
    EXPECT_EQ(mp->decision, MatchDecision::InjuredDown);
    for (int d : pl->durability)
        EXPECT_EQ(d, 5);
    EXPECT_EQ(pl->role, 77);
    // The newest item comes first.
    ASSERT_GT(TNews::list.Count(), 0u);
    // 30 / 7 gives 4 whole weeks; the remaining 2 days are dropped.
    EXPECT_EQ((*TNews::list.begin())->news, pl->lastname + " injured, out 4 weeks");
}

TEST_F(PlayTest, AnInjuryOfEightDaysOrMoreCountsWholeWeeksAlwaysInWeeks)
{
    // Eight to thirteen days are one whole week, and the texts still say "weeks".
    struct Case {
        int days;
        const char *out;
    };
    SetUpRunningMatch();
    // The match is built only once, so each case takes another player, slots 4 to 7, with an
    // injury and a log entry of his own.
    int slot = 4;
    for (const Case &c : {Case{8, "out 1 weeks"}, Case{10, "out 1 weeks"}, Case{13, "out 1 weeks"},
                          Case{14, "out 2 weeks"}}) {
        const std::string days = std::to_string(c.days);
        // The same number as minimum and maximum fixes the length; the table is loaded again for
        // each case.
        TInjury::LoadTable(ParseTable("name\tshort\tmin\tmax\tingame\tseverity\tbodypart\tm\tf\n"
                                      "odd tear\ttear\t" + days + "\t" + days + "\t1\t3\t9\t10\t10\n",
                                      true));
        TMatchPlayer *mp = Slot(slot++, 0);
        TPlayer *pl = mp->player;
        const int n = injuryWeight + 2 * mp->injury_avoidance;
        ScriptCRand({1 % (n + 1), 0, 0});
        mp->CheckForInjury();
        ClearRandScripts();
        ASSERT_EQ(mp->injury, c.days);
        ASSERT_GT(TNews::list.Count(), 0u);
        const TNews *news = *TNews::list.begin();
        EXPECT_EQ(news->news, pl->lastname + " injured, " + c.out) << c.days;
        // The body of the news and the player log must carry the same phrase as the headline.
        EXPECT_NE(news->body.find("to be " + std::string(c.out) + "."), std::string::npos) << news->body;
        const TPlayerLog *log = nullptr;
        // The loop does not stop at the first hit, so the player's last entry in list order is the
        // one checked.
        for (const TPlayerLog *l : TPlayerLog::list)
            if (l->player == pl) log = l;
        ASSERT_NE(log, nullptr);
        EXPECT_EQ(log->news, "Suffers odd tear injury, " + std::string(c.out) + ".") << c.days;
    }
}

TEST_F(PlayTest, AClaimOnAHeldCrumberSlotIsDrawnForEvenByItsOwnHolder)
{
    // An empty slot is simply taken. A held one costs a draw, and a claimant who wins it makes the
    // holder stand off. Because this also happens when both are the same man, a holder can win
    // against himself and stand off while the slot stays his.
    struct Case {
        const char *name;
        int holder;  // -1 none, 0 the claimant himself, 1 a team-mate
        std::initializer_list<int> rand;
        bool claimantHolds;
        int standsOff;  // -1 nobody, 0 the claimant, 1 the team-mate
    };
    // Crumbing 30 each: the draw runs 0 to 60 and the claimant wins below 30.
    const Case cases[] = {
        {"an empty slot is taken without a draw", -1, {}, true, -1},
        {"a team-mate beaten stands off", 1, {29}, true, 1},
        {"a team-mate who holds on keeps it", 1, {30}, false, -1},
        {"the holder beaten by himself stands off and keeps it", 0, {29}, true, 0},
        {"the holder who beats himself goes on", 0, {30}, true, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TEngine *g = SetUpRunningMatch();
        const float bx = TEngine::ball->x, by = TEngine::ball->y;
        ClearAround(bx, by);
        TMatchPlayer *p = Slot(9, 0);
        TMatchPlayer *mate = Slot(10, 0);
        PlaceAt(p, bx + 1, by);
        PlaceAt(mate, bx, by + 1);
        p->crumbing = mate->crumbing = 30;
        p->decision = MatchDecision::Crumber;
        mate->decision = MatchDecision::Crumber;
        TMatchPlayer::crumber[0] = c.holder < 0 ? nullptr : c.holder == 0 ? p : mate;
        for (int v : std::vector<int>(c.rand))
            ScriptRand({v});
        // Only p decides here; a team-mate's change to StandOff is made from within p's call.
        p->Decide(GameState::Ballonground, nullptr, 0);
        EXPECT_EQ(ScriptedRandLeft(), 0u) << "one draw for a held slot, none for an empty one";
        ClearRandScripts();
        EXPECT_EQ(TMatchPlayer::crumber[0], c.claimantHolds ? p : mate);
        for (int who = 0; who < 2; ++who) {
            const TMatchPlayer *m = who == 0 ? p : mate;
            // who uses the same numbers as standsOff, so -1 matches neither and both players must
            // stay Crumber.
            if (who == c.standsOff) {
                EXPECT_EQ(m->decision, MatchDecision::StandOff) << who;
                EXPECT_EQ(m->decisiontime, 2) << who;
            } else {
                // This includes a claimant who lost the draw: he remains a Crumber although the
                // slot stays with the team-mate.
                EXPECT_EQ(m->decision, MatchDecision::Crumber) << who;
            }
        }
        (void)g;
    }
}
