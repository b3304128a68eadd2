// Start-up says on standard error which setting of the file it did not take.
#include "shell_fixture.h"

#include <string>

TEST_F(ShellTest, SettingsNotTakenAreNamedOnStandardErrorAtStartUp)
{
    WriteSettings("guiw=nan\r\nwindowh=-960\r\n");
    ::testing::internal::CaptureStderr();
    Start();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(SettingsPath() + ": the setting \"guiw=nan\" was not taken (not a number); " +
                        std::to_string(guiWidth) + " is used instead.\n"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find(SettingsPath() + ": the setting \"windowh=-960\" was not taken (outside "), std::string::npos)
        << said;
}
