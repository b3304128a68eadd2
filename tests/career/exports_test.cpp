// The players export and the almanac: what they write, that the players
// table reads back, and that the pages are sound HTML whatever the names.
#include "../season/season_world_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "career/export/almanac.h"
#include "career/export/almanac_html.h"
#include "career/export/players_export.h"
#include "common/table.h"
#include "common/text.h"
#include "season/calendar/headless_run.h"
#include "world/records/career_stats.h"
#include "world/records/player.h"
#include "world/records/season_stats.h"
#include "world/records/team_history.h"

namespace {

// Binary mode keeps each CR LF as written, which the line-ending check depends on. A file that
// cannot be opened gives an empty string rather than an error, so a missing export shows up in the
// checks on its text.
std::string Slurp(const std::filesystem::path &p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ExportsTest : public SeasonWorldTest {
protected:
    // The slash at the end is needed because paths are built by plain concatenation, as in
    // savelocation + "Export" further down.
    void SetUp() override
    {
        SeasonWorldTest::SetUp();
        savelocation = (root_ / "save").string() + "/";
    }
};

// Callers may drop the returned pointer: ExportPlayers takes no arguments and still has to find
// every player made here.
TPlayer *MakePlayer(int id, int birthdate)
{
    TPlayer *p = TPlayer::New();
    p->id = id;
    p->firstname = "First" + std::to_string(id);
    p->lastname = "Last";
    p->birthdate = birthdate;
    p->position = 1;
    p->age = 20;
    return p;
}

TEST_F(ExportsTest, PlayersTableHasTheHeaderOneLinePerPlayerAndTheEndMarker)
{
    gamename = "Export Game";
    // Birthdates are days of a year without a leap day: January and February hold 31 + 28 = 59
    // days, so 59 is 28 February and 60 is 1 March.
    TPlayer *p = MakePlayer(7, 60);
    p->durability = {2, 3, 4, 5, 6, 7, 8, 9};
    p->salary = -1;
    p->firstname = "Tab\tName";
    MakePlayer(8, 59);
    ASSERT_TRUE(ExportPlayers());

    const std::string text = Slurp(PlayersExportPath());
    EXPECT_EQ(PlayersExportPath(), savelocation + "Export/Export Game_Players.csv");
    const std::vector<std::string> lines = SplitLines(text);
    // The header, two players and the end marker make four lines.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << "lines end CR LF";
    EXPECT_EQ(SplitFields(lines[0]).size(), 38u);
    EXPECT_NE(lines[0].back(), '\t') << "no TAB after the last column name";
    EXPECT_EQ(lines[3], "//");

    const std::vector<std::string> first = SplitFields(lines[1]);
    // The 38 values each end in a TAB, so the split yields an empty 39th field, while the header,
    // with no TAB at its end, splits into exactly 38.
    ASSERT_EQ(first.size(), 39u) << "every value is followed by a TAB";
    EXPECT_EQ(first[0], "7");
    EXPECT_EQ(first[3], "Tab Name") << "a TAB inside a name cannot shift the columns";
    EXPECT_EQ(first[5], "0") << "no club";
    EXPECT_EQ(first[9], "1 March");
    EXPECT_EQ(first[34], "-1");
    EXPECT_EQ(first[37], "52");
    EXPECT_EQ(SplitFields(lines[2])[9], "28 February");
}

TEST_F(ExportsTest, EveryBirthDayReadsBackThroughThePlayersTable)
{
    gamename = "Round";
    // Id and birthdate share one number, so a single counter can check both after reading back;
    // the remainder keeps skill between 0 and 89.
    for (int day = 1; day <= 365; ++day)
        MakePlayer(day, day)->skill = day % 90;
    ASSERT_TRUE(ExportPlayers());
    // Without emptying the list, the count and the names below could be met by the players made
    // above instead of those read from the file.
    TPlayer::list.ClearItems();
    const Table table = ParseTable(Slurp(PlayersExportPath()), true);
    // The end marker comes back as an ordinary row and must not be loaded as a player.
    for (const TableRow &row : table.rows)
        if (row.Text(0) != "//")
            TPlayer::LoadPlayer(row, 0, 0);
    ASSERT_EQ(TPlayer::list.Count(), 365u);
    int day = 1;
    for (const TPlayer *p : TPlayer::list) {
        EXPECT_EQ(p->id, day);
        EXPECT_EQ(p->birthdate, day);
        EXPECT_EQ(p->firstname, "First" + std::to_string(day));
        ++day;
    }
}

TEST_F(ExportsTest, AFailedExportLeavesNoFile)
{
    gamename = "Blocked";
    // A file where the folder should be: the folder cannot be made.
    std::filesystem::create_directories(savelocation);
    // The temporary stream closes at the end of the statement, so the blocking file is on disk
    // before the export runs.
    std::ofstream(savelocation + "Export") << "in the way";
    MakePlayer(1, 10);
    EXPECT_FALSE(ExportPlayers());
    EXPECT_FALSE(std::filesystem::exists(PlayersExportPath()));
}

TEST(AlmanacNumbers, DisposalAverageAndPercentageCuts)
{
    // The first two numbers are added and divided by the third: (20 + 5) / 2 = 12.50. A zero
    // divisor gives 0.00.
    EXPECT_EQ(almanac::DisposalAverage(20, 5, 2), "12.50");
    EXPECT_EQ(almanac::DisposalAverage(33, 0, 4), "8.25");
    EXPECT_EQ(almanac::DisposalAverage(9, 9, 0), "0.00");
    // Decimals are cut, not rounded: rounding would give 123.46.
    EXPECT_EQ(almanac::Percentage(123.456789), "123.45");
    // The ampersand of an entity just produced must not be escaped again, or < would come out as
    // &amp;lt;.
    EXPECT_EQ(almanac::Html("<b>&\"x\"'"), "&lt;b&gt;&amp;&quot;x&quot;&#39;");
}

TEST_F(ExportsTest, AnEmptyGameWritesAnIndexWithoutClubs)
{
    gamename = "Empty";
    const AlmanacResult r = ExportAlmanac();
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.message, "Exported to " + r.folder);
    const std::vector<std::string> lines = SplitLines(Slurp(std::filesystem::path(r.folder) / "index.html"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "</body></html>");
}

TEST_F(ExportsTest, AlmanacOfAFiveSeasonCareerIsSoundHtmlWithLiteralNames)
{
    StartNewGame(0);
    gamename = "../Odd <Game>?";
    TTeam::list.Front()->name = "<b>&\"x\"";
    HeadlessRun run;
    // Five seasons played, into the sixth: histories, results and statistics
    // of 2020 to 2024 exist.
    ASSERT_TRUE(run.AdvanceYears(5));
    // Starting in 2020, five years on is 2025, so 2020 to 2024 are complete and the sixth season
    // is ten days old.
    ASSERT_EQ(currentYear, 2025);
    ASSERT_TRUE(run.AdvanceDays(10));
    ASSERT_FALSE(TTeamHistory::list.Empty());
    // List order and sort code are state shared by the whole program, so both are recorded before
    // the export and compared after it.
    const std::vector<TSeasonStats *> before = TSeasonStats::list.Snapshot();
    const int sortCode = TSeasonStats::sorttype;

    const AlmanacResult r = ExportAlmanac();
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(std::filesystem::path(r.folder).parent_path(), std::filesystem::path(savelocation + "Almanac"))
        << "the game name cannot lead the pages elsewhere";
    EXPECT_EQ(TSeasonStats::list.Snapshot(), before)
        << "the registries keep their order";
    EXPECT_EQ(TSeasonStats::sorttype, sortCode);

    const std::string script = std::string(KALLENDRA_SOURCE_DIR) + "/tests/career/check_almanac.py";
    // The quotes keep the shell from splitting or interpreting the paths. Any status but 0 fails
    // the test, including when python3 cannot be run.
    EXPECT_EQ(std::system(("python3 '" + script + "' '" + r.folder + "'").c_str()), 0);

    const std::string index = Slurp(std::filesystem::path(r.folder) / "index.html");
    EXPECT_NE(index.find("&lt;b&gt;&amp;&quot;x&quot;"), std::string::npos);
    EXPECT_EQ(index.find("<b>&"), std::string::npos);
    for (int year = 2020; year <= 2024; ++year) {
        int seasonPages = 0;
        // Each match adds 1, so the sum counts the pages whose names contain, for example,
        // _2020.html.
        for (const auto &e : std::filesystem::directory_iterator(r.folder))
            seasonPages += e.path().filename().string().find("_" + std::to_string(year) + ".html") != std::string::npos;
        EXPECT_EQ(seasonPages, 2) << "one season page per league for " << year;
    }
    const std::string season = Slurp(std::filesystem::path(r.folder) / almanac::SeasonPageName(1, 2020));
    EXPECT_NE(season.find("Premiers"), std::string::npos);
    EXPECT_NE(season.find("<td colspan=4>Round "), std::string::npos);
    EXPECT_NE(season.find("class=\"playername\""), std::string::npos);
}

}  // namespace
