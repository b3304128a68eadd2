// The bounds a load holds every saved number to: each key a reader takes has
// them, a value just past them is refused at its own line, the values the
// game itself works out at their widest load, and a block that lost its id
// or a line that lost its key is refused by name and line.
#include "tests/career/save_edits.h"
#include "tests/career/save_world.h"
#include "tests/support/message_frontend.h"

#include "career/save/read_apart.h"
#include "career/save/saved_bounds.h"
#include "career/save/sections.h"
#include "world/records/child.h"
#include "world/records/coach.h"
#include "world/records/fixture.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <set>
#include <string>

namespace {

class SaveBounds : public SaveWorld {
protected:
    void SetUp() override
    {
        SaveWorld::SetUp();
        SetFrontend(&frontend_);
    }
    MessageFrontend frontend_;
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
    return 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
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
        return {text, LineNumberAt(text, to + 1)};
    }
    if (at == std::string::npos || at > to) {
        // A block the world had none of: one of its own, with its id first.
        const std::string id = key != "id" && save::BlockNeedsId(block) ? "id\t1\r\n" : "";
        const std::string added = "New" + block + "\r\n" + id + key + "\t" + value + "\r\nEnd" + block + "\r\n";
        const size_t end = text.find("\nEndSaveGame\r\n") + 1;
        text.insert(end, added);
        return {text, LineNumberAt(text, end) + (id.empty() ? 1 : 2)};
    }
    ++at;
    const size_t start = at + key.size() + 1;
    const size_t tab = text.find_first_of("\t\r", start);
    text.replace(start, tab - start, value);
    return {text, LineNumberAt(text, at)};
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
// calendar has.
TEST_F(SaveBounds, ComputedValuesAtTheirWidestLoadBack)
{
    struct Case {
        const char *what;
        std::function<void(int)> set;
        std::function<int()> get;
        int value;
    };
    const int lastDay = save::MaxCalendarDay();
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
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ResetToProgramStart();
        SeedRand(2024);
        NewTinyGame();
        Advance(30);
        c.set(c.value);
        ASSERT_TRUE(SaveGameTo(Path("wide.sav"), false, nullptr));
        ResetToProgramStart();
        Load(Path("wide.sav"));
        EXPECT_EQ(c.get(), c.value);
    }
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
         "the Coach value \"employedas\" 99 is outside 0 to 8."},
        {"sort code", [&](std::string t) { return WithFirstField(t, "GeneralInfo", "TPlayer::playersort", "9999").first; },
         "the GeneralInfo value \"TPlayer::playersort\" 9999 is outside"},
        {"player without id", [&](std::string t) { return replaced(t, id, "NewPlayer\r\n"); },
         "the Player block opened here has no \"id\" line"},
        {"damaged key", [&](std::string t) { return replaced(t, "\nskill\t", "\nsk\xffill\t"); },
         "a line of the Player block is damaged (its key \"sk\\xffill\""},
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
    // The player id at the bound is named at its own line, not at the counter's.
    const auto [huge, line] = WithFirstField(plain, "Player", "id", "999999999");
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
