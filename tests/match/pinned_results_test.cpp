// The engine's results for fixed seeds, pinned: any change to the order or
// number of random draws, or to a formula, shows up here. Update the table
// only when a change of play is meant.
#include <string>

#include "match/engine/running_match.h"
#include "tests/match/play_fixture.h"

namespace {
struct Pinned {
    uint32_t seed;
    int playoff;
    std::array<int32_t, 18> result;
};

const Pinned kPinned[] = {
    {1, 0, {16, 6, 1, 2, 2, 2, 0, 0, 1, 1, 1, 3, 4, 4, 0, 0, 0, 0}},
    {2, 0, {19, 9, 1, 2, 2, 3, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 3}},
    {7, 0, {25, 30, 1, 1, 3, 4, 3, 3, 5, 5, 0, 0, 1, 1, 0, 0, 0, 0}},
    {3, 1, {33, 18, 1, 1, 5, 5, 1, 1, 1, 3, 1, 3, 3, 3, 0, 0, 0, 0}},
};
}

TEST_F(PlayTest, FixedSeedsGiveThePinnedResults)
{
    for (const Pinned &c : kPinned) {
        for (TPlayer *p : TPlayer::list)
            p->form = 0;  // every match starts from the same world
        const auto r = Play(c.seed, c.playoff);
        std::string got;
        for (int32_t v : r)
            got += std::to_string(v) + ", ";
        EXPECT_EQ(r, c.result) << "seed " << c.seed << " playoff " << c.playoff << " gave {" << got << "}";
    }
}

TEST_F(PlayTest, AMatchPlayedApartAndAppliedLaterGivesThePinnedResults)
{
    // The season's way: played with its own generators apart from the world,
    // then applied. The thread's own generators are left as they were.
    SeedRand(555);
    SeedCRand(666);
    for (const Pinned &c : kPinned) {
        for (TPlayer *p : TPlayer::list)
            p->form = 0;
        auto parked = PlayParkedMatch({home, away, c.playoff, 0, 0, 1, 0, 20, "Round 1"}, {c.seed, c.seed});
        EXPECT_EQ(GetRandState(), 555u);
        EXPECT_EQ(GetCRandState(), 666u);
        const auto r = ApplyParkedMatch(std::move(parked));
        EXPECT_EQ(r, c.result) << "seed " << c.seed << " playoff " << c.playoff;
        EXPECT_EQ(TEngine::game->hometeam, home) << "the applied match is the running one";
        EXPECT_EQ(TMatchPlayer::list.Count(), 44u);
    }
    EXPECT_EQ(GetRandState(), 555u);
    EXPECT_EQ(GetCRandState(), 666u);
}
