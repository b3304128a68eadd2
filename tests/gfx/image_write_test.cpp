// Writing pictures: a failed write reports false and leaves neither a cut
// picture nor its temporary file behind.
#include "gfx/image_io.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(ImageWrite, FailuresAreReportedAndLeaveNothingBehind)
{
    const fs::path dir = fs::temp_directory_path() /
                         ("kallendra_image_write_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(dir);
    fs::create_directories(dir / "taken.png");  // a folder where the picture should go
    gfx::PixelBuffer pixels(4, 3);

    EXPECT_TRUE(gfx::SavePng((dir / "ok.png").string(), pixels));
    EXPECT_TRUE(fs::is_regular_file(dir / "ok.png"));
    EXPECT_FALSE(gfx::SavePng((dir / "missing" / "a.png").string(), pixels));
    EXPECT_FALSE(gfx::SavePng((dir / "taken.png").string(), pixels));
    EXPECT_FALSE(gfx::SaveJpeg((dir / "taken.png").string(), pixels));
    EXPECT_FALSE(fs::exists(dir / "taken.png.tmp"));
    EXPECT_TRUE(fs::is_directory(dir / "taken.png"));
    fs::remove_all(dir);
}
