// Whole matches: result invariants over many seeds, reproducibility, extra
// time, the long-operation state and the after-match work.
#include <numeric>

#include "common/frontend.h"
#include "common/long_operation.h"
#include "match/engine/match_result.h"
#include "match/logs/commentary.h"
#include "match/logs/movement_log.h"
#include "match/engine/running_match.h"
#include "tests/match/play_fixture.h"

namespace {
void ExpectConsistentResult(const std::array<int32_t, 18> &r)
{
    // Entries: scores, home goals q1-4, away goals, home behinds, away behinds.
    EXPECT_EQ(r[0], 6 * r[5] + r[13]);
    EXPECT_EQ(r[1], 6 * r[9] + r[17]);
    for (int block = 2; block < 18; block += 4)
        for (int q = 1; q < 4; ++q)
            EXPECT_LE(r[block + q - 1], r[block + q]) << "quarter values must be cumulative";
}

int SideTotal(int side, int32_t TMatchPlayer::*field)
{
    int total = 0;
    for (TMatchPlayer *p : TMatchPlayer::list)
        if (p->teamid == side)
            total += p->*field;
    return total;
}
}

TEST_F(PlayTest, ResultsHoldTheirInvariantsOverManySeeds)
{
    int scored = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        const auto r = Play(seed);
        ExpectConsistentResult(r);
        const TEngine &g = *TEngine::game;
        EXPECT_EQ(g.quarter, 5) << "a home-and-away match ends after four quarters";
        EXPECT_EQ(SideTotal(0, &TMatchPlayer::stats_goals), r[5]);
        EXPECT_EQ(SideTotal(1, &TMatchPlayer::stats_goals), r[9]);
        EXPECT_EQ(SideTotal(0, &TMatchPlayer::stats_behinds), r[13]);
        EXPECT_EQ(SideTotal(1, &TMatchPlayer::stats_behinds), r[17]);
        EXPECT_EQ(TMatchPlayer::list.Count(), 44u);
        scored += r[0] + r[1];
    }
    EXPECT_GT(scored, 0) << "twelve matches without a score means the play never reaches goal";
}

TEST_F(PlayTest, TheSameSeedsGiveTheSameMatch)
{
    const auto first = Play(42);
    const int kicks = SideTotal(0, &TMatchPlayer::stats_kicks) + SideTotal(1, &TMatchPlayer::stats_kicks);
    // Form moved after the first match; put it back so the world is the same.
    for (TPlayer *p : TPlayer::list)
        p->form = 0;
    const auto second = Play(42);
    EXPECT_EQ(first, second);
    EXPECT_EQ(kicks, SideTotal(0, &TMatchPlayer::stats_kicks) + SideTotal(1, &TMatchPlayer::stats_kicks));
}

TEST_F(PlayTest, ADrawnFinalGoesToExtraTimeAndExtraTimeEnds)
{
    // Clubs with nobody to play can never score: the final stays level
    // through quarters 5 and 6 and the capped deciding period, then ends.
    home->selection.fill(nullptr);
    away->selection.fill(nullptr);
    home->playerlist.clear();
    away->playerlist.clear();
    for (TPlayer *p : TPlayer::list)
        p->SetTeam(nullptr);
    const auto r = Play(3, 1);
    const TEngine &g = *TEngine::game;
    EXPECT_EQ(r[0], 0);
    EXPECT_EQ(r[1], 0);
    EXPECT_EQ(g.quarter, 8) << "quarters 5, 6 and 7 were played, the last one capped";

    // The same clubs in a home-and-away match: a draw after four quarters.
    Play(3, 0);
    EXPECT_EQ(TEngine::game->quarter, 5);
}

TEST_F(PlayTest, ALevelFinalWithPlayersPlaysExtraTime)
{
    // Find a seed whose final is level after four quarters, if the short
    // quarters give one, and check extra time was played; otherwise each
    // final ended in regulation with a winner.
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        const auto r = Play(seed, 1);
        ExpectConsistentResult(r);
        const TEngine &g = *TEngine::game;
        const bool levelAfterFour = g.quarter > 5;
        if (!levelAfterFour)
            EXPECT_NE(r[0], r[1]) << "a final that ended after four quarters had a winner";
        else
            EXPECT_GE(g.quarter, 7);
    }
}

TEST_F(PlayTest, FormMovesByRealSharesNotWholeNumberDivision)
{
    // A share of 1 % against an expected 1.4 %: whole-number division would
    // see 0 against 0 and leave form alone.
    EXPECT_EQ(FormStep(10, 1000, 70, 5000), -1);
    EXPECT_EQ(FormStep(20, 1000, 70, 5000), 1);
    EXPECT_EQ(FormStep(14, 1000, 70, 5000), 0);
}

TEST_F(PlayTest, VotesGoToTheBestThreeAndFormStaysInRange)
{
    for (TPlayer *p : TPlayer::list)
        p->form = 5;
    Play(5);
    int votes = 0, threes = 0;
    for (TMatchPlayer *p : TMatchPlayer::list) {
        votes += p->talvenor;
        threes += p->talvenor == 3;
        EXPECT_EQ(p->gamescore, GameScore(*p));
    }
    EXPECT_EQ(votes, 6);
    EXPECT_EQ(threes, 1);
    for (TPlayer *p : TPlayer::list) {
        EXPECT_GE(p->form, -5);
        EXPECT_LE(p->form, 5);
    }
}

// Playing develops a player only in the finals: a home-and-away match
// leaves every attribute as it was, a final gives the keenest players gains.
TEST_F(PlayTest, OnlyAFinalDevelopsThePlayersWhoTookPart)
{
    const auto gains = [] {
        int total = 0;
        for (const TPlayer *p : TPlayer::list)
            total += std::accumulate(p->trainingchange.begin(), p->trainingchange.end(), 0);
        return total;
    };
    for (TPlayer *p : TPlayer::list) {
        // Young, short of his peak and his natural skill, and keen: every
        // draw of a final's bound is a gain.
        p->workethic = 100;
        p->age = 20;
        p->peak = 28;
        p->naturalskill = 100;
        p->trainingchange.fill(0);
    }
    Play(6, 0);
    EXPECT_EQ(gains(), 0) << "a home-and-away match";
    Play(6, 1);
    EXPECT_GE(gains(), 44) << "a final: at least one gain for each of the 44 players";
}

TEST_F(PlayTest, BestThreeBreaksTiesByRegistryOrder)
{
    SetUpRunningMatch();
    for (TMatchPlayer *p : TMatchPlayer::list)
        p->gamescore = 10;
    TMatchPlayer *a = TMatchPlayer::list.At(5);
    TMatchPlayer *b = TMatchPlayer::list.At(30);
    a->gamescore = b->gamescore = 50;
    const auto best = BestThree();
    EXPECT_EQ(best[0], a);
    EXPECT_EQ(best[1], b);
    EXPECT_EQ(best[2], TMatchPlayer::list.At(0));
}

TEST_F(PlayTest, TacticsAreTheClubsOwnAfterTheMatch)
{
    const auto before = home->tacticvalues;
    Play(9);
    EXPECT_EQ(home->tacticvalues, before);
}

namespace {
class FrameCountingFrontend : public Frontend {
public:
    int busyChanges = 0;
    int matchFrames = 0;
    int otherFrames = 0;
    bool saveAllowedDuringMatch = true;
    bool pauseAllowedDuringMatch = false;
    void LongOperationChanged(bool) override { ++busyChanges; }
    void PumpGUI() override { ++otherFrames; }
    // The match's frame, presented on the vertical blank.
    void PumpMatchFrame() override
    {
        ++matchFrames;
        saveAllowedDuringMatch = saveAllowedDuringMatch && MayActNow(UserAction::Save);
        pauseAllowedDuringMatch = MayActNow(UserAction::Pause) && MayActNow(UserAction::MatchControl);
    }
};
}

TEST_F(PlayTest, ASimulatedMatchIsABusyOperationWithItsFramesOnTheVerticalBlank)
{
    FrameCountingFrontend fe;
    SetFrontend(&fe);
    pauseButtonHot = 0;
    Play(11);
    EXPECT_EQ(fe.matchFrames, 5) << "a frame at the start of each quarter and of the one never played";
    for (TPlayer *p : TPlayer::list)
        p->form = 0;
    fe.matchFrames = 0;
    fe.busyChanges = 0;
    pauseButtonHot = 1;
    Play(11);
    SetFrontend(nullptr);
    // A quarter of 2,400 ticks passes 2,000 and 1,000 on its way down.
    EXPECT_GT(fe.matchFrames, 5) << "more while Pause is hot";
    EXPECT_EQ(fe.otherFrames, 0);
    EXPECT_FALSE(fe.saveAllowedDuringMatch);
    EXPECT_TRUE(fe.pauseAllowedDuringMatch);
    EXPECT_EQ(fe.busyChanges, 2);
    EXPECT_FALSE(LongOperationRunning());
    EXPECT_TRUE(MayActNow(UserAction::Save));
    EXPECT_EQ(pauseButtonHot, 0);
}

TEST_F(PlayTest, AMatchPlayedAheadAndAppliedLetsGoOfThePauseButtonAndTheTactics)
{
    const auto homeBefore = home->tacticvalues, awayBefore = away->tacticvalues;
    pauseButtonHot = 1;
    auto parked = PlayParkedMatch({home, away, 0, 0, 0, 1, 0, 20, "Round 1"}, {9, 9});
    EXPECT_EQ(pauseButtonHot, 1) << "a match played apart touches no screen state";
    ApplyParkedMatch(std::move(parked));
    EXPECT_EQ(pauseButtonHot, 0);
    EXPECT_EQ(home->tacticvalues, homeBefore);
    EXPECT_EQ(away->tacticvalues, awayBefore);
}

TEST_F(PlayTest, AShortComputerSideIsReselectedLeavingNoStaleLinks)
{
    // Only 15 selected: the club selects again before the bounce, and the
    // first side's match players must be gone from every table.
    for (int slot = 15; slot < TTeam::kSelectionSlots; ++slot)
        away->SetSelection(slot, nullptr);
    TEngine *g = StartGame(home, away);
    TEngine::LoadPlayers(home, 0);
    TEngine::LoadPlayers(away, 1);
    int awayPlayers = 0;
    for (TMatchPlayer *p : TMatchPlayer::list)
        awayPlayers += p->teamid == 1;
    EXPECT_EQ(awayPlayers, 22);
    auto live = [](const TMatchPlayer *p) { return p == nullptr || TMatchPlayer::list.Contains(p); };
    for (auto &row : TMatchPlayer::playerbyid)
        for (TMatchPlayer *p : row)
            EXPECT_TRUE(live(p));
    for (int side = 0; side < 2; ++side) {
        EXPECT_TRUE(live(TMatchPlayer::activeRuck[side]));
        for (TMatchPlayer *b : TMatchPlayer::Bench(side))
            EXPECT_TRUE(live(b));
    }
    EXPECT_TRUE(live(g->homeruck));
    EXPECT_TRUE(live(g->awayruck));
    EXPECT_EQ(TMatchPlayer::Bench(1).size(), 4u);
}

TEST_F(PlayTest, EverySimulatedMatchStartsWithEmptyLogs)
{
    // The logs of one match alone, then of the same match after another one.
    Play(21);
    for (TPlayer *p : TPlayer::list)
        p->form = 0;
    const size_t movesAlone = TMovementLog::list.Count();
    ASSERT_GT(movesAlone, 0u);
    // Nobody watches: no commentary is made at all.
    EXPECT_EQ(TCommentary::list.Count(), 0u);

    Play(22);
    for (TPlayer *p : TPlayer::list)
        p->form = 0;
    Play(21);
    EXPECT_EQ(TMovementLog::list.Count(), movesAlone);
    EXPECT_EQ(TCommentary::list.Count(), 0u);
    // A log made of one match runs through its quarters in order.
    int quarter = 0;
    for (const TMovementLog *m : TMovementLog::list) {
        EXPECT_GE(m->qtr, quarter);
        quarter = m->qtr;
    }
}
