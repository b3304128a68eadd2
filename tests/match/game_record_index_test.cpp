// The index of game records by league, year and round answers exactly what
// a walk of the registry answers, whatever happened to the registry since.
#include "match/stats/game_record_index.h"
#include "match_fixture.h"
#include "world/records/game_stats.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

struct RoundTextCase {
    const char *text;
    int round;
};

class RoundTextTest : public ::testing::TestWithParam<RoundTextCase> {};

TEST_P(RoundTextTest, ReadsTheLastTwoCharactersLeavingBlanksOut)
{
    EXPECT_EQ(RoundOfRoundText(GetParam().text), GetParam().round);
}

INSTANTIATE_TEST_SUITE_P(Texts, RoundTextTest,
                         ::testing::Values(RoundTextCase{"", 0}, RoundTextCase{"7", 7}, RoundTextCase{"12", 12},
                                           RoundTextCase{" 3 ", 3}, RoundTextCase{"1 4", 14},
                                           RoundTextCase{"GF", 0}, RoundTextCase{"123", 23},
                                           RoundTextCase{"   ", 0}));

class GameRecordIndexTest : public MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        ResetGameRecordIndex();
    }

    // As the roll-up makes a record: fields first, then the note.
    static TGameStats *Played(int league, int year, const std::string &round, int kicks, bool noted = true)
    {
        TGameStats *g = TGameStats::New();
        g->league = league;
        g->year = year;
        g->strRound = round;
        g->kicks = kicks;
        if (noted) NoteNewGameStats(g);
        return g;
    }

    static std::vector<const TGameStats *> Walk(int league, int year, int round)
    {
        std::vector<const TGameStats *> out;
        for (const TGameStats *g : TGameStats::list)
            if (g->league == league && g->year == year && RoundOfRoundText(g->strRound) == round) out.push_back(g);
        return out;
    }

    // Every key in use, and a few that are not, answer as the walk does.
    static void ExpectSameAsWalk()
    {
        for (int league : {1, 2, 3})
            for (int year : {2020, 2021, 2022})
                for (int round = 0; round <= 5; ++round)
                    EXPECT_EQ(GameRecordsOfRound(league, year, round), Walk(league, year, round))
                        << league << " " << year << " " << round;
    }

    // A small archive spread over leagues, years and rounds, in play order.
    static std::vector<TGameStats *> Season(bool noted = true)
    {
        std::vector<TGameStats *> made;
        int kicks = 0;
        for (int year : {2020, 2021})
            for (int round = 1; round <= 4; ++round)
                for (int league : {1, 2})
                    for (int player = 0; player < 3; ++player)
                        made.push_back(Played(league, year, std::to_string(round), ++kicks % 7, noted));
        return made;
    }
};

TEST_F(GameRecordIndexTest, RecordsNotedAsTheyArePlayedAreFoundInRegistryOrder)
{
    Season();
    ExpectSameAsWalk();
    EXPECT_EQ(GameRecordsOfRound(2, 2021, 3).size(), 3u);
    // Records played after the first lookup join their round at its end.
    Played(2, 2021, "3", 9);
    Played(1, 2022, "1", 4);
    ExpectSameAsWalk();
    EXPECT_EQ(GameRecordsOfRound(2, 2021, 3).size(), 4u);
}

TEST_F(GameRecordIndexTest, RecordsMadeWithoutANoteAreFoundToo)
{
    // A loaded save makes its records itself, then fills in their fields.
    Season(false);
    ExpectSameAsWalk();
    Played(1, 2021, "2", 3, false);
    Played(1, 2021, "2", 5);  // a noted one right after an unnoted one
    ExpectSameAsWalk();
}

TEST_F(GameRecordIndexTest, DestroyedSortedAndRekeyedRecordsAnswerAsTheWalk)
{
    std::vector<TGameStats *> made = Season();
    ExpectSameAsWalk();
    made[4]->Destroy();
    made[30]->Destroy();
    ExpectSameAsWalk();

    // A sort of the registry changes the order the walk gives.
    TGameStats::sorttype = 2;  // kicks
    TGameStats::SortList();
    ExpectSameAsWalk();
    Played(1, 2020, "1", 6);  // noted after the sort
    ExpectSameAsWalk();

    // A record moved out of its round is no longer found there.
    made[0]->year = 2022;
    EXPECT_EQ(GameRecordsOfRound(made[1]->league, 2020, 1), Walk(made[1]->league, 2020, 1));
    ExpectSameAsWalk();

    TGameStats::list.ClearItems();
    ExpectSameAsWalk();
    EXPECT_TRUE(GameRecordsOfRound(1, 2020, 1).empty());
}

TEST_F(GameRecordIndexTest, AFreedRegistryIsNotMistakenForTheOldWhenItsAddressesComeBack)
{
    Season();
    ExpectSameAsWalk();
    // The next world's records may sit where the freed ones did.
    TGameStats::list.FreeAll();
    for (int i = 0; i < 4; ++i) {
        Played(1, 2020, "1", i);
        ExpectSameAsWalk();
    }
}

}  // namespace
