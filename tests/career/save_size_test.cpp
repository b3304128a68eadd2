// One size rule for the load, the writer and the backup rule: a file this
// computer could not load (its load's measured peak, with a margin, past the
// computer's memory) is refused by the load, never written by a save, and
// never kept as the backup; one byte less is written, loads and is kept.
#include "tests/career/save_edits.h"
#include "tests/career/save_world.h"
#include "tests/support/message_frontend.h"

#include "career/save/save_file_bytes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

class SaveSize : public SaveWorld {
protected:
    void SetUp() override
    {
        SaveWorld::SetUp();
        SetFrontend(&frontend_);
    }
};

// The memory of a computer that loads files of at most `bytes` bytes.
uint64_t MemoryLoading(uint64_t bytes)
{
    uint64_t memory = bytes * 2255 / 1000;
    while (true) {
        const save::MemoryForTests taken(memory);
        if (save::LoadableBytes() >= bytes)
            break;
        ++memory;
    }
    return memory;
}

}  // namespace

// The rule is the load's measured peak (2.05 times the file) and a tenth
// more: a computer of 4 GiB loads files up to about 1.77 GiB.
TEST_F(SaveSize, TheRuleIsTheLoadsPeakAndATenthMore)
{
    const uint64_t gib = uint64_t{1} << 30;
    const save::MemoryForTests fourGib(4 * gib);
    EXPECT_EQ(save::LoadableBytes(), 4 * gib * 1000 / 2255);
    EXPECT_EQ(save::SizeProblem(save::LoadableBytes()), "");
    EXPECT_EQ(save::SizeProblem(save::LoadableBytes() + 1),
              "the file is 1.8 GB, and loading it would take about 4.0 GB, more than this computer's 4.0 GB of memory");
}

// At the edge of the rule, the writer, the load and the backup rule agree:
// a save one byte past what this computer loads is refused and leaves the
// last save and its backup as they were; one of exactly that size is
// written and loads; and such a file, once the computer has less memory, is
// refused by the load and not kept as the backup.
TEST_F(SaveSize, TheWriterTheLoadAndTheBackupShareOneRule)
{
    NewTinyGame();
    const std::string path = Path("size.sav"), backup = Path("size.bak");
    ASSERT_TRUE(SaveGameTo(path, true));
    Advance(1);
    ASSERT_TRUE(SaveGameTo(path, true));
    const std::string saved = SavedBytes(path), kept = SavedBytes(backup);
    Advance(1);
    const uint64_t size = SaveGameText().size();

    std::string message;
    {
        // One byte short of room: nothing is written, and the message says why.
        const save::MemoryForTests small(MemoryLoading(size - 1));
        frontend_.messages.clear();
        EXPECT_FALSE(SaveGameTo(path, true, &message));
        EXPECT_EQ(message.rfind("The game could not save to " + path + ": this computer could not load it back (the "
                                "save would be ",
                                0),
                  0u)
            << message;
        EXPECT_TRUE(message.ends_with(" of memory), so nothing was saved: the last save is as it was.")) << message;
        EXPECT_EQ(frontend_.messages, std::vector<std::string>{message});
        EXPECT_TRUE(SavedBytes(path) == saved) << "the file " << path << " changed";
        EXPECT_TRUE(SavedBytes(backup) == kept) << "the file " << backup << " changed";
    }
    {
        // Exactly the room: written, kept the last save as its backup, loads.
        const save::MemoryForTests enough(MemoryLoading(size));
        ASSERT_TRUE(SaveGameTo(path, true, &message)) << message;
        EXPECT_EQ(SavedBytes(path).size(), size);
        EXPECT_TRUE(SavedBytes(backup) == saved) << "the file " << backup << " changed";
        EXPECT_TRUE(LoadGame(path, "", &message)) << message;
    }
    {
        // A file past the room of this computer (the last save, longer) no
        // longer loads, and a save over it does not keep it as the backup.
        const save::MemoryForTests enough(MemoryLoading(size));
        const std::string tooBig = SavedBytes(path) + std::string(100, '\n');
        ASSERT_TRUE(WriteBytes(path, tooBig));
        const std::string why = save::SizeProblem(tooBig.size());
        ASSERT_NE(why, "");
        EXPECT_FALSE(LoadGame(path, "", &message));
        EXPECT_EQ(message, "Could not load " + path + ": " + why + ".");
        frontend_.messages.clear();
        std::string note;
        ASSERT_TRUE(SaveGameTo(path, true, &note)) << note;
        EXPECT_EQ(note, "The game was saved to " + path + ". The file it replaced would not have loaded (" + why +
                            "), so it was not kept as " + backup + ": the backup is as it was.");
        EXPECT_TRUE(SavedBytes(backup) == saved) << "the file " << backup << " changed";
        EXPECT_EQ(SavedBytes(path).size(), size);
    }
}
