// The save reader's line views give the lines the plain line splitter gives.
#include "career/save/save_file_bytes.h"
#include "career/save/save_io.h"
#include "career/save/save_lines.h"
#include "common/random.h"
#include "common/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
std::vector<std::string> Views(std::string_view text)
{
    save::SaveLines split;
    save::SplitSaveLines(text, split);
    std::vector<std::string> lines;
    for (size_t i = 0; i < split.size(); ++i)
        lines.emplace_back(split[i]);
    return lines;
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
    ASSERT_EQ(split.size(), 300u);
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(split[static_cast<size_t>(i)], "k" + std::to_string(i) + "v");
}

// A long text is split in pieces on several threads: the same lines, wherever
// the pieces start (CRs, NULs and empty lines near every boundary), with or
// without a last line that has no ending.
TEST(SaveLines, ALongTextSplitInPiecesGivesTheSameLines)
{
    SeedRand(5);
    std::string text;
    const char kinds[][8] = {"\r\n", "\n", "\0", "\r\r\n", "x\ry\n", "\r"};
    while (text.size() < (size_t{5} << 20)) {
        text.append(static_cast<size_t>(Rand(0, 40)), static_cast<char>('a' + Rand(0, 25)));
        const char *ending = kinds[Rand(0, 5)];
        text.append(ending, ending[0] == '\0' ? 1 : std::char_traits<char>::length(ending));
    }
    for (const std::string &tail : {std::string(), std::string("last\r"), std::string("\r"), std::string("a\rb")}) {
        const std::string whole = text + tail;
        save::SaveLines split;
        save::SplitSaveLines(whole, split);
        const std::vector<std::string> expected = SplitLines(whole);
        ASSERT_EQ(split.size(), expected.size()) << "tail '" << tail << "'";
        for (size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(split[i], expected[i]) << "line " << i << ", tail '" << tail << "'";
    }
}

// A big file is read in pieces on several threads: every byte in its place.
// The lines a walk over the blocks looks at: every line that starts "New"
// or "End" once its CRs are dropped is among the marks, in order, with the
// code of its whole line, however the text is cut into pieces (lines over a
// cut among them); the count gives the split's number of lines.
TEST(SaveLines, EveryLineThatMayOpenOrCloseABlockIsMarked)
{
    SeedRand(11);
    const char *const kinds[] = {"NewGameStats", "EndGameStats", "Ne\rwPlayer", "End", "Ne", "id\t5", "", "Ending\r",
                                 "EndSaveGame", "EndNe\rws", "NewNews\r", "NewsLong line of text for the cuts"};
    const char *const endings[] = {"\r\n", "\n", "\r\r\n"};
    for (const size_t size : {size_t{300}, size_t{5} << 20}) {
        std::string text;
        while (text.size() < size) {
            text += kinds[Rand(0, 11)];
            text += endings[Rand(0, 2)];
        }
        for (const std::string &tail : {std::string(), std::string("EndSaveGame"), std::string("New\r")}) {
            const std::string whole = text + tail;
            save::SaveLines split;
            save::SplitSaveLines(whole, split);
            EXPECT_EQ(save::CountSaveLines(whole).lines, split.size());
            const std::vector<uint32_t> &marks = split.Marks();
            EXPECT_TRUE(std::is_sorted(marks.begin(), marks.end()));
            EXPECT_EQ(std::adjacent_find(marks.begin(), marks.end()), marks.end());
            ASSERT_TRUE(marks.empty() || marks.back() < split.size());
            ASSERT_EQ(split.MarkCodes().size(), marks.size());
            for (size_t k = 0; k < marks.size(); ++k)
                ASSERT_EQ(split.MarkCodes()[k], save::MarkCodeOf(split[marks[k]])) << "line " << marks[k];
            for (size_t i = 0; i < split.size(); ++i)
                if (split[i].starts_with("New") || split[i].starts_with("End")) {
                    ASSERT_TRUE(std::binary_search(marks.begin(), marks.end(), i))
                        << "line " << i << " '" << split[i] << "', size " << size << ", tail '" << tail << "'";
                }
        }
    }
}

TEST(SaveLines, ABigFileIsReadWhole)
{
    std::string bytes(size_t{9} << 20, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 7919) >> 3);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("kallendra_big_read_" + std::to_string(getpid()))).string();
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    save::FileBytes file;
    ASSERT_TRUE(save::ReadFileBytes(path, file));
    EXPECT_TRUE(file.View() == bytes);
    std::filesystem::remove(path);
    EXPECT_FALSE(save::ReadFileBytes(path, file));
}

// The fields of a value read one by one as the plain field splitter and
// StrToInt read them, where the field is a number a save may hold; anything
// else (text, a number too big for the world) is flagged for the reader to
// refuse.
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
            save::badNumber = false;
            const int read = save::PopInt(view);
            const std::string trimmed = Trim(field);
            const bool number = trimmed.empty() || (trimmed.find_first_not_of("+-0123456789") == std::string::npos &&
                                                     trimmed.find_first_of("0123456789") != std::string::npos &&
                                                     (trimmed.find_last_of("+-") == std::string::npos ||
                                                      trimmed.find_last_of("+-") == 0) &&
                                                     trimmed.size() < 12 &&
                                                     std::llabs(std::stoll(trimmed)) <= save::kMaxSavedNumber);
            EXPECT_EQ(save::badNumber, !number) << "field " << fields << " of '" << value << "'";
            if (number) {
                EXPECT_EQ(read, StrToInt(field)) << "field " << fields << " of '" << value << "'";
            }
            EXPECT_EQ(save::PopText(texts), field);
        }
        EXPECT_TRUE(view.empty()) << value;
        EXPECT_TRUE(texts.empty()) << value;
    }
}
