// The contrast of two colours as text is judged by, and the ink chosen for a fill.
#include "gfx/color.h"

#include <gtest/gtest.h>

namespace {

TEST(ContrastRatio, MeetsTheFiguresTextIsJudgedBy)
{
    const gfx::Color black{0, 0, 0, 255}, white{255, 255, 255, 255}, navy{49, 0, 155, 255};
    EXPECT_NEAR(gfx::ContrastRatio(black, white), 21.0, 1e-9);
    EXPECT_NEAR(gfx::ContrastRatio(white, black), 21.0, 1e-9);
    EXPECT_NEAR(gfx::ContrastRatio(navy, navy), 1.0, 1e-9);
    // The banner's navy: black cannot be read on it, white can.
    EXPECT_NEAR(gfx::ContrastRatio(black, navy), 1.60, 0.01);
    EXPECT_NEAR(gfx::ContrastRatio(white, navy), 13.1, 0.05);
}

TEST(ReadableInk, IsWhiteOnDarkFillsAndBlackOnLightOnes)
{
    struct Case {
        gfx::Color fill;
        bool white;
    };
    for (const Case c : {Case{{49, 0, 155, 255}, true}, Case{{0, 0, 128, 255}, true}, Case{{188, 188, 194, 255}, false},
                         Case{{204, 204, 255, 255}, false}, Case{{255, 215, 0, 255}, false}, Case{{100, 100, 100, 255}, true}}) {
        const gfx::Color ink = gfx::ReadableInk(c.fill);
        EXPECT_EQ(ink.r == 255, c.white) << int(c.fill.r) << "," << int(c.fill.g) << "," << int(c.fill.b);
        EXPECT_GE(gfx::ContrastRatio(ink, c.fill), 4.5);
    }
}

}  // namespace
