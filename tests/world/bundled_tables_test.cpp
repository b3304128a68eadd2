// Structural checks of the world-independent tables in GameMedia/Data, the built-in tactic
// tables and the text format of every bundled table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "common/builtin_files.h"
#include "tests/world/bundled_tables.h"

using namespace bundled;
namespace fs = std::filesystem;

namespace {

// Walks the string one character at a time: the lead byte gives the number of continuation bytes,
// which must all be there before the walk moves on. An empty string passes.
bool ValidUtf8(const std::string &s)
{
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The top bits of the lead byte pick n: 0xC3 >> 5 is 6, so one byte follows; 0xE2 >> 4 is
        // 14, so two follow. 99 marks a byte that cannot start a character, such as a stray 0x80.
        size_t n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 99;
        // Stops a character cut off by the end of the text, so s[i + k] below stays in range. With
        // size 3, i = 1 and n = 2, 3 >= 3 fails the text. The extra 1 for n = 0 lets a plain last
        // byte through.
        if (n == 99 || i + n >= s.size() + (n == 0 ? 1 : 0))
            return false;
        for (size_t k = 1; k <= n; ++k) {
            // A continuation byte has the form 10xxxxxx, so its top two bits read as 2.
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2)
                return false;
        }
        i += n + 1;
    }
    return true;
}

// Tables are written with CR LF after every line, UTF-8 without a byte-order mark.
void ExpectTableText(const fs::path &path, bool eightBit, bool lastLineEnded = true)
{
    // Puts the file name on each failure below, since one test runs this helper over many files.
    SCOPED_TRACE(path.string());
    std::string text;
    // A failed ASSERT leaves only this helper, so the calling test still goes on to its next file.
    ASSERT_TRUE(ReadWholeFile(path.string(), text));
    ASSERT_FALSE(text.empty());
    // rfind with position 0 can match only at the very start, so a result of 0 means the text
    // begins with the mark.
    EXPECT_NE(text.rfind("\xEF\xBB\xBF", 0), 0u) << "byte-order mark";
    EXPECT_TRUE(ValidUtf8(text));
    // With this flag every byte must be below 0x80, which is stricter than the UTF-8 check above.
    // The cast matters because a plain char may be signed, and bytes from 0x80 up would then be
    // negative and pass.
    if (eightBit) {
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    }
    // CR and LF are checked in both directions, so neither can stand alone. The ASSERTs stop at
    // the first bad byte instead of reporting each line of a file with the wrong line ends.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at byte " << i;
        }
        if (text[i] == '\r') {
            ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "bare CR at byte " << i;
        }
    }
    // The length test comes first because size() - 2 would wrap around on a one-byte text.
    bool ended = text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0;
    // Compared for equality, so a file expected to stop after its last text also fails if it does
    // end in CR LF.
    EXPECT_EQ(ended, lastLineEnded);
    EXPECT_EQ(text.find("\r\n\r\n"), std::string::npos) << "empty line";
}

// Every "%" followed by letters and digits, as the templates spell their placeholders.
std::vector<std::string> Placeholders(const std::string &text)
{
    std::vector<std::string> found;
    // The search resumes one past the last "%", so "%homescore-%awayscore" gives both names and a
    // "%" with no letter or digit after it is returned as just "%".
    for (size_t i = text.find('%'); i != std::string::npos; i = text.find('%', i + 1)) {
        size_t end = i + 1;
        // Takes the longest run: "%team1's" gives "%team1", but "%team1s" comes back whole, which
        // is why the caller compares by prefix.
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end])))
            ++end;
        found.push_back(text.substr(i, end - i));
    }
    return found;
}

// Values that occur in no row get no entry, so comparing the whole map with an expected one also
// catches unexpected values.
std::map<int, int> CountBy(const Table &t, size_t column)
{
    std::map<int, int> counts;
    for (const TableRow &r : t.rows)
        ++counts[r.Int(column)];
    return counts;
}

}  // namespace

TEST(BundledText, EveryTableIsUtf8WithCrLfLines)
{
    int tables = 0;
    for (const char *root : {"GameMedia/Data", "tests/fixtures/tiny"}) {
        for (const auto &entry : fs::recursive_directory_iterator(SourcePath(root))) {
            if (entry.path().extension() != ".csv")
                continue;
            ExpectTableText(entry.path(), entry.path().filename() == "Settings.csv");
            ++tables;
        }
    }
    // A floor on the count, so that a walk that finds few or no tables cannot pass unnoticed.
    EXPECT_GE(tables, 30);
    ExpectTableText(SourcePath("Inc/Tactics.csv"), true);
    ExpectTableText(SourcePath("Inc/TacticModifiers.csv"), true);
    // Every line of the help texts is a row, so the file stops right after the last text.
    ExpectTableText(SourcePath("Inc/TacticInstructions.txt"), true, false);
}

TEST(BundledData, NameTables)
{
    // Read with header = false: the first line is already a name, not column titles.
    Table first = Load(DataPath("First.csv"), false);
    ASSERT_TRUE(first.opened);
    EXPECT_TRUE(ShortRows(first, 2).empty());
    std::map<int, std::set<std::string>> byGender;
    for (const TableRow &r : first.rows) {
        EXPECT_TRUE(r.Text(0) == "0" || r.Text(0) == "1") << r.Text(1);
        EXPECT_FALSE(r.Text(1).empty());
        // The set drops repeats, so the floors below count different names for each gender value,
        // not rows.
        byGender[r.Int(0)].insert(r.Text(1));
    }
    EXPECT_GE(byGender[0].size(), 150u);
    EXPECT_GE(byGender[1].size(), 150u);

    Table last = Load(DataPath("Last.csv"), false);
    ASSERT_TRUE(last.opened);
    std::set<std::string> surnames;
    for (const TableRow &r : last.rows)
        surnames.insert(r.Text(0));
    EXPECT_GE(surnames.size(), 400u);
    // The set is as large as the table only if no surname is repeated; the nicknames below are
    // checked the same way.
    EXPECT_EQ(surnames.size(), last.rows.size());
    EXPECT_EQ(surnames.count(""), 0u);

    Table nick = Load(DataPath("Nicknames.csv"));
    ASSERT_TRUE(nick.opened);
    std::set<std::string> nicknames;
    for (const TableRow &r : nick.rows)
        nicknames.insert(r.Text(0));
    EXPECT_GE(nicknames.size(), 60u);
    EXPECT_EQ(nicknames.size(), nick.rows.size());
}

TEST(BundledData, CitiesAreGroupedByCountryWithAustraliaFirst)
{
    Table cities = Load(DataPath("Cities.csv"));
    ASSERT_TRUE(cities.opened);
    EXPECT_TRUE(ShortRows(cities, 5).empty());
    std::vector<std::string> order;
    std::map<std::string, int> count;
    for (const TableRow &r : cities.rows) {
        // A change of country opens a new group. The count must still be untouched for that
        // country: in the order A, B, A the third row finds A already counted and fails. The
        // increment therefore has to come after this block.
        if (order.empty() || order.back() != r.Text(1)) {
            EXPECT_EQ(count.count(r.Text(1)), 0u) << r.Text(1) << " appears in two groups";
            order.push_back(r.Text(1));
        }
        ++count[r.Text(1)];
        EXPECT_GT(r.Int(4), 0) << r.Text(0);
        EXPECT_FALSE(r.Text(3).empty()) << r.Text(0);
    }
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), "Australia");
    // Together with the check on the front entry, this means no country in the table may sort
    // before Australia.
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << "the game sorts countries by name";
    EXPECT_GE(count["Australia"], 30);
    EXPECT_GE(order.size(), 3u);
    // A custom league names its twelve clubs after the cities of one country.
    for (const auto &[country, n] : count)
        EXPECT_GE(n, 12) << country;
}

TEST(BundledData, StatesHaveWeightsAndAnOverseasRow)
{
    Table states = Load(DataPath("States.csv"));
    ASSERT_TRUE(states.opened);
    EXPECT_TRUE(ShortRows(states, 4).empty());
    int domesticWeight = 0, others = 0;
    std::set<std::string> abbrs;
    for (const TableRow &r : states.rows) {
        // insert reports false in second when the abbreviation was already there, so this line
        // both collects and checks for duplicates.
        EXPECT_TRUE(abbrs.insert(r.Text(1)).second) << r.Text(1);
        EXPECT_GT(r.Int(2), 0) << r.Text(0);
        if (r.Int(3) == 1)
            domesticWeight += r.Int(2);
        else
            ++others;
    }
    // Only rows with 1 in column 3 add to this sum; at least one row must carry another value
    // there.
    EXPECT_GT(domesticWeight, 0);
    EXPECT_GE(others, 1);
    EXPECT_GE(abbrs.size(), 9u);
}

TEST(BundledData, ClimatesIncludeDefaultAndSnow)
{
    Table weather = Load(DataPath("Weather.csv"));
    ASSERT_TRUE(weather.opened);
    // Two leading columns and four groups of three make 14; the last index read below is 4 + 3 * 3
    // = 13.
    EXPECT_TRUE(ShortRows(weather, 14).empty());
    EXPECT_TRUE(IdsUnique(weather));
    // Ids is a set, so this shows only that id 1 exists; the uniqueness check above makes it a
    // single row.
    EXPECT_EQ(Ids(weather).count(1), 1u);
    bool snow = false;
    for (const TableRow &r : weather.rows) {
        for (int s = 0; s < 4; ++s) {
            int max = r.Int(2 + 3 * s), var = r.Int(3 + 3 * s), rain = r.Int(4 + 3 * s);
            EXPECT_GE(var, 0) << r.Text(1);
            EXPECT_TRUE(rain >= 0 && rain <= 100) << r.Text(1);
            // Snow needs a stormy draw (half the rain chance) on a day below zero.
            if (max - var < 0 && rain >= 2)
                snow = true;
        }
    }
    EXPECT_TRUE(snow);
}

TEST(BundledData, InjuriesCoverEveryBodyPartWithTrainingOnlyTypesLast)
{
    Table injuries = Load(DataPath("Injuries.csv"));
    ASSERT_TRUE(injuries.opened);
    EXPECT_TRUE(ShortRows(injuries, 9).empty());
    EXPECT_GE(injuries.rows.size(), 20u);
    std::set<int> parts;
    // Latches at the first row with 0 in column 4. The order 1, 1, 0, 0 passes, while 1, 0, 1
    // fails at its third row.
    bool trainingOnlySeen = false;
    for (const TableRow &r : injuries.rows) {
        SCOPED_TRACE(r.Text(0));
        parts.insert(r.Int(6));
        EXPECT_TRUE(r.Int(6) >= 0 && r.Int(6) <= 7);
        EXPECT_TRUE(r.Int(4) == 0 || r.Int(4) == 1);
        if (r.Int(4) == 0) {
            trainingOnlySeen = true;
        } else {
            EXPECT_FALSE(trainingOnlySeen) << "an in-match type after a training-only type";
        }
        EXPECT_GT(r.Int(2), 0);
        // Columns 2 and 3 are the lower and upper end of a range; they may be equal, and the lower
        // end is above zero.
        EXPECT_LE(r.Int(2), r.Int(3));
        EXPECT_GE(r.Int(7), 0);
        EXPECT_GE(r.Int(8), 0);
        // Names follow "suffered a ..." and short names "injury to the ...".
        ASSERT_FALSE(r.Text(0).empty());
        EXPECT_EQ(std::string("aeiouAEIOU").find(r.Text(0)[0]), std::string::npos);
        EXPECT_FALSE(r.Text(1).empty());
    }
    // Each value was held to 0 to 7 above, so eight different ones mean that none is absent.
    EXPECT_EQ(parts.size(), 8u);
    EXPECT_TRUE(trainingOnlySeen);
}

TEST(BundledData, EveryNewsKeyHasTwoHeadlinesAndTwoBodiesWithItsOwnPlaceholders)
{
    const std::vector<std::string> fixture = {"%hometeam", "%awayteam", "%stadium", "%homescore", "%awayscore",
        "%winnerscore", "%loserscore", "%3qtrwinnerscore", "%3qtrloserscore", "%margin"};
    const std::vector<std::string> teams = {"%team1", "%nicknameteam1", "%team2", "%nicknameteam2"};
    const std::vector<std::string> team1 = {"%team1", "%nicknameteam1"};
    const std::vector<std::string> league = {"%leaguename", "%leagueabbr", "%playersonteam"};
    const std::vector<std::string> coach = {"%coachfirstname", "%coachlastname", "%coachpronoun", "%coachcontract"};
    const std::vector<std::string> player = {"%player1firstname", "%player1lastname", "%player1name", "%player1pronoun"};
    const std::vector<std::string> offer = {"%ctrSalary", "%ctrYears", "%ctrPluralYears"};
    // Starts each list with "%year", which is therefore allowed under every key.
    auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all = {"%year"};
        for (const auto &p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    // Used in both directions: a row with a key not listed here fails, and so does a listed key
    // with too few rows. A new key has to be added here as well as to the table.
    const std::map<std::string, std::vector<std::string>> keys = {
        {"NEWS_MATCH", join({fixture, teams})}, {"NEWS_MATCH_BLOWOUT", join({fixture, teams})},
        {"NEWS_MATCH_CLOSE", join({fixture, teams})}, {"NEWS_MATCH_4QTR_COMEBACK", join({fixture, teams})},
        {"NEWS_MATCH_DRAWN", join({fixture, teams})}, {"NEWS_MATCH_FINAL", join({fixture, teams})},
        {"NEWS_MATCH_GRANDFINAL_WIN", join({fixture, teams})}, {"NEWS_MUTUAL_RIVALRY", join({fixture})},
        {"NEWS_ONEWAY_RIVALRY", join({teams})},
        {"NEWS_LEAGUE_CONTRACT_EXPIRY_THREE_WEEKS", join({league})}, {"NEWS_LEAGUE_CONTRACT_EXPIRY", join({league})},
        {"NEWS_LEAGUE_FREE_AGENCY_START", join({league})}, {"NEWS_LEAGUE_ZONING_START", join({league})},
        {"NEWS_LEAGUE_FANTASYDRAFT", join({league})}, {"NEWS_COACH_HIRED", join({team1, coach})},
        {"NEWS_SIGNED_EXTENSION", join({team1, player})}, {"NEWS_REJECTED_EXTENSION", join({team1, player})},
        {"NEWS_REJECTED_EXTENSION_SALARYCAP", join({team1, player})},
        {"NEWS_CONTRACTOFFER_DRAFT", join({player, offer})},
    };
    Table articles = Load(DataPath("Articles.csv"));
    ASSERT_TRUE(articles.opened);
    EXPECT_TRUE(ShortRows(articles, 3).empty());
    std::map<std::string, std::pair<int, int>> counts;
    for (const TableRow &r : articles.rows) {
        SCOPED_TRACE(r.Text(2));
        auto key = keys.find(r.Text(0));
        ASSERT_NE(key, keys.end()) << "a key the game never asks for: " << r.Text(0);
        std::string kind = ToUpper(Trim(r.Text(1)));
        ASSERT_TRUE(kind == "H" || kind == "B");
        (kind == "H" ? counts[r.Text(0)].first : counts[r.Text(0)].second)++;
        const std::string &text = r.Text(2);
        EXPECT_FALSE(text.empty());
        for (const std::string &found : Placeholders(text)) {
            // An allowed name need only be a prefix of what was found, so letters may follow it
            // directly: "%team1s" is accepted through "%team1".
            bool ok = std::any_of(key->second.begin(), key->second.end(),
                                  [&](const std::string &p) { return found.rfind(p, 0) == 0; });
            EXPECT_TRUE(ok) << found << " is not filled for " << r.Text(0);
        }
    }
    for (const auto &[key, allowed] : keys) {
        // operator[] gives zero counts for a key with no rows, so a key absent from the table is
        // reported here.
        EXPECT_GE(counts[key].first, 2) << key;
        EXPECT_GE(counts[key].second, 2) << key;
    }
}

namespace {

struct FinalsSystem {
    std::map<int, std::vector<int>> games;  // number -> {week, winner, loser}
    // Maps a ladder rank to the number of the game where that club enters the series.
    std::map<int, int> rankToGame;
    std::vector<std::string> colours;
};

// Joins the two tables on the system id in column 0. operator[] creates a system at its first
// mention in either table, so one that has ranks but no games still reaches the caller, which
// rejects it. The checks are EXPECTs because ASSERT cannot be used in a function that returns a
// value.
std::map<int, FinalsSystem> LoadFinalsSystems()
{
    std::map<int, FinalsSystem> systems;
    Table series = Load(DataPath("FinalsSeries.csv"));
    Table ranks = Load(DataPath("FinalsPromotions.csv"));
    EXPECT_TRUE(series.opened && ranks.opened);
    EXPECT_TRUE(ShortRows(series, 10).empty());
    EXPECT_TRUE(ShortRows(ranks, 4).empty());
    for (const TableRow &r : series.rows) {
        auto &games = systems[r.Int(0)].games;
        EXPECT_EQ(games.count(r.Int(2)), 0u) << "game " << r.Int(2) << " of system " << r.Int(0) << " twice";
        games[r.Int(2)] = {r.Int(3), r.Int(6), r.Int(7)};
    }
    for (const TableRow &r : ranks.rows) {
        auto &sys = systems[r.Int(0)];
        EXPECT_EQ(sys.rankToGame.count(r.Int(1)), 0u) << "rank " << r.Int(1) << " of system " << r.Int(0) << " twice";
        sys.rankToGame[r.Int(1)] = r.Int(2);
        sys.colours.push_back(r.Text(3));
    }
    return systems;
}

}  // namespace

// A finals system is a graph: every game is fed by exactly two clubs (from the ladder or from
// an earlier game), links go forward in time, and exactly one game decides the premiership.
TEST(BundledData, FinalsTemplatesFormCompleteSeries)
{
    std::map<int, FinalsSystem> systems = LoadFinalsSystems();
    ASSERT_EQ(systems.count(80), 1u) << "custom leagues use system 80";
    std::set<size_t> sizes;
    for (const auto &[id, sys] : systems) {
        SCOPED_TRACE("finals system " + std::to_string(id));
        ASSERT_FALSE(sys.games.empty());
        // Counts the clubs that enter each game, from earlier games first and from the ladder
        // afterwards. For ranks 1 and 2 in game 1, ranks 3 and 4 in game 2, loser of 1 and winner
        // of 2 in game 3, and winners of 1 and 3 in game 4, every count is 2.
        std::map<int, int> feeds;
        int grandFinals = 0;
        for (const auto &[num, g] : sys.games) {
            int week = g[0], winner = g[1], loser = g[2];
            // A winner link of -100 marks the deciding game; it leads nowhere, so the link checks
            // are skipped.
            if (winner == -100) {
                ++grandFinals;
                continue;
            }
            // Has to be an ASSERT, because at() on the next line throws for an unknown game.
            ASSERT_EQ(sys.games.count(winner), 1u) << "game " << num << " sends its winner nowhere";
            EXPECT_GT(sys.games.at(winner)[0], week);
            ++feeds[winner];
            // A loser link of 0 means the beaten club is out and feeds no other game.
            if (loser != 0) {
                ASSERT_EQ(sys.games.count(loser), 1u);
                EXPECT_GT(sys.games.at(loser)[0], week);
                ++feeds[loser];
            }
        }
        EXPECT_EQ(grandFinals, 1);
        for (const auto &[rank, game] : sys.rankToGame) {
            EXPECT_EQ(sys.games.count(game), 1u) << "rank " << rank;
            ++feeds[game];
        }
        for (const auto &[num, g] : sys.games)
            EXPECT_EQ(feeds[num], 2) << "game " << num;
        ASSERT_FALSE(sys.rankToGame.empty());
        // Ranks are unique map keys in rising order, so the last one equals the count when they
        // run from 1 without a gap: 1, 2, 4 ends in 4 but has size 3. The ASSERT above keeps
        // rbegin() off an empty map.
        EXPECT_EQ(sys.rankToGame.rbegin()->first, static_cast<int>(sys.rankToGame.size())) << "ranks 1 to n";
        for (const std::string &c : sys.colours)
            EXPECT_TRUE(c.size() == 7 && c[0] == '#' &&
                        std::all_of(c.begin() + 1, c.end(), [](char h) { return std::isxdigit(static_cast<unsigned char>(h)); }))
                << c;
        sizes.insert(sys.rankToGame.size());
    }
    EXPECT_EQ(sizes.count(4), 1u) << "a top-four system";
    EXPECT_EQ(sizes.count(8), 1u) << "a top-eight system";
}

TEST(TacticTables, FormationsModifiersAndHelpTexts)
{
    Table tactics = Load(SourcePath("Inc/Tactics.csv"), false);
    ASSERT_TRUE(tactics.opened);
    // The exact row count keeps the indexing of idsAndSituations and the fixed row numbers below
    // in range.
    ASSERT_EQ(tactics.rows.size(), 6u);
    EXPECT_TRUE(ShortRows(tactics, 39).empty());
    const std::vector<std::pair<int, int>> idsAndSituations = {{1, 1}, {2, 1}, {3, 1}, {200, 2}, {300, 3}, {301, 3}};
    for (size_t i = 0; i < tactics.rows.size(); ++i) {
        const TableRow &r = tactics.rows[i];
        // Three leading columns and 18 slots of two values each: 3 + 2 * 18 = 39. ShortRows would
        // let longer rows through.
        EXPECT_EQ(r.Size(), 39u);
        EXPECT_EQ(r.Int(0), idsAndSituations[i].first);
        EXPECT_EQ(r.Int(2), idsAndSituations[i].second);
        for (size_t k = 3; k < r.Size(); ++k)
            EXPECT_TRUE(r.Int(k) >= -1 && r.Int(k) <= 100) << r.Text(1);
    }
    EXPECT_EQ(tactics.rows[0].Text(1), "Traditional");
    EXPECT_EQ(tactics.rows[5].Text(1), "Man to Man Kick-In Defense");
    // Zone kick-in defence leaves slot 4 across the ground but fixes its depth.
    EXPECT_EQ(tactics.rows[4].Int(3 + 2 * 4), -1);
    EXPECT_EQ(tactics.rows[4].Int(4 + 2 * 4), 65);
    // Slot 17 is the last one, in columns 37 and 38, so a shifted or dropped pair shows up here.
    EXPECT_EQ(tactics.rows[2].Int(3 + 2 * 17), 60);
    EXPECT_EQ(tactics.rows[2].Int(4 + 2 * 17), 60);

    Table modifiers = Load(SourcePath("Inc/TacticModifiers.csv"), false);
    ASSERT_TRUE(modifiers.opened);
    ASSERT_EQ(modifiers.rows.size(), 31u);
    EXPECT_TRUE(ShortRows(modifiers, 5).empty());
    std::map<int, int> byType = CountBy(modifiers, 0);
    // 23 and 8 add up to the 31 rows, which leaves no room for another type.
    EXPECT_EQ(byType[2], 23);
    EXPECT_EQ(byType[5], 8);
    for (const TableRow &r : modifiers.rows)
        EXPECT_TRUE(r.Int(2) >= 1 && r.Int(2) <= 18);
    EXPECT_EQ(modifiers.rows.back().Text(3), "92");

    Table help = Load(SourcePath("Inc/TacticInstructions.txt"), false);
    ASSERT_TRUE(help.opened);
    ASSERT_EQ(help.rows.size(), 33u);
    std::map<int, int> byBox = CountBy(help, 0);
    const std::map<int, int> expected = {{0, 1}, {1, 2}, {2, 6}, {3, 1}, {4, 5}, {5, 5}, {6, 5}, {7, 3}, {8, 3}, {9, 2}};
    // The expected counts add up to the 33 rows asserted above; a box number outside 0 to 9 would
    // also break the equality.
    EXPECT_EQ(byBox, expected);
    for (const TableRow &r : help.rows)
        EXPECT_FALSE(r.Text(2).empty());
    EXPECT_EQ(help.rows[9].Text(2),
              "Players will match up against the player opposite their assigned position, for instance center back -> center full forward.");
}

TEST(TacticTables, BuiltInCopiesMatchTheSourceFiles)
{
    RegisterGameBuiltinFiles();
    size_t inc = 0;
    for (const auto &entry : fs::directory_iterator(SourcePath("Inc"))) {
        auto ext = entry.path().extension();
        if (ext == ".csv" || ext == ".txt")
            ++inc;
    }
    // A further .csv or .txt file put into Inc/ fails here, a reminder to add it to the list of
    // names below.
    EXPECT_EQ(inc, 3u) << "every .csv and .txt in Inc/ is linked into the game";
    for (const char *name : {"Inc/Tactics.csv", "Inc/TacticModifiers.csv", "Inc/TacticInstructions.txt"}) {
        std::string disk, builtin;
        ASSERT_TRUE(ReadWholeFile(SourcePath(name), disk));
        ASSERT_TRUE(ReadFileOrBuiltin(std::string("incbin::") + name, builtin)) << name;
        // Compares the whole contents byte for byte, line ends included, so an edited file with a
        // stale built-in copy fails.
        EXPECT_EQ(disk, builtin) << name;
    }
}
