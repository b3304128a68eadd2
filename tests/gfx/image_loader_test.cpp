/*
 * Loads pictures from disk and from the built-in set, and compares both the result and the exact
 * text printed on standard output. The fixture gives its tests a scratch folder for damaged files,
 * while the good pictures come from the source tree. The last test takes the global interface
 * images through loading, rescaling, a lost source and release, in that order, as each step works
 * on what the one before left.
 */
#include "gfx/image_loader.h"
#include "gfx/interface_images.h"
#include "gfx_test_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {
namespace fs = std::filesystem;

class ImageLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The "incbin::" cases need the built-in files registered. This runs before each test of
        // the fixture, but the helper's static registers them only the first time.
        RegisterUiFilesOnce();
        // The process id keeps test programs that run at the same time out of each other's folder.
        dir_ = fs::temp_directory_path() / ("kallendra_img_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Write(const std::string &name, const std::string &bytes)
    {
        const fs::path path = dir_ / name;
        // The stream is a temporary, so the file is flushed and closed before its path is
        // returned. Binary mode keeps "\r\n" in the PNG bytes as written.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    fs::path dir_;
};

TEST_F(ImageLoaderTest, PrintsItsLinesForPresentMissingAndBrokenFiles)
{
    const std::string present = (fs::path(KALLENDRA_SOURCE_DIR) / "GameMedia/Images/Backgrounds/pitch.png").string();
    const std::string missing = (dir_ / "nothing.png").string();
    // The eight signature bytes are those of a real PNG and only the rest is wrong, so this file
    // fails later than text.png, which is wrong from its first byte.
    const std::string broken = Write("broken.png", std::string("\x89PNG\r\n\x1a\n", 8) + "not really a picture");
    const std::string text = Write("text.png", "hello");

    struct Case {
        std::string path;
        bool loads;
        std::string output;
    };
    // A file that exists is announced before it is decoded; a missing one gives the warning alone,
    // and a built-in path has no "Loading image" line whether found or not.
    const Case cases[] = {
        {present, true, "Loading image: " + present + "\nImage loaded\n"},
        {missing, false, "WARNING! >>>>>>>>>>>> Cannot see image: " + missing + "\n"},
        {broken, false, "Loading image: " + broken + "\nERROR! >>>>>>>>>>>>>> Image could not be loaded: " + broken + "\n"},
        {text, false, "Loading image: " + text + "\nERROR! >>>>>>>>>>>>>> Image could not be loaded: " + text + "\n"},
        // Built-in paths are never looked for on disk, whatever their case.
        {"incbin::inc/zeb_logo.PNG", true, "Image loaded\n"},
        {"incbin::Inc/NoSuchPicture.png", false,
         "ERROR! >>>>>>>>>>>>>> Image could not be loaded: incbin::Inc/NoSuchPicture.png\n"},
    };
    for (const Case &c : cases) {
        testing::internal::CaptureStdout();
        const gfx::ImagePtr image = gfx::LoadImageChecked(c.path);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.output) << c.path;
        EXPECT_EQ(image != nullptr, c.loads) << c.path;
    }
}

TEST_F(ImageLoaderTest, ReadsJpegAndTruncatedJpegSafely)
{
    const std::string jpeg = (fs::path(KALLENDRA_SOURCE_DIR) / "GameMedia/Images/Backgrounds/background.jpg").string();
    testing::internal::CaptureStdout();
    const gfx::ImagePtr image = gfx::LoadImageChecked(jpeg);
    // The text is not wanted, but the capture must be ended: googletest allows one at a time and
    // another starts below.
    testing::internal::GetCapturedStdout();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width(), 1280);
    EXPECT_EQ(image->Height(), 960);

    std::ifstream in(jpeg, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const std::string cut = Write("cut.jpg", bytes.substr(0, 600));
    testing::internal::CaptureStdout();
    const gfx::ImagePtr partial = gfx::LoadImageChecked(cut);
    const std::string out = testing::internal::GetCapturedStdout();
    // A truncated JPEG either decodes as far as it goes or is refused; it never crashes.
    EXPECT_NE(out.find("Loading image: " + cut), std::string::npos);
}

TEST(InterfaceImages, LoadInStartUpOrderAndScaleForTheDefaultInterface)
{
    RegisterUiFilesOnce();
    const fs::path old = fs::current_path();
    // The expected lines hold relative paths, so the load must run from the source root. The old
    // folder is put back before the checks, where a failed ASSERT would leave the test early.
    fs::current_path(KALLENDRA_SOURCE_DIR);
    testing::internal::CaptureStdout();
    LoadInterfaceImages(1280, 960);
    const std::string out = testing::internal::GetCapturedStdout();
    fs::current_path(old);
    // 33 pictures, three of them from the media folder.
    size_t loaded = 0;
    for (size_t pos = 0; (pos = out.find("Image loaded\n", pos)) != std::string::npos; ++pos)
        ++loaded;
    EXPECT_EQ(loaded, 33u);
    // One joined string, so the three must come in this order with nothing printed between them.
    EXPECT_NE(out.find("Loading image: GameMedia/Images/Backgrounds/background.jpg\nImage loaded\n"
                       "Loading image: GameMedia/Images/Backgrounds/pitch.png\nImage loaded\n"
                       "Loading image: GameMedia/Images/Backgrounds/pitch_selection.png\nImage loaded\n"),
              std::string::npos);
    ASSERT_NE(imgBackground, nullptr);
    EXPECT_EQ(imgBackground->Width(), 1280);
    EXPECT_EQ(imgBackground->Height(), 960);
    ASSERT_NE(imgPitch, nullptr);
    EXPECT_EQ(imgPitch->Width(), 794);
    EXPECT_EQ(imgPitch->Height(), 938);
    EXPECT_EQ(imgHeatMap->Width(), 50);

    // Another interface size scales both again; a missing source stays missing.
    PrepareBackgroundImages(1024, 768);
    EXPECT_EQ(imgBackground->Width(), 1024);
    EXPECT_EQ(imgPitch->Height(), 746);
    // Both pitch heights are 22 less than the interface's: 960 gives 938 and 768 gives 746. The
    // width is cut to a whole number: 746 * 0.84667 is about 631.6, so 631.
    EXPECT_EQ(imgPitch->Width(), static_cast<int>(746 * 0.84667f));
    // Without its source the scaled picture must become null, not stay at the size made before.
    imgPitchSource.reset();
    PrepareBackgroundImages(1280, 960);
    EXPECT_EQ(imgPitch, nullptr);
    FreeInterfaceImages();
    EXPECT_EQ(imgBackground, nullptr);
}
}  // namespace
