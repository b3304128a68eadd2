// Every id a scenario table gives that names a club, league, ground, player,
// coach or finals game, and every row the game also makes itself: the table
// is refused at the row's line, or the world it makes is played past the
// day that uses the row with a save and a load every few weeks, and every
// save loads. Each case is the tiny scenario with one cell changed (or one
// row or file added), before the new game or, for the tables read in play,
// after it.
#include "tests/career/save_world.h"

#include "common/load_warnings.h"
#include "common/text.h"
#include "world/records/draft_pick.h"
#include "world/records/fixture.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using TableIds = SaveWorld;

// A table's lines without their line ends, and written back with CR LF.
std::vector<std::string> TableLines(const fs::path &file)
{
    std::string text;
    EXPECT_TRUE(ReadWholeFile(file.string(), text)) << file;
    std::vector<std::string> lines;
    for (std::string line : SplitLines(text)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

void WriteTable(const fs::path &file, const std::vector<std::string> &lines)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (const std::string &line : lines)
        out << line << "\r\n";
}

std::string Joined(const std::vector<std::string> &fields)
{
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i)
        line += (i ? "\t" : "") + fields[i];
    return line;
}

// Column `column` (from 0) of line `line` (from 1, the header being 1).
void SetCell(const fs::path &file, int line, size_t column, const std::string &value)
{
    std::vector<std::string> lines = TableLines(file);
    ASSERT_LT(static_cast<size_t>(line - 1), lines.size()) << file;
    std::vector<std::string> fields = SplitFields(lines[static_cast<size_t>(line - 1)], '\t');
    ASSERT_LT(column, fields.size()) << file << " line " << line;
    fields[column] = value;
    lines[static_cast<size_t>(line - 1)] = Joined(fields);
    WriteTable(file, lines);
}

// League 1's games of this season as a fixture table gives them.
std::vector<std::string> OwnFixtureList()
{
    std::vector<std::string> lines{"day\tweekday\thome\taway\tground\tkind\tround"};
    for (const TFixture *f : TFixture::list)
        if (f->league == 1 && f->isDeleted == 0 && f->year == currentYear)
            lines.push_back(std::to_string(f->week) + "\t" + std::to_string(f->dayofweek) + "\t" +
                            std::to_string(f->home) + "\t" + std::to_string(f->away) + "\t" +
                            std::to_string(f->stadium) + "\t" + std::to_string(f->playoff) + "\t" +
                            std::to_string(f->round_bye));
    return lines;
}

struct Case {
    std::string what;
    const char *table;  // the table changed; its row's line is named by a refusal
    int line;           // the line changed (0: none in particular)
    // The change, given the folder and league 1's own list of games when the
    // case has a fixture table.
    std::function<void(const fs::path &, const std::vector<std::string> &)> edit;
    bool inPlay = false;  // made after the new game: the table is read in play
    // Played with several seeds: the drawn preseason differs seed by seed,
    // and the table's games meet it on some and not others.
    bool eachSeed = false;
};

constexpr int kNoSuchId = 999;
const std::string kNone = std::to_string(kNoSuchId);

// A cell of the tiny scenario set to an id that names nothing.
Case NoSuch(const char *table, int line, size_t column, bool inPlay = false)
{
    return {std::string(table) + " line " + std::to_string(line) + " column " + std::to_string(column + 1) +
                " names nothing",
            table, line,
            [=](const fs::path &folder, const std::vector<std::string> &) {
                SetCell(folder / table, line, column, kNone);
            },
            inPlay};
}

// A fixture table of league 1 for this year: its own list (from a game of
// the same seed played to its first round), one line changed by `change`.
Case FixtureTable(const char *what, std::function<void(std::vector<std::string> &)> change, int line = 0,
                  bool inPlay = false)
{
    return {what, "Fixtures_1_2020.csv", line,
            [change](const fs::path &folder, const std::vector<std::string> &own) {
                std::vector<std::string> lines = own;
                change(lines);
                WriteTable(folder / "Fixtures_1_2020.csv", lines);
            },
            inPlay};
}

void SetField(std::vector<std::string> &lines, size_t line, size_t column, const std::string &value)
{
    std::vector<std::string> fields = SplitFields(lines[line - 1], '\t');
    fields[column] = value;
    lines[line - 1] = Joined(fields);
}

// The league's preseason of three games (rounds 1 to 3 of kind -1, as the
// game makes them), so that a fixture table holds one.
void WithPreseason(const fs::path &folder) { SetCell(folder / "Leagues.csv", 2, 7, "3"); }

bool RookieDraftHeld()
{
    for (const TDraftPick *pick : TDraftPick::list)
        if (pick->draft == 2 && pick->drafted == 1)
            return true;
    return false;
}

}  // namespace

TEST_F(TableIds, AnIdNamingNothingOrARowTheGameMakesIsRefusedAtItsLineOrEverySaveLoads)
{
    const fs::path root = folder_ / "scenarios";
    fs::create_directories(root);
    SetScenarioRoot(root.string());

    std::vector<Case> cases = {
        NoSuch("Leagues.csv", 3, 30),          // draftsto: the league the feeder league drafts to
        NoSuch("Leagues.csv", 2, 35),          // finalsstadium
        NoSuch("Stadiums.csv", 2, 8),          // weather: a climate
        NoSuch("Clubs.csv", 2, 5),             // leagueid
        NoSuch("Clubs.csv", 2, 6),             // stadiumid
        NoSuch("Clubs.csv", 3, 7),             // secondarystadiumid
        NoSuch("Clubs.csv", 2, 9),             // parentclub
        NoSuch("Clubs.csv", 2, 14),            // rivalry
        NoSuch("Clubs.csv", 2, 15),            // rivalry2
        NoSuch("TeamHistory.csv", 2, 0),       // the club
        NoSuch("TeamHistory.csv", 2, 1),       // the league
        NoSuch("Players.csv", 2, 5),           // the club
        NoSuch("PlayerStats.csv", 2, 0),       // the player
        NoSuch("PlayerStats.csv", 2, 2),       // the club
        NoSuch("PlayerStats.csv", 2, 3),       // the league
        NoSuch("Coaches.csv", 2, 4),           // the club of a head coach
        NoSuch("Coaches.csv", 10, 4),          // the club of a coach without a post
        NoSuch("Coaches.csv", 2, 18),          // preferredteam
        NoSuch("Transactions.csv", 2, 0),      // the league
        NoSuch("Promotions.csv", 2, 1),        // the league
        NoSuch("Promotions.csv", 2, 3),        // the finals game
        NoSuch("Playoffs.csv", 2, 1),          // the league
        NoSuch("Playoffs.csv", 2, 4),          // the ground
        NoSuch("Playoffs.csv", 2, 6),          // where the loser goes
        NoSuch("DraftPicks.csv", 2, 1, true),  // the league
        NoSuch("DraftPicks.csv", 2, 6, true),  // the club
        [] {
            Case c = FixtureTable("a fixture table with its preseason, as the game makes it", [](auto &) {});
            c.eachSeed = true;
            return c;
        }(),
        FixtureTable("a fixture table whose home club names nothing",
                     [](auto &l) { SetField(l, 2, 2, kNone); }, 2),
        FixtureTable("a fixture table whose away club names nothing",
                     [](auto &l) { SetField(l, 2, 3, kNone); }, 2),
        FixtureTable("a fixture table whose ground names nothing", [](auto &l) { SetField(l, 2, 4, kNone); }),
        FixtureTable("a fixture table whose finals game names nothing",
                     [](auto &l) { SetField(l, l.size(), 5, "9999"); }),
        FixtureTable("a fixture table read in play whose club names nothing",
                     [](auto &l) { SetField(l, 2, 2, kNone); }, 2, true),
        FixtureTable("a fixture table read in play with a game twice",
                     [](auto &l) { l.push_back(l[1]); }, 0, true),
    };

    int n = 0;
    for (const Case &c : cases) {
        const bool ownList = std::string(c.table).rfind("Fixtures_", 0) == 0;
        for (const uint32_t seed : c.eachSeed ? std::vector<uint32_t>{4, 5, 6, 8} : std::vector<uint32_t>{4}) {
            SCOPED_TRACE(c.what + ", seed " + std::to_string(seed));
            const std::string name = "case" + std::to_string(++n);
            const fs::path folder = root / name;
            fs::copy(fs::path(KALLENDRA_FIXTURES_DIR) / "tiny", folder, fs::copy_options::recursive);
            WithPreseason(folder);
            std::vector<std::string> own;
            if (ownList) {
                // The game's own list of this seed: played to the season's start.
                ResetToProgramStart();
                SeedRand(seed);
                SeedCRand(1);
                NewTinyGame(true, name.c_str());
                Advance(40);
                own = OwnFixtureList();
            }
            if (!c.inPlay)
                c.edit(folder, own);
            ResetToProgramStart();
            SeedRand(seed);
            SeedCRand(1);
            NewGameOptions o;
            o.gameName = "Table Ids";
            o.scenario = name;
            o.startUnemployed = true;
            std::string refused;
            try {
                refused = BeginNewGame(o);
            } catch (const FatalLoadError &e) {
                refused = e.what();
            }
            if (!refused.empty()) {
                // Refused: by the table's name, at the row's line.
                EXPECT_NE(refused.find(std::string(c.table) + ", line " + std::to_string(c.line) + ":"),
                          std::string::npos)
                    << refused;
                continue;
            }
            autoSave = 0;
            if (c.inPlay)
                c.edit(folder, own);
            // Past the season, its finals and the drafts of the offseason:
            // a leg more once the rookie draft has been held.
            for (int leg = 0, afterDraft = 0; leg < 16 && afterDraft < 2 && !HasFatalFailure(); ++leg) {
                Advance(25);
                afterDraft += RookieDraftHeld() ? 1 : 0;
                const std::string path = Path(name + ".sav");
                std::string message;
                if (!SaveGameTo(path, false, &message)) {
                    ADD_FAILURE() << "day " << currentDay << ": " << message;
                    break;
                }
                const int day = currentDay;
                ResetToProgramStart();
                if (!LoadGame(path, "", &message)) {
                    ADD_FAILURE() << "day " << day << ": " << message;
                    break;
                }
                autoSave = 0;
            }
        }
    }
}
