// A new game's salaries follow skill and fill the salary cap, whether the
// scenario carries them (the bundled world) or leaves them to the game (the
// tiny world writes -1 for every salary).
#include "common/builtin_files.h"
#include "common/random.h"
#include "career/clear_all.h"
#include "career/new_game.h"
#include "world/newgame/data_folder.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {
class SalarySpreadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterGameBuiltinFiles();
        ResetToProgramStart();
        SetDataRoot("");
        SetScenarioRoot("");
        SeedRand(2020);
        SeedCRand(1);
    }
    void TearDown() override
    {
        SetScenarioRoot("");
        ResetToProgramStart();
    }

    // Seniors of the top league's clubs: salaries rise with skill (the best
    // quarter earns several times the weakest) and take many values.
    static void ExpectSpreadWithSkill()
    {
        std::vector<const TPlayer *> seniors;
        for (const TPlayer *p : TPlayer::list)
            if (p->team && p->team->league && p->team->league->level == 1 && p->status == 0)
                seniors.push_back(p);
        ASSERT_GT(seniors.size(), 40u);
        std::sort(seniors.begin(), seniors.end(), [](auto *a, auto *b) { return a->skill > b->skill; });
        const size_t q = seniors.size() / 4;
        double top = 0, bottom = 0;
        std::set<int> values;
        for (size_t i = 0; i < seniors.size(); ++i) {
            EXPECT_GT(seniors[i]->salary, 0);
            values.insert(seniors[i]->salary);
            if (i < q)
                top += seniors[i]->salary;
            if (i >= seniors.size() - q)
                bottom += seniors[i]->salary;
        }
        EXPECT_GT(top, 3 * bottom);
        EXPECT_GT(values.size(), seniors.size() / 4);
    }
};

TEST_F(SalarySpreadTest, BundledWorldPaysBySkillNearTheCap)
{
    NewGameOptions o;
    o.startUnemployed = true;
    ASSERT_EQ(BeginNewGame(o), "");
    ExpectSpreadWithSkill();
    for (const TTeam *t : TTeam::list) {
        if (!t->league || t->league->salarycap <= 0 || t->league->level != 1)
            continue;
        EXPECT_GT(t->salary, t->league->salarycap * 7 / 10) << t->name;
        EXPECT_LT(t->salary, t->league->salarycap * 11 / 10) << t->name;
    }
}

TEST_F(SalarySpreadTest, SalariesLeftOpenAreEstimatedFromRanksAndRoles)
{
    SetScenarioRoot(KALLENDRA_FIXTURES_DIR);
    NewGameOptions o;
    o.scenario = "tiny";
    o.startUnemployed = true;
    ASSERT_EQ(BeginNewGame(o), "");
    ExpectSpreadWithSkill();
}
}  // namespace
