// Every broken scenario folder of tests/fixtures/broken goes through the real
// new-game road and gives the outcome its expected.txt names: "fatal" and the
// "Could not load ..." message (nothing of the world stays), "warning" and
// one of the warnings the readers raised (the game starts and plays on), or
// "ok". A folder without a Settings.csv holds only the tables that differ
// from tests/fixtures/tiny. Then every table a new game reads, holding no
// rows in each way a file can.
#include "common/builtin_files.h"
#include "common/frontend.h"
#include "common/load_warnings.h"
#include "common/random.h"
#include "common/text.h"
#include "career/clear_all.h"
#include "career/custom_game.h"
#include "career/new_game.h"
#include "career/save/save_game.h"
#include "season/calendar/headless_run.h"
#include "world/newgame/data_folder.h"
#include "world/records/coach.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"
#include "tests/support/fixtures_folder.h"
#include "tests/support/scratch_data_folder.h"
#include "tests/support/seeded_new_game.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
struct Expected {
    std::string kind;  // fatal, warning or ok
    std::string message;
};

Expected ReadExpected(const fs::path &file)
{
    std::string text;
    if (!ReadWholeFile(file.string(), text))
        return {};
    const std::vector<std::string> lines = SplitLines(text);
    return {lines.empty() ? "" : lines[0], lines.size() > 1 ? lines[1] : ""};
}

// The case as a whole scenario folder under `root`.
void Compose(const fs::path &caseFolder, const fs::path &root)
{
    const fs::path target = root / caseFolder.filename();
    fs::create_directories(target);
    if (!fs::exists(caseFolder / "Settings.csv"))
        fs::copy(kFixtures / "tiny", target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const auto &entry : fs::directory_iterator(caseFolder))
        if (entry.path().filename() != "expected.txt")
            fs::copy_file(entry.path(), target / entry.path().filename(), fs::copy_options::overwrite_existing);
}

class BrokenScenarios : public ::testing::Test {
protected:
    fs::path root_;

    void SetUp() override
    {
        RegisterGameBuiltinFiles();
        ResetToProgramStart();
        SetDataRoot("");
        root_ = fs::temp_directory_path() /
                ("kallendra_broken_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 std::to_string(reinterpret_cast<uintptr_t>(this)));
        fs::remove_all(root_);
        fs::create_directories(root_);
        SetScenarioRoot(root_.string());
    }
    void TearDown() override
    {
        SetScenarioRoot("");
        ResetToProgramStart();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
};

std::string Joined(const std::vector<std::string> &lines)
{
    std::string out;
    for (const std::string &l : lines)
        out += "  " + l + "\n";
    return out;
}
}  // namespace

TEST_F(BrokenScenarios, EachGivesItsMessageThroughTheNewGameRoad)
{
    std::vector<fs::path> cases;
    for (const auto &entry : fs::directory_iterator(kFixtures / "broken"))
        if (entry.is_directory())
            cases.push_back(entry.path());
    std::sort(cases.begin(), cases.end());
    ASSERT_GE(cases.size(), 30u);

    for (const fs::path &folder : cases) {
        const std::string name = folder.filename().string();
        SCOPED_TRACE(name);
        const Expected expected = ReadExpected(folder / "expected.txt");
        ASSERT_FALSE(expected.kind.empty()) << "no expected.txt";
        Compose(folder, root_);

        const std::string fatal = StartSeededNewGame(name);
        if (expected.kind == "fatal") {
            EXPECT_EQ(fatal, expected.message) << "warnings:\n" << Joined(LoadWarnings());
            // Nothing of the half-read world stays.
            EXPECT_TRUE(TLeague::list.Empty());
            EXPECT_TRUE(TTeam::list.Empty());
            EXPECT_TRUE(TPlayer::list.Empty());
            EXPECT_TRUE(TCoach::list.Empty());
            continue;
        }
        ASSERT_EQ(fatal, "");
        if (expected.kind == "warning") {
            const auto &w = LoadWarnings();
            EXPECT_NE(std::find(w.begin(), w.end(), expected.message), w.end()) << "warnings:\n" << Joined(w);
        } else {
            EXPECT_EQ(expected.kind, "ok");
            EXPECT_EQ(LoadWarnings(), std::vector<std::string>{});
        }
        // The season starts and its first rounds are played.
        HeadlessRun run;
        EXPECT_TRUE(run.AdvanceDays(45));
        int played = 0;
        for (const TFixture *f : TFixture::list)
            played += f->finished != 0;
        EXPECT_GT(played, 0);
    }
}

// Each table a new game reads, holding no rows in each of four ways (no
// bytes, a byte-order mark alone, blank lines alone, its header alone): the
// four read alike. A table the game can do without starts the same world,
// saved to the same bytes, and plays; one it cannot is refused with the same
// words, naming the file and what it lacks.
namespace no_rows {
enum class Form { kNoBytes, kMarkAlone, kBlankLines, kHeaderAlone };
const Form kForms[] = {Form::kNoBytes, Form::kMarkAlone, Form::kBlankLines, Form::kHeaderAlone};
const char *const kFormNames[] = {"no bytes", "a byte-order mark alone", "blank lines alone", "its header alone"};

struct TableCase {
    const char *file;
    bool dataFolder;     // of the data folder, else of the scenario "tiny"
    bool header = true;  // a headerless table's first line is a row: it has no fourth form
    bool custom = false; // read by the custom game alone
    const char *refusal = "";  // what a new game says of it; "" when it plays
};

const TableCase kTables[] = {
    {"Leagues.csv", false, true, false, "Could not load GameMedia/Data/tiny/Leagues.csv: there is no league"},
    {"Stadiums.csv", false},
    {"Clubs.csv", false, true, false, "Could not load GameMedia/Data/tiny/Clubs.csv: there is no club"},
    {"TeamHistory.csv", false},
    {"Players.csv", false},
    {"DraftPicks.csv", false},
    {"Coaches.csv", false},
    {"PlayerStats.csv", false},
    {"Transactions.csv", false},
    {"Playoffs.csv", false, true, false,
     "Could not load GameMedia/Data/tiny/Playoffs.csv: league 1 (Test Senior League) has no finals games"},
    {"Promotions.csv", false, true, false,
     "Could not load GameMedia/Data/tiny/Promotions.csv: league 1 (Test Senior League) has no ladder rank that goes "
     "to a finals game, so no club would enter its finals"},
    {"Fixtures_1_2020.csv", false, true, false,
     "Could not load GameMedia/Data/tiny/Fixtures_1_2020.csv: club 1 (Alder Test Club) has no home-and-away game in "
     "it"},
    {"First.csv", true, false, false, "Could not load name data: GameMedia/Data/First.csv: there is no first name"},
    {"Last.csv", true, false, false, "Could not load GameMedia/Data/Last.csv: there is no last name"},
    {"Nicknames.csv", true, true, true},
    {"Cities.csv", true},
    {"States.csv", true},
    {"Weather.csv", true},
    {"Injuries.csv", true},
    {"Articles.csv", true},
    {"FinalsSeries.csv", true},
    {"FinalsPromotions.csv", true},
};

void PrintTo(const TableCase &c, std::ostream *os) { *os << c.file; }

std::string Holding(Form form, const std::string &header)
{
    switch (form) {
    case Form::kNoBytes: return "";
    case Form::kMarkAlone: return "\xEF\xBB\xBF";
    case Form::kBlankLines: return "\r\n\n  \r\n";
    case Form::kHeaderAlone: return header + "\r\n";
    }
    return "";
}

class TableHoldingNoRows : public ::testing::TestWithParam<TableCase> {
protected:
    fs::path root_;

    void SetUp() override
    {
        RegisterGameBuiltinFiles();
        ResetToProgramStart();
        ClearLoadWarnings();
        std::string tag = GetParam().file;
        root_ = MakeScratchDataFolder("no-rows", tag, "tiny", kFixtures / "tiny");
    }
    void TearDown() override
    {
        RemoveScratchDataFolder(root_);
        ResetToProgramStart();
        ClearLoadWarnings();
    }

    // A new game of the tiny world (or a custom one): "" or why it was
    // refused; the world it starts saved to `save`.
    static std::string Start(bool custom, const fs::path &save)
    {
        const std::string refusal = StartSeededNewGame("tiny", [custom](const NewGameOptions &options) {
            if (!custom) {
                BeginNewGame(options);
                return;
            }
            // As the custom game's panel opens.
            ReadCustomGameTables();
            InitCustomGame("");
            StartNewGame(1, options);
            TCoach::CreateCoachNewGame(options);
        });
        if (!refusal.empty())
            return refusal;
        std::string problem;
        EXPECT_TRUE(SaveGameTo(save.string(), false, &problem)) << problem;
        return {};
    }
};

TEST_P(TableHoldingNoRows, ReadsAlikeInEachFormOfNoRows)
{
    const TableCase &c = GetParam();
    const fs::path path = c.dataFolder ? root_ / c.file : root_ / "tiny" / c.file;
    std::string good;
    ReadWholeFile(path.string(), good);
    const std::string header = good.empty() ? "week\tday\thome\taway\tstadium\tplayoff\tround"
                                            : good.substr(0, good.find_first_of("\r\n"));
    std::string firstSave;
    for (const Form form : kForms) {
        if (form == Form::kHeaderAlone && !c.header)
            continue;
        SCOPED_TRACE(kFormNames[static_cast<int>(form)]);
        fs::remove(path);  // a data table is a link to the bundled one
        std::ofstream(path, std::ios::binary) << Holding(form, header);
        const fs::path save = root_ / "started.sav";
        const std::string refusal = Start(c.custom, save);
        EXPECT_EQ(refusal, c.refusal) << "warnings:\n" << Joined(LoadWarnings());
        if (!refusal.empty()) {
            EXPECT_TRUE(TLeague::list.Empty());
            continue;
        }
        std::string saved;
        ASSERT_TRUE(ReadWholeFile(save.string(), saved));
        if (firstSave.empty()) {
            firstSave = saved;
            // The game plays on with the table holding nothing, into the
            // first games of the season (the custom league's start later).
            HeadlessRun run;
            EXPECT_TRUE(run.AdvanceDays(c.custom ? 70 : 45));
            int played = 0;
            for (const TFixture *f : TFixture::list)
                played += f->finished != 0;
            EXPECT_GT(played, 0);
        } else {
            EXPECT_TRUE(saved == firstSave) << "the world differs from that of a table of no bytes";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, TableHoldingNoRows, ::testing::ValuesIn(kTables),
                         [](const ::testing::TestParamInfo<TableCase> &info) {
                             std::string name = info.param.file;
                             for (char &ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });
}  // namespace no_rows
