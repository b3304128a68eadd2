// The writer holds every value it writes to the bounds the load holds it to,
// through the load's own readers: a save the game could not load back is
// refused and loses nothing, and a file that would not load never becomes
// the backup.
#include "tests/career/save_edits.h"
#include "tests/career/save_world.h"
#include "tests/support/message_frontend.h"

#include "career/save/save_check.h"
#include "career/save/saved_bounds.h"
#include "career/save/saved_values_check.h"
#include "common/text_file.h"
#include "world/records/player.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

class SaveWriterCheck : public SaveWorld {
protected:
    void SetUp() override
    {
        SaveWorld::SetUp();
        SetFrontend(&frontend_);
    }
    // A player value just past its bound, from the bounds table itself.
    static int PastSpeedBound()
    {
        const save::KeyBounds *row = save::FindKeyBounds("Player", "speed");
        EXPECT_NE(row, nullptr);
        return row && row->fields[0].hi < INT_MAX ? row->fields[0].hi + 1 : INT_MIN;
    }
    std::vector<std::string> FolderFiles() const
    {
        std::vector<std::string> names;
        for (const auto &entry : std::filesystem::directory_iterator(folder_))
            if (entry.is_regular_file())
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

}  // namespace

// The check of a text says what the load says, at the same line, for a value
// just past either bound of every key the tables bound, and for a line that
// is no line of a save's: one routine reads the values for both.
TEST_F(SaveWriterCheck, TheCheckRefusesWhatTheLoadRefusesInTheLoadsWords)
{
    NewTinyGame();
    Advance(40);
    const std::string plain = Unchecked(SaveText());
    ASSERT_EQ(save::CheckSavedText(plain), "");
    ASSERT_EQ(Refusal(plain), "");
    std::vector<std::string> texts;
    const size_t day = plain.find("\nday\t") + 5;
    texts.push_back(SetValue(plain, "NewPlayer", "speed", "-1"));
    texts.push_back(SetValue(plain, "NewPlayer", "contract", "1\t-999999"));
    texts.push_back(SetValue(plain, "GeneralInfo", "randstate", "0"));
    texts.push_back(SetValue(plain, "NewPlayer", "speed", "12x"));
    texts.push_back(SetValue(plain, "NewTeam", "wins", "99999999999"));
    texts.push_back(plain.substr(0, day) + std::string(1, '\0') + plain.substr(day));
    std::string damaged = plain;
    damaged.replace(damaged.find("\nskill\t"), 7, "\nsk\xffill\t");
    texts.push_back(damaged);
    std::string noId = plain;
    const size_t player = noId.find("\nNewPlayer\r\n") + 12;
    noId.erase(player, noId.find("\r\n", player) + 2 - player);
    texts.push_back(noId);
    for (const std::string &text : texts) {
        const std::string fault = save::CheckSavedText(text);
        SCOPED_TRACE(fault);
        ASSERT_FALSE(fault.empty());
        EXPECT_EQ("Could not load edited.sav, " + fault, Refusal(text));
    }
}

// A save holding a value the load would refuse writes nothing: the last save
// and its backup stay byte for byte, no piece is left, and the message names
// the block, the key, the value and what was kept.
TEST_F(SaveWriterCheck, ARefusedSaveLeavesTheLastSaveAndItsBackupAsTheyWere)
{
    NewTinyGame();
    const std::string path = Path("career.sav"), backup = Path("career.bak");
    ASSERT_TRUE(SaveGameTo(path, true, nullptr));
    Advance(5);
    ASSERT_TRUE(SaveGameTo(path, true, nullptr));
    const std::string saved = SavedBytes(path), kept = SavedBytes(backup);
    ASSERT_NE(saved, kept);
    const std::vector<std::string> files = FolderFiles();

    Advance(1);
    const int past = PastSpeedBound();
    ASSERT_NE(past, INT_MIN);
    const int was = TPlayer::list.Back()->speed;
    TPlayer::list.Back()->speed = past;
    frontend_.messages.clear();
    const std::string message = RefusedSave(path);
    EXPECT_NE(message.find("the Player value \"speed\" " + std::to_string(past) + " is outside"), std::string::npos)
        << message;
    EXPECT_EQ(message.rfind("The game could not save to " + path + ": the game could not load the save back, at its line ",
                            0),
              0u)
        << message;
    EXPECT_TRUE(message.ends_with(" Nothing was written: the last save and its backup " + backup +
                                  " are as they were."))
        << message;
    EXPECT_EQ(frontend_.messages, std::vector<std::string>{message});
    EXPECT_TRUE(SavedBytes(path) == saved) << "the file " << path << " changed";
    EXPECT_TRUE(SavedBytes(backup) == kept) << "the file " << backup << " changed";
    EXPECT_EQ(FolderFiles(), files);

    // The same world with the value put back saves as ever.
    TPlayer::list.Back()->speed = was;
    std::string again;
    EXPECT_TRUE(SaveGameTo(path, true, &again)) << again;
    EXPECT_TRUE(SavedBytes(backup) == saved) << "the file " << backup << " changed";
}

// A file whose structure is whole but whose values the load refuses (its
// check line holding, or a file of an earlier layout without one) is not
// kept as the backup: the backup stays the last save that loads, and the
// save says so.
TEST_F(SaveWriterCheck, AFileThatWouldNotLoadNeverBecomesTheBackup)
{
    const int past = PastSpeedBound();
    ASSERT_NE(past, INT_MIN);
    for (const bool checked : {true, false}) {
        SCOPED_TRACE(checked ? "with its check line" : "an earlier layout");
        ResetToProgramStart();
        SeedRand(2024);
        NewTinyGame();
        const std::string path = Path("career.sav"), backup = Path("career.bak");
        std::filesystem::remove(path);
        std::filesystem::remove(backup);
        ASSERT_TRUE(SaveGameTo(path, true, nullptr));
        Advance(3);
        ASSERT_TRUE(SaveGameTo(path, true, nullptr));
        const std::string good = SavedBytes(backup);
        // The last save as an older build may have written it: whole, and
        // one value the load refuses.
        const std::string edited = SetValue(SavedBytes(path), "NewPlayer", "speed", std::to_string(past));
        ASSERT_FALSE(edited.empty());
        const std::string unloadable = checked ? WithItsCheckLine(edited) : Unchecked(edited);
        ASSERT_TRUE(WriteBytes(path, unloadable));
        const std::string refusal = Refusal(unloadable);
        ASSERT_NE(refusal.find("the Player value \"speed\""), std::string::npos) << refusal;

        const std::string note = SavedOverAFileThatWouldNotLoad(path, backup, good, refusal);
        EXPECT_EQ(frontend_.messages, std::vector<std::string>{note});
        ResetToProgramStart();
        Load(path);
    }
}

// The writer's check takes a line it made of a number within its bounds, or
// of text, as the load reads it without reading it back: its verdict is the
// one reading every line of the same text back with the load's readers
// gives, for numbers at, inside and past their bounds (one number, a line
// of numbers, past what the game holds) and for text holding every byte
// that ends or splits a line.
TEST_F(SaveWriterCheck, TheWritersCheckSaysWhatReadingEveryLineBackSays)
{
    const auto bounds = [](const char *block, const char *key, int field = 0) {
        const save::KeyBounds *row = save::FindKeyBounds(block, key);
        EXPECT_NE(row, nullptr) << block << " " << key;
        return row ? row->fields[static_cast<size_t>(std::min(field, row->count - 1))] : ValueBounds{0, 0};
    };
    struct Case {
        std::string what;
        std::function<void()> set;
        bool refused;
    };
    std::vector<Case> cases;
    const ValueBounds speed = bounds("Player", "speed");
    for (const auto &[value, refused] : std::vector<std::pair<long long, bool>>{
             {speed.lo, false}, {speed.hi, false}, {speed.lo - 1LL, true}, {speed.hi + 1LL, true}}) {
        if (value < INT_MIN || value > INT_MAX)
            continue;
        cases.push_back({"speed " + std::to_string(value),
                         [v = static_cast<int>(value)] { TPlayer::list.Back()->speed = v; }, refused});
    }
    const ValueBounds change = bounds("Player", "trainingchange", 7);
    if (change.hi < INT_MAX)
        cases.push_back({"a training change past its bound",
                         [v = change.hi + 1] { TPlayer::list.Back()->trainingchange[7] = v; }, true});
    if (change.lo > INT_MIN)
        cases.push_back({"a training change at its bound",
                         [v = change.lo] { TPlayer::list.Back()->trainingchange[7] = v; }, false});
    cases.push_back({"a number past any the game holds",
                     [] { TPlayer::list.Back()->speed = static_cast<int>(save::kMaxSavedNumber + 1); }, true});
    cases.push_back({"a negative number past any the game holds",
                     [] { TPlayer::list.Back()->height = static_cast<int>(-save::kMaxSavedNumber - 1); }, true});
    for (const char byte : std::string("\t\r\n\0\x01\x7f\xff", 7))
        cases.push_back({"a name holding byte " + std::to_string(static_cast<unsigned char>(byte)),
                         [byte] {
                             TPlayer::list.Back()->firstname = std::string("Ann") + byte + "#bad";
                             TPlayer::list.Back()->lastname = std::string(1, byte);
                         },
                         false});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ResetToProgramStart();
        SeedRand(2024);
        SeedCRand(1);
        NewTinyGame();
        Advance(5);
        c.set();
        const std::string writer = SavedValuesFault();
        EXPECT_EQ(writer, save::CheckSavedText(SaveGameText()));
        EXPECT_EQ(!writer.empty(), c.refused) << writer;
    }
}
