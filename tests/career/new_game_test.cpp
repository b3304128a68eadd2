// A new game built headless from the bundled scenario and the tiny test world.
#include "common/builtin_files.h"
#include "common/frontend.h"
#include "common/random.h"
#include "world/records/career_stats.h"
#include "world/records/season_stats.h"
#include "world/records/transaction_window.h"
#include "world/records/draft_pick.h"
#include "world/records/scouting.h"
#include "world/records/news.h"
#include "world/newgame/data_folder.h"
#include "career/new_game.h"
#include "career/world_summary.h"
#include "career/clear_all.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/name_tables.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
// Stands in for the screen by recording calls: the last date label is kept and league panel
// refreshes are counted, so a test can check what a new game announced.
class DateLabelFrontend : public Frontend {
public:
    std::string label;
    int leaguePanels = 0;
    void SetDateLabel(const std::string &text) override { label = text; }
    void UpdateLeaguePanels() override { ++leaguePanels; }
};

class NewGameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterGameBuiltinFiles();
        // The records live in static lists and globals that outlast a test, so each test starts
        // from a reset rather than from the previous test's world.
        ResetToProgramStart();
        SetDataRoot("");  // GameMedia/Data of the runnable folder
        SetScenarioRoot("");
        // There are two separate random generators, and both need a fixed seed for a built world
        // to be repeatable.
        SeedRand(2020);
        SeedCRand(1);
    }
    void TearDown() override
    {
        // A frontend set by a test is a local of its body and is already destroyed here, so the
        // pointer is cleared before the reset runs.
        SetFrontend(nullptr);
        SetScenarioRoot("");
        ResetToProgramStart();
    }

    // Besides filling in the options, this moves the scenario root to the fixtures folder, which
    // is where "tiny" is found. The root stays there after the call, until a test or TearDown sets
    // it again.
    static NewGameOptions Tiny()
    {
        SetScenarioRoot(KALLENDRA_FIXTURES_DIR);
        NewGameOptions o;
        o.scenario = "tiny";
        o.clubId = 1;
        return o;
    }

    // An empty result means the game started; otherwise it is the message for the user, such as
    // the one for an unknown club. A missing required table does not come back this way but as a
    // FatalLoadError.
    static std::string Start(const NewGameOptions &o)
    {
        return BeginNewGame(o);
    }

    // The invariants every new world keeps.
    static void ExpectSoundWorld()
    {
        // The club pointer and the stored id must agree. A player without a club may carry zero or
        // a negative id, but not the id of a club he has left.
        for (const TPlayer *p : TPlayer::list) {
            if (p->team) {
                EXPECT_EQ(p->teamid, p->team->id) << p->id;
            } else {
                EXPECT_LE(p->teamid, 0) << p->id;
            }
        }
        // Coaches are held to a stricter rule than players: without a club the id must be exactly
        // 0.
        for (const TCoach *c : TCoach::list)
            EXPECT_EQ(c->teamid, c->team ? c->team->id : 0) << c->id;
        // The stored club count is checked against a recount through the clubs' own league
        // pointers, so adding or moving a club without updating its league shows up here.
        for (const TLeague *l : TLeague::list) {
            int clubs = 0;
            for (const TTeam *t : TTeam::list)
                clubs += t->league == l;
            EXPECT_EQ(l->teams, clubs) << l->id;
        }
        // Membership is stored in several places: the player's pointer, the club's two counters
        // and its playerlist. The players' pointers are recounted and the club's figures must
        // match them; status 1 counts as a rookie.
        for (const TTeam *t : TTeam::list) {
            int listed = 0, rookies = 0;
            for (const TPlayer *p : TPlayer::list)
                if (p->team == t) {
                    ++listed;
                    rookies += p->status == 1;
                }
            EXPECT_EQ(t->players, listed) << t->name;
            EXPECT_EQ(t->rookies, rookies) << t->name;
            EXPECT_EQ(t->playerlist.size(), static_cast<size_t>(listed)) << t->name;
            // ASSERT is used because the next lines dereference the pointer. It returns from this
            // helper alone, so the calling test still runs on after a failure.
            ASSERT_NE(t->headcoach, nullptr) << t->name;
            EXPECT_EQ(t->headcoach->team, t);
            EXPECT_EQ(t->headcoachid, t->headcoach->id);
            ASSERT_NE(t->listmanager, nullptr) << t->name;
            // Each club needs at least one coach in each of the roles 1 to 8; several coaches
            // sharing a role are accepted.
            for (int role = 1; role <= 8; ++role) {
                const auto coaches = TCoach::list.Snapshot();
                const bool filled = std::any_of(coaches.begin(), coaches.end(), [&](const TCoach *c) {
                    return c->team == t && c->employedas == role;
                });
                EXPECT_TRUE(filled) << t->name << " role " << role;
            }
            EXPECT_GT(t->defensetraining, 0) << t->name;
        }
        EXPECT_FALSE(TTransactionWindow::list.Empty());
        EXPECT_EQ(TDraftPick::continuegame, 0);
    }

    static void ExpectOwnFitSelection(const TTeam *club)
    {
        int filled = 0;
        // Empty places are skipped, so the selection may have more places than the 22 that must be
        // filled.
        for (const TPlayer *p : club->selection) {
            if (!p)
                continue;
            ++filled;
            EXPECT_EQ(p->team, club);
            EXPECT_EQ(p->injury, 0);
        }
        EXPECT_EQ(filled, 22);
    }
};

TEST_F(NewGameTest, DefaultScenarioBuildsASoundWorldWithTheUserAtHisClub)
{
    DateLabelFrontend screens;
    // Must come before Start, because the label and the panel refresh checked below are recorded
    // while the game is being built.
    SetFrontend(&screens);
    NewGameOptions o;
    o.clubId = 1;
    o.birthYear = 1975;
    ASSERT_EQ(Start(o), "");
    ExpectSoundWorld();
    EXPECT_EQ(TLeague::list.Count(), 2u);
    EXPECT_EQ(TTeam::list.Count(), 28u);
    EXPECT_FALSE(TSeasonStats::list.Empty());
    EXPECT_FALSE(TCareerStats::list.Empty());
    EXPECT_EQ(currentDay, 1);
    EXPECT_EQ(currentYear, 2020);
    EXPECT_EQ(gamename, "Kallendra");
    EXPECT_EQ(screens.label, "Wednesday, 1 January, 2020");
    EXPECT_EQ(screens.leaguePanels, 1);

    TTeam *club = TTeam::FindById(1);
    ASSERT_NE(activeUserTeam, nullptr);
    EXPECT_EQ(activeUserTeam, club);
    EXPECT_EQ(club->usercontrolled, 1);
    EXPECT_EQ(club->aiteamselect, 0);
    EXPECT_EQ(club->headcoach, yourCoach);
    EXPECT_EQ(yourCoach->human, 1);
    // The age comes from the game year and the chosen birth year: 2020 - 1975 = 45.
    EXPECT_EQ(yourCoach->age, 45);
    EXPECT_EQ(yourCoach->contract, 3);
    EXPECT_EQ(yourCoach->security, club->patience + 10);
    ExpectOwnFitSelection(club);
    // The former senior coach is in the pool and will not come back.
    const auto coaches = TCoach::list.Snapshot();
    const auto replaced =
        std::count_if(coaches.begin(), coaches.end(), [](const TCoach *c) { return c->avoidteam == 1 && !c->team; });
    EXPECT_EQ(replaced, 1);
    // The scout reported on every player of the club, and wrote his note.
    EXPECT_EQ(TScoutingReport::list.Count(), static_cast<size_t>(club->players));
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // "begins with" and anything else is npos.
    EXPECT_EQ(TNews::list.Front()->news.rfind("A note from your scout, ", 0), 0u);
    EXPECT_EQ(TNews::list.Front()->usermsg, yourCoach->id);
}

TEST_F(NewGameTest, SameSeedSameWorldOtherSeedOtherWorld)
{
    // Builds a world from scratch and returns it as text. The C generator gets the same seed on
    // each call, so a difference between two pictures comes from the seed passed in.
    const auto build = [](uint32_t seed) {
        ResetToProgramStart();
        SeedRand(seed);
        SeedCRand(1);
        // EXPECT rather than ASSERT, since ASSERT needs a function returning void and this lambda
        // returns a string.
        EXPECT_EQ(Start(Tiny()), "");
        std::string picture = WorldSummary();
        for (const TPlayer *p : TPlayer::list)
            picture += std::to_string(p->id) + ":" + std::to_string(p->skill) + ":" + std::to_string(p->salary) + ",";
        for (const TCoach *c : TCoach::list)
            picture += c->lastname + std::to_string(c->salary) + ",";
        return picture;
    };
    const std::string first = build(11);
    // The second build with seed 11 follows an earlier world, so it also shows that the reset
    // leaves nothing behind that changes the result.
    EXPECT_EQ(build(11), first);
    EXPECT_NE(build(12), first);
}

TEST_F(NewGameTest, TinyWorldIsSoundAndEveryClubCanField22)
{
    ASSERT_EQ(Start(Tiny()), "");
    ExpectSoundWorld();
    for (TTeam *club : TTeam::list) {
        if (club->usercontrolled)
            continue;
        club->SelectTeam(0);
        ExpectOwnFitSelection(club);
    }
    // The feeder league zones its clubs' youngsters.
    for (const TTeam *club : TTeam::list) {
        // In a zoning league, zonedplayers is a number per club: each club must hold exactly that
        // many, not share them.
        if (club->league->zoning == 1) {
            EXPECT_EQ(club->zonedplayers, club->league->zonedplayers);
        }
    }
}

TEST_F(NewGameTest, HomeStatesComeFromTheDataFoldersTable)
{
    // The tiny scenario has no state table of its own: the data folder's serves.
    ASSERT_EQ(Start(Tiny()), "");
    ASSERT_FALSE(TState::list.Empty());
    EXPECT_GT(TState::domesticweight, 0);
    // The state is drawn at random, so one draw would prove little; twenty seeds are tried.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeedRand(seed);
        EXPECT_NE(TState::GetRandomState(1), "None");
    }
}

TEST_F(NewGameTest, FictionalPlayersReadNoPeopleFromTheScenario)
{
    NewGameOptions o = Tiny();
    o.fictionalPlayers = true;
    ASSERT_EQ(Start(o), "");
    ExpectSoundWorld();
    // Season and career figures go with the people read from a scenario, so both lists stay empty
    // here, while the default scenario fills both.
    EXPECT_TRUE(TSeasonStats::list.Empty());
    EXPECT_TRUE(TCareerStats::list.Empty());
    for (const TTeam *club : TTeam::list)
        EXPECT_GE(club->players, 22) << club->name;
}

TEST_F(NewGameTest, OptionalTablesMissingStillStartRequiredOnesStop)
{
    SetScenarioRoot(std::string(KALLENDRA_FIXTURES_DIR) + "/broken");
    NewGameOptions o;
    // Starting without a club keeps these cases about the missing tables, with no club to pick in
    // each scenario.
    o.startUnemployed = true;
    for (const char *optional : {"missing_stadiums", "missing_coaches"}) {
        // Each scenario is built in the same global lists, so the world of the previous round has
        // to go first.
        ResetToProgramStart();
        o.scenario = optional;
        ASSERT_EQ(Start(o), "") << optional;
        ExpectSoundWorld();
    }
    struct Case {
        const char *scenario;
        const char *message;
    };
    // The expected texts name GameMedia/Data even though the root is the fixtures folder: the
    // message is put together from the scenario and table names, not from the real path.
    for (const Case &c : {Case{"missing_players", "Could not load GameMedia/Data/missing_players/Players.csv"},
                          Case{"missing_transactions",
                               "Could not load GameMedia/Data/missing_transactions/Transactions.csv"},
                          Case{"missing_leagues", "Could not load GameMedia/Data/missing_leagues/Leagues.csv"}}) {
        ResetToProgramStart();
        o.scenario = c.scenario;
        try {
            // The result is ignored because returning at all is the failure here; a missing
            // required table must end in the exception.
            Start(o);
            ADD_FAILURE() << c.scenario << " started";
        } catch (const FatalLoadError &e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST_F(NewGameTest, ADraftLeftRunningIsResetWithTheWorld)
{
    // Values other than 0 are planted before the start, so the zeros checked below must come from
    // the start itself.
    TDraftPick::continuegame = 3;
    TDraftPick::activedrafttype = 2;
    NewGameOptions o = Tiny();
    o.startUnemployed = true;
    ASSERT_EQ(Start(o), "");
    EXPECT_EQ(TDraftPick::continuegame, 0);
    EXPECT_EQ(TDraftPick::activedrafttype, 0);
    // A custom game keeps its world but not an old draft either.
    TDraftPick::continuegame = 99;
    // Called directly on the world that the start above left in place, with no reset between, so
    // the planted 99 has to be cleared by this call.
    StartNewGame(1, o);
    EXPECT_EQ(TDraftPick::continuegame, 0);
}

TEST_F(NewGameTest, UnemployedStartTouchesNoClubAndReachesTheCoach)
{
    NewGameOptions o = Tiny();
    o.startUnemployed = true;
    ASSERT_EQ(Start(o), "");
    EXPECT_EQ(activeUserTeam, nullptr);
    for (const TTeam *club : TTeam::list)
        EXPECT_EQ(club->usercontrolled, 0);
    ASSERT_NE(yourCoach, nullptr);
    EXPECT_EQ(yourCoach->team, nullptr);
    EXPECT_EQ(yourCoach->salary, 0);
    EXPECT_EQ(unemployedCoachId, yourCoach->id);
    EXPECT_EQ(TCoach::unemployedhumans, std::vector<TCoach *>{yourCoach});
    // Without a club there is no scout's note, which leaves the welcome as the one item.
    ASSERT_EQ(TNews::list.Count(), 1u);
    EXPECT_EQ(TNews::list.Front()->news, "Welcome to Kallendra 2020");
    EXPECT_TRUE(TNews::list.Front()->InInbox());
    EXPECT_TRUE(TScoutingReport::list.Empty());
}

TEST_F(NewGameTest, UnknownClubIsReportedAndNoCoachPlaced)
{
    NewGameOptions o = Tiny();
    // Replaces the valid club 1 set by Tiny. The refusal is a returned message, and yourCoach is
    // still null from the reset in SetUp.
    o.clubId = 77;
    EXPECT_EQ(Start(o), "There is no club with id 77 in the scenario tiny.");
    EXPECT_EQ(yourCoach, nullptr);
}

TEST_F(NewGameTest, FantasyDraftIsCalledAndTheScoutReportsOnEveryone)
{
    NewGameOptions o = Tiny();
    o.fantasyDraft = true;
    ASSERT_EQ(Start(o), "");
    // With a club, only the club's own league re-drafts.
    ASSERT_NE(activeUserTeam, nullptr);
    // Day 3 marks a league that re-drafts and -1 one that does not.
    for (const TLeague *l : TLeague::list)
        EXPECT_EQ(l->fantasydraftday, l == activeUserTeam->league ? 3 : -1) << l->name;
    // In a fantasy draft any player may be picked, so the reports cover the whole world; an
    // ordinary start covers the user's own club.
    EXPECT_EQ(TScoutingReport::list.Count(), TPlayer::list.Count());
    EXPECT_EQ(simtodate, currentDay);  // the user's pop-up
}

TEST_F(NewGameTest, UnemployedFantasyDraftRedraftsEveryTopLeagueWithoutAPopUp)
{
    NewGameOptions o = Tiny();
    o.fantasyDraft = true;
    o.startUnemployed = true;
    // A planted value that must survive: with a club the start sets simtodate to the current day,
    // without one it must leave it alone.
    simtodate = 50;
    ASSERT_EQ(Start(o), "");
    EXPECT_EQ(activeUserTeam, nullptr);
    for (const TLeague *l : TLeague::list)
        EXPECT_EQ(l->fantasydraftday, l->level == 1 ? 3 : -1) << l->name;
    EXPECT_EQ(simtodate, 50);
}

TEST_F(NewGameTest, ScenarioListAndYear)
{
    SetScenarioRoot(KALLENDRA_FIXTURES_DIR);
    const auto names = ListScenarios();
    EXPECT_NE(std::find(names.begin(), names.end(), "tiny"), names.end());
    // "broken" is a folder that holds scenarios and not one itself, so the list must leave it out.
    EXPECT_EQ(std::find(names.begin(), names.end(), "broken"), names.end());
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // The second argument is the fallback year. It differs from the scenario's 2020, so the result
    // tells whether the year was read or the fallback was used.
    EXPECT_EQ(ReadScenarioYear("tiny", 1999), 2020);
    EXPECT_EQ(ReadScenarioYear("no-such-scenario", 1999), 1999);
    SetScenarioRoot("");
    EXPECT_EQ(ListScenarios(), std::vector<std::string>{"2020"});
}

// The user's coach placed by hand in a small world.
class UserCoachTest : public ::testing::Test {
protected:
    // No scenario is read here: one league and one club are made by hand, and the tests add just
    // the staff, players and rules they need.
    void SetUp() override
    {
        ResetToProgramStart();
        SeedRand(5);
        league = TLeague::New();
        league->id = 1;
        league->abbr = "XL";
        club = TTeam::New();
        club->id = 4;
        club->name = "Plain Club";
        club->SetLeague(league);
    }
    void TearDown() override { ResetToProgramStart(); }

    std::vector<std::string> Headlines() const
    {
        std::vector<std::string> out;
        // Inserting at the front reverses the list, so the last headline returned is the item at
        // TNews::list.Front().
        for (const TNews *n : TNews::list)
            out.insert(out.begin(), n->news);
        return out;
    }

    TLeague *league = nullptr;
    TTeam *club = nullptr;
};

TEST_F(UserCoachTest, BirthDateFallsBackToTheMonthsLastDayAndAgeUsesTheGameYear)
{
    struct Case {
        int month, day, dayOfYear;
    };
    currentYear = 2031;
    // Days count in a 365-day year. 31 April becomes 30 April: 31 + 28 + 31 + 30 = 120. 29
    // February becomes the 28th: 31 + 28 = 59. Month 13 with day 0 is brought into range as 1
    // December: 334 + 1 = 335.
    for (const Case &c : {Case{4, 31, 120}, Case{2, 29, 59}, Case{12, 31, 365}, Case{1, 1, 1}, Case{13, 0, 335}}) {
        NewGameOptions o;
        o.startUnemployed = true;
        o.birthMonth = c.month;
        o.birthDay = c.day;
        o.birthYear = 1990;
        const TCoach *coach = TCoach::CreateCoachNewGame(o);
        EXPECT_EQ(coach->birthdate, c.dayOfYear) << c.month << "/" << c.day;
        // The game year was set to 2031, so the age is 2031 - 1990 = 41.
        EXPECT_EQ(coach->age, 41);
    }
}

TEST_F(UserCoachTest, LeagueWithoutZoningOrRookiesSendsThreeItems)
{
    TCoach *scout = TCoach::New();
    scout->id = TCoach::TakeNewId();
    scout->SetTeam(club);
    // The coach in role 8 is the one who writes the scout's note; the next test has nobody in that
    // role and gets neither note nor reports.
    scout->employedas = 8;
    scout->scoutskill = {5, 5};
    // The club's single player accounts for the single report expected at the end.
    TPlayer *p = TPlayer::New();
    p->SetTeam(club);
    NewGameOptions o;
    o.clubId = club->id;
    TCoach::CreateCoachNewGame(o);
    const auto headlines = Headlines();
    ASSERT_EQ(headlines.size(), 3u);
    EXPECT_EQ(headlines[1], "Welcome to Kallendra 2020");
    EXPECT_EQ(headlines[2].rfind("A note from your scout", 0), 0u);
    EXPECT_EQ(TScoutingReport::list.Count(), 1u);
}

TEST_F(UserCoachTest, ZoningAndRookieRulesAreExplainedAndNoScoutMeansNoNote)
{
    // These two rules add three explanations ahead of the welcome, which moves from index 1 to
    // index 4. With no scout, nothing follows it.
    league->zoning = 1;
    league->maxrookies = 4;
    NewGameOptions o;
    o.clubId = club->id;
    TCoach::CreateCoachNewGame(o);
    const auto headlines = Headlines();
    ASSERT_EQ(headlines.size(), 5u);
    EXPECT_EQ(headlines[1], "XL uses the zoning rule");
    EXPECT_EQ(headlines[2], "Understanding the rookie list");
    EXPECT_EQ(headlines[3], "Understanding the inactive list");
    EXPECT_EQ(headlines[4], "Welcome to Kallendra 2020");
    EXPECT_TRUE(TScoutingReport::list.Empty());
}
}  // namespace
