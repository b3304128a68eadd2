/*
 * Checks what a running match writes down: scores, commentary, player movements, disposals and the
 * debug text. A frontend that only remembers what it is handed stands in for the live screen, so
 * the tests can read back the labels and the text. The entries are built from the running match
 * and a match player, which is why the tests set quarter, clock, score and position before adding
 * one. The logs are kept in static lists that outlive a single match, and ClearMatchLogs has to
 * empty them before the next one.
 */
#include <filesystem>
#include <string>

#include <unistd.h>

#include "common/frontend.h"
#include "match/engine/game_state.h"
#include "match/players/match_decision.h"
#include "common/paths.h"
#include "common/text.h"
#include "match/logs/commentary.h"
#include "match/logs/disposal_log.h"
#include "match/logs/match_debug.h"
#include "match/logs/movement_log.h"
#include "match/logs/score_log.h"
#include "match_fixture.h"

namespace {
// Remembers what the engine shows on the live screen.
class CommentaryFrontend : public Frontend {
public:
    std::string labels[5];
    // Counts the calls, so a test can tell that clearing the logs also reached the screen.
    int scoreLabelsRemoved = 0;
    std::string debugText;
    // The parameter is a reference to an array of exactly five strings, so the loop bound always
    // matches what the engine passes.
    void SetCommentaryLabels(const std::string (&l)[5]) override
    {
        for (int i = 0; i < 5; ++i)
            labels[i] = l[i];
    }
    void RemoveScoreMapLabels() override { ++scoreLabelsRemoved; }
    void SetEngineDebugText(const std::string &text) override { debugText = text; }
};

class LogsTest : public MatchTest {
protected:
    CommentaryFrontend fe;
    TEngine *g = nullptr;
    void SetUp() override
    {
        MatchTest::SetUp();
        // Installed before the match starts, so anything shown from then on lands in fe.
        SetFrontend(&fe);
        g = StartGame(MakeTeam(1, "HOM"), MakeTeam(2, "AWY"));
    }
    void TearDown() override
    {
        // The frontend is a member of this fixture and dies with it, so the global pointer is
        // dropped first, ahead of the base teardown.
        SetFrontend(nullptr);
        MatchTest::TearDown();
    }
};
}

TEST_F(LogsTest, ClockTextShowsMinutesAndTwoDigitSeconds)
{
    // Eight clock units make a second: 4360 / 8 is 545 seconds, or 9:05. A part second is dropped,
    // so 479 gives 59 and not 60.
    EXPECT_EQ(TScoreLog::ClockText(4360), "9:05");
    EXPECT_EQ(TScoreLog::ClockText(9600), "20:00");
    EXPECT_EQ(TScoreLog::ClockText(479), "0:59");
    EXPECT_EQ(TScoreLog::ClockText(0), "0:00");
}

TEST_F(LogsTest, ScoreLogRecordsTheScoreAfterIt)
{
    TPlayer *pl = MakePlayer();
    TMatchPlayer *scorer = TMatchPlayer::CreatePlayer(g->awayteam, 13, 1, pl);
    g->quarter = 3;
    g->quartertime = 4360;
    // The entry copies the score as it stands and adds nothing for the goal itself, so whoever
    // logs a score must update the match first.
    g->homescore = 12;
    g->awayscore = 20;
    g->poslogx = 60;
    g->poslogy = 140;
    TScoreLog *s = TScoreLog::AddScore(scorer, 1);
    EXPECT_EQ(s->time, "9:05");
    EXPECT_EQ(s->timeint, 4360);
    EXPECT_EQ(s->quarter, 3);
    EXPECT_EQ(s->player, pl);
    EXPECT_EQ(s->team, g->awayteam);
    EXPECT_EQ(s->teamabbr, "AWY");
    EXPECT_EQ(s->goaltype, 1);
    EXPECT_EQ(s->homescore, 12);
    EXPECT_EQ(s->awayscore, 20);
    EXPECT_EQ(s->x, 60);
    EXPECT_EQ(s->y, 140);
}

TEST_F(LogsTest, CommentaryCarriesTheClubAndRollsThroughFiveLabels)
{
    // The second argument picks the club put in front: 0 is home and 1 is away. Both -1 and 7 name
    // no side and leave the line bare.
    TCommentary::AddCommentary("The ball is knocked down", -1);
    EXPECT_EQ(fe.labels[0], "The ball is knocked down");
    TCommentary::AddCommentary("Smith marks", 0);
    TCommentary::AddCommentary("Jones kicks", 1);
    EXPECT_EQ(fe.labels[0], "AWY Jones kicks");
    EXPECT_EQ(fe.labels[1], "HOM Smith marks");
    // These make six lines in all. The newest is in labels[0] and older ones move down, so the
    // first drops off the screen but stays in the list.
    for (int i = 4; i <= 6; ++i)
        TCommentary::AddCommentary("Line " + std::to_string(i), 7);
    EXPECT_EQ(fe.labels[0], "Line 6");
    EXPECT_EQ(fe.labels[4], "HOM Smith marks");  // the first line has left the labels
    EXPECT_EQ(TCommentary::list.Count(), 6u);
    EXPECT_EQ(TCommentary::list.Front()->commentary, "The ball is knocked down");
}

TEST_F(LogsTest, MovementLogOpensAtThePlayerAndClosesWhereThePassageEnds)
{
    TMatchPlayer *p = TMatchPlayer::CreatePlayer(g->hometeam, 6, 0, MakePlayer());
    p->x = 40.9f;
    p->y = 90.2f;
    g->quarter = 2;
    g->quartertime = 1234;
    // Coordinates are cut to whole metres, not rounded: 40.9 becomes 40 here, and 70.5 becomes 70
    // on closing.
    TMovementLog *m = TMovementLog::Open(p, 1);
    EXPECT_EQ(TMovementLog::active, m);
    EXPECT_EQ(m->start_x, 40);
    EXPECT_EQ(m->start_y, 90);
    EXPECT_EQ(m->pl_id, 6);
    EXPECT_EQ(m->pl_jumper, 7);
    EXPECT_EQ(m->qtr, 2);
    EXPECT_EQ(m->time, 1234);
    EXPECT_EQ(m->stady, 171);
    // Close fills in the end of the active entry and then clears the active pointer, so a second
    // Close finds nothing to change.
    TMovementLog::Close(70.5f, 50.5f);
    EXPECT_EQ(m->end_x, 70);
    EXPECT_EQ(m->end_y, 50);
    EXPECT_EQ(TMovementLog::active, nullptr);
    TMovementLog::Close(1, 1);  // nothing open: nothing happens
    EXPECT_EQ(m->end_x, 70);
}

TEST_F(LogsTest, EveryMatchStartClearsTheLogsSoTheyCannotGrowWithoutBound)
{
    TMatchPlayer *p = TMatchPlayer::CreatePlayer(g->hometeam, 6, 0, MakePlayer());
    for (int match = 0; match < 3; ++match) {
        // Clearing at the start of each match is what keeps the counts below at 10; without it
        // they would reach 30 in the third.
        ClearMatchLogs();  // simulated matches too
        for (int i = 0; i < 10; ++i) {
            TMovementLog::Open(p, 2);
            TCommentary::AddCommentary("x", 0);
            TScoreLog::AddScore(p, 2);
            TDisposalLog::AddEntry(p, 1);
        }
        EXPECT_EQ(TMovementLog::list.Count(), 10u);
        EXPECT_EQ(TCommentary::list.Count(), 10u);
        EXPECT_EQ(TScoreLog::list.Count(), 10u);
    }
    // One removal for each of the three clears so far; the next clear comes only after this check.
    EXPECT_EQ(fe.scoreLabelsRemoved, 3);
    // Opening an entry while another is still open makes the new one active, so after ten openings
    // it is the last in the list.
    EXPECT_EQ(TMovementLog::active, TMovementLog::list.Back());
    ClearMatchLogs();
    // Left alone, the pointer would still name an entry that is no longer in the list.
    EXPECT_EQ(TMovementLog::active, nullptr);
    EXPECT_EQ(fe.labels[0], "");
    EXPECT_EQ(TDisposalLog::list.Count(), 0u);

    // The disposal log is kept across matches while it is being collected.
    TDisposalLog::AddEntry(p, 1);
    // The flag is global, so it is switched on for this one clear and put back at once, before the
    // check that could fail.
    debugMode = 1;
    ClearMatchLogs();
    debugMode = 0;
    EXPECT_EQ(TDisposalLog::list.Count(), 1u);
}

TEST_F(LogsTest, DisposalExportWritesTabSeparatedLinesUnderASafeName)
{
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's folder, and removing the
    // folder first stops an old file from spoiling the count at the end.
    const fs::path root = fs::temp_directory_path() / ("kallendra_disposals_" + std::to_string(::getpid()));
    fs::remove_all(root);
    TMatchPlayer *p = TMatchPlayer::CreatePlayer(g->hometeam, 6, 0, MakePlayer());
    p->x = 73;
    p->y = 85;
    g->quarter = 1;
    g->quartertime = 9000;
    TDisposalLog::AddEntry(p, 2)->stadx = 0;  // a divisor below 1 leaves the ratio empty
    TDisposalLog::AddEntry(p, 1);
    // The name tries to climb one folder up. Taken literally from Almanac it would land in root,
    // which the count below also covers.
    ASSERT_TRUE(TDisposalLog::PrintStats(root.string(), "../My Game"));
    const fs::path file = root / "Almanac" / SafeFileName("../My Game_disposal_log.csv");
    std::string text;
    ASSERT_TRUE(ReadWholeFile(file.string(), text));
    // The last two columns are the position as a share of the ground: 73 / 146 is 0.5 and 85 / 171
    // is 0.497076035. In the first line the width is 0, so its share is left empty but its tab
    // stays, keeping the columns aligned.
    EXPECT_EQ(text,
              "\t0\t73\t85\t0\t171\t6\t0\t1\t9000\t2\t\t0.497076035\r\n"
              "\t0\t73\t85\t146\t171\t6\t0\t1\t9000\t1\t0.5\t0.497076035\r\n");
    int files = 0;
    for (const auto &entry : fs::recursive_directory_iterator(root))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);  // nothing written outside the Almanac folder
    fs::remove_all(root);
}

TEST_F(LogsTest, EngineDebugTextListsTheStateTheBallAndEveryPlayer)
{
    g->gamestate = GameState::Ballpossessed;
    g->quarter = 2;
    g->quartertime = 100;
    g->homescore = 7;
    TEngine::ball->x = 1.5f;
    TMatchPlayer *p = TMatchPlayer::CreatePlayer(g->hometeam, 4, 0, MakePlayer());
    p->interchangewith = 19;
    p->decision = MatchDecision::ToBench;
    p->fatigue = 123;
    // The text has one line for the state, one for the ball and one for each player, each ended by
    // a bare carriage return. Fractions are printed with eight decimals, and the number in
    // brackets is the interchange partner.
    UpdateEngineDebug();
    EXPECT_EQ(fe.debugText,
              "Ballpossessed|2|100|7|0\r"
              "1.50000000|0.00000000|0.00000000|0.00000000\r"
              "4|#7 JoSmith|0|123|0.00000000|0.00000000|0.00000000 | 0.00000000 | 18(19)|0\r");
}
