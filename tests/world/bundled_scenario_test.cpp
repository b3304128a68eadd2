// Structural checks of the bundled 2020 scenario and the tiny test scenario: column counts,
// unique ids, every link resolving, full lists, and a calendar that fits inside the year.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/settings_reader.h"
#include "tests/world/bundled_tables.h"

using namespace bundled;
namespace fs = std::filesystem;

namespace {

// One scenario folder read into memory: the raw tables, and indexes from a record's id to its row.
// The indexes hold pointers into this object's own tables, so a copy would still point at the rows
// of the original; the checks below take it by const reference.
struct Scenario {
    std::string folder;
    Table leagues, stadiums, clubs, history, promotions, playoffs, players, stats, coaches, windows, pool;
    // Keyed by column 0 of leagues, clubs, stadiums and players. A repeated id would keep only its
    // last row here, which is why ExpectLinks tests the tables themselves for unique ids.
    std::map<int, const TableRow *> league, club, ground, player;

    explicit Scenario(const std::string &dir) : folder(dir)
    {
        auto load = [&](const char *name) { return Load(dir + "/" + name); };
        leagues = load("Leagues.csv");
        stadiums = load("Stadiums.csv");
        clubs = load("Clubs.csv");
        history = load("TeamHistory.csv");
        promotions = load("Promotions.csv");
        playoffs = load("Playoffs.csv");
        players = load("Players.csv");
        stats = load("PlayerStats.csv");
        coaches = load("Coaches.csv");
        windows = load("Transactions.csv");
        pool = load("DraftPicks.csv");
        // The indexes are filled only after the tables are in place, because assigning a table
        // again would leave its pointers dangling.
        for (const TableRow &r : leagues.rows) league[r.Int(0)] = &r;
        for (const TableRow &r : clubs.rows) club[r.Int(0)] = &r;
        for (const TableRow &r : stadiums.rows) ground[r.Int(0)] = &r;
        for (const TableRow &r : players.rows) player[r.Int(0)] = &r;
    }
    // Counts from the clubs' side: column 5 of a club row is its league's id. A league nobody
    // names gives 0.
    int ClubsIn(int leagueId) const
    {
        int n = 0;
        for (const TableRow &r : clubs.rows)
            n += r.Int(5) == leagueId;
        return n;
    }
};

// Column numbers (from 0) of the league table used below.
enum { kGames = 4, kStartWeek = 5, kPreseason = 7, kBye0 = 8, kResetDays = 13, kDraftDay = 14,
       kRookieDay = 15, kPlayersOnTeam = 27, kMaxRookies = 28, kDraftsTo = 30, kZoning = 31, kFinalsType = 34 };

// Follows every id that one table holds of another. ASSERT is used where the next lines depend on
// the result; it ends this function only, and the calling test goes on to its next check.
void ExpectLinks(const Scenario &s)
{
    SCOPED_TRACE(s.folder);
    for (const Table *t : {&s.leagues, &s.stadiums, &s.clubs, &s.history, &s.promotions, &s.playoffs,
                           &s.players, &s.stats, &s.coaches, &s.windows})
        ASSERT_TRUE(t->opened);
    EXPECT_TRUE(ShortRows(s.leagues, 36).empty());
    EXPECT_TRUE(ShortRows(s.stadiums, 10).empty());
    EXPECT_TRUE(ShortRows(s.clubs, 27).empty());
    EXPECT_TRUE(ShortRows(s.history, 15).empty());
    EXPECT_TRUE(ShortRows(s.promotions, 5).empty());
    EXPECT_TRUE(ShortRows(s.playoffs, 9).empty());
    EXPECT_TRUE(ShortRows(s.players, 37).empty());
    EXPECT_TRUE(ShortRows(s.stats, 26).empty());
    EXPECT_TRUE(ShortRows(s.coaches, 30).empty());
    EXPECT_TRUE(ShortRows(s.windows, 4).empty());
    // History, stats and windows are left out because their column 0 is the id of a club, a player
    // or a league, which may well repeat.
    for (const Table *t : {&s.leagues, &s.stadiums, &s.clubs, &s.players, &s.coaches, &s.playoffs, &s.promotions})
        EXPECT_TRUE(IdsUnique(*t));

    // The climates come from the shared data folder, so the tiny world's grounds are held to the
    // same list as the bundled one's.
    std::set<int> climates = Ids(Load(DataPath("Weather.csv")));
    int generic = 0;
    for (const TableRow &g : s.stadiums.rows) {
        EXPECT_EQ(climates.count(g.Int(8)), 1u) << g.Text(1);
        generic += g.Int(4) == 1;
    }
    EXPECT_GE(generic, 1);

    for (const TableRow &l : s.leagues.rows) {
        // 0 means the league drafts to no other; any other value must be a league of this same
        // scenario.
        EXPECT_TRUE(l.Int(kDraftsTo) == 0 || s.league.count(l.Int(kDraftsTo))) << l.Text(1);
        EXPECT_GE(s.ClubsIn(l.Int(0)), 2) << l.Text(1);
    }
    for (const TableRow &c : s.clubs.rows) {
        SCOPED_TRACE(c.Text(1));
        EXPECT_EQ(s.league.count(c.Int(5)), 1u);
        // Fatal, because the at() on the next line throws for an unknown ground.
        ASSERT_EQ(s.ground.count(c.Int(6)), 1u);
        EXPECT_EQ(s.ground.at(c.Int(6))->Int(4), 0) << "a club's own ground is not the generic one";
        // Column 7 is an optional further ground, and 0 or less means none.
        if (c.Int(7) > 0) {
            EXPECT_EQ(s.ground.count(c.Int(7)), 1u);
        }
        // Both columns name another club or hold 0; a club may not name itself.
        for (int col : {14, 15}) {
            EXPECT_TRUE(c.Int(col) == 0 || (s.club.count(c.Int(col)) && c.Int(col) != c.Int(0)));
        }
        // The premiership years and the premiership count agree.
        int years = c.Text(22).empty() ? 0 : 1 + static_cast<int>(std::count(c.Text(22).begin(), c.Text(22).end(), ','));
        // The years are counted as commas plus one, so "2001,2005,2010" gives 3 and an empty text
        // gives 0.
        EXPECT_EQ(years, c.Int(21));
    }
    for (const TableRow &p : s.playoffs.rows) {
        EXPECT_EQ(s.league.count(p.Int(1)), 1u);
        EXPECT_EQ(p.Int(0) / 1000, p.Int(1)) << "a finals game's id is its league's id x 1000 + its number";
        EXPECT_TRUE(p.Int(4) == 0 || s.ground.count(p.Int(4)));
        // -100 marks a finals game that refers to no other; otherwise column 5 is the id of a game
        // in this same table.
        EXPECT_TRUE(p.Int(5) == -100 || Ids(s.playoffs).count(p.Int(5))) << p.Text(8);
    }
    for (const TableRow &r : s.promotions.rows) {
        EXPECT_EQ(s.league.count(r.Int(1)), 1u);
        EXPECT_EQ(Ids(s.playoffs).count(r.Int(3)), 1u);
        EXPECT_LE(r.Int(2), s.ClubsIn(r.Int(1)));
    }
    // A kind added to a scenario must be added here too. ExpectCalendarInsideYear also sorts by
    // these texts and treats one it does not name as a window with an opening and a closing day.
    const std::set<std::string> kinds = {"zoning", "tradeperiod", "rookiedraft", "restrictedfreeagency",
                                         "preseasondraft", "midseasondraft", "freeagency", "draft"};
    for (const TableRow &w : s.windows.rows) {
        EXPECT_EQ(s.league.count(w.Int(0)), 1u);
        EXPECT_EQ(kinds.count(w.Text(1)), 1u) << w.Text(1);
    }
    for (const TableRow &h : s.history.rows) {
        SCOPED_TRACE(h.Text(2) + " " + h.Text(3));
        ASSERT_EQ(s.club.count(h.Int(0)), 1u);
        ASSERT_EQ(s.league.count(h.Int(1)), 1u);
        // Columns 5, 6 and 7 share out the season's games, and the points follow from them: 12, 9
        // and 1 make 22 games and 4 * 12 + 2 * 1 = 50 points.
        EXPECT_EQ(h.Int(5) + h.Int(6) + h.Int(7), s.league.at(h.Int(1))->Int(kGames));
        EXPECT_EQ(h.Int(8), 4 * h.Int(5) + 2 * h.Int(7));
        if (h.Text(14) == "Premiers") {
            EXPECT_NE(s.club.at(h.Int(0))->Text(22).find(h.Text(3)), std::string::npos);
        }
    }
    for (const TableRow &p : s.players.rows) {
        EXPECT_GT(p.Int(0), 0);
        EXPECT_EQ(s.club.count(p.Int(5)), 1u) << p.Text(3) << " " << p.Text(4);
        EXPECT_TRUE(p.Int(6) >= 1 && p.Int(6) <= 7);
    }
    for (const TableRow &r : s.stats.rows) {
        EXPECT_EQ(s.player.count(r.Int(0)), 1u);
        EXPECT_EQ(s.club.count(r.Int(2)), 1u);
        EXPECT_EQ(s.league.count(r.Int(3)), 1u);
        EXPECT_LE(r.Int(4), s.league.at(r.Int(3))->Int(kGames) + 4);
    }
    // Counts the coaches with 1 in column 5 by club. A club without one reads as 0 in the loop
    // below and fails just as a club with two does.
    std::map<int, int> headCoaches;
    for (const TableRow &c : s.coaches.rows) {
        EXPECT_TRUE(c.Int(4) == 0 || s.club.count(c.Int(4))) << c.Text(2);
        if (c.Int(5) == 1)
            ++headCoaches[c.Int(4)];
    }
    for (const TableRow &c : s.clubs.rows)
        EXPECT_EQ(headCoaches[c.Int(0)], 1) << c.Text(1);
}

// Every club can name a full side from its own list, so the game generates nobody for it.
void ExpectFullLists(const Scenario &s)
{
    SCOPED_TRACE(s.folder);
    std::map<int, std::map<int, int>> positions;
    std::map<int, int> seniors, rookies;
    for (const TableRow &p : s.players.rows) {
        // Rookies are counted apart and add nothing to the positions, so the side has to come from
        // the seniors alone.
        if (p.Int(31) == 1) {
            ++rookies[p.Int(5)];
        } else {
            ++seniors[p.Int(5)];
            ++positions[p.Int(5)][p.Int(6)];
        }
    }
    for (const TableRow &c : s.clubs.rows) {
        SCOPED_TRACE(c.Text(1));
        // The at() relies on each club's league being known, which ExpectLinks checks; the tests
        // call that first.
        const TableRow &l = *s.league.at(c.Int(5));
        int list = l.Int(kPlayersOnTeam), maxRookies = l.Int(kMaxRookies);
        EXPECT_GE(seniors[c.Int(0)], list - 8);
        EXPECT_LE(seniors[c.Int(0)], list);
        if (maxRookies > 0) {
            EXPECT_TRUE(rookies[c.Int(0)] >= 1 && rookies[c.Int(0)] <= maxRookies);
        }
        auto &pos = positions[c.Int(0)];
        for (int line = 1; line <= 5; ++line)
            EXPECT_GE(pos[line], 3) << "position " << line;
        EXPECT_GE(pos[6], 1);
        // Position 3 needs three players for itself, and any beyond those may stand in as
        // followers: four at position 3 and one at position 7 give 1 + 4 - 3 = 2, just enough.
        EXPECT_GE(pos[7] + pos[3] - 3, 2) << "followers";
        // The position minimums add up to only 18 (15 + 1 + 2), and a short list less 8 can fall
        // below a side: a list of 28 would allow 20.
        EXPECT_GE(seniors[c.Int(0)], 22);
    }
}

// The game's own fixture and finals arithmetic: every event of the league year (finals,
// windows, drafts, contract reset) must fall before day 365, or it would never come.
void ExpectCalendarInsideYear(const Scenario &s, int year, bool scenarioYear = true)
{
    SCOPED_TRACE(s.folder);
    // The largest column 2 of each league's finals games. It is added straight to a day number
    // below, so it counts days after the seeding day.
    std::map<int, int> lastFinalWeek;
    for (const TableRow &p : s.playoffs.rows)
        lastFinalWeek[p.Int(1)] = std::max(lastFinalWeek[p.Int(1)], p.Int(2));
    for (const TableRow &l : s.leagues.rows) {
        SCOPED_TRACE(l.Text(1));
        int teams = s.ClubsIn(l.Int(0));
        // An odd number of clubs is rounded up: 7 clubs count as 4 matches a round. The division
        // below needs at least one club in the league.
        int perRound = (teams + teams % 2) / 2;
        int offset = l.Int(kPreseason), games = l.Int(kGames);
        // A day in the week of the last round, preseason rounds included: start day 10, 2
        // preseason rounds and 22 games give 10 + 7 * 23 = 171.
        int t = l.Int(kStartWeek) + 7 * (offset + games - 1);
        // The percentage of the round's matches that come before its last one, which picks how
        // late that match falls. With 18 clubs it is 800 / 9 = 88, so h is 8; with 4 clubs it is
        // 50, so h is 7.
        int q = (perRound - 1) * 100 / perRound;
        int h = q < 20 ? 5 : q < 33 ? 6 : q < 87 ? 7 : 8;
        // Taking off the weekday makes the result depend on the year. With t = 171, a weekday of 3
        // and h = 8, the last match falls on day 171 - 3 + 6 + 8 = 182.
        int last = t - Weekday(year, t) + 6 + h;
        if (offset == 0)  // bye rules move the home-and-away rounds only without a preseason
            for (int b : {0, 2})
                if (l.Int(kBye0 + b) > 0 && l.Int(kBye0 + b) < games - 1)
                    last += 7;
        int seed = last + 1;
        // Without this stop the lookup below would insert a 0 and put the grand final on the
        // seeding day.
        ASSERT_EQ(lastFinalWeek.count(l.Int(0)), 1u) << "no finals games";
        int grandFinal = seed + lastFinalWeek[l.Int(0)];
        // Draft and window offsets count from two days after the grand final, while the contract
        // reset counts from the grand final itself.
        int off = grandFinal + 2;
        EXPECT_LT(grandFinal + l.Int(kResetDays), 365);
        EXPECT_LT(off, 365);
        std::map<std::string, int> drafts;
        for (const TableRow &w : s.windows.rows) {
            if (w.Int(0) != l.Int(0))
                continue;
            const std::string kind = w.Text(1);
            if (kind == "midseasondraft") {
                // The midseason draft alone counts from the season's start week, not from the end
                // of the finals.
                int day = l.Int(kStartWeek) + w.Int(2);
                EXPECT_GT(day, l.Int(kStartWeek) + 7 * offset) << "midseason draft before the season";
                EXPECT_LT(day, seed) << "midseason draft after the season";
            } else if (kind == "draft" || kind == "rookiedraft" || kind == "preseasondraft") {
                drafts[kind] = off + w.Int(2);
                EXPECT_LT(drafts[kind], 365) << kind;
            } else {
                // Column 2 opens the window and column 3 closes it. As the opening must come
                // first, only the closing day is held against the year's end.
                EXPECT_GE(w.Int(2), 1) << kind;
                EXPECT_LT(w.Int(2), w.Int(3)) << kind;
                EXPECT_LT(off + w.Int(3), 365) << kind << " closes too late";
            }
        }
        // In its own year the table's draft days are the ones the season start computes.
        if (!scenarioYear)
            continue;
        // The league table holds -1 for a draft the league has no window for.
        EXPECT_EQ(l.Int(kDraftDay), drafts.count("draft") ? drafts["draft"] : -1);
        EXPECT_EQ(l.Int(kRookieDay), drafts.count("rookiedraft") ? drafts["rookiedraft"] : -1);
    }
}

int ScenarioYear(const std::string &folder)
{
    // EXPECT rather than ASSERT, since a function that returns a value cannot use the fatal form.
    SettingsReader settings;
    EXPECT_TRUE(settings.Load(folder + "/Settings.csv"));
    return settings.Number("year", 0, 9999);
}

std::set<std::string> WindowKinds(const Scenario &s, int leagueId)
{
    std::set<std::string> kinds;
    for (const TableRow &w : s.windows.rows)
        if (w.Int(0) == leagueId)
            kinds.insert(w.Text(1));
    return kinds;
}

}  // namespace

TEST(BundledScenario, DefaultWorldIsComplete)
{
    const std::string dir = DataPath("2020");
    ASSERT_EQ(ScenarioYear(dir), 2020);
    Scenario s(dir);
    ExpectLinks(s);
    ExpectFullLists(s);
    ExpectCalendarInsideYear(s, 2020);
    // A second year runs by the same offsets; the weekdays move by one or two days.
    ExpectCalendarInsideYear(s, 2021, false);

    // The checks from here on are for the shipped world alone: league 1 is the top league, and the
    // leagues drafting to it are its feeders.
    ASSERT_EQ(s.league.count(1), 1u);
    const TableRow &top = *s.league.at(1);
    EXPECT_EQ(top.Int(3), 1);
    EXPECT_EQ(s.ClubsIn(1), 18);
    const std::set<std::string> topWindows = {"tradeperiod", "freeagency", "draft", "rookiedraft", "midseasondraft"};
    for (const std::string &kind : topWindows)
        EXPECT_EQ(WindowKinds(s, 1).count(kind), 1u) << kind;
    int feeders = 0;
    for (const TableRow &l : s.leagues.rows) {
        if (l.Int(kDraftsTo) != 1)
            continue;
        ++feeders;
        EXPECT_EQ(l.Int(3), 2) << "a state-level league";
        EXPECT_EQ(l.Int(kZoning), 1);
        EXPECT_EQ(s.ClubsIn(l.Int(0)), 10);
    }
    EXPECT_EQ(feeders, 1);
    // Room for one ground per club and at least one generic ground. Only the totals are compared.
    EXPECT_EQ(s.stadiums.rows.size() >= s.clubs.rows.size() + 1, true);

    std::map<int, int> finalists;
    for (const TableRow &r : s.promotions.rows)
        ++finalists[r.Int(1)];
    EXPECT_EQ(finalists[1], 8);
    EXPECT_EQ(finalists[2], 4);

    std::set<int> seasons;
    for (const TableRow &h : s.history.rows)
        seasons.insert(h.Int(3));
    EXPECT_GE(seasons.size(), 3u);
    EXPECT_LT(*seasons.rbegin(), 2020);
    EXPECT_FALSE(s.stats.rows.empty());

    // ExpectLinks does not look at the draft pool, so it is required here, and a scenario such as
    // the tiny one may do without it.
    ASSERT_TRUE(s.pool.opened);
    EXPECT_TRUE(ShortRows(s.pool, 39).empty());
    EXPECT_GE(s.pool.rows.size(), 20u);
    for (const TableRow &r : s.pool.rows) {
        EXPECT_EQ(r.Int(0), 2020);
        EXPECT_EQ(r.Int(1), 1);
        EXPECT_EQ(r.Int(6), 0) << "draftees belong to no club";
    }
}

TEST(BundledScenario, TinyFixtureIsAWorkingWorld)
{
    const std::string dir = FixturePath("tiny");
    ASSERT_EQ(ScenarioYear(dir), 2020);
    Scenario s(dir);
    ExpectLinks(s);
    ExpectFullLists(s);
    ExpectCalendarInsideYear(s, 2020);
    EXPECT_EQ(s.leagues.rows.size(), 2u);
    for (const TableRow &l : s.leagues.rows)
        EXPECT_EQ(s.ClubsIn(l.Int(0)), 4);
}

// Each broken copy of the tiny world differs from it in the one way its name says.
TEST(BundledScenario, BrokenFixturesHoldTheirFault)
{
    const std::string tiny = FixturePath("tiny");
    for (const char *table : {"Leagues", "Clubs", "TeamHistory", "Promotions", "Playoffs", "Players", "PlayerStats",
                              "Transactions", "Stadiums", "Coaches"}) {
        std::string dir = FixturePath("broken/missing_" + ToLower(table));
        // The folder itself must exist, or the next check would pass for a fixture that is not
        // there at all.
        EXPECT_TRUE(fs::is_directory(dir)) << dir;
        EXPECT_FALSE(fs::exists(dir + "/" + table + ".csv")) << dir;
        EXPECT_TRUE(fs::exists(dir + "/Settings.csv")) << dir;
    }
    auto read = [](const std::string &path) {
        std::string text;
        EXPECT_TRUE(ReadWholeFile(path, text)) << path;
        return text;
    };
    // rfind from position 0 can match only at the very start, so this is a test for a prefix.
    EXPECT_EQ(read(FixturePath("broken/byte_order_mark/Clubs.csv")).rfind("\xEF\xBB\xBF", 0), 0u);
    EXPECT_EQ(read(FixturePath("broken/lf_line_ends/Players.csv")).find('\r'), std::string::npos);
    std::string mixed = read(FixturePath("broken/mixed_line_ends/Players.csv"));
    EXPECT_NE(mixed.find("\r\n"), std::string::npos);
    // The search starts after the first line break, so the tab has to be in a row below the
    // header.
    EXPECT_NE(mixed.find("\t", mixed.find('\n') + 1), std::string::npos);

    Table shortClubs = Load(FixturePath("broken/short_rows/Clubs.csv"));
    ASSERT_FALSE(shortClubs.rows.empty());
    // Six cells are columns 0 to 5, so the row breaks off before the club's ground in column 6.
    EXPECT_EQ(shortClubs.rows[0].Size(), 6u);
    EXPECT_LT(Load(FixturePath("broken/early_terminator/Clubs.csv")).rows.size(), Load(tiny + "/Clubs.csv").rows.size());
    EXPECT_NE(read(FixturePath("broken/empty_line/Clubs.csv")).find("\r\n\r\n"), std::string::npos);
    // What a reader makes of these texts is the same table as the tiny world's.
    EXPECT_EQ(Load(FixturePath("broken/lf_line_ends/Players.csv")).rows.size(), Load(tiny + "/Players.csv").rows.size());
    // A byte order mark left in place would stick to the first column's name and make the headers
    // differ.
    EXPECT_EQ(Load(FixturePath("broken/byte_order_mark/Clubs.csv")).header, Load(tiny + "/Clubs.csv").header);
}
