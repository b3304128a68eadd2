/*
 * Checks how pure blue, red and green pixels of a template give way to club colours, and how a
 * label is laid on a shield. Small hand-made buffers pin exact values, then the shipped jumper
 * templates go through the same call and are compared pixel by pixel. The two recolourings map the
 * keys differently: on a jumper red goes with blue, on a shield it goes with green. Both change
 * the buffer they are given, so a test that needs the template afterwards copies it first.
 */
#include "gfx/image_io.h"
#include "gfx/recolour.h"

#include <gtest/gtest.h>

namespace {
using gfx::Color;
using gfx::PixelBuffer;

// Green alone is not opaque: its alpha of 200 shows that a key is still recognised then and that
// the template's alpha outlives the new colour.
const Color kBlue{0, 0, 255, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 200}, kGrey{128, 128, 128, 255};

// One pixel of each key, one near-key and one plain, over a shading of known reds.
struct Fixture {
    PixelBuffer jumper{5, 1}, shadow{5, 1};
    Fixture()
    {
        const Color pixels[] = {kBlue, kRed, kGreen, Color{0, 0, 254, 255}, kGrey};
        const int shades[] = {255, 128, 200, 90, 10};
        for (int x = 0; x < 5; ++x) {
            jumper.Set(x, 0, pixels[x]);
            // Only red varies; a result that took its shade from the constant 7 in green or blue
            // would come out far too dark.
            shadow.Set(x, 0, Color{static_cast<uint8_t>(shades[x]), 7, 7, 255});
        }
    }
};

TEST(JumperRecolour, GivesTheShadedClubColoursExactly)
{
    Fixture f;
    // One colour is given without "#" and one with it, as both forms must be read.
    ASSERT_TRUE(gfx::RecolourJumper(f.jumper, f.shadow, "1E90FF", "#C8102E"));
    // s * c / 255 per component, integer division; alpha kept.
    EXPECT_EQ(f.jumper.Get(0, 0), (Color{255 * 0x1E / 255, 255 * 0x90 / 255, 255 * 0xFF / 255, 255}));
    // Shade 128 on 1E90FF: 128 * 30 / 255 = 15, 128 * 144 / 255 = 72 and 128 * 255 / 255 = 128.
    // Red takes the first colour, as blue does.
    EXPECT_EQ(f.jumper.Get(1, 0), (Color{128 * 0x1E / 255, 128 * 0x90 / 255, 128 * 0xFF / 255, 255}));
    EXPECT_EQ(f.jumper.Get(2, 0), (Color{200 * 0xC8 / 255, 200 * 0x10 / 255, 200 * 0x2E / 255, 200}));
    // One step away from pure blue is enough to miss the key, so neither the club colour nor the
    // shade of 90 touches this pixel.
    EXPECT_EQ(f.jumper.Get(3, 0), (Color{0, 0, 254, 255}));  // not a key
    EXPECT_EQ(f.jumper.Get(4, 0), kGrey);
}

TEST(JumperRecolour, RedAndBlueEndAlikeAndAnEmptyColourKeepsItsKeys)
{
    // A white shading changes nothing, since 255 * c / 255 = c, so the club colour is expected as
    // it was given.
    PixelBuffer jumper(3, 1), shadow(3, 1, Color{255, 255, 255, 255});
    jumper.Set(0, 0, kBlue);
    jumper.Set(1, 0, kRed);
    jumper.Set(2, 0, kGreen);
    ASSERT_TRUE(gfx::RecolourJumper(jumper, shadow, "336699", ""));
    EXPECT_EQ(jumper.Get(0, 0), jumper.Get(1, 0));
    EXPECT_EQ(jumper.Get(0, 0), (Color{0x33, 0x66, 0x99, 255}));
    EXPECT_EQ(jumper.Get(2, 0), kGreen);
    // A shading picture of another size is refused and nothing changes.
    PixelBuffer small(2, 1);
    EXPECT_FALSE(gfx::RecolourJumper(jumper, small, "000000", "000000"));
    EXPECT_EQ(jumper.Get(2, 0), kGreen);
}

TEST(JumperRecolour, TheShippedTemplatesFollowTheKeys)
{
    const std::string dir = std::string(KALLENDRA_SOURCE_DIR) + "/GameMedia/Images/Jumpers/Generic/";
    PixelBuffer shadow;
    ASSERT_TRUE(gfx::LoadPixelBuffer(dir + "Shadow.png", shadow));
    for (const char *type : {"Plain", "Stripes", "Sash", "Panel", "Hoops", "V", "Yoke", "Wings"}) {
        PixelBuffer jumper, original;
        ASSERT_TRUE(gfx::LoadPixelBuffer(dir + type + ".png", jumper)) << type;
        ASSERT_EQ(jumper.Width(), shadow.Width());
        // Recolouring overwrites the keys, so the copy is what tells afterwards which pixels had
        // one.
        original = jumper;
        // White turns each blue or red key into the bare shade and black turns green into zero, so
        // the expected values below need no further arithmetic.
        ASSERT_TRUE(gfx::RecolourJumper(jumper, shadow, "FFFFFF", "000000"));
        int keys = 0;
        for (int y = 0; y < jumper.Height(); ++y)
            for (int x = 0; x < jumper.Width(); ++x) {
                const Color o = original.Get(x, y), n = jumper.Get(x, y);
                const uint8_t s = shadow.Get(x, y).r;
                switch (gfx::KeyOf(o)) {
                case gfx::ColourKey::Blue:
                case gfx::ColourKey::Red:
                    EXPECT_EQ(n, (Color{s, s, s, o.a}));
                    ++keys;
                    break;
                case gfx::ColourKey::Green:
                    EXPECT_EQ(n, (Color{0, 0, 0, o.a}));
                    ++keys;
                    break;
                default:
                    EXPECT_EQ(n, o);
                }
            }
        // A template without keys would pass the loop through the default case alone; this makes
        // sure that there was something to recolour.
        EXPECT_GT(keys, 1000) << type;
    }
}

TEST(ShieldRecolour, BlueTakesThePrimaryRedAndGreenTheSecondary)
{
    PixelBuffer shield(4, 1);
    shield.Set(0, 0, kBlue);
    shield.Set(1, 0, kRed);
    shield.Set(2, 0, kGreen);
    shield.Set(3, 0, kGrey);
    // No shading picture here, so the colours arrive unscaled.
    gfx::RecolourShield(shield, "102030", "A0B0C0");
    EXPECT_EQ(shield.Get(0, 0), (Color{0x10, 0x20, 0x30, 255}));
    EXPECT_EQ(shield.Get(1, 0), (Color{0xA0, 0xB0, 0xC0, 255}));
    EXPECT_EQ(shield.Get(2, 0), (Color{0xA0, 0xB0, 0xC0, 200}));
    EXPECT_EQ(shield.Get(3, 0), kGrey);
}

TEST(LogoLabel, IsCentredOnTheShieldAndCutAtItsEdges)
{
    struct Case {
        int labelWidth;
        int firstColumn;  // first shield column reached
        int lastColumn;
    };
    // t = (80 - w) / 2; label x goes to x + t + 1, kept only in columns 0..79.
    const Case cases[] = {{40, 21, 60}, {79, 1, 79}, {82, 0, 79}, {84, 0, 79}, {90, 0, 79}};
    // Width 40 gives t = 20, so columns 21 to 60. Width 79 gives t = 0 by integer division and
    // starts at 1. Width 84 gives t = -2, so its first column would land on -1 and is dropped, as
    // are those past 79.
    for (const Case &c : cases) {
        PixelBuffer shield(80, 96, Color{10, 10, 10, 255});
        PixelBuffer label(c.labelWidth, 12, Color{200, 100, 50, 255});
        gfx::LayLogoLabel(shield, label);
        int first = -1, last = -1;
        // Row 10 is the label's first; being 12 high it ends at row 21, hence the checks of rows 9
        // and 22 below.
        for (int x = 0; x < 80; ++x)
            if (shield.Get(x, 10) == (Color{200, 100, 50, 255})) {
                if (first < 0)
                    first = x;
                last = x;
            }
        EXPECT_EQ(first, c.firstColumn) << c.labelWidth;
        EXPECT_EQ(last, c.lastColumn) << c.labelWidth;
        EXPECT_EQ(shield.Get(40, 9), (Color{10, 10, 10, 255}));   // above the label
        EXPECT_EQ(shield.Get(40, 22), (Color{10, 10, 10, 255}));  // below it
    }
}

TEST(LogoLabel, LeavesBlackOutAndBlendsByAlpha)
{
    PixelBuffer shield(80, 96, Color{100, 100, 100, 255});
    PixelBuffer label(2, 1);
    // Black is left out although it is fully opaque here; alpha alone would have painted it.
    label.Set(0, 0, Color{0, 0, 0, 255});
    label.Set(1, 0, Color{255, 255, 255, 51});
    gfx::LayLogoLabel(shield, label);
    // t = 39: the label's columns land on 40 and 41.
    EXPECT_EQ(shield.Get(40, 10), (Color{100, 100, 100, 255}));
    // Alpha 51 is a fifth of 255: (13005 + 20400) / 255 = 131.
    const int v = (255 * 51 + 100 * (255 - 51)) / 255;
    EXPECT_EQ(shield.Get(41, 10), (Color{uint8_t(v), uint8_t(v), uint8_t(v), 255}));
}
}  // namespace
