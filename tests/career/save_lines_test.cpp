// The save reader's line views give the lines the plain line splitter gives.
#include "career/save/save_lines.h"
#include "common/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::vector<std::string> Views(std::string_view text)
{
    save::SaveLines split;
    save::SplitSaveLines(text, split);
    return {split.lines.begin(), split.lines.end()};
}
}  // namespace

TEST(SaveLines, TheSameLinesAsTheLineSplitter)
{
    const std::string cases[] = {
        "",
        "\r\n",
        "GeneralInfo\r\nsaveversion\t3\r\nEndGeneralInfo\r\n",
        "a\nb\r\nc",
        "a\r\n\r\n\r\nb\r\n",
        "last line without ending\r",
        "cr\rinside\r\nand\r\rtwo\r\n",
        "\r\r\n\r",
        std::string("nul\0ends\r\na line\0", 17),
        "\n\n",
        "x\r",
    };
    for (const std::string &text : cases)
        EXPECT_EQ(Views(text), SplitLines(text)) << "text: " << text;
}

TEST(SaveLines, CleanedCopiesOutliveTheirNeighbours)
{
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "k" + std::to_string(i) + "\r" + (i % 2 ? "\r" : "") + "v\r\n";
    save::SaveLines split;
    save::SplitSaveLines(text, split);
    ASSERT_EQ(split.lines.size(), 300u);
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(split.lines[static_cast<size_t>(i)], "k" + std::to_string(i) + "v");
}
