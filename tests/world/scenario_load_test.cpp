// The readers and generators over the shipped data folder, the default
// scenario and the tiny test world with its broken copies.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "common/builtin_files.h"
#include "common/frontend.h"
#include "common/random.h"
#include "world/records/team_history.h"
#include "world/records/season_stats.h"
#include "world/records/tactic.h"
#include "world/records/finals.h"
#include "world/records/injury.h"
#include "world/records/news.h"
#include "world/records/weather.h"
#include "world/newgame/data_folder.h"
#include "career/clear_all.h"
#include "world/records/club_player_lists.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/name_tables.h"
#include "world/records/player.h"
#include "world/records/stadium.h"
#include "world/records/team.h"

namespace {
// The source tree's path is compiled in, so the data is found whatever directory the tests run
// from.
const std::string kSource = KALLENDRA_SOURCE_DIR;

// The table reads and generators of a new scenario game, in their order.
void BuildWorld(const std::string &scenarioRoot, const std::string &folder)
{
    ResetToProgramStart();
    // Both generators get fixed seeds on each build; the digest comparisons hold only because of
    // this.
    SeedRand(2020);
    SeedCRand(1);
    RegisterGameBuiltinFiles();
    currentDay = 1;
    currentYear = 2020;
    // The common tables come from the shipped folder even for a fixture world, so a fixture needs
    // only the tables read after the root changes below.
    SetDataRoot(kSource + "/GameMedia/Data");
    TFirstName::ClearItems();
    TFirstName::LoadData();
    TLastName::LoadData();
    TCities::LoadData();
    TState::LoadData("");
    TWeather::LoadData("");
    TForecast::InitializeWeather();
    TTactic::ClearItems();
    TTactic::LoadItems();
    TInjury::LoadData();
    TArticle::LoadData();
    TMasterPlayoff::LoadData();
    TMasterPromotion::LoadData();

    // From here on the tables belong to the scenario. The root must change after the last common
    // table and before the leagues.
    SetDataRoot(scenarioRoot);
    // Loaders called without a folder, such as the one for leagues, are not told it in any other
    // way here.
    loaddirectory = folder;
    TLeague::LoadData();
    TStadium::LoadData();
    // Clubs come after leagues and grounds because a club row looks both up as it is read. Read
    // earlier, a club would have no league and would be given a newly made ground.
    TTeam::LoadData(folder);
    TTeamHistory::LoadData(folder);
    TPromotion::LoadData();
    TPlayoff::LoadData();
    TPlayer::LoadData(folder);
    // Past seasons are linked to players, clubs and leagues, so all three must be in their lists
    // by now.
    TSeasonStats::LoadData(folder);
    CountTeamPlayers();
    TTeam::GenerateInitialFictionalPlayers();
    TCoach::LoadData();
    TTeam::CreateCoaches();
    TCoach::CreateFictionalCoaches();
    // This follows the making of fictional players and coaches, so the rankings work on the filled
    // lists.
    for (TLeague *l : TLeague::list) {
        l->CountTeams();
        l->RankPlayers();
        l->AssignSkillRanks();
        l->AddPlayersToTeam();
    }
    TPlayer::UpdateUnknownSalaries();
    TPlayer::RankUniversal();
    TPlayer::UpdateRoles();
    TTeam::CalculateTeamSalary();
    // Skipped when a loader throws. The next BuildWorld sets the root again before its first
    // LoadData.
    SetDataRoot("");
}

// Turns the outcome of a load into text that can be compared: the message of a fatal load error,
// or a fixed text when the load went through. Other exceptions pass on and fail the test.
std::string FatalText(const std::function<void()> &load)
{
    try {
        load();
    } catch (const FatalLoadError &e) {
        return e.what();
    }
    return "(no message)";
}

// A digest of the world that must come out the same from the same seeds.
std::vector<long long> Digest()
{
    // Values are added in list order, so two worlds with the same records in a different order
    // also differ.
    std::vector<long long> d;
    for (TPlayer *p : TPlayer::list)
        for (long long v : {(long long)p->id, (long long)p->skill, (long long)p->salary, (long long)p->role,
                            (long long)p->height, (long long)p->durability[5], (long long)p->birthdate})
            d.push_back(v);
    for (TCoach *c : TCoach::list)
        for (long long v : {(long long)c->id, (long long)c->teamid, (long long)c->salary, (long long)c->specialty})
            d.push_back(v);
    // Packs both dimensions into one number: 160 by 140 gives 160140. Widths below 1000 cannot run
    // into the height.
    for (TStadium *s : TStadium::list)
        d.push_back(s->height * 1000 + s->width);
    return d;
}

class ScenarioLoadTest : public ::testing::Test {
protected:
    // Runs after a failed ASSERT as well, so a half-built world does not reach the next test.
    void TearDown() override { ResetToProgramStart(); }
};
}  // namespace

TEST_F(ScenarioLoadTest, DefaultScenarioBuildsACompleteWorld)
{
    BuildWorld(kSource + "/GameMedia/Data", "2020");
    // These are lower bounds rather than exact counts, so the shipped scenario may grow without
    // breaking the test.
    EXPECT_GE(TLeague::list.Count(), 2u);
    EXPECT_GE(TTeam::list.Count(), 18u);
    EXPECT_GT(TFirstName::malenames, 0);
    EXPECT_GT(TWeather::count, 0);
    // Each weather row must yield four forecasts, so 10 rows would give 40.
    EXPECT_EQ(TForecast::list.Count(), static_cast<size_t>(TWeather::count) * 4);
    for (TTeam *t : TTeam::list) {
        EXPECT_NE(t->league, nullptr) << t->name;
        EXPECT_NE(t->stadium, nullptr) << t->name;
        EXPECT_NE(t->headcoach, nullptr) << t->name;
        EXPECT_NE(t->listmanager, nullptr) << t->name;
        // The EXPECT above names the club but lets the test run on; this one stops it before the
        // league is read through a null pointer.
        ASSERT_NE(t->league, nullptr);
        // A club may be up to 8 short of its league's number: with 40 asked for, 32 is enough.
        EXPECT_GE(t->players, t->league->playersonteam - 8) << t->name;
        EXPECT_GT(t->salary, 0) << t->name;
    }
    for (TPlayer *p : TPlayer::list) {
        EXPECT_GE(p->salary, 0);
        EXPECT_GE(p->position, 1);
        EXPECT_LE(p->position, 7);
        EXPECT_NE(p->role, 0);
    }
    // Free agents of the scenario are priced although no user club exists yet.
    int freeAgents = 0, pricedFreeAgents = 0;
    // Players with status 3 are left out, so an unpriced one among them does not fail the test.
    for (TPlayer *p : TPlayer::list)
        if (!p->team && p->status != 3) {
            ++freeAgents;
            pricedFreeAgents += p->salary > 0;
        }
    // Equal counts mean that no free agent lacks a salary. With no free agents at all this still
    // holds, as 0 equals 0.
    EXPECT_EQ(pricedFreeAgents, freeAgents);
}

TEST_F(ScenarioLoadTest, TinyWorldIsReadAndGeneratedReproducibly)
{
    const std::string fixtures = kSource + "/tests/fixtures";
    BuildWorld(fixtures, "tiny");
    ASSERT_EQ(TLeague::list.Count(), 2u);
    EXPECT_EQ(TTeam::list.Count(), 8u);
    EXPECT_FALSE(TSeasonStats::list.Empty());
    EXPECT_FALSE(TPlayoff::list.Empty());
    EXPECT_EQ(TTeam::list.Front()->headcoach->firstname, "Elijah");
    const auto first = Digest();
    // The second build runs in the same process, so equal digests also show that the reset leaves
    // nothing behind that would change the outcome.
    BuildWorld(fixtures, "tiny");
    EXPECT_EQ(Digest(), first);

    // The same world whatever the line ends or a byte-order mark.
    for (const char *variant : {"byte_order_mark", "lf_line_ends", "mixed_line_ends"}) {
        BuildWorld(fixtures + "/broken", variant);
        EXPECT_EQ(Digest(), first) << variant;
    }
}

// A past season read from the scenario carries links only (its own id
// fields and texts stay empty); the ids the screens and the save use are
// read through the links.
TEST_F(ScenarioLoadTest, PastSeasonsCarryTheirLinksAndTheirIdsFollowThem)
{
    BuildWorld(kSource + "/tests/fixtures", "tiny");
    size_t withClub = 0;
    for (const TSeasonStats *s : TSeasonStats::list) {
        // Stops the test here, since the id is read through this link a few lines on.
        ASSERT_NE(s->player, nullptr);
        EXPECT_EQ(s->playerid, 0);
        EXPECT_EQ(s->teamid, 0);
        EXPECT_EQ(s->leagueid, 0);
        EXPECT_EQ(s->teamname, "");
        EXPECT_EQ(s->leagueabbr, "");
        EXPECT_EQ(s->PlayerId(), s->player->id);
        EXPECT_EQ(s->ClubId(), s->team ? s->team->id : 0);
        EXPECT_EQ(s->LeagueId(), s->league ? s->league->id : 0);
        // Counts the seasons that have a club. Without the final check, the comparison of club ids
        // could pass with each link null and each id 0.
        withClub += s->team != nullptr;
    }
    EXPECT_GT(withClub, 0u);
}

TEST_F(ScenarioLoadTest, BrokenCopiesGiveTheirOwnMessageOrStillLoad)
{
    const std::string broken = kSource + "/tests/fixtures/broken";
    struct Case {
        const char *folder;
        const char *message;
    };
    // The expected paths start with GameMedia/Data although these folders lie under the fixtures,
    // so the message uses a fixed prefix and not the root in force. The player statistics message
    // names no path.
    for (const Case &c : {Case{"missing_leagues", "Could not load GameMedia/Data/missing_leagues/Leagues.csv"},
                          Case{"missing_clubs", "Could not load GameMedia/Data/missing_clubs/Clubs.csv"},
                          Case{"missing_teamhistory",
                               "Could not load GameMedia/Data/missing_teamhistory/TeamHistory.csv"},
                          Case{"missing_promotions", "Could not load GameMedia/Data/missing_promotions/Promotions.csv"},
                          Case{"missing_playoffs", "Could not load GameMedia/Data/missing_playoffs/Playoffs.csv"},
                          Case{"missing_players", "Could not load GameMedia/Data/missing_players/Players.csv"},
                          Case{"missing_playerstats", "Could not load Player Stats"}}) {
        // The throw leaves a partly built world, which the next BuildWorld clears away at its
        // start.
        EXPECT_EQ(FatalText([&] { BuildWorld(broken, c.folder); }), c.message);
    }
    for (const char *folder : {"missing_stadiums", "missing_coaches", "short_rows", "early_terminator", "empty_line",
                               "missing_transactions"}) {
        EXPECT_EQ(FatalText([&] { BuildWorld(broken, folder); }), "(no message)") << folder;
        // Loading without an error is not enough: with the grounds or coaches table missing, each
        // club must still end up with a ground and a head coach.
        for (TTeam *t : TTeam::list) {
            EXPECT_NE(t->stadium, nullptr) << folder;
            EXPECT_NE(t->headcoach, nullptr) << folder;
        }
    }
    // Built again because the loop ended on another folder. One club is left, as the rows behind
    // the end marker are not read.
    BuildWorld(broken, "early_terminator");
    EXPECT_EQ(TTeam::list.Count(), 1u);
}
