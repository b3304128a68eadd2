// Saves that an earlier build wrote after the league editor's draft boxes
// were switched, on the tiny scenario (the offseason from day 82, the
// national and rookie drafts on days 107 and 109): a load gives the year's
// drafts as the calendar holds them, and the game drafts as it would have.
#include "save_world.h"

#include "world/records/draft_pick.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

namespace {

class DraftsAtLoadTest : public SaveWorld {
protected:
    static void AdvanceUntil(const std::function<bool()> &reached)
    {
        HeadlessRun run;
        for (int day = 0; day < 400 && !reached(); ++day) ASSERT_TRUE(run.AdvanceOneDay());
        ASSERT_TRUE(reached());
    }
    static TLeague *League() { return TLeague::FindById(1); }
    // Each pick of the kind this year as (club, number, round, used), in
    // number order (a load may list the clubs in another order).
    static std::vector<std::tuple<int, int, int, int>> Picks(int kind)
    {
        std::vector<std::tuple<int, int, int, int>> out;
        for (const TDraftPick *p : TDraftPick::list)
            if (p->league == League() && p->draft == kind && p->year == currentYear && p->isDeleted == 0)
                out.emplace_back(p->team ? p->team->id : 0, p->pick, p->Round, p->drafted);
        std::sort(out.begin(), out.end(),
                  [](const auto &a, const auto &b) { return std::get<1>(a) < std::get<1>(b); });
        return out;
    }
    static int Drafted(int kind)
    {
        int n = 0;
        for (const TDraftPick *p : TDraftPick::list)
            n += p->league == League() && p->draft == kind && p->year == currentYear && p->player != nullptr;
        return n;
    }
};

// The national and rookie drafts switched on after the offseason start by a
// build that set their days and windows but made no picks: the load makes
// them as the offseason start does, and both drafts are held.
TEST_F(DraftsAtLoadTest, DraftsSwitchedOnLateWithoutPicksGetThemAtTheLoadAndDraft)
{
    NewTinyGame(true);
    AdvanceUntil([] { return League()->seasonstatus == 4 && currentDay > League()->startweek; });
    ASSERT_LT(currentDay, League()->draftday);
    const auto national = Picks(1), rookie = Picks(2);
    ASSERT_FALSE(national.empty());
    ASSERT_FALSE(rookie.empty());
    for (TDraftPick *p : TDraftPick::list.Snapshot())
        if (p->league == League() && p->year == currentYear && (p->draft == 1 || p->draft == 2)) p->Destroy();
    SaveText("late.sav");

    ASSERT_EQ(Load(Path("late.sav")), "");
    EXPECT_EQ(Picks(1), national);
    EXPECT_EQ(Picks(2), rookie);
    const int year = currentYear;
    AdvanceUntil([] { return currentDay > League()->rookiedraftday; });
    ASSERT_EQ(currentYear, year);
    EXPECT_GT(Drafted(1), 0);
    EXPECT_GT(Drafted(2), 0);
    for (const auto &pick : Picks(1)) EXPECT_EQ(std::get<3>(pick), 1) << "pick " << std::get<1>(pick) << " used";
}

// A save in which the national draft, held on its day, was switched off and
// on with a later day: the load holds it from next season, and no second
// draft fills the pool or opens on that day.
TEST_F(DraftsAtLoadTest, ADraftHeldAndSwitchedOnAgainIsNotHeldTwice)
{
    NewTinyGame(true);
    AdvanceUntil([] { return League()->seasonstatus == 4 && currentDay > League()->draftday && League()->draftday > 0; });
    const auto held = Picks(1);
    ASSERT_GT(Drafted(1), 0);
    const int laterDay = League()->offseasonstartdate + 55;
    ASSERT_GT(laterDay, currentDay);
    League()->draftday = laterDay;
    SaveText("again.sav");

    ASSERT_EQ(Load(Path("again.sav")), "");
    EXPECT_LE(League()->draftday, currentDay) << "held from next season";
    const size_t players = TPlayer::list.Count();
    const int year = currentYear;
    AdvanceUntil([&] { return currentDay > laterDay; });
    ASSERT_EQ(currentYear, year);
    EXPECT_EQ(Picks(1), held);
    EXPECT_EQ(TPlayer::list.Count(), players) << "no draftee made for a second draft";
}

}  // namespace
