#include "common/random.h"
#include "career/clear_all.h"
#include "world/newgame/value_bounds.h"
#include "world/records/player.h"

#include <gtest/gtest.h>

namespace {

class SkillTest : public ::testing::Test {
protected:
    void SetUp() override { ResetToProgramStart(); }
    void TearDown() override { ResetToProgramStart(); }

    // The mixed attributes the expected skills below were worked out for.
    static TPlayer *MixedPlayer(int position)
    {
        TPlayer *p = TPlayer::New();
        const int attrs[17] = {60, 55, 70, 65, 80, 50, 75, 40, 45, 35, 30, 20, 25, 10, 60, 70, 90};
        for (int i = 1; i <= 17; ++i)
            *p->Attribute(i) = attrs[i - 1];
        p->position = position;
        return p;
    }
};

TEST_F(SkillTest, OverallSkillWeighsTheAttributesByPositionGroup)
{
    struct Case {
        int position;
        int skill;
    };
    // none, B, HB, C, HF, FF, Rk, Rvr, and an unknown position (general)
    const Case cases[] = {{0, 55}, {1, 54}, {2, 54}, {3, 55}, {4, 57},
                          {5, 57}, {6, 50}, {7, 55}, {42, 55}};
    for (const Case &c : cases) {
        TPlayer *p = MixedPlayer(c.position);
        p->UpdateSkill();
        EXPECT_EQ(p->skill, c.skill) << "position " << c.position;
    }
}

TEST_F(SkillTest, EvenAttributesGiveTheSameSkillInEveryGroup)
{
    for (int position = 0; position <= 7; ++position) {
        TPlayer *p = TPlayer::New();
        for (int i = 1; i <= 17; ++i)
            *p->Attribute(i) = 50;
        p->position = position;
        p->UpdateSkill();
        EXPECT_EQ(p->skill, 50) << "position " << position;
    }
}

TEST_F(SkillTest, ARuckWithoutHitoutsRanksBelowTheSameCentre)
{
    TPlayer *ruck = MixedPlayer(6);
    TPlayer *centre = MixedPlayer(3);
    ruck->hitouts = centre->hitouts = 0;
    ruck->UpdateSkill();
    centre->UpdateSkill();
    EXPECT_EQ(ruck->skill, 49);  // 473 / 9.5
    EXPECT_EQ(centre->skill, 55);
}

TEST_F(SkillTest, JumpingAndFitnessNeverCount)
{
    TPlayer *p = MixedPlayer(3);
    p->UpdateSkill();
    const int before = p->skill;
    p->jumping = 500;
    p->fitness = 10;
    p->UpdateSkill();
    EXPECT_EQ(p->skill, before);
}

TEST_F(SkillTest, KeySkillSumsTheCoreSkillsWithHalfTheKicking)
{
    TPlayer *p = MixedPlayer(3);
    p->height = 190;
    p->kickaccuracy = 61;  // (61 + 70) / 2 truncates to 65
    p->UpdateSkill();
    EXPECT_EQ(p->keyskill, 65 + 190 + 65 + 50 + 30);
}

TEST_F(SkillTest, OnlyYoungListPlayersGainMoraleFromARise)
{
    struct Case {
        int role;
        int oldSkill;
        int moraleAfter;
    };
    // The mixed centre computes to 55.
    const Case cases[] = {
        {5, 0, 10},   // a Starter's morale stays
        {8, 54, 11},  // Developmental
        {9, 0, 11},   // a Colt gains exactly 1 however large the rise
        {9, 55, 10},  // no rise
        {9, 70, 10},  // a fall
    };
    for (const Case &c : cases) {
        TPlayer *p = MixedPlayer(3);
        p->role = c.role;
        p->skill = c.oldSkill;
        p->morale = 10;
        p->UpdateSkill();
        EXPECT_EQ(p->morale, c.moraleAfter) << "role " << c.role << " from " << c.oldSkill;
    }
}

TEST_F(SkillTest, AbsurdAttributesDoNotOverflow)
{
    TPlayer *p = TPlayer::New();
    for (int i = 1; i <= 17; ++i)
        *p->Attribute(i) = INT_MAX;
    p->height = INT_MAX;
    p->UpdateSkill();
    EXPECT_GT(p->skill, 0);
    EXPECT_EQ(p->keyskill, INT_MAX);
}

struct ProjectionCase {
    int age;
    int workethic;
    int skill;
    int naturalskill;
    std::array<int, 4> expected;
};

TEST_F(SkillTest, FutureSkillEstimates)
{
    const ProjectionCase cases[] = {
        // Past the age of 4 the projections sink slowly.
        {20, 10, 60, 99, {60, 59, 59, 58}},
        {30, 1, 60, 99, {60, 60, 60, 60}},
        // The ceiling caps them, also below the current skill.
        {20, 10, 60, 55, {55, 55, 55, 55}},
        // Small ages make D small: 120, 207, 750 and -468 gained.
        {2, 15, 10, 99, {17, 29, 73, 45}},
        {2, 15, 10, 40, {17, 29, 40, 40}},
    };
    for (const ProjectionCase &c : cases) {
        TPlayer *p = TPlayer::New();
        p->age = c.age;
        p->workethic = c.workethic;
        p->skill = c.skill;
        p->naturalskill = c.naturalskill;
        p->GetFutureSkillEstimate();
        EXPECT_EQ(p->aiFutureSkillEstimate, c.expected) << "age " << c.age << " ethic " << c.workethic;
    }
}

// A seed whose first Rand(1, 17) is the hitouts attribute.
uint32_t SeedDrawingHitoutsFirst()
{
    for (uint32_t seed = 1;; ++seed) {
        SeedRand(seed);
        if (Rand(1, 17) == 14)
            return seed;
    }
}

struct StepCase {
    int index;
    int before;
    int after;
    int change;  // on trainingchange[index]
};

TEST_F(SkillTest, ImprovingANamedAttribute)
{
    const StepCase cases[] = {
        {11, 101, 102, 1},  // spoiling has no limit of its own
        {11, kAttribute.hi, kAttribute.hi, 1},  // but stops at the most a save holds
        {14, kAttribute.hi, kAttribute.hi, 1},
        {1, 101, 101, 1},   // kick accuracy stops at 101 but the step is counted
        {2, 100, 101, 1},   {3, 120, 101, 1}, {5, 101, 101, 1},
        {17, 99, 100, 1},   {17, 100, 100, 1},  // fitness stops at 100
        {14, 3, 4, 1},      {16, 10, 11, 1},
    };
    for (const StepCase &c : cases) {
        TPlayer *p = TPlayer::New();
        p->position = 3;
        *p->Attribute(c.index) = c.before;
        p->ImproveRandomSkill(c.index);
        EXPECT_EQ(*p->Attribute(c.index), c.after) << "attribute " << c.index;
        EXPECT_EQ(p->trainingchange[c.index], c.change) << "attribute " << c.index;
    }
}

TEST_F(SkillTest, WeakeningANamedAttributeStopsAtTen)
{
    const StepCase cases[] = {
        {6, 10, 10, -1},  // at the floor: unchanged but counted
        {6, 11, 10, -1},  {6, 50, 49, -1},
        {6, 5, 10, -1},   // below the floor it is lifted to it
        {5, 50, 49, -1},  // stamina declines like the rest
        {17, 99, 98, -1}, {14, 10, 10, -1},
    };
    for (const StepCase &c : cases) {
        TPlayer *p = TPlayer::New();
        *p->Attribute(c.index) = c.before;
        p->WeakenRandomSkill(c.index);
        EXPECT_EQ(*p->Attribute(c.index), c.after) << "attribute " << c.index;
        EXPECT_EQ(p->trainingchange[c.index], c.change) << "attribute " << c.index;
    }
}

TEST_F(SkillTest, StepsOutsideTheAttributesChangeNothingButStillDraw)
{
    TPlayer *p = TPlayer::New();
    const TPlayer fresh;
    for (int index : {18, 19, 1000}) {
        SeedRand(99);
        p->ImproveRandomSkill(index);
        p->WeakenRandomSkill(index);
        SeedRand(99);
        Rand(1, 17);
        Rand(1, 17);
        const uint32_t afterTwoDraws = GetRandState();
        SeedRand(99);
        p->ImproveRandomSkill(index);
        p->WeakenRandomSkill(index);
        EXPECT_EQ(GetRandState(), afterTwoDraws);
    }
    EXPECT_EQ(p->trainingchange, fresh.trainingchange);
    EXPECT_EQ(p->kickaccuracy, fresh.kickaccuracy);
    EXPECT_EQ(p->fitness, fresh.fitness);
}

TEST_F(SkillTest, HitoutsAreTrainedOnlyForRuckmen)
{
    const uint32_t seed = SeedDrawingHitoutsFirst();

    SeedRand(seed);
    Rand(1, 17);
    const uint32_t afterOneDraw = GetRandState();

    // A ruck (either position) trains hitouts and draws nothing more.
    for (auto [position, position2] : {std::pair{6, 0}, std::pair{1, 6}}) {
        TPlayer *ruck = TPlayer::New();
        ruck->position = position;
        ruck->position2 = position2;
        SeedRand(seed);
        ruck->ImproveRandomSkill(0);
        EXPECT_EQ(ruck->hitouts, 1);
        EXPECT_EQ(ruck->trainingchange[14], 1);
        EXPECT_EQ(GetRandState(), afterOneDraw);
    }

    // Anyone else draws again and trains what the second draw names.
    SeedRand(seed);
    Rand(1, 17);
    const int second = Rand(1, 17);
    ASSERT_NE(second, 14);  // holds for this seed; a second 14 would train hitouts
    TPlayer *back = TPlayer::New();
    back->position = 1;
    for (int i = 1; i <= 16; ++i)
        *back->Attribute(i) = 50;
    SeedRand(seed);
    back->ImproveRandomSkill(0);
    EXPECT_EQ(back->hitouts, 50);
    EXPECT_EQ(*back->Attribute(second), 51);
    EXPECT_EQ(back->trainingchange[second], 1);

    // A named attribute overrides the hitouts draw of a ruck.
    TPlayer *ruck = TPlayer::New();
    ruck->position = 6;
    ruck->stamina = 40;
    SeedRand(seed);
    ruck->ImproveRandomSkill(5);
    EXPECT_EQ(ruck->hitouts, 0);
    EXPECT_EQ(ruck->stamina, 41);
}

TEST_F(SkillTest, MoraleBands)
{
    const std::pair<int, const char *> cases[] = {
        {INT_MAX, "Ecstatic"}, {86, "Ecstatic"},       {85, "Very Happy"},   {51, "Very Happy"},
        {50, "Happy"},         {21, "Happy"},          {20, "Content"},      {-9, "Content"},
        {-10, "Unhappy"},      {-24, "Unhappy"},       {-25, "Very Unhappy"}, {-49, "Very Unhappy"},
        {-50, "Angry"},        {-74, "Angry"},         {-75, "Very Angry"},  {-89, "Very Angry"},
        {-90, "Furious"},      {INT_MIN, "Furious"},
    };
    TPlayer *p = TPlayer::New();
    for (auto [morale, text] : cases) {
        p->morale = morale;
        EXPECT_EQ(p->MoraleString(), text) << morale;
    }
}

}  // namespace
