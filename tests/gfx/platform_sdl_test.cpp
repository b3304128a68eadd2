#include "platform/sdl/display_modes.h"
#include "platform/sdl/message_box.h"
#include "tests/support/long_messages.h"
#include "tests/support/wrapped_lines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace {

TEST(MessageBox, HeadlessGoesToStandardErrorWithoutWaiting)
{
    ASSERT_TRUE(platform::MessageBoxHeadless());
    testing::internal::CaptureStderr();
    platform::ShowMessageBox("Kallendra 2020", "Could not load GameMedia/Data/First.csv", platform::MessageKind::Error);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Kallendra 2020: Could not load GameMedia/Data/First.csv\n");
}

// The system's box grows as wide as its longest line: given the longest
// messages, each line keeps to the room that stays inside a 1280-pixel
// screen in the box's 7-pixel face with its margins (and in a 12-pixel one),
// breaks between words or after a path's "/", and loses nothing.
TEST(MessageBox, TheLongestMessagesAreGivenInLinesThatFitTheScreen)
{
    static_assert(platform::kMessageBoxLineChars * 7 + 2 * 15 <= 1280);
    static_assert(platform::kMessageBoxLineChars * 12 + 2 * 15 <= 1280);
    for (const LongMessage &m : LongMessages()) {
        const std::string shown = platform::MessageBoxText(m.text);
        std::vector<std::string> lines;
        std::istringstream in(shown);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        if (!shown.empty() && shown.back() == '\n')
            lines.emplace_back();
        EXPECT_EQ(shown.find('\r'), std::string::npos) << m.name;
        for (const std::string &fault : LayoutFaults(m.text, lines, platform::kMessageBoxLineChars, CharacterCount))
            ADD_FAILURE() << m.name << ": " << fault;
        std::printf("%s: %zu lines\n%s\n", m.name, lines.size(), shown.c_str());
    }
    // A short message is given as it is.
    EXPECT_EQ(platform::MessageBoxText("Could not load Injuries"), "Could not load Injuries");
}

TEST(DisplayModes, TestsInjectTheList)
{
    const std::vector<platform::DisplayMode> modes{{1920, 1080}, {1280, 720}, {1600, 900}};
    platform::SetDisplayModesForTests(modes);
    EXPECT_EQ(platform::ListDisplayModes(), modes);
    EXPECT_EQ(platform::TallestDisplayModeHeight(platform::ListDisplayModes()), 1080);
    platform::SetDisplayModesForTests({});
    EXPECT_TRUE(platform::ListDisplayModes().empty());
    EXPECT_EQ(platform::TallestDisplayModeHeight({}), 0);
    platform::SetDisplayModesForTests({}, false);
}
}  // namespace
