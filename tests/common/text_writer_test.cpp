// The one writer of text files: a write that does not reach the disk is
// reported by Close, never taken for success.
#include "common/text.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(TextWriter, AFullDeviceIsReportedAtTheClose)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    TextWriter out("/dev/full");
    ASSERT_TRUE(out.IsOpen());
    // Bigger than any buffer, so the write itself fails; the close reports it.
    out.WriteLine(std::string(1 << 17, 'x'));
    EXPECT_FALSE(out.Close());
    EXPECT_TRUE(out.Failed());
}

TEST(TextWriter, ASmallWriteToAFullDeviceFailsAtTheFlush)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    TextWriter out("/dev/full");
    ASSERT_TRUE(out.IsOpen());
    out.WriteLine("one line");  // stays in the buffer until the close
    EXPECT_FALSE(out.Close());
}

TEST(TextWriter, AFolderThatDoesNotExistIsNoFile)
{
    TextWriter out("/nonexistent-folder-of-kallendra/file.txt");
    EXPECT_FALSE(out.IsOpen());
    out.WriteLine("lost");
    EXPECT_FALSE(out.Close());
}
