/*
 * Checks the order that TPlayer::SortList gives the player registry for the sort codes, and that
 * TPlayer::Compare agrees with it. The fixture resets the world, makes five labelled players and
 * turns the sorted registry into a string such as "P4 P2 P3 P1 P5". Most tests write raw fields
 * into those players, sort by a code and compare that string. Compare takes its key from the
 * static TPlayer::playersort, so its result depends on the code set last. The later tests look at
 * the order remembered between sorts and at a large mixed registry.
 */
#include "career/clear_all.h"
#include "world/records/player.h"
#include "world/records/player_order.h"
#include "world/records/team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

std::string Label(int i)
{
    std::string label = "P";
    label += std::to_string(i + 1);
    return label;
}

// Five players P1..P5 in registry order with skills 50, 70, 60, 80, 40, so
// that the final key (skill, highest first) alone gives P4 P2 P3 P1 P5.
class PlayerOrderingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The registry is global, so players left by an earlier test or an earlier SetUp call
        // would be sorted in with these five.
        Clear();
        const int skills[5] = {50, 70, 60, 80, 40};
        for (int i = 0; i < 5; ++i) {
            players[i] = TPlayer::New();
            players[i]->firstname = Label(i);
            players[i]->skill = skills[i];
        }
    }
    void TearDown() override { Clear(); }
    static void Clear() { ResetToProgramStart(); }

    // The values go by creation index, so values[0] is for P1. The array players keeps that order
    // however the registry is sorted, so fields can be changed between sorts.
    void Set(int TPlayer::*field, const std::array<int, 5> &values)
    {
        for (int i = 0; i < 5; ++i)
            players[i]->*field = values[i];
    }

    // Reports first names, so a test that changes them has to restore the P labels before calling
    // this again.
    static std::string SortedBy(int code)
    {
        TPlayer::SortList(code);
        std::string order;
        for (const TPlayer *p : TPlayer::list)
            order += (order.empty() ? "" : " ") + p->firstname;
        return order;
    }

    // Players 1 and 3 play for a club of id 20, players 2 and 4 for one of
    // id 10; player 5 has no club.
    void JoinClubs()
    {
        TTeam *a = TTeam::New();
        // The ids are set before SetTeam, which copies the club's id into teamid. The club made
        // first has the higher id, so order by id differs from order by creation.
        a->id = 20;
        TTeam *b = TTeam::New();
        b->id = 10;
        players[0]->SetTeam(a);
        players[2]->SetTeam(a);
        players[1]->SetTeam(b);
        players[3]->SetTeam(b);
    }

    std::array<TPlayer *, 5> players{};
};

struct IntKeyCase {
    int code;
    int TPlayer::*field;
    std::array<int, 5> values;
    const char *order;
};

TEST_F(PlayerOrderingTest, EveryCodeWithOneNumericKey)
{
    // Ascending this gives P2 P5 P3 P1 P4, descending P4 P3 P1 P2 P5. Within a tie the higher
    // skill leads both times: 70 before 40, and 60 before 50.
    const std::array<int, 5> twoTies = {2, 1, 2, 3, 1};  // ties show the final skill key
    const IntKeyCase cases[] = {
        {3, &TPlayer::age, {30, 25, 30, 20, 25}, "P3 P1 P2 P5 P4"},
        {28, &TPlayer::age, {30, 25, 30, 20, 25}, "P4 P2 P5 P3 P1"},
        {5, &TPlayer::position, {3, 1, 3, 6, 1}, "P2 P5 P3 P1 P4"},
        {9, &TPlayer::contract, twoTies, "P4 P3 P1 P2 P5"},
        {12, &TPlayer::contract, twoTies, "P4 P3 P1 P2 P5"},
        {22, &TPlayer::contract, twoTies, "P2 P5 P3 P1 P4"},
        {10, &TPlayer::salary, twoTies, "P2 P5 P3 P1 P4"},
        {23, &TPlayer::salary, twoTies, "P4 P3 P1 P2 P5"},
        {14, &TPlayer::fatigue, twoTies, "P4 P3 P1 P2 P5"},
        {34, &TPlayer::fatigue, twoTies, "P4 P3 P1 P2 P5"},
        {33, &TPlayer::fatigue, twoTies, "P2 P5 P3 P1 P4"},
        {19, &TPlayer::teamid, {5, -1, 5, 0, -1}, "P2 P5 P4 P3 P1"},
        {29, &TPlayer::morale, {10, -5, 10, 20, -5}, "P4 P3 P1 P2 P5"},
        {30, &TPlayer::morale, {10, -5, 10, 20, -5}, "P2 P5 P3 P1 P4"},
        {31, &TPlayer::fitness, twoTies, "P2 P5 P3 P1 P4"},
        {32, &TPlayer::fitness, twoTies, "P4 P3 P1 P2 P5"},
        {41, &TPlayer::height, {185, 180, 185, 190, 180}, "P4 P3 P1 P2 P5"},
        {42, &TPlayer::height, {185, 180, 185, 190, 180}, "P2 P5 P3 P1 P4"},
        {43, &TPlayer::weight, {85, 80, 85, 90, 80}, "P4 P3 P1 P2 P5"},
        {44, &TPlayer::weight, {85, 80, 85, 90, 80}, "P2 P5 P3 P1 P4"},
        {18, &TPlayer::fatherson, {1, 0, 1, 0, 0}, "P4 P2 P5 P3 P1"},
        {8, &TPlayer::injury, {0, 0, 3, 0, 0}, "P4 P2 P1 P5 P3"},
        // Keys that do not matter to a code change nothing.
        {0, &TPlayer::age, {30, 25, 30, 20, 25}, "P4 P2 P3 P1 P5"},
    };
    for (const IntKeyCase &c : cases) {
        // Fresh players for each row keep a field written for one code from affecting the next.
        SetUp();
        Set(c.field, c.values);
        EXPECT_EQ(SortedBy(c.code), c.order) << "code " << c.code;
    }
}

TEST_F(PlayerOrderingTest, PlainSkillCodesAndTheWeakestFirst)
{
    // Here skill alone decides. The numbers 100 and -1 show that a value beyond the codes gets
    // this order too.
    for (int code : {0, 1, 2, 13, 15, 35, 36, 37, 38, 45, 100, -1})
        EXPECT_EQ(SortedBy(code), "P4 P2 P3 P1 P5") << "code " << code;
    EXPECT_EQ(SortedBy(21), "P5 P1 P3 P2 P4");
}

TEST_F(PlayerOrderingTest, SelectionOrderBreaksInjuryTiesBySelectionValue)
{
    Set(&TPlayer::injury, {0, 0, 3, 0, 0});
    Set(&TPlayer::skill_ai, {100, 200, 500, 100, 200});
    // P3 is last for its injury although its selection value is highest. P2 and P5 tie on 200, P4
    // and P1 on 100, and skill settles both ties.
    EXPECT_EQ(SortedBy(8), "P2 P5 P4 P1 P3");
}

TEST_F(PlayerOrderingTest, PotentialAndDraftValueCodes)
{
    // workethic + skill + peak - age: 60, 73, 60, 50, 80
    Set(&TPlayer::workethic, {10, 0, 0, 0, 40});
    Set(&TPlayer::peak, {0, 3, 0, 0, 0});
    Set(&TPlayer::age, {0, 0, 0, 30, 0});
    // Ascending totals are 50, 60, 60, 73, 80. P3 and P1 tie on 60, and P3 goes first with the
    // higher skill.
    EXPECT_EQ(SortedBy(17), "P4 P3 P1 P2 P5");
    EXPECT_EQ(SortedBy(25), "P4 P3 P1 P2 P5");
    // The totals now descend, but the tie does not turn round: P3 still precedes P1.
    EXPECT_EQ(SortedBy(26), "P5 P2 P3 P1 P4");

    // 5 x skill + workethic + peak - age: 250, 350, 300, 300, 500 (P4 ties P3)
    Set(&TPlayer::workethic, {0, 0, 0, 0, 300});
    Set(&TPlayer::peak, {0, 0, 0, 0, 0});
    Set(&TPlayer::age, {0, 0, 0, 100, 0});
    EXPECT_EQ(SortedBy(20), "P5 P2 P4 P3 P1");
}

TEST_F(PlayerOrderingTest, LeadershipCountsTheRoleBonus)
{
    // Bonuses 0, 75, 100, 10, 100; an unknown role earns none.
    Set(&TPlayer::role, {0, 5, 10, 9, 1});
    Set(&TPlayer::discipline, {50, 0, 0, 0, 0});
    // P3 and P5 tie on 100 and go by skill, then P2 with 75. P1 has no bonus, but its discipline
    // of 50 counts and lifts it above P4 with 10.
    EXPECT_EQ(SortedBy(24), "P3 P5 P2 P1 P4");
    // P1 keeps its discipline of 50 from above and leads. Roles 11 and -1 add nothing, so the
    // other four follow by skill.
    Set(&TPlayer::role, {0, 11, -1, 0, 0});
    Set(&TPlayer::leadership, {0, 0, 0, 0, 0});
    EXPECT_EQ(SortedBy(24), "P1 P4 P2 P3 P5");
}

TEST_F(PlayerOrderingTest, TextCodesCompareByCharacterCode)
{
    // Capitals come before small letters and a prefix before the longer word, hence Smit, Smith,
    // smith.
    const char *last[5] = {"Smith", "smith", "Smith", "Smit", "Brown"};
    const char *first[5] = {"John", "Al", "Adam", "Zed", "Bob"};
    const char *states[5] = {"VIC", "NSW", "VIC", "WA", ""};
    for (int i = 0; i < 5; ++i) {
        players[i]->lastname = last[i];
        players[i]->state = states[i];
    }
    EXPECT_EQ(SortedBy(6), "P5 P4 P1 P3 P2");  // same last name: P1 before P3 by first name
    // The label stays at the end so that a result still shows which player it is. Adam now puts P3
    // ahead of P1.
    for (int i = 0; i < 5; ++i)
        players[i]->firstname = std::string(first[i]) + " " + Label(i);
    TPlayer::SortList(6);
    std::vector<std::string> names;
    for (const TPlayer *p : TPlayer::list)
        names.push_back(p->lastname + ", " + p->firstname);
    EXPECT_EQ(names, (std::vector<std::string>{"Brown, Bob P5", "Smit, Zed P4", "Smith, Adam P3",
                                               "Smith, John P1", "smith, Al P2"}));
    // This code reverses both names, so John comes before Adam.
    TPlayer::SortList(27);
    names.clear();
    for (const TPlayer *p : TPlayer::list)
        names.push_back(p->lastname + ", " + p->firstname);
    EXPECT_EQ(names, (std::vector<std::string>{"smith, Al P2", "Smith, John P1", "Smith, Adam P3",
                                               "Smit, Zed P4", "Brown, Bob P5"}));

    for (int i = 0; i < 5; ++i)
        players[i]->firstname = Label(i);
    // The empty state sorts before any text. P3 and P1 share VIC and stay in skill order under
    // both codes.
    EXPECT_EQ(SortedBy(40), "P5 P2 P3 P1 P4");
    EXPECT_EQ(SortedBy(39), "P4 P3 P1 P2 P5");
}

TEST_F(PlayerOrderingTest, ClubCodesKeepEachClubTogether)
{
    JoinClubs();  // no club first, then the clubs by id: P5 | P2 P4 | P1 P3
    EXPECT_EQ(SortedBy(16), "P5 P2 P4 P1 P3");  // the weakest of each club first

    Set(&TPlayer::position, {3, 4, 1, 4, 2});
    EXPECT_EQ(SortedBy(7), "P5 P4 P2 P3 P1");

    // Fields set earlier in this test stay in force. P4 would lead its club by skill, but the
    // injury puts it behind P2.
    Set(&TPlayer::injury, {0, 0, 0, 5, 0});
    EXPECT_EQ(SortedBy(4), "P5 P2 P4 P3 P1");

    // P5 wears 9 and still comes first, because the club outranks the number.
    Set(&TPlayer::jumpernumber, {7, 3, 2, 1, 9});
    EXPECT_EQ(SortedBy(11), "P5 P4 P2 P3 P1");

    Set(&TPlayer::discipline, {10, 0, 50, 40, 0});
    EXPECT_EQ(SortedBy(24), "P5 P4 P2 P3 P1");

    // Father-son first, then the clubs.
    Set(&TPlayer::fatherson, {0, 1, 0, 1, 1});
    // The flag sorts upwards: P3 and P1 with 0 come first, and the club order then applies among
    // the three with 1.
    EXPECT_EQ(SortedBy(18), "P3 P1 P5 P4 P2");
}

TEST_F(PlayerOrderingTest, EqualPlayersKeepTheirOrderAndCompareSymmetrically)
{
    for (TPlayer *p : players) {
        p->skill = 60;
        p->firstname = "Sam";
    }
    // With all keys equal, only a stable sort leaves this snapshot unchanged.
    const std::vector<TPlayer *> before = TPlayer::list.Snapshot();
    for (int code = -1; code <= 45; ++code) {
        TPlayer::SortList(code);
        EXPECT_EQ(TPlayer::list.Snapshot(), before) << "code " << code;
        EXPECT_EQ(players[0]->Compare(players[0]), 0);
        EXPECT_EQ(players[0]->Compare(players[1]), 0) << "code " << code;
    }
    // One point of skill is now the only difference, so each code has to reach the skill key.
    // Swapping the arguments must negate the exact result, not just its sign.
    players[3]->skill = 61;
    for (int code = -1; code <= 45; ++code) {
        TPlayer::playersort = code;
        EXPECT_EQ(players[0]->Compare(players[3]), -players[3]->Compare(players[0])) << "code " << code;
        EXPECT_NE(players[0]->Compare(players[3]), 0) << "code " << code;
    }
}

TEST_F(PlayerOrderingTest, ExtremeValuesCompareWithoutOverflow)
{
    // Comparing by subtraction would overflow for INT_MIN against INT_MAX.
    Set(&TPlayer::salary, {INT_MIN, INT_MAX, 0, -1, 1});
    EXPECT_EQ(SortedBy(10), "P1 P4 P3 P5 P2");
    Set(&TPlayer::workethic, {INT_MAX, INT_MAX, INT_MIN, INT_MIN, 0});
    // The totals of P1 and P3 lie near twice INT_MAX and twice INT_MIN, so the sum needs a type
    // wider than int.
    Set(&TPlayer::peak, {INT_MAX, 0, INT_MIN, 0, 0});
    EXPECT_EQ(SortedBy(26), "P1 P2 P5 P4 P3");
}

}  // namespace

// The order remembered for walks that read ahead is the registry's own
// while the registry is unchanged, and is forgotten by any change.
TEST_F(PlayerOrderingTest, TheRememberedOrderFollowsTheRegistry)
{
    const auto remembered = [] {
        // Null means that no order is remembered. An empty vector in its place makes the
        // comparison fail instead of reading through null.
        const std::vector<TPlayer *> *known = KnownPlayerOrder();
        return known ? *known : std::vector<TPlayer *>{};
    };
    for (int code : {21, 0, 41, 16, 21, 0}) {
        TPlayer::SortList(code);
        ASSERT_EQ(remembered(), TPlayer::list.Snapshot()) << "code " << code;
    }
    // New skills move no link: the next sort starts from the order as it is.
    Set(&TPlayer::skill, {90, 10, 80, 20, 70});
    EXPECT_EQ(SortedBy(0), "P1 P3 P5 P4 P2");
    EXPECT_EQ(remembered(), TPlayer::list.Snapshot());

    TPlayer *extra = TPlayer::New();
    extra->firstname = "P6";
    extra->skill = 85;
    EXPECT_EQ(KnownPlayerOrder(), nullptr);
    EXPECT_EQ(SortedBy(0), "P1 P6 P3 P5 P4 P2");
    // The pointer players[2] is not used after this. The next sort has skills 10, 20, 70, 85, 90.
    TPlayer::list.Destroy(players[2]);
    EXPECT_EQ(KnownPlayerOrder(), nullptr);
    EXPECT_EQ(SortedBy(21), "P2 P4 P5 P6 P1");
    EXPECT_EQ(remembered(), TPlayer::list.Snapshot());
}

// Every code sorts as a stable sort by the comparison itself would, from any
// order: many players, few values (ties everywhere), several clubs and none.
TEST_F(PlayerOrderingTest, EveryCodeSortsAsTheComparisonDoes)
{
    // Index 0 stands for no club. The ids are out of order, so sorting by id is not sorting by
    // creation.
    std::vector<TTeam *> clubs{nullptr};
    for (int id : {30, 10, 20}) {
        clubs.push_back(TTeam::New());
        clubs.back()->id = id;
    }
    std::mt19937 pick(5);
    const auto in = [&pick](int low, int high) { return std::uniform_int_distribution<int>(low, high)(pick); };
    for (int i = 0; i < 400; ++i) {
        TPlayer *p = TPlayer::New();
        p->firstname = "N" + std::to_string(in(0, 3));
        p->lastname = "L" + std::to_string(in(0, 3));
        p->state = in(0, 1) ? "VIC" : "SA";
        p->SetTeam(clubs[static_cast<size_t>(in(0, 3))]);
        using Field = int TPlayer::*;
        for (Field field : std::initializer_list<Field>{
                 &TPlayer::skill, &TPlayer::age, &TPlayer::injury, &TPlayer::position, &TPlayer::skill_ai,
                 &TPlayer::contract, &TPlayer::salary, &TPlayer::jumpernumber, &TPlayer::fatigue, &TPlayer::workethic,
                 &TPlayer::peak, &TPlayer::fatherson, &TPlayer::discipline, &TPlayer::leadership, &TPlayer::role,
                 &TPlayer::morale, &TPlayer::fitness, &TPlayer::height, &TPlayer::weight})
            p->*field = in(0, 4);
    }
    for (int code = -1; code <= 45; ++code) {
        // From a shuffled order, so that every sort has work to do.
        std::vector<TPlayer *> start = TPlayer::list.Snapshot();
        std::shuffle(start.begin(), start.end(), pick);
        TPlayer::list.Reorder(start);
        // Compare needs this key before the reference sort runs. Both sorts start from the same
        // order, so ties must come out alike, pointer for pointer.
        TPlayer::playersort = code;
        std::vector<TPlayer *> expected = start;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const TPlayer *a, const TPlayer *b) { return a->Compare(b) < 0; });
        TPlayer::SortList(code);
        EXPECT_EQ(TPlayer::list.Snapshot(), expected) << "code " << code;
    }
}
