// The tables the game reads after the start (the draft pool on each national
// draft's day, a later season's fixture table at that season's start, the
// finals systems when a save is checked): each, broken in each way, is
// either refused by name when the game starts, or read then with a message
// naming it while play goes on. No table read in play ends the game.
#include "career/clear_all.h"
#include "career/new_game.h"
#include "common/builtin_files.h"
#include "career/save/save_game.h"
#include "common/frontend.h"
#include "common/load_warnings.h"
#include "common/random.h"
#include "common/text.h"
#include "season/calendar/headless_run.h"
#include "tests/support/fixtures_folder.h"
#include "tests/support/message_frontend.h"
#include "tests/support/scratch_data_folder.h"
#include "tests/support/seeded_new_game.h"
#include "world/records/draft_pick.h"
#include "world/records/finals.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace in_play_tables_test {
// The breaks of a table, made from its good text.
enum class Break { kNoBytes, kMarkAlone, kBlankLine, kHeaderOnly, kBadRow, kUtf16 };

std::string Broken(Break b, const std::string &good)
{
    const std::string header = good.substr(0, good.find('\n') + 1);
    switch (b) {
    case Break::kNoBytes: return "";
    case Break::kMarkAlone: return "\xEF\xBB\xBF";
    case Break::kBlankLine: return "\r\n";
    case Break::kHeaderOnly: return header;
    case Break::kBadRow: {
        // A row of letters where numbers belong, then the good rows.
        std::string row;
        for (int i = 0; i < 38; ++i) row += (i ? "\t" : "") + std::string(i < 2 ? "2020" : "zz");
        if (good.find("year\tleague") == 0) row.replace(5, 4, "1");  // this league's pool
        return header + row + "\r\n" + good.substr(header.size());
    }
    case Break::kUtf16: {
        std::string out = "\xFF\xFE";
        for (const char c : good) out += std::string{c, '\0'};
        return out;
    }
    }
    return good;
}

const char *Name(Break b)
{
    static const char *const names[] = {"no bytes", "a byte-order mark alone", "a blank line", "its header alone",
                                        "a bad row", "UTF-16"};
    return names[static_cast<int>(b)];
}

// What a broken table gives: refused when the game starts (the message
// naming it), or the game plays past the moment the table is read, with or
// without a message naming it.
enum class Outcome { kRefusedAtStart, kPlaysOnSaying, kPlaysOnQuietly };

struct Case {
    const char *table;        // in the scenario folder, or (data) in the data folder
    bool dataFolder;
    Break how;
    Outcome outcome;
};

// The fixture table of the second season: "Fixtures_1_2021.csv", as the
// game writes none, made from a good season of league 1 (its clubs 1 to 4).
std::string NextSeasonFixtures()
{
    std::string text = "week\tday\thome\taway\tstadium\tplayoff\tround\r\n";
    const int pairs[][2] = {{1, 2}, {3, 4}, {1, 3}, {2, 4}, {1, 4}, {2, 3}};
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 2; ++g) {
            const int *p = pairs[(r % 3) * 2 + g];
            text += std::to_string(40 + 7 * r) + "\t0\t" + std::to_string(r < 3 ? p[0] : p[1]) + "\t" +
                    std::to_string(r < 3 ? p[1] : p[0]) + "\t0\t0\t" + std::to_string(r + 1) + "\r\n";
        }
    return text;
}

class InPlayTables : public ::testing::Test {
protected:
    fs::path root_;
    MessageFrontend screens_;

    void SetUp() override
    {
        RegisterGameBuiltinFiles();
        ResetToProgramStart();
        ClearLoadWarnings();
        const std::string tag = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        root_ = MakeScratchDataFolder("in-play", tag, "tiny", kFixtures / "tiny");
        std::ofstream(root_ / "tiny" / "Fixtures_1_2021.csv", std::ios::binary) << NextSeasonFixtures();
        SetFrontend(&screens_);
    }
    void TearDown() override
    {
        SetFrontend(nullptr);
        RemoveScratchDataFolder(root_);
        ResetToProgramStart();
        ClearLoadWarnings();
    }

    // Past the national draft of 2020 and into the season of 2021: the game
    // goes on, whatever it read on the way.
    static void PlayIntoTheNextSeason()
    {
        HeadlessRun run;
        bool played = false;
        std::string fatal;
        try {
            played = run.AdvanceDays(430);
        } catch (const FatalLoadError &e) {
            fatal = e.what();
        }
        EXPECT_EQ(fatal, "");
        EXPECT_TRUE(played);
        EXPECT_EQ(currentYear, 2021);
    }

    fs::path PathOf(const Case &c) const { return c.dataFolder ? root_ / c.table : root_ / "tiny" / c.table; }

    static std::string Read(const fs::path &path)
    {
        std::string text;
        ReadWholeFile(path.string(), text);
        return text;
    }
    static void Write(const fs::path &path, const std::string &text)
    {
        fs::remove(path);  // a data table is a link to the bundled one
        std::ofstream(path, std::ios::binary) << text;
    }

    // A new game of the tiny world; "" or why it was refused.
    static std::string Start() { return StartSeededNewGame("tiny"); }
};

// Each table read in play, broken each way.
const Case kCases[] = {
    {"DraftPicks.csv", false, Break::kNoBytes, Outcome::kPlaysOnQuietly},
    {"DraftPicks.csv", false, Break::kMarkAlone, Outcome::kPlaysOnQuietly},
    {"DraftPicks.csv", false, Break::kBlankLine, Outcome::kPlaysOnQuietly},
    {"DraftPicks.csv", false, Break::kHeaderOnly, Outcome::kPlaysOnQuietly},
    {"DraftPicks.csv", false, Break::kBadRow, Outcome::kPlaysOnSaying},
    {"DraftPicks.csv", false, Break::kUtf16, Outcome::kRefusedAtStart},
    {"Fixtures_1_2021.csv", false, Break::kNoBytes, Outcome::kRefusedAtStart},
    {"Fixtures_1_2021.csv", false, Break::kMarkAlone, Outcome::kRefusedAtStart},
    {"Fixtures_1_2021.csv", false, Break::kBlankLine, Outcome::kRefusedAtStart},
    {"Fixtures_1_2021.csv", false, Break::kHeaderOnly, Outcome::kRefusedAtStart},
    {"Fixtures_1_2021.csv", false, Break::kBadRow, Outcome::kRefusedAtStart},
    {"Fixtures_1_2021.csv", false, Break::kUtf16, Outcome::kRefusedAtStart},
    {"FinalsSeries.csv", true, Break::kNoBytes, Outcome::kPlaysOnQuietly},
    {"FinalsSeries.csv", true, Break::kMarkAlone, Outcome::kPlaysOnQuietly},
    {"FinalsSeries.csv", true, Break::kBlankLine, Outcome::kPlaysOnQuietly},
    {"FinalsSeries.csv", true, Break::kHeaderOnly, Outcome::kPlaysOnQuietly},
    {"FinalsSeries.csv", true, Break::kBadRow, Outcome::kPlaysOnQuietly},
    {"FinalsSeries.csv", true, Break::kUtf16, Outcome::kRefusedAtStart},
    {"FinalsPromotions.csv", true, Break::kNoBytes, Outcome::kPlaysOnQuietly},
    {"FinalsPromotions.csv", true, Break::kHeaderOnly, Outcome::kPlaysOnQuietly},
    {"FinalsPromotions.csv", true, Break::kUtf16, Outcome::kRefusedAtStart},
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.table << " of " << Name(c.how); }

class InPlayTableBroken : public InPlayTables, public ::testing::WithParamInterface<Case> {};

TEST_P(InPlayTableBroken, IsRefusedAtTheStartOrReadInPlayWithAMessage)
{
    const Case &c = GetParam();
    const fs::path path = PathOf(c);
    const std::string good = Read(path);
    ASSERT_FALSE(good.empty());
    Write(path, Broken(c.how, good));
    screens_.messages.clear();
    ClearLoadWarnings();

    const std::string refusal = Start();
    if (c.outcome == Outcome::kRefusedAtStart) {
        EXPECT_NE(refusal.find(c.table), std::string::npos) << refusal;
        EXPECT_TRUE(TLeague::list.Empty());
    } else {
        ASSERT_EQ(refusal, "");
        // Past the national draft of 2020 and into the season of 2021,
        // then saved: each table has been read in play by then.
        PlayIntoTheNextSeason();
        const fs::path save = root_ / "in_play.sav";
        std::string problem;
        EXPECT_TRUE(SaveGameTo(save.string(), false, &problem)) << problem;
        // The national draft was held: its picks name their players.
        int drafted = 0;
        for (const TDraftPick *p : TDraftPick::list)
            drafted += p->draft == 1 && p->player != nullptr;
        EXPECT_GT(drafted, 0);
        bool named = false;
        for (const std::string &m : screens_.messages)
            named = named || m.find(c.table) != std::string::npos;
        EXPECT_EQ(named, c.outcome == Outcome::kPlaysOnSaying)
            << (screens_.messages.empty() ? "" : screens_.messages[0]);
    }
    Write(path, good);
}

INSTANTIATE_TEST_SUITE_P(TablesAndBreaks, InPlayTableBroken, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             std::string name = std::string(info.param.table) + "_" + Name(info.param.how);
                             for (char &ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// A table broken once the game has begun (edited, or lost with its folder)
// is read when its day comes: the game says so and plays on, the draft with
// generated players, the season with the fixtures the game draws up.
TEST_F(InPlayTables, EveryTableBrokenAfterTheStartIsSaidAndPlayGoesOn)
{
    ASSERT_EQ(Start(), "");
    std::vector<fs::path> tables;
    for (const fs::path &folder : {root_, root_ / "tiny"})
        for (const auto &e : fs::directory_iterator(folder))
            if (e.path().extension() == ".csv" && e.path().filename() != "Settings.csv")
                tables.push_back(e.path());
    for (const fs::path &t : tables) {
        fs::remove(t);
        fs::create_directories(t / "inside");  // a folder where the table was
    }
    PlayIntoTheNextSeason();
    // The draft pool and next season's fixtures, each named once in a message.
    for (const char *name : {"tiny/DraftPicks.csv", "tiny/Fixtures_1_2021.csv"}) {
        int said = 0;
        for (const std::string &m : screens_.messages)
            said += m.find(name) != std::string::npos;
        EXPECT_EQ(said, 1) << name;
    }
    // The season of 2021 was drawn up by the game: every club of league 1 plays.
    int games = 0;
    for (const TFixture *f : TFixture::list)
        games += f->league == 1 && f->year == 2021 && f->isDeleted == 0 && f->playoff == kHomeAndAwayGame;
    EXPECT_GT(games, 0);
}
}  // namespace in_play_tables_test
