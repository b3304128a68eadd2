// The reference scene drawn offscreen must match the stored picture. Set
// KALLENDRA_UPDATE_REFERENCE=1 to store a new one on purpose.
#include "gfx/image_io.h"
#include "gfx/reference_scene.h"
#include "gfx_test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {
const std::string kReference = std::string(KALLENDRA_SOURCE_DIR) + "/tests/gfx/ref/reference_scene.png";

TEST(ReferenceScene, MatchesTheStoredPicture)
{
    RegisterUiFilesOnce();
    auto renderer = gfx::Renderer::CreateOffscreen(1280, 960);
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(gfx::DrawReferenceScene(*renderer));
    const gfx::PixelBuffer drawn = renderer->ReadPixels();
    ASSERT_EQ(drawn.Width(), 1280);
    ASSERT_EQ(drawn.Height(), 960);

    const char *update = std::getenv("KALLENDRA_UPDATE_REFERENCE");
    if (update && std::string(update) == "1") {
        ASSERT_TRUE(gfx::SavePng(kReference, drawn));
        GTEST_SKIP() << "reference picture written to " << kReference;
    }
    gfx::PixelBuffer stored;
    ASSERT_TRUE(gfx::LoadPixelBuffer(kReference, stored)) << "no reference picture; run with KALLENDRA_UPDATE_REFERENCE=1";
    ASSERT_EQ(stored.Width(), drawn.Width());
    ASSERT_EQ(stored.Height(), drawn.Height());
    // The software renderer is exact; a channel may differ by one or two
    // steps on a few pixels between SDL builds, no more.
    long differing = 0;
    int worst = 0;
    for (size_t i = 0; i < drawn.ByteSize(); ++i) {
        const int d = std::abs(int(drawn.Data()[i]) - int(stored.Data()[i]));
        worst = std::max(worst, d);
        differing += d > 0;
    }
    // Keep what was drawn beside the test run to compare by eye.
    if (differing > 0)
        gfx::SavePng("reference_scene_actual.png", drawn);
    EXPECT_LE(worst, 2);
    EXPECT_LE(differing, long(drawn.ByteSize() / 1000));
}

TEST(ReferenceScene, IsTheSameEveryRun)
{
    RegisterUiFilesOnce();
    auto a = gfx::Renderer::CreateOffscreen(1280, 960);
    ASSERT_TRUE(gfx::DrawReferenceScene(*a));
    const gfx::PixelBuffer first = a->ReadPixels();
    a.reset();
    auto b = gfx::Renderer::CreateOffscreen(1280, 960);
    ASSERT_TRUE(gfx::DrawReferenceScene(*b));
    EXPECT_TRUE(first == b->ReadPixels());
}
}  // namespace
