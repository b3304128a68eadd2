// The bounds a load holds every saved number to: each key a reader takes has
// them, a value just past them is refused at its own line, the values the
// game itself works out at their widest load, and a block that lost its id
// or a line that lost its key is refused by name and line.
#include "tests/career/save_edits.h"
#include "tests/career/save_world.h"
#include "tests/support/message_frontend.h"

#include "common/text.h"
#include "career/save/read_apart.h"
#include "career/save/saved_bounds.h"
#include "career/save/sections.h"
#include "world/newgame/value_bounds.h"
#include "world/records/child.h"
#include "world/records/codes.h"
#include "world/records/contract.h"
#include "world/records/finals.h"
#include "world/records/team_history.h"
#include "world/records/weather.h"
#include "world/records/coach.h"
#include "world/records/fixture.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>
#include <set>
#include <string>
#include <utility>

namespace {

class SaveBounds : public SaveWorld {
protected:
    void SetUp() override
    {
        SaveWorld::SetUp();
        SetFrontend(&frontend_);
    }
};

// Where block `tag` number 0 opens and closes in the text.
std::pair<size_t, size_t> FirstBlock(const std::string &text, const std::string &tag)
{
    const size_t at = text.find("\nNew" + tag + "\r\n");
    if (at == std::string::npos)
        return {std::string::npos, std::string::npos};
    return {at + 1, text.find("\nEnd" + tag + "\r\n", at)};
}

size_t LineNumberAt(const std::string &text, size_t at)
{
    return LineCountUpTo(std::string_view(text).substr(0, at));
}

// The text with the first line of `key` in the first block of `block` given
// `value` as its first field (a block of its own before the end line when
// the text has no such line), and that line's number.
std::pair<std::string, size_t> WithFirstField(std::string text, const std::string &block, const std::string &key,
                                              const std::string &value)
{
    size_t from = 0, to = std::string::npos;
    if (block == "GeneralInfo") {
        to = text.find("\nEndGeneralInfo\r\n");
    } else {
        std::tie(from, to) = FirstBlock(text, block);
    }
    size_t at = from == std::string::npos ? std::string::npos : text.find("\n" + key + "\t", from);
    if ((at == std::string::npos || at > to) && block == "GeneralInfo") {
        // A line the block writes only now and then.
        text.insert(to + 1, key + "\t" + value + "\r\n");
        const size_t line = LineNumberAt(text, to + 1);
        return {std::move(text), line};
    }
    if (at == std::string::npos || at > to) {
        // A block the world had none of: one of its own, with its id first.
        const std::string id = key != "id" && save::BlockNeedsId(block) ? "id\t1\r\n" : "";
        const std::string added = "New" + block + "\r\n" + id + key + "\t" + value + "\r\nEnd" + block + "\r\n";
        const size_t end = text.find("\nEndSaveGame\r\n") + 1;
        text.insert(end, added);
        const size_t line = LineNumberAt(text, end) + (id.empty() ? 1 : 2);
        return {std::move(text), line};
    }
    ++at;
    const size_t start = at + key.size() + 1;
    const size_t tab = text.find_first_of("\t\r", start);
    text.replace(start, tab - start, value);
    const size_t line = LineNumberAt(text, at);
    return {std::move(text), line};
}
}  // namespace

// Every key every reader takes has its row: the readers look their rows up
// as they are first used, and note a key without one.
TEST_F(SaveBounds, EveryKeyAReaderTakesHasItsBounds)
{
    for (const save::Section &s : save::Sections()) {
        if (!s.create)
            continue;
        void *record = s.create();
        save::ApplyDataLine(s, record, "", 0);
    }
    ResetToProgramStart();
    EXPECT_EQ(save::KeysWithoutBounds(), std::vector<std::string>{});
    std::set<std::string> blocks = {"GeneralInfo"};
    for (const save::Section &s : save::Sections())
        blocks.insert(s.tag);
    for (const save::KeyBounds &row : save::AllKeyBounds()) {
        SCOPED_TRACE(std::string(row.block) + " " + std::string(row.key));
        EXPECT_TRUE(blocks.count(std::string(row.block)));
        for (int i = 0; i < row.count; ++i)
            EXPECT_LE(row.fields[static_cast<size_t>(i)].lo, row.fields[static_cast<size_t>(i)].hi);
    }
    // The general block's keys too.
    NewTinyGame();
    const std::string text = SaveText();
    for (const std::string &line : SplitLines(text.substr(0, text.find("EndGeneralInfo")))) {
        const std::string key = line.substr(0, line.find('\t'));
        if (key != "GeneralInfo" && key != "saveversion") {
            EXPECT_NE(save::FindKeyBounds("GeneralInfo", key), nullptr) << key;
        }
    }
}

// One past either end of each row's first field is refused, naming the block,
// the key and the line; the file as the game wrote it loads.
TEST_F(SaveBounds, EveryNumberJustPastItsBoundsIsRefusedAtItsLine)
{
    NewTinyGame();
    Advance(40);
    const std::string plain = Unchecked(SaveText());
    ASSERT_EQ(Refusal(plain), "");
    int tried = 0;
    for (const save::KeyBounds &row : save::AllKeyBounds()) {
        if (row.count == 0 || row.key == "saveversion")
            continue;
        const ValueBounds b = row.fields[0];
        for (const long long past : {static_cast<long long>(b.lo) - 1, static_cast<long long>(b.hi) + 1}) {
            if (past < -save::kMaxSavedNumber || past > save::kMaxSavedNumber)
                continue;  // no number the game can hold: refused as such
            SCOPED_TRACE(std::string(row.block) + " " + std::string(row.key) + " " + std::to_string(past));
            const auto [text, line] = WithFirstField(plain, std::string(row.block), std::string(row.key),
                                                     std::to_string(past));
            const std::string message = Refusal(text);
            const std::string says = "Could not load edited.sav, line " + std::to_string(line) + ": the " +
                                     std::string(row.block) + " value \"" + std::string(row.key) + "\" " +
                                     std::to_string(past) + " is outside ";
            EXPECT_TRUE(message.starts_with(says)) << message;
            ++tried;
        }
    }
    EXPECT_GT(tried, 800);
}

// The values the game works out itself, each at the widest it can reach,
// come back from a save: draft days past the year's end (an offseason start
// of 365 and a window's offset of a year), fixture days of a season that
// starts on the year's last day, coaches of a career of every season the
// calendar has, a player's days to decide up to the end of a free-agency
// window, an offer an earlier build counted down for a long career, a star's
// ask with every salary tier at the most a league takes, the editor's most
// interchanges, ids a long career counts past the tables' largest, finals ids
// of the largest league id, forecasts of the hottest and coldest climates,
// and the skill and selection score of attributes at their bound. A case of
// kWorkedOut checks only that the value the game worked out comes back.
TEST_F(SaveBounds, ComputedValuesAtTheirWidestLoadBack)
{
    constexpr int kWorkedOut = INT_MIN;
    struct Case {
        const char *what;
        std::function<void(int)> set;
        std::function<int()> get;
        int value;
    };
    const int lastDay = save::MaxCalendarDay();
    const auto league = [] { return TLeague::list.Front(); };
    const auto player = [] { return TPlayer::list.Front(); };
    const auto offer = [] {
        if (TContract::list.Count() == 0)
            TContract::CreateContract(TPlayer::list.Back(), TTeam::list.Front(), "100\t2\t1", 0);
        return TContract::list.Front();
    };
    // A superstar priced by a league whose every tier is the most a league
    // takes, his ego and greed as high and his loyalty as low as drawn.
    const auto star = [player, league](int) {
        TLeague *l = league();
        l->salaryrank.fill(kMaxMoney);
        l->skillrank.fill(0);
        TPlayer *p = player();
        p->role = PlayerRole::kSuperstar;
        p->ego = 3;
        p->greed = 9;
        p->loyalty = -1;
        p->salary = p->EstimateSalary(0);
    };
    const auto attributesAtTheirBound = [player](int) {
        TPlayer *p = player();
        for (int *a : {&p->kickaccuracy, &p->setshotaccuracy, &p->kickdistance, &p->handball, &p->stamina,
                       &p->marking, &p->speed, &p->crumbing, &p->tackling, &p->tackling_avoidance, &p->spoiling,
                       &p->fouling, &p->getfoul, &p->hitouts, &p->jumping, &p->acceleration})
            *a = kAttribute.hi;
        p->position = 6;  // a ruck's weights sum highest
        p->UpdateSkill();
    };
    const Case cases[] = {
        {"draftday", [](int v) { TLeague::list.Front()->draftday = v; }, [] { return TLeague::list.Front()->draftday; },
         365 + 366},
        {"rookiedraftday", [](int v) { TLeague::list.Front()->rookiedraftday = v; },
         [] { return TLeague::list.Front()->rookiedraftday; }, 365 + 366},
        {"preseasondraftday", [](int v) { TLeague::list.Front()->preseasondraftday = v; },
         [] { return TLeague::list.Front()->preseasondraftday; }, 365 + 366},
        {"midseasondraftday", [](int v) { TLeague::list.Front()->midseasondraftday = v; },
         [] { return TLeague::list.Front()->midseasondraftday; }, 365 + 366},
        {"offseasonstartdate", [](int v) { TLeague::list.Front()->offseasonstartdate = v; },
         [] { return TLeague::list.Front()->offseasonstartdate; }, lastDay},
        {"contractresetdate", [](int v) { TLeague::list.Front()->contractresetdate = v; },
         [] { return TLeague::list.Front()->contractresetdate; }, lastDay},
        {"playoffseedweek", [](int v) { TLeague::list.Front()->playoffseedweek = v; },
         [] { return TLeague::list.Front()->playoffseedweek; }, lastDay},
        {"fixture week", [](int v) { TFixture::list.Back()->week = v; }, [] { return TFixture::list.Back()->week; },
         lastDay},
        {"coach age", [](int v) { TCoach::list.Front()->age = v; }, [] { return TCoach::list.Front()->age; },
         65 + 9999 - 2020},
        {"player age", [](int v) { TPlayer::list.Front()->age = v; }, [] { return TPlayer::list.Front()->age; }, 121},
        {"player contract run out", [](int v) { TPlayer::list.Front()->contract = v; },
         [] { return TPlayer::list.Front()->contract; }, -40},
        {"ruck hitouts", [](int v) { TPlayer::list.Front()->hitouts = v; },
         [] { return TPlayer::list.Front()->hitouts; }, 400},
        // The end of a free-agency window that opens on the offseason's last
        // day is a calendar day; he decides by it at the latest.
        {"days to decide", [player](int v) { player()->contractdecision = v; },
         [player] { return player()->contractdecision; }, lastDay - 1},
        {"offer counted down by an earlier build", [offer](int v) { offer()->decision = v; },
         [offer] { return offer()->decision; }, -36500},
        {"star's ask", star, [player] { return player()->salary; }, kMaxMoney + 3 * 3 + 6 * 6 + 1},
        {"payroll", [](int v) { TTeam::list.Front()->salary = v; }, [] { return TTeam::list.Front()->salary; },
         kPayroll.hi},
        {"interchanges", [league](int v) { league()->interchanges = v; }, [league] { return league()->interchanges; },
         10000},
        {"player id counter", [](int v) { TPlayer::maxid = v; }, [] { return TPlayer::maxid; }, kTableNumberLimit + 1000},
        {"coach id counter", [](int v) { TCoach::maxid = v; }, [] { return TCoach::maxid; }, kTableNumberLimit + 1000},
        {"finals game of the largest league id", [](int v) { TPlayoff::list.Front()->winner = v; },
         [] { return TPlayoff::list.Front()->winner; }, kMaxLeagueId * 1000 + 1},
        {"hottest forecast", [](int v) { TForecast::list.Front()->temperature = v; },
         [] { return TForecast::list.Front()->temperature; }, 60 + 60},
        {"coldest forecast", [](int v) { TForecast::list.Front()->temperature = v; },
         [] { return TForecast::list.Front()->temperature; }, -60 - 60},
        {"skill of attributes at their bound", attributesAtTheirBound, [player] { return player()->skill; },
         kWorkedOut},
        {"selection score at its bound", [player](int v) { player()->skill_ai = v; },
         [player] { return player()->skill_ai; }, kSelectionScore.hi + 3},
        {"a year of a long career", [](int v) { currentYear = v; }, [] { return currentYear; }, 9999 + 500},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ResetToProgramStart();
        SeedRand(2024);
        NewTinyGame();
        Advance(30);
        c.set(c.value);
        const int made = c.get();
        if (c.value != kWorkedOut) {
            EXPECT_EQ(made, c.value);
        }
        std::string message;
        ASSERT_TRUE(SaveGameTo(Path("wide.sav"), false, &message)) << message;
        ResetToProgramStart();
        Load(Path("wide.sav"));
        EXPECT_EQ(c.get(), made);
    }
}

// What the scenario tables may give, at the readers' widest, comes back from
// a save of a game begun from them: a parent club far below 0, a player
// status of 9 and an id just below the tables' limit (the counter then runs
// past it), a coach's post of 9, a club history of many
// wins and points, a ladder-rank row of the code -100 and the year 999.
TEST_F(SaveBounds, TableValuesAtTheReadersWidestLoadBack)
{
    namespace fs = std::filesystem;
    const fs::path root = folder_ / "scenarios";
    fs::create_directories(root);
    fs::copy(fs::path(KALLENDRA_FIXTURES_DIR) / "tiny", root / "wide", fs::copy_options::recursive);
    // Cell `column` (by its header) of data row `row` (1 the first) of a table.
    const auto put = [&](const char *table, int row, const std::string &column, const std::string &value) {
        std::string text;
        ASSERT_TRUE(ReadWholeFile((root / "wide" / table).string(), text));
        std::vector<std::string> lines = SplitLines(text);
        const std::vector<std::string> header = SplitFields(lines[0]);
        const auto at = std::find(header.begin(), header.end(), column);
        ASSERT_NE(at, header.end()) << column;
        std::vector<std::string> cells = SplitFields(lines[static_cast<size_t>(row)]);
        cells[static_cast<size_t>(at - header.begin())] = value;
        std::string joined;
        for (size_t i = 0; i < cells.size(); ++i)
            joined += (i ? "\t" : "") + cells[i];
        lines[static_cast<size_t>(row)] = joined;
        std::string out;
        for (const std::string &line : lines)
            out += line + "\r\n";
        std::ofstream((root / "wide" / table), std::ios::binary) << out;
    };
    put("Clubs.csv", 4, "parentclub", "-9999999");
    put("Players.csv", 1, "status", "9");
    put("Players.csv", 2, "id", std::to_string(kTableNumberLimit - 10));
    put("Coaches.csv", 9, "employedas", "9");
    put("TeamHistory.csv", 1, "wins", std::to_string(kHistoryTally.hi));
    put("TeamHistory.csv", 1, "points", std::to_string(kHistoryTally.hi));
    // A ladder rank that enters no finals game.
    std::ofstream(root / "wide" / "Promotions.csv", std::ios::binary | std::ios::app) << "5\t2\t3\t-100\t#B8E0B0\r\n";
    std::ofstream(root / "wide" / "Settings.csv", std::ios::binary) << "year=999\r\n";
    SetScenarioRoot(root.string());
    NewTinyGame(false, "wide");
    Advance(2);
    std::string message;
    ASSERT_TRUE(SaveGameTo(Path("tables.sav"), false, &message)) << message;
    ResetToProgramStart();
    Load(Path("tables.sav"));
    EXPECT_EQ(currentYear, 999);
    EXPECT_EQ(TTeam::FindById(4)->parentclub, -9999999);
    EXPECT_GT(TPlayer::maxid, kTableNumberLimit - 10);
    int status9 = 0, highId = 0;
    for (const TPlayer *p : TPlayer::list) {
        status9 += p->status == 9;
        highId += p->id == kTableNumberLimit - 10;
    }
    EXPECT_GE(status9, 1);
    EXPECT_EQ(highId, 1);
    int post9 = 0, wins = 0, minus100 = 0;
    for (const TCoach *c : TCoach::list)
        post9 += c->employedas == 9;
    for (const TTeamHistory *h : TTeamHistory::list)
        wins += h->wins == kHistoryTally.hi && h->points == kHistoryTally.hi;
    for (const TPromotion *r : TPromotion::list)
        minus100 += r->playoffid == -100;
    EXPECT_EQ(post9, 1);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(minus100, 1);
}

// A hand-edited value from the sweep of every key: a huge attribute or win
// count, a player block that lost its id, a key with a damaged byte and a
// NUL inside the day are each refused at their line.
TEST_F(SaveBounds, AHandEditedFileIsRefusedAtTheLineItBroke)
{
    NewTinyGame();
    Advance(10);
    const std::string plain = Unchecked(SaveText());
    struct Case {
        const char *what;
        std::function<std::string(std::string)> edit;
        std::string says;
    };
    const auto replaced = [](std::string text, const std::string &from, const std::string &to) {
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::string firstPlayer = plain.substr(FirstBlock(plain, "Player").first);
    const std::string id = firstPlayer.substr(0, firstPlayer.find("\r\n", 12) + 2);  // "NewPlayer\r\nid\t..\r\n"
    const Case cases[] = {
        {"speed", [&](std::string t) { return WithFirstField(t, "Player", "speed", "999999999").first; },
         "the Player value \"speed\" 999999999 is outside 0 to 1000."},
        {"speed below", [&](std::string t) { return WithFirstField(t, "Player", "speed", "-999999999").first; },
         "the Player value \"speed\" -999999999 is outside"},
        {"club wins", [&](std::string t) { return WithFirstField(t, "Team", "wins", "999999999").first; },
         "the Team value \"wins\" 999999999 is outside"},
        {"player weight", [&](std::string t) { return WithFirstField(t, "Player", "weight", "-1").first; },
         "the Player value \"weight\" -1 is outside"},
        {"coach post", [&](std::string t) { return WithFirstField(t, "Coach", "employedas", "99").first; },
         "the Coach value \"employedas\" 99 is outside 0 to 9."},
        {"generator state", [&](std::string t) { return WithFirstField(t, "GeneralInfo", "randstate", "-999999999").first; },
         "the GeneralInfo value \"randstate\" -999999999 is no state of its generator (1 to 2147483646)."},
        {"generator state 0", [&](std::string t) { return WithFirstField(t, "GeneralInfo", "randstate", "0").first; },
         "the GeneralInfo value \"randstate\" 0 is no state of its generator"},
        {"library generator state", [&](std::string t) {
             return WithFirstField(t, "GeneralInfo", "crandstate", "4294967296").first;
         },
         "the GeneralInfo value \"crandstate\" 4294967296 is no state of its generator (0 to 4294967295)."},
        {"promotion twice", [&](std::string t) {
             const auto [from, to] = FirstBlock(t, "Promotion");
             const std::string block = t.substr(from, to + std::string("EndPromotion\r\n").size() + 1 - from);
             t.insert(from, block);
             return t;
         },
         "a second Promotion with id "},
        {"sort code", [&](std::string t) { return WithFirstField(t, "GeneralInfo", "TPlayer::playersort", "9999").first; },
         "the GeneralInfo value \"TPlayer::playersort\" 9999 is outside"},
        {"player without id", [&](std::string t) { return replaced(t, id, "NewPlayer\r\n"); },
         "the Player block opened here has no \"id\" line"},
        {"damaged key", [&](std::string t) { return replaced(t, "\nskill\t", "\nsk\xffill\t"); },
         "a line of the Player block is damaged (its key \"sk?ill\""},
        // A key is quoted as the file holds it, blanks and quotes included.
        {"key with a blank", [&](std::string t) { return replaced(t, "\nskill\t", "\nskill \t"); },
         "a line of the Player block is damaged (its key \"skill \" is no key of the game's)."},
        {"key of blanks", [&](std::string t) { return replaced(t, "\nskill\t", "\n   \t"); },
         "a line of the Player block is damaged (its key \"   \" is no key of the game's)."},
        {"key with a quote", [&](std::string t) { return replaced(t, "\nskill\t", "\nsk\"ill\t"); },
         "a line of the Player block is damaged (its key \"sk\"ill\" is no key of the game's)."},
        {"nul in the day", [&](std::string t) {
             const size_t at = t.find("\nday\t") + 5;
             t.insert(at + 1, std::string(1, '\0'));
             return t;
         },
         "a line of the GeneralInfo block is damaged"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = c.edit(plain);
        const std::string message = Refusal(text);
        EXPECT_TRUE(NamesALine(message, "edited.sav")) << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
    // Each generator's whole range of states loads.
    EXPECT_EQ(Refusal(WithFirstField(plain, "GeneralInfo", "randstate", "2147483646").first), "");
    EXPECT_EQ(Refusal(WithFirstField(plain, "GeneralInfo", "crandstate", "4294967295").first), "");
    // The player id at the bound is named at its own line, not at the counter's.
    const auto [huge, line] = WithFirstField(plain, "Player", "id", "1000000000");
    EXPECT_EQ(Refusal(huge).rfind("Could not load edited.sav, line " + std::to_string(line) + ": the Player value \"id\"", 0),
              0u)
        << Refusal(huge);
}

// A block that does not close is named at the line where it opened.
TEST_F(SaveBounds, ABlockThatDoesNotCloseIsNamedAtItsOpeningLine)
{
    NewTinyGame();
    std::string text = Unchecked(SaveText());
    const size_t open = text.find("\nNewCoach\r\n") + 1;
    text.erase(text.find("EndCoach\r\n", open), 10);
    const std::string message = Refusal(text);
    EXPECT_EQ(message.rfind("Could not load edited.sav, line " + std::to_string(LineNumberAt(text, open)) +
                                ": a Coach block does not close (line ",
                            0),
              0u)
        << message;
}

// The coach counter: raised to the highest id read, never lowered by a load.
TEST_F(SaveBounds, ALoadRaisesTheCoachCounterAndNeverLowersIt)
{
    NewTinyGame();
    const std::string text = Unchecked(SaveText());
    int highest = 0;
    for (const TCoach *c : TCoach::list)
        highest = std::max(highest, c->id);
    ResetToProgramStart();
    ASSERT_EQ(Refusal(text), "");
    EXPECT_GE(TCoach::maxid, highest);
    const int loaded = TCoach::maxid;
    // A program that made more coaches before keeps its higher counter.
    ResetToProgramStart();
    TCoach::maxid = loaded + 50;
    std::string message;
    ASSERT_TRUE(LoadGameText(text, "again.sav", &message, false)) << message;
    EXPECT_EQ(TCoach::maxid, loaded + 50);
    EXPECT_EQ(TCoach::TakeNewId(), loaded + 51);
}

// A child block carries each of its keys once.
TEST_F(SaveBounds, AChildBlockWritesEachKeyOnce)
{
    NewTinyGame();
    TChild *child = TChild::New();
    child->parentid = TPlayer::list.Front()->id;
    child->parent = TPlayer::list.Front();
    child->height = 120;
    child->firstname = "Wren";
    const std::string text = SaveText();
    const size_t from = text.find("NewChild\r\n"), to = text.find("EndChild\r\n", from);
    ASSERT_NE(from, std::string::npos);
    std::multiset<std::string> keys;
    for (const std::string &line : SplitLines(text.substr(from, to - from)))
        keys.insert(line.substr(0, line.find('\t')));
    for (const std::string &key : keys)
        EXPECT_EQ(keys.count(key), 1u) << key;
    EXPECT_EQ(keys.count("height"), 1u);
}

// A save an earlier build wrote in the middle of a year, its players'
// days to decide up to 211, loads, plays on and saves again.
TEST_F(SaveBounds, AMidYearSaveOfAnEarlierBuildLoads)
{
    const std::string file = std::string(KALLENDRA_FIXTURES_DIR) + "/earlier_build/mid_year.sav";
    Load(file);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(currentYear, 2021);
    EXPECT_EQ(currentDay, 101);
    int longest = 0;
    for (const TPlayer *p : TPlayer::list)
        longest = std::max(longest, p->contractdecision);
    EXPECT_EQ(longest, 211);
    Advance(1);
    std::string message;
    ASSERT_TRUE(SaveGameTo(Path("again.sav"), false, &message)) << message;
    ResetToProgramStart();
    Load(Path("again.sav"));
}
