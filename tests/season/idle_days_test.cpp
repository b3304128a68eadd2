// The players' daily pass takes the idle players' days apart (their draws in
// order, the rest of their day side by side): the world must come out as from
// one walk over the players, player by player.
#include "season_world.h"

#include <random>
#include <string>

#include "common/random.h"
#include "world/records/child.h"
#include "world/records/game_state.h"
#include "world/records/news.h"
#include "world/records/player_log.h"
#include "world/records/player_order.h"

namespace {
class IdleDaysTest : public SeasonWorld, public ::testing::WithParamInterface<int> {
protected:
    // A league with one club of a dozen players and `unattached` players
    // without a club, in every state the pass tells apart: idle, injured,
    // on the injury list, pregnant or able to be, a decision counting down,
    // clubs interested, a birthday among the days run.
    void BuildWorld(int unattached)
    {
        ResetToProgramStart();
        SeedRand(4242);
        SeedCRand(1);
        TLeague *league = League(1);
        league->seasonstatus = 2;
        TTeam *club = Club(10, league, "Ravens");
        std::mt19937 pick(77);
        const auto in = [&pick](int low, int high) { return std::uniform_int_distribution<int>(low, high)(pick); };
        for (int i = 0; i < 12 + unattached; ++i) {
            TPlayer *p = Player(i < 12 ? club : nullptr, in(1, 7), in(30, 80));
            p->age = in(17, 36);
            p->peak = in(24, 30);
            p->workethic = in(1, 15);
            p->birthdate = in(1, 365);
            p->gender = in(0, 1);
            p->naturalskill = in(40, 90);
            p->fitness = in(50, 100);
            p->fatigue = in(50, 100);
            p->role = in(0, 10);
            for (int a = 1; a <= 17; ++a)
                *p->Attribute(a) = in(10, 90);
            p->durability.fill(5);
            switch (in(0, 9)) {
            case 0:
                p->injury = in(1, 20);
                p->injurytype = "Knee";
                break;
            case 1:
                p->canbepregnant = 1;
                p->desiredchildren = in(0, 2);
                p->pregnant = in(0, 1) ? in(205, 215) : 0;
                break;
            case 2: p->contractdecision = in(1, 5); break;
            case 3: p->injurylist = in(0, 1) ? -1 : 5; break;
            case 4:
                p->interestedteams.push_back(club);
                p->contractoffers = in(0, 1);
                break;
            default: break;
            }
        }
    }

    // Every field a player's day may change, and the generators.
    static std::string Fingerprint()
    {
        std::string s;
        const auto add = [&s](long long v) { s += std::to_string(v) + ","; };
        for (const TPlayer *p : TPlayer::list) {
            for (long long v : {p->age, p->workethic, p->fatigue, p->skill, p->keyskill, p->morale, p->weeklychange,
                                p->injury, p->injurylist, p->pregnant, p->desiredchildren, p->canbepregnant,
                                p->contractdecision, p->trainingfocus, p->trainingintensity})
                add(v);
            for (int a = 1; a <= 17; ++a)
                add(*const_cast<TPlayer *>(p)->Attribute(a));
            for (int c : p->trainingchange)
                add(c);
            for (int e : p->aiFutureSkillEstimate)
                add(e);
            s += p->injurytype + "\n";
        }
        add(static_cast<long long>(TChild::list.Count()));
        add(static_cast<long long>(TNews::list.Count()));
        add(static_cast<long long>(TPlayerLog::list.Count()));
        add(GetRandState());
        add(GetCRandState());
        return s;
    }

    // 45 days from 1 January 2021 (Mondays, Tuesdays, a day of projections,
    // birthdays), the order known to the pass each day or never.
    std::string Days(int unattached, bool orderKnown)
    {
        BuildWorld(unattached);
        currentYear = 2021;
        for (currentDay = 1; currentDay <= 45; ++currentDay) {
            if (orderKnown)
                LearnPlayerOrder(TPlayer::list.Snapshot(), PlayerOrderNow());
            else
                LearnPlayerOrder({}, PlayerOrderStamp{});
            EXPECT_EQ(KnownPlayerOrder() != nullptr, orderKnown);
            TPlayer::PerformDailyUpdates();
        }
        return Fingerprint();
    }
};

// A few hundred players stay on the calling thread; ten thousand are shared
// out among threads.
TEST_P(IdleDaysTest, TheIdlePlayersDaysTakenApartGiveTheWorldOfOneWalk)
{
    const std::string walked = Days(GetParam(), false);
    const std::string apart = Days(GetParam(), true);
    EXPECT_EQ(apart, walked);
    // The days did happen: draws were made and idle players declined.
    BuildWorld(GetParam());
    EXPECT_NE(Fingerprint(), walked);
}

INSTANTIATE_TEST_SUITE_P(WorldSizes, IdleDaysTest, ::testing::Values(300, 10000));
}  // namespace
