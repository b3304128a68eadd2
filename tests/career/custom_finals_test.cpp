// Finals that take more clubs than a league has could never be played. The
// rule that refuses such a choice (the custom game dialog and the league
// editor ask it), for each finals system and number of clubs; and a league
// that has such finals all the same (chosen before the rule, in a save of
// an earlier build) plays the finals with the most places it can fill from
// its next season start, and crowns a premier.
#include "career/clear_all.h"
#include "career/custom_game.h"
#include "career/new_game.h"
#include "common/builtin_files.h"
#include "common/random.h"
#include "season/calendar/finals_templates.h"
#include "season/calendar/headless_run.h"
#include "world/newgame/data_folder.h"
#include "world/records/finals.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/news.h"
#include "world/records/team.h"

#include <gtest/gtest.h>

#include <string>

namespace custom_finals_test {
class CustomFinals : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterGameBuiltinFiles();
        ResetToProgramStart();
        SetDataRoot("");
        SeedRand(7);
        SeedCRand(1);
        ReadCustomGameTables();
    }
    void TearDown() override { ResetToProgramStart(); }
};

struct Places {
    int finalstype;
    const char *name;
    int places;
};
// The finals systems of the data folder.
const Places kSystems[] = {{2, "Grand Final Only", 2}, {4, "Final Four", 4}, {8, "Final Eight (Knockout)", 8},
                           {80, "Final Eight", 8}};

TEST_F(CustomFinals, AFinalsSystemIsRefusedForALeagueOfFewerClubsThanItsPlaces)
{
    for (const Places &s : kSystems) {
        EXPECT_EQ(FinalsTypePlaces(s.finalstype), s.places) << s.name;
        for (int clubs = 2; clubs <= 24; ++clubs) {
            SCOPED_TRACE(std::string(s.name) + " for " + std::to_string(clubs) + " clubs");
            const std::string refusal = FinalsTypeRefusal(s.finalstype, clubs);
            if (clubs >= s.places) {
                EXPECT_EQ(refusal, "");
                continue;
            }
            EXPECT_EQ(refusal, "\"" + std::string(s.name) + "\" takes the top " + std::to_string(s.places) +
                                   " clubs of the ladder into the finals, and this league has " +
                                   std::to_string(clubs) +
                                   ": with fewer clubs than places its finals could never be played. Choose "
                                   "finals for " + std::to_string(clubs) +
                                   " clubs or fewer, or give the league more clubs.");
        }
    }
}

struct Case {
    int clubs;
    int finalstype;  // as chosen before the rule
    int plays;       // the finals system its season plays
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.clubs << " clubs, finals " << c.finalstype; }

class CustomFinalsSeason : public CustomFinals, public ::testing::WithParamInterface<Case> {};

TEST_P(CustomFinalsSeason, ALeagueWithFewerClubsThanItsFinalsTakeCrownsAPremier)
{
    const Case c = GetParam();
    const CustomGameStart start = InitCustomGame("Australia");
    ASSERT_NE(start.league, nullptr);
    TLeague *league = start.league;
    league->CreateCustomTeams(c.clubs, "Australia");
    league->finalstype = c.finalstype;
    league->UpdateFinalsType();
    NewGameOptions options;
    options.startUnemployed = true;
    StartNewGame(1, options);
    ASSERT_EQ(league->teams, c.clubs);

    HeadlessRun run;
    ASSERT_TRUE(run.AdvanceYears(1));
    EXPECT_EQ(league->finalstype, c.plays);
    bool crowned = false;
    for (const GrandFinalResult &g : run.grandFinals)
        crowned = crowned || (g.leagueId == league->id && !g.premiers.empty());
    EXPECT_TRUE(crowned) << "no grand final in " << run.grandFinals.size() << " results";
    bool said = false;
    for (const TNews *n : TNews::list)
        said = said || n->news == league->abbr + " finals changed";
    EXPECT_EQ(said, c.plays != c.finalstype);
}

INSTANTIATE_TEST_SUITE_P(ClubsAndFinals, CustomFinalsSeason,
                         ::testing::Values(Case{2, 80, 2}, Case{5, 80, 4}, Case{3, 4, 2}, Case{8, 80, 80}),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return std::to_string(info.param.clubs) + "_clubs_finals_" +
                                    std::to_string(info.param.finalstype);
                         });
}  // namespace custom_finals_test
