// The save reader's line views give the lines the plain line splitter gives.
#include "career/save/save_io.h"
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

// The fields of a value read one by one as the plain field splitter and
// StrToInt read them, whatever the field holds.
TEST(SaveLines, FieldsReadAsTheFieldSplitterReadsThem)
{
    const std::string cases[] = {
        "",
        "0",
        "7\t-12\t\t2147483647\t2147483648\t-2147483648\t-2147483649",
        "99999999999\t123456789012345678901234567890\t-0\t-\t+5\t 4\t4 \t0 \t12ab\tab",
        "\t\t",
        "5\t",
        "Grand Final\t3\t\t",
    };
    for (const std::string &value : cases) {
        std::string_view view = value;
        std::string plain = value;
        std::string_view texts = value;
        int fields = 0;
        while (!plain.empty() && fields < 20) {
            ++fields;
            const std::string field = PopField(plain);
            EXPECT_EQ(save::PopInt(view), StrToInt(field)) << "field " << fields << " of '" << value << "'";
            EXPECT_EQ(save::PopText(texts), field);
        }
        EXPECT_TRUE(view.empty()) << value;
        EXPECT_TRUE(texts.empty()) << value;
    }
}
