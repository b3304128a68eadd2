// Events that change the clubs of a league on the tiny scenario (four clubs a
// league, the offseason from day 82, the national and rookie drafts on days
// 107 and 109): expansion clubs joining at once before the draft, one added
// after the draft that joins at the next offseason start, a club leaving
// there, and both at once. After each the league counts its clubs, the draft
// order runs 1 to that count with a new club first, every pick number is held
// once, a pick traded by its number is the holder's, and the drafts use every
// pick.
#include "save_world.h"

#include "world/records/draft_pick.h"
#include "world/records/league.h"
#include "world/records/team.h"
#include "world/records/trade.h"

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

struct ClubEvent {
    const char *name;
    int joinBeforeTheDraft;  // clubs added in the offseason before the draft
    bool joinAfterTheDraft;  // a club added after the draft, joining at the next offseason start
    bool oneLeaves;          // club 2 set to leave at the offseason start
};

void PrintTo(const ClubEvent &e, std::ostream *os) { *os << e.name; }

const ClubEvent kEvents[] = {
    {"OneJoinsBeforeTheDraft", 1, false, false},
    {"TwoJoinBeforeTheDraft", 2, false, false},
    {"OneJoinsAfterTheDraft", 0, true, false},
    {"OneLeaves", 0, false, true},
    {"OneJoinsAfterTheDraftAndOneLeaves", 0, true, true},
};

constexpr int kLeague = 1;
constexpr int kLeaving = 2;

class ClubCountEventTest : public SaveWorld, public ::testing::WithParamInterface<ClubEvent> {
protected:
    static void AdvanceUntil(const std::function<bool()> &reached)
    {
        HeadlessRun run;
        for (int day = 0; day < 400 && !reached(); ++day) ASSERT_TRUE(run.AdvanceOneDay());
        ASSERT_TRUE(reached());
    }
    static TLeague *League() { return TLeague::FindById(kLeague); }
    static TTeam *AddClub(const std::string &city)
    {
        displayedLeague = League();
        return TTeam::CreateCustomExpansionTeam(city, "Stars", city, "VIC", "Plain");
    }
    static bool BeforeTheDraft(const TLeague *l)
    {
        return l->seasonstatus == 4 && currentDay > l->startweek && currentDay < l->draftday;
    }
    static std::vector<TTeam *> Clubs()
    {
        std::vector<TTeam *> out;
        for (TTeam *t : TTeam::list)
            if (t->league == League()) out.push_back(t);
        return out;
    }
    static std::vector<const TDraftPick *> Picks(int kind)
    {
        std::vector<const TDraftPick *> out;
        for (const TDraftPick *p : TDraftPick::list)
            if (p->league == League() && p->draft == kind && p->year == currentYear && p->isDeleted == 0)
                out.push_back(p);
        return out;
    }

    // The count, the order and the picks as the league's clubs now stand.
    void ExpectCountedAndNumberedOnce(int clubs, const std::vector<TTeam *> &joined)
    {
        const TLeague *l = League();
        ASSERT_EQ(static_cast<int>(Clubs().size()), clubs);
        EXPECT_EQ(l->teams, clubs) << "the league counts its clubs";
        std::vector<int> order;
        for (const TTeam *t : Clubs()) order.push_back(t->draftrank);
        std::sort(order.begin(), order.end());
        for (int i = 0; i < clubs; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i + 1) << "the draft order runs 1 to " << clubs;
        // The new clubs pick first.
        for (const TTeam *t : joined) EXPECT_LE(t->draftrank, static_cast<int>(joined.size())) << t->name;
        for (int kind : {1, 2}) {
            std::set<int> numbers;
            int extra = 0;
            for (const TDraftPick *p : Picks(kind)) {
                EXPECT_TRUE(numbers.insert(p->pick).second) << "kind " << kind << " pick " << p->pick << " twice";
                ASSERT_NE(p->team, nullptr);
                if (p->Round <= 6) {
                    EXPECT_EQ(p->pick, (p->Round - 1) * clubs + p->team->draftrank)
                        << p->team->name << " round " << p->Round;
                } else {
                    ++extra;
                    EXPECT_EQ(kind, 1);
                    EXPECT_EQ(p->team->expansionStatus, 2) << "only a club in its first season has later rounds";
                    EXPECT_GT(p->pick, 6 * clubs);
                }
            }
            int expectedExtra = 0;
            for (const TTeam *t : Clubs()) expectedExtra += kind == 1 && t->expansionStatus == 2 ? 14 : 0;
            EXPECT_EQ(static_cast<int>(numbers.size()), 6 * clubs + expectedExtra) << "kind " << kind;
            EXPECT_EQ(extra, expectedExtra) << "kind " << kind;
            for (int n = 1; n <= 6 * clubs + expectedExtra; ++n) EXPECT_TRUE(numbers.count(n)) << "kind " << kind << " pick " << n;
        }
    }

    // A round-two pick of each of two clubs traded for the other by its
    // number: each club holds the pick it offers.
    static void ExpectPicksTradedByNumberAreTheHolders()
    {
        const std::vector<TTeam *> clubs = Clubs();
        ASSERT_GE(clubs.size(), 2u);
        TTeam *a = clubs.front(), *b = clubs.back();
        const auto roundTwo = [](const TTeam *club) {
            for (const TDraftPick *p : Picks(1))
                if (p->team == club && p->Round == 2) return p->pick;
            return 0;
        };
        const int ka = roundTwo(a), kb = roundTwo(b);
        ASSERT_GT(ka, 0);
        ASSERT_GT(kb, 0);
        const int result = TTrade::EvaluateTrade(a, b, nullptr, nullptr, ka, kb, 0, 0);
        EXPECT_NE(result, -9) << a->name << " pick " << ka << " for " << b->name << " pick " << kb;
        EXPECT_NE(result, -10) << a->name << " pick " << ka << " for " << b->name << " pick " << kb;
    }
};

TEST_P(ClubCountEventTest, CountOrderAndPickNumbersFollowTheClubs)
{
    const ClubEvent &event = GetParam();
    NewTinyGame(true);
    TLeague *league = League();
    int clubs = static_cast<int>(Clubs().size());
    std::vector<TTeam *> joined;
    if (event.oneLeaves) {
        TTeam::FindById(kLeaving)->expansionStatus = -1;
        --clubs;
    }
    if (event.joinAfterTheDraft) {
        // Past this year's offseason start and draft: the club waits a year.
        AdvanceUntil([&] { return league->seasonstatus == 4 && league->draftday > 0 && currentDay > league->rookiedraftday; });
        TTeam *club = AddClub("Oakvale");
        ASSERT_NE(club, nullptr);
        ASSERT_EQ(club->expansionStatus, 1);
        joined.push_back(club);
        ++clubs;
    }
    if (event.joinAfterTheDraft || event.oneLeaves) {
        // The (next) offseason start takes the clubs in or lets them go and
        // makes the picks.
        const int year = currentYear;
        AdvanceUntil([&] { return league->seasonstatus != 4 || currentYear != year; });
        AdvanceUntil([&] { return BeforeTheDraft(league); });
        if (event.oneLeaves) {
            EXPECT_EQ(TTeam::FindById(kLeaving)->league, nullptr);
        }
    }
    if (event.joinBeforeTheDraft > 0) {
        AdvanceUntil([&] { return BeforeTheDraft(league); });
        for (int i = 0; i < event.joinBeforeTheDraft; ++i) {
            TTeam *club = AddClub(i == 0 ? "Oakvale" : "Pinehurst");
            ASSERT_NE(club, nullptr);
            ASSERT_EQ(club->expansionStatus, 2) << "joined at once";
            joined.push_back(club);
            ++clubs;
        }
    }
    for (const TTeam *club : joined) ASSERT_EQ(club->league, league) << club->name;
    ASSERT_NO_FATAL_FAILURE(ExpectCountedAndNumberedOnce(clubs, joined));
    ExpectPicksTradedByNumberAreTheHolders();

    // The drafts use every pick once, and the new clubs draft.
    const int draftYear = currentYear;
    AdvanceUntil([&] { return currentDay > league->rookiedraftday || currentYear != draftYear; });
    ASSERT_EQ(currentYear, draftYear);
    std::map<int, int> drafted;  // club id: players drafted
    for (int kind : {1, 2})
        for (const TDraftPick *p : Picks(kind)) {
            EXPECT_EQ(p->drafted, 1) << "kind " << kind << " pick " << p->pick << " used";
            drafted[p->team->id] += p->player != nullptr;
        }
    for (const TTeam *club : joined) EXPECT_GT(drafted[club->id], 0) << club->name << " drafts";
}

INSTANTIATE_TEST_SUITE_P(Events, ClubCountEventTest, ::testing::ValuesIn(kEvents),
                         [](const ::testing::TestParamInfo<ClubEvent> &info) { return std::string(info.param.name); });

}  // namespace
