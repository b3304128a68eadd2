#include "platform/sdl/display_modes.h"
#include "platform/sdl/message_box.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageBox, HeadlessGoesToStandardErrorWithoutWaiting)
{
    ASSERT_TRUE(platform::MessageBoxHeadless());
    testing::internal::CaptureStderr();
    platform::ShowMessageBox("Kallendra 2020", "Could not load GameMedia/Data/First.csv", platform::MessageKind::Error);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Kallendra 2020: Could not load GameMedia/Data/First.csv\n");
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
