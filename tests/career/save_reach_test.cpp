// What the game makes, over a long career, of the widest values it accepts
// from its tables and editors is a save it writes and loads back: each case
// is such a value moved by the game's own rule for as long as the bounds make
// room for (kCareerSeasons).
#include "tests/career/save_edits.h"
#include "tests/career/save_world.h"

#include "career/save/saved_values_check.h"
#include "common/load_warnings.h"
#include "common/text_file.h"
#include "world/newgame/value_bounds.h"
#include "world/records/career_stats.h"
#include "world/records/coach.h"
#include "world/records/fixture.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using SaveReach = SaveWorld;

TPlayer *FirstPlayer() { return TPlayer::list.Front(); }

// A save to `path`: whether it was written, and the writer's refusal (a
// build with assertions on throws it).
bool Saved(const std::string &path, std::string &message)
{
    try {
        return SaveGameTo(path, false, &message);
    } catch (const std::exception &refused) {
        message = refused.what();
        return false;
    }
}

// The sixteen attributes the skill is made of (AttributeIndex 1 to 16).
int HighestAttribute(TPlayer *p)
{
    int most = INT_MIN;
    for (int i = 1; i <= 16; ++i)
        most = std::max(most, *p->Attribute(i));
    return most;
}

// Club 1 with its finances at `finances`, a run of success and a payroll far
// below the cap: each season's end adds to its finances all it can.
TTeam *ThrivingClub(int finances)
{
    TTeam *club = TTeam::FindById(1);
    club->finances = finances;
    club->recentsuccess = 1000;
    club->salary = 0;
    club->league->salarycap = 1000;
    return club;
}

TEST_F(SaveReach, TheWidestAcceptedValuesMovedByTheRulesLoadBack)
{
    struct Case {
        const char *what;
        std::function<void()> reach;  // the widest value accepted, then the rule's moves
        std::function<int()> get;
        int lo, hi;  // where the rule leaves the value
    };
    const Case cases[] = {
        // Every season's end adds 1 for the recent success and 1 for a
        // payroll well below the cap (unless the draw is 0).
        {"a club's finances from the club table's most, a season's end after another",
         [] {
             TTeam *club = ThrivingClub(kClubTableRating.hi);
             for (int season = 0; season < kCareerSeasons; ++season)
                 club->UpdateTeamVariables();
         },
         [] { return TTeam::FindById(1)->finances; }, kClubTableRating.hi + kCareerSeasons,
         kClubTableRating.hi + 2 * kCareerSeasons},
        {"a ruck's attributes at the editor's most, then training's gains",
         [] {
             TPlayer *p = FirstPlayer();
             p->position = 6;
             for (int i = 1; i <= 16; ++i)
                 *p->Attribute(i) = kAttribute.hi;
             for (int gain = 0; gain < 500; ++gain)
                 p->ImproveRandomSkill(0);
             p->ImproveRandomSkill(15);  // jumping
         },
         [] { return HighestAttribute(FirstPlayer()); }, kAttribute.hi, kAttribute.hi},
        // Each day's rest adds a twelfth of the fitness to the freshness.
        {"fitness at the editor's least, then forty days' rest",
         [] {
             TPlayer *p = FirstPlayer();
             p->injury = 0;
             p->fitness = kCondition.lo;
             for (int day = 0; day < 40; ++day)
                 p->DoTraining(-1);  // the rest every day begins with, and no training
         },
         [] { return FirstPlayer()->fatigue; }, kCondition.lo, kCondition.lo},
        {"an age at the editor's most, then a birthday a season",
         [] {
             TPlayer *p = FirstPlayer();
             p->age = kPersonAge.hi;
             for (int season = 0; season < kCareerSeasons; ++season)
                 p->UpdateAge();
         },
         [] { return FirstPlayer()->age; }, kPersonAge.hi + kCareerSeasons, kPersonAge.hi + kCareerSeasons},
        // What an edited save holds at its most stays there: the rules add
        // nothing a later save would refuse.
        {"a club's finances at the save's most, then a season's end",
         [] { ThrivingClub(kFinances.hi)->UpdateTeamVariables(); },
         [] { return TTeam::FindById(1)->finances; }, kFinances.hi, kFinances.hi},
        {"a player's age at the save's most, then a birthday",
         [] {
             FirstPlayer()->age = kSavedAge.hi;
             FirstPlayer()->UpdateAge();
         },
         [] { return FirstPlayer()->age; }, kSavedAge.hi, kSavedAge.hi},
        {"a coach's age at the save's most, then a birthday",
         [] {
             TCoach::list.Front()->age = kCoachAge.hi;
             TCoach::list.Front()->UpdateAge();
         },
         [] { return TCoach::list.Front()->age; }, kCoachAge.hi, kCoachAge.hi},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ResetToProgramStart();
        SeedRand(2024);
        NewTinyGame();
        c.reach();
        const int made = c.get();
        EXPECT_GE(made, c.lo);
        EXPECT_LE(made, c.hi);
        std::string message;
        if (!Saved(Path("reach.sav"), message)) {
            ADD_FAILURE() << message;
            continue;
        }
        ResetToProgramStart();
        Load(Path("reach.sav"));
        EXPECT_EQ(c.get(), made);
    }
}

// A scenario whose tables give what their readers take at its widest: rows
// of players with every attribute 0 and a natural skill of 1 (the reader
// draws a handball of 20, the skill comes to 2 and the natural skill is drawn
// again within 4 of it, below 0 for some), and eleven seasons of a player of
// a million of every count. The new game saves and loads back.
TEST_F(SaveReach, TheTablesWidestRowsMakeAGameThatLoadsBack)
{
    namespace fs = std::filesystem;
    const fs::path root = folder_ / "scenarios";
    fs::create_directories(root);
    fs::copy(fs::path(KALLENDRA_FIXTURES_DIR) / "tiny", root / "wide", fs::copy_options::recursive);
    const auto append = [&](const char *table, const std::string &rows) {
        std::string text;
        ASSERT_TRUE(ReadWholeFile((root / "wide" / table).string(), text));
        if (!text.empty() && text.back() != '\n')
            text += "\r\n";
        std::ofstream(root / "wide" / table, std::ios::binary) << text << rows;
    };
    constexpr int kFirstId = 90001, kRows = 30;
    std::string players;
    for (int id = kFirstId; id < kFirstId + kRows; ++id) {
        // id, guernsey, gender, names, club, positions, age, birthday,
        // height, weight, skill, sixteen attributes and leadership, work
        // ethic, status, years at the club, contract, salary, state and
        // natural skill.
        players += std::to_string(id) + "\t1\t0\tNat\tSkill\t0\t3\t0\t25\t1 January\t180\t80\t0";
        for (int a = 0; a < 17; ++a)
            players += "\t0";
        players += "\t5\t0\t1\t2\t100\tVIC\t1\r\n";
    }
    append("Players.csv", players);
    std::string seasons;
    for (int season = 0; season < 11; ++season) {
        seasons += "1\t" + std::to_string(2000 + season) + "\t1\t1";
        for (int count = 0; count < 22; ++count)
            seasons += "\t" + std::to_string(kMaxCount);
        seasons += "\r\n";
    }
    append("PlayerStats.csv", seasons);
    SetScenarioRoot(root.string());
    NewTinyGame(false, "wide");

    const auto leastNaturalSkill = [] {
        int least = INT_MAX;
        for (const TPlayer *p : TPlayer::list)
            if (p->id >= kFirstId && p->id < kFirstId + kRows)
                least = std::min(least, p->naturalskill);
        return least;
    };
    const auto careerKicks = [] {
        for (const TCareerStats *c : TCareerStats::list)
            if (c->playerid == 1 && c->league == 1)
                return c->kicks;
        return -1;
    };
    const int least = leastNaturalSkill();
    EXPECT_LT(least, 0);
    EXPECT_GE(least, kNaturalSkill.lo);
    // The career the seasons add up to is held, and the row that would pass
    // it says so.
    EXPECT_EQ(careerKicks(), kTableCareerTally);
    const std::vector<std::string> &warnings = LoadWarnings();
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string &w) {
        return w.find("PlayerStats.csv, line ") != std::string::npos &&
               w.find("the season would take the career of player 1 in league 1 past 5000000 games, kicks") !=
                   std::string::npos;
    }));

    std::string message;
    ASSERT_TRUE(Saved(Path("tables.sav"), message)) << message;
    ResetToProgramStart();
    Load(Path("tables.sav"));
    EXPECT_EQ(leastNaturalSkill(), least);
    EXPECT_EQ(careerKicks(), kTableCareerTally);
}

// A player's height, his peak age and a fixture's year and day are held to one rule
// by the writer's check of what it writes and by the load: the value just
// past it is refused by both in the same words, the last one inside it taken
// by both.
TEST_F(SaveReach, TheWriterAndTheLoadHoldHeightPeakAndAGamesDateAlike)
{
    struct Case {
        const char *block, *key;
        int inside, outside;
    };
    const Case cases[] = {
        {"Player", "height", kHeight.lo, kHeight.lo - 1},
        {"Player", "height", kHeight.hi, kHeight.hi + 1},
        {"Player", "peak", kPeakAge.lo, kPeakAge.lo - 1},
        {"Fixture", "year", 1, 0},
        {"Fixture", "week", 0, -1},
    };
    NewTinyGame();
    // A game of the first round, as the season's start makes them.
    TFixture::CreateFixture("1\t40\t3\t1\t2\t0\t0\t1", 0);
    TFixture::AssignTeams(nullptr);
    // As a hand-edited file of an earlier build: only its values guard it.
    const std::string plain = Unchecked(SaveText("plain.sav"));
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.block) + " " + c.key + " " + std::to_string(c.outside));
        const std::string after = "New" + std::string(c.block);
        const std::string inside = SetValue(plain, after, c.key, std::to_string(c.inside));
        const std::string outside = SetValue(plain, after, c.key, std::to_string(c.outside));
        ASSERT_FALSE(inside.empty());
        EXPECT_EQ(save::CheckSavedText(inside), "");
        EXPECT_EQ(Refusal(inside), "");
        const std::string writer = save::CheckSavedText(outside);
        const std::string load = Refusal(outside);
        EXPECT_NE(writer.find(std::string("value \"") + c.key + "\" " + std::to_string(c.outside) + " is outside"),
                  std::string::npos)
            << writer;
        EXPECT_TRUE(load.ends_with(writer)) << load << " / " << writer;
    }
}

// A default career of 150 seasons, stood in for by the tiny world with the
// values that grow season by season set to their reach at that age: the
// clubs' finances at the club table's most plus two a season, every coach 150
// years older than a new one can be and his skill fallen past any floor, the
// players as old as the table's oldest after 150 birthdays, morale and a
// ruck's hitouts at twice what a 75-season career reached. Then a season's
// end of their rules, a few days of play, a save and a load.
TEST_F(SaveReach, ACareerAtItsLongReachGoesOnAndLoadsBack)
{
    constexpr int kSeasons = 150;
    NewTinyGame();
    for (TTeam *club : TTeam::list)
        club->finances = kClubTableRating.hi + 2 * kSeasons;
    for (TCoach *coach : TCoach::list) {
        coach->age = 65 + kSeasons;
        coach->skill = -2 * 117;
    }
    for (TPlayer *p : TPlayer::list)
        p->age = kMaxAge + kSeasons;
    TPlayer *player = FirstPlayer();
    player->morale = 2 * 2731;
    player->position = 6;
    player->hitouts = 100 + 2 * 34;
    for (TLeague *league : TLeague::list)
        league->UpdateTeamVariables();
    for (TPlayer *p : TPlayer::list)
        p->UpdateAge();
    for (TCoach *coach : TCoach::list)
        coach->UpdateAge();
    Advance(3);
    const auto finances = [] {
        std::vector<int> all;
        for (const TTeam *club : TTeam::list)
            all.push_back(club->finances);
        return all;
    };
    const std::vector<int> made = finances();
    EXPECT_GE(*std::min_element(made.begin(), made.end()), kClubTableRating.hi + 2 * kSeasons);
    const int age = FirstPlayer()->age;
    std::string message;
    ASSERT_TRUE(Saved(Path("long.sav"), message)) << message;
    ResetToProgramStart();
    Load(Path("long.sav"));
    EXPECT_EQ(finances(), made);
    EXPECT_EQ(FirstPlayer()->age, age);
    Advance(3);
    EXPECT_TRUE(Saved(Path("long.sav"), message)) << message;
}

}  // namespace
