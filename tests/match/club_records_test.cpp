// The twenty club and league records and their "N times" counts.
#include "stats_fixture.h"

#include "match/records/club_records.h"

namespace {

class RecordsTest : public StatsTest {
protected:
    // A counted match with the given totals; marks, handballs and kicks by side.
    void Play(int hg, int hb, int ag, int ab, int marks = 50, int handballs = 150, int kicks = 200)
    {
        TEngine *g = Finished(hg, hb, ag, ab);
        for (int side = 0; side < 2; ++side) {
            g->stats_marks[side] = marks + side;
            g->stats_handballs[side] = handballs + side;
            g->stats_kicks[side] = kicks + side;
        }
        g->CheckRecords();
        ++currentDay;
    }
};

TEST_F(RecordsTest, FirstMatchSetsEveryClubAndLeagueSlot)
{
    Play(10, 5, 8, 12);  // 65 to 60
    const int homeValues[kRecordSlots] = {65, 60, 65, 60, 10, 8, 10, 8, 5, 12, 5, 12, 125, 125, 50, 50, 150, 150, 350, 350};
    const int awayValues[kRecordSlots] = {60, 65, 60, 65, 8, 10, 8, 10, 12, 5, 12, 5, 125, 125, 51, 51, 151, 151, 352, 352};
    for (int slot = 0; slot < kRecordSlots; ++slot) {
        EXPECT_EQ(home->recordValue[slot], homeValues[slot]) << slot;
        EXPECT_EQ(away->recordValue[slot], awayValues[slot]) << slot;
    }
    EXPECT_EQ(home->recordText[0], "65, 9 April 2020,  vs Ridge");
    EXPECT_EQ(away->recordText[0], "60, 9 April 2020,  at Harbour");
    // The league keeps the better value of the two passes.
    EXPECT_EQ(league->recordValue[kHighestScore], 65);
    EXPECT_EQ(league->recordText[kHighestScore], "65, 9 April 2020, Harbour vs Ridge");
    EXPECT_EQ(league->recordValue[kLowestScore], 60);
    EXPECT_EQ(league->recordText[kLowestScore], "60, 9 April 2020, Ridge at Harbour");
    EXPECT_EQ(league->recordValue[kMostDisposals], 352);
    EXPECT_EQ(league->recordValue[kFewestMarks], 50);
    // The combined score: set in the home pass, found equal and left in the away pass.
    EXPECT_EQ(league->recordText[kHighestCombinedScore], "125, 9 April 2020, Harbour vs Ridge");
}

TEST_F(RecordsTest, EqualledRecordsCountTheirTimes)
{
    Play(0, 3, 5, 5);  // 3 to 35
    EXPECT_EQ(home->recordValue[kFewestGoals], 0);
    Play(0, 9, 5, 5);  // 9 to 35: 0 goals again
    EXPECT_EQ(home->recordValue[kFewestGoals], 0);
    EXPECT_EQ(home->recordText[kFewestGoals], "0, 2 times, most recently 10 April 2020,  vs Ridge");
    Play(0, 4, 5, 5);
    EXPECT_EQ(home->recordText[kFewestGoals], "0, 3 times, most recently 11 April 2020,  vs Ridge");
    Play(0, 4, 5, 5);
    EXPECT_EQ(home->recordText[kFewestGoals], "0, 4 times, most recently 12 April 2020,  vs Ridge");
    // A worse value leaves it alone; a better one starts over.
    Play(2, 0, 5, 5);
    EXPECT_EQ(home->recordValue[kFewestGoals], 0);
    EXPECT_EQ(home->recordValue[kMostGoals], 2);
    EXPECT_EQ(home->recordText[kMostGoals], "2, 13 April 2020,  vs Ridge");
}

TEST_F(RecordsTest, LeagueTieIsNotedForCombinedScoresInTheAwayPassOnly)
{
    Play(10, 0, 10, 0);  // 60 to 60: combined 120
    Play(10, 0, 10, 0);
    // Both clubs equal their combined-score record; the away pass counts the
    // league's tie, naming the away club first.
    EXPECT_EQ(league->recordText[kHighestCombinedScore],
              "120, 2 times, most recently 10 April 2020, Ridge at Harbour");
    // Other slots' league texts are never counted.
    EXPECT_EQ(league->recordText[kHighestScore], "60, 9 April 2020, Harbour vs Ridge");
    EXPECT_EQ(home->recordText[kHighestScore], "60, 2 times, most recently 10 April 2020,  vs Ridge");
}

TEST_F(RecordsTest, NewClubRecordEqualToTheLeagueRecordLeavesTheLeagueText)
{
    TTeam *third = Club(30, "Valley", "VAL");
    Play(20, 0, 1, 0);  // Harbour 120
    home = third;
    Play(20, 0, 1, 0);  // Valley 120: its own first record, equal to the league's
    EXPECT_EQ(third->recordValue[kHighestScore], 120);
    EXPECT_EQ(league->recordText[kHighestScore], "120, 9 April 2020, Harbour vs Ridge");
}

TEST_F(RecordsTest, BadSlotsAndMissingClubsChangeNothing)
{
    CheckTeamRecord(20, 5, RecordMode::Highest, home, away, " vs ", 0);
    CheckTeamRecord(-1, 5, RecordMode::Highest, home, away, " vs ", 0);
    CheckTeamRecord(0, 5, RecordMode::Highest, nullptr, away, " vs ", 0);
    for (int slot = 0; slot < kRecordSlots; ++slot)
        EXPECT_EQ(home->recordValue[slot], -1);
    TEngine *g = Finished(1, 1, 1, 1);
    g->awayteam = nullptr;
    g->CheckRecords();
    EXPECT_EQ(home->recordValue[0], -1);
    // A club without a league keeps its own records.
    home->SetLeague(nullptr);
    CheckTeamRecord(0, 5, RecordMode::Highest, home, away, " vs ", 0);
    EXPECT_EQ(home->recordValue[0], 5);
}

TEST_F(RecordsTest, CountsAreReadLenientlyFromTheText)
{
    const std::pair<const char *, int> cases[] = {
        {"54, 9 April 2020,  vs Ridge", 1},
        {"54, 3 times, most recently 9 April 2020,  vs Ridge", 3},
        {"54, 12 times, most recently 9 April 2020,  vs Ridge", 12},
        {"54, x times, most recently 9 April 2020,  vs Ridge", 0},
        {"54,  times, most recently 9 April", 0},
        {"", 1},
    };
    for (auto [text, times] : cases)
        EXPECT_EQ(TimesReached(text), times) << text;
    // A damaged count reads 0 and the next tie makes it 1, never a crash.
    home->recordValue[0] = 60;
    home->recordText[0] = "60, many times, most recently 1 May 2019,  vs Ridge";
    CheckTeamRecord(0, 60, RecordMode::Highest, home, away, " vs ", 0);
    EXPECT_EQ(home->recordText[0], "60, 1 times, most recently 9 April 2020,  vs Ridge");
}

}
