// Every order of the player registry, sorted the fast way, equals the order
// the players' own comparison gives with a plain stable sort.
#include "career/clear_all.h"
#include "common/random.h"
#include "common/stable_sort.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
int TPlayer::*const kSmallFields[] = {
    &TPlayer::position, &TPlayer::injury,     &TPlayer::contract, &TPlayer::salary, &TPlayer::jumpernumber,
    &TPlayer::fatigue,  &TPlayer::workethic,  &TPlayer::peak,     &TPlayer::fatherson, &TPlayer::teamid,
    &TPlayer::discipline, &TPlayer::leadership, &TPlayer::role,   &TPlayer::morale, &TPlayer::fitness,
    &TPlayer::height,   &TPlayer::weight,
};

class PlayerOrderingKeyedTest : public ::testing::Test {
protected:
    void SetUp() override { ResetToProgramStart(); }
    void TearDown() override { ResetToProgramStart(); }

    // Players with narrow ranges of values, so every key ties often; some
    // without a club, and texts that differ only in case or length.
    static void MakeWorld(int count)
    {
        std::vector<TTeam *> clubs;
        for (int id : {20, 10, 30}) {
            clubs.push_back(TTeam::New());
            clubs.back()->id = id;
        }
        const char *names[] = {"Ash", "ash", "As", "Bell", "bell"};
        for (int i = 0; i < count; ++i) {
            TPlayer *p = TPlayer::New();
            p->id = i + 1;
            p->skill = Rand(40, 48);
            p->skill_ai = Rand(40, 44);
            p->age = Rand(18, 22);
            for (int TPlayer::*f : kSmallFields)
                p->*f = Rand(0, 4);
            p->lastname = names[Rand(0, 4)];
            p->firstname = names[Rand(0, 4)];
            p->state = names[Rand(0, 4)];
            const int club = Rand(0, 3);
            if (club < 3)
                p->SetTeam(clubs[static_cast<size_t>(club)]);
        }
    }

    static std::vector<int> Ids()
    {
        std::vector<int> ids;
        for (const TPlayer *p : TPlayer::list)
            ids.push_back(p->id);
        return ids;
    }
};

TEST_F(PlayerOrderingKeyedTest, EveryCodeGivesTheOrderOfTheComparison)
{
    SeedRand(11);
    MakeWorld(400);
    for (int code = -1; code <= 50; ++code) {
        // From the same shuffled start, the plain comparison sort...
        std::vector<TPlayer *> start = TPlayer::list.Snapshot();
        for (size_t i = start.size(); i > 1; --i)
            std::swap(start[i - 1], start[static_cast<size_t>(Rand(0, static_cast<int>(i) - 1))]);
        TPlayer::playersort = code;
        std::vector<TPlayer *> expected = start;
        StableMergeSort(expected, [](TPlayer *a, TPlayer *b) { return a->Compare(b); });
        // ...and the registry's own.
        TPlayer::list.Reorder(start);
        TPlayer::SortList(code);
        std::vector<int> want;
        for (const TPlayer *p : expected)
            want.push_back(p->id);
        EXPECT_EQ(Ids(), want) << "code " << code;
        EXPECT_EQ(TPlayer::playersort, code);
        // Sorting again changes nothing.
        TPlayer::SortList(code);
        EXPECT_EQ(Ids(), want) << "code " << code << " again";
    }
}
}  // namespace
