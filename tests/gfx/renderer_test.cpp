/*
 * Draws into small offscreen targets with the software renderer and reads the pixels back to
 * compare them. The fixture starts each of its tests on a black 64 x 48 target, while the blending
 * and virtual resolution tests make targets of their own and the last test needs none. Colour,
 * alpha, clips and font stay set on the renderer until changed, so the order of setting and
 * drawing matters throughout.
 */
#include "gfx/renderer.h"
#include "gfx_test_env.h"

#include <gtest/gtest.h>

namespace {
using gfx::Color;

class Offscreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        r = gfx::Renderer::CreateOffscreen(64, 48);
        // A fatal failure here makes googletest skip the test's body, so the tests can use r
        // without checking it.
        ASSERT_NE(r, nullptr);
        r->SetClearColor(Color{0, 0, 0, 255});
        r->Clear();
    }
    // The buffer read back is a single pixel, so its own position is 0, 0 whatever x and y were.
    // Tests that look at many pixels read the whole target once instead.
    Color At(int x, int y) { return r->ReadPixels(gfx::Rect{x, y, 1, 1}).Get(0, 0); }
    std::unique_ptr<gfx::Renderer> r;
};

TEST_F(Offscreen, NeedsNoDisplayAndIsTheCurrentRenderer)
{
    EXPECT_TRUE(r->IsOffscreen());
    EXPECT_EQ(r->DriverName(), "software");
    EXPECT_EQ(gfx::CurrentRenderer(), r.get());
    EXPECT_EQ(r->Width(), 64);
    EXPECT_EQ(r->OutputHeight(), 48);
}

TEST_F(Offscreen, FillsWithColourAndBlendsWithAlpha)
{
    r->SetColor(Color{200, 100, 0, 255});
    r->FillRect(0, 0, 10, 10);
    EXPECT_EQ(At(5, 5), (Color{200, 100, 0, 255}));
    r->SetColor(Color{0, 0, 200, 255});
    // Half of 200, 100, 0 plus half of 0, 0, 200 gives 100, 50, 100. The tolerance is there
    // because a half has no exact value among 256 alpha steps.
    r->SetAlpha(0.5f);
    r->FillRect(0, 0, 10, 10);
    const Color mixed = At(5, 5);
    EXPECT_NEAR(mixed.r, 100, 2);
    EXPECT_NEAR(mixed.g, 50, 2);
    EXPECT_NEAR(mixed.b, 100, 2);
    EXPECT_EQ(At(20, 20), (Color{0, 0, 0, 255}));
    r->SetAlpha(7.0f);  // clamped
    EXPECT_EQ(r->GetAlpha(), 1.0f);
}

// Every alpha over a few backgrounds, on widths that leave tails after the
// runs of four pixels: each channel is exactly (s * a + d * (255 - a)) / 255,
// the division rounded down, the result opaque; nothing beside is touched.
TEST(OffscreenBlend, EveryAlphaExactlyOnEveryWidth)
{
    // One row per alpha.
    auto target = gfx::Renderer::CreateOffscreen(24, 256);
    ASSERT_NE(target, nullptr);
    const Color backgrounds[] = {{0, 0, 0, 255}, {255, 255, 255, 255}, {13, 200, 97, 255}};
    const Color source{201, 7, 150, 255};
    for (const Color &back : backgrounds)
        for (int width : {1, 3, 4, 5, 9, 17}) {
            // The background must replace what the round before drew, so it is filled at full
            // alpha.
            target->SetAlpha(1.0f);
            target->SetColor(back);
            target->FillRect(0, 0, 24, 256);
            target->SetColor(source);
            for (int a = 0; a <= 255; ++a) {
                target->SetAlpha(static_cast<float>(a) / 255.0f);
                // The row number is the alpha. Starting at column 1 leaves column 0 and column
                // width + 1 to show any spill; the widest run ends at 17, well inside the 24
                // columns.
                target->FillRect(1, a, width, 1);
            }
            const gfx::PixelBuffer pixels = target->ReadPixels();
            for (int a = 0; a <= 255; ++a) {
                // For alpha 128, 201 over 13 gives (201 * 128 + 13 * 127) / 255 = 27379 / 255, so
                // 107.
                auto mix = [&](int s, int d) { return static_cast<uint8_t>((s * a + d * (255 - a)) / 255); };
                const Color want{mix(source.r, back.r), mix(source.g, back.g), mix(source.b, back.b), 255};
                for (int x = 1; x <= width; ++x)
                    ASSERT_EQ(pixels.Get(x, a), want) << "alpha " << a << " width " << width << " at " << x;
                ASSERT_EQ(pixels.Get(0, a), back);
                ASSERT_EQ(pixels.Get(width + 1, a), back) << "alpha " << a << " width " << width;
            }
        }
}

TEST_F(Offscreen, ClipsStackAndCutEachOther)
{
    r->PushClip(10, 10, 30, 30);
    // The first clip covers 10 to 39 both ways, this one columns 30 to 59 and rows 0 to 19; they
    // share columns 30 to 39 and rows 10 to 19.
    r->PushClip(30, 0, 30, 20);
    EXPECT_EQ(r->CurrentClip(), (gfx::Rect{30, 10, 10, 10}));
    r->SetColor(Color{255, 255, 255, 255});
    r->FillRect(0, 0, 64, 48);
    EXPECT_EQ(At(35, 15), (Color{255, 255, 255, 255}));
    // This point and the next lie inside the first clip but outside the second, so they catch a
    // push that replaces the clip or fails to narrow it.
    EXPECT_EQ(At(25, 15), (Color{0, 0, 0, 255}));
    EXPECT_EQ(At(35, 25), (Color{0, 0, 0, 255}));
    r->PopClip();
    EXPECT_EQ(r->CurrentClip(), (gfx::Rect{10, 10, 30, 30}));
    // A clip that shares nothing with the one below draws nothing at all.
    r->PushClip(50, 40, 10, 5);
    EXPECT_TRUE(r->CurrentClip().Empty());
    r->FillRect(0, 0, 64, 48);
    // The point is inside the newest rectangle: an empty intersection must not be taken for that
    // rectangle or for no clip.
    EXPECT_EQ(At(55, 42), (Color{0, 0, 0, 255}));
    r->ClearClips();
    r->PopClip();  // popping an empty stack is harmless
    EXPECT_EQ(r->ClipDepth(), 0u);
    // Clear ignores the clip stack.
    r->PushClip(0, 0, 1, 1);
    r->SetClearColor(Color{9, 9, 9, 255});
    r->Clear();
    EXPECT_EQ(At(60, 40), (Color{9, 9, 9, 255}));
}

TEST_F(Offscreen, TintsAndScalesImages)
{
    gfx::PixelBuffer pixels(2, 2, Color{255, 255, 255, 255});
    pixels.Set(1, 1, Color{255, 255, 255, 0});
    const gfx::ImagePtr image = gfx::Image::FromPixels(pixels);
    // The colour multiplies the picture, so white pixels come out as the colour itself.
    r->SetColor(Color{255, 0, 128, 255});
    r->DrawImage(image, 4, 4);
    EXPECT_EQ(At(4, 4), (Color{255, 0, 128, 255}));
    EXPECT_EQ(At(5, 5), (Color{0, 0, 0, 255}));  // transparent pixel
    // White is the neutral tint; without it the scaled picture would still be coloured.
    r->SetColor(Color{255, 255, 255, 255});
    // Each source pixel is stretched about tenfold. The two probes sit near opposite corners, away
    // from the middle where neighbours might mix.
    r->DrawImageScaled(image, 20, 20, 20, 20);
    EXPECT_EQ(At(22, 22), (Color{255, 255, 255, 255}));
    EXPECT_EQ(At(38, 38).r, 0);
    // Editing the pixels shows at the next draw.
    image->EditPixels().Set(0, 0, Color{0, 255, 0, 255});
    r->DrawImage(image, 4, 4);
    EXPECT_EQ(At(4, 4), (Color{0, 255, 0, 255}));
    r->DrawImage(nullptr, 0, 0);  // nothing to draw, no harm
}

TEST_F(Offscreen, NineSliceKeepsCornersAndStretchesTheMiddle)
{
    // A 3 x 3 picture: red corners, green edges, blue centre; 1-pixel pieces.
    gfx::PixelBuffer p(3, 3, Color{0, 255, 0, 255});
    for (int c : {0, 2})
        for (int d : {0, 2})
            p.Set(c, d, Color{255, 0, 0, 255});
    p.Set(1, 1, Color{0, 0, 255, 255});
    gfx::NineSlice box = gfx::NineSlice::FromMetrics(gfx::Image::FromPixels(p), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    // Piece 4 is the centre and piece 8 the bottom right corner.
    EXPECT_EQ(box.pieces[4], (gfx::Rect{1, 1, 1, 1}));
    EXPECT_EQ(box.pieces[8], (gfx::Rect{2, 2, 1, 1}));
    r->SetColor(Color{255, 255, 255, 255});
    r->DrawNineSlice(box, 10, 10, 20, 10);
    // The box covers columns 10 to 29 and rows 10 to 19: these are two opposite corners, then the
    // top edge, the left edge, the centre and the first column outside.
    EXPECT_EQ(At(10, 10), (Color{255, 0, 0, 255}));
    EXPECT_EQ(At(29, 19), (Color{255, 0, 0, 255}));
    EXPECT_EQ(At(20, 10), (Color{0, 255, 0, 255}));
    EXPECT_EQ(At(10, 15), (Color{0, 255, 0, 255}));
    EXPECT_EQ(At(20, 15), (Color{0, 0, 255, 255}));
    EXPECT_EQ(At(30, 15), (Color{0, 0, 0, 255}));
    // Without the border the centre covers the whole box.
    r->DrawNineSlice(box, 40, 10, 10, 10, false);
    EXPECT_EQ(At(40, 10), (Color{0, 0, 255, 255}));
}

TEST_F(Offscreen, TextIsDrawnInTheColour)
{
    RegisterUiFilesOnce();
    gfx::FontPtr font = gfx::Font::Load(gfx::kInterfaceFontPath, 24);
    ASSERT_NE(font, nullptr);
    r->SetFont(font);
    r->SetColor(Color{255, 255, 0, 255});
    r->DrawText("HH", 2, 2);
    const gfx::PixelBuffer pixels = r->ReadPixels();
    // Smoothed glyph edges mix with the black behind them, so only fully covered pixels match. A
    // lower limit is used because the exact count depends on the font's shapes.
    int yellow = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            yellow += pixels.Get(x, y) == Color{255, 255, 0, 255};
    EXPECT_GT(yellow, 20);
    EXPECT_EQ(r->TextWidth("HH"), font->TextWidth("HH"));
}

TEST(VirtualResolution, StretchesTheInterfaceOverTheTarget)
{
    auto r = gfx::Renderer::CreateOffscreen(200, 100);
    r->SetVirtualResolution(100, 50);
    EXPECT_EQ(r->Width(), 100);
    r->SetClearColor(Color{0, 0, 0, 255});
    r->Clear();
    r->SetColor(Color{255, 255, 255, 255});
    // The interface is doubled each way, so 50 x 25 units become 100 x 50 pixels: 99, 49 is the
    // last one filled.
    r->FillRect(0, 0, 50, 25);  // a quarter of the interface
    // With both sizes equal again, one unit is one pixel for the reading that follows.
    r->SetVirtualResolution(200, 100);
    const gfx::PixelBuffer out = r->ReadPixels();
    EXPECT_EQ(out.Get(99, 49), (Color{255, 255, 255, 255}));
    EXPECT_EQ(out.Get(101, 51), (Color{0, 0, 0, 255}));
}

TEST(PixelBuffer, EdgesAndResizing)
{
    gfx::PixelBuffer p(4, 2, Color{10, 20, 30, 255});
    EXPECT_EQ(p.Get(-1, 0), (Color{0, 0, 0, 0}));
    p.Set(4, 0, Color{1, 1, 1, 1});  // outside: ignored
    EXPECT_EQ(p.Get(3, 1), (Color{10, 20, 30, 255}));
    // A size of zero gives an empty buffer, as a negative one does below.
    EXPECT_TRUE(p.Resized(0, 5).Empty());
    const gfx::PixelBuffer big = p.Resized(40, 20);
    EXPECT_EQ(big.Get(17, 9), (Color{10, 20, 30, 255}));  // a flat picture stays flat
    EXPECT_EQ(p.Resized(1, 1).Get(0, 0), (Color{10, 20, 30, 255}));
    EXPECT_TRUE(gfx::PixelBuffer(-3, 5).Empty());
    // Only column 3 is left of the four, so the crop is cut to the picture and not padded to 10.
    EXPECT_EQ(p.Cropped(gfx::Rect{3, 1, 10, 10}).Width(), 1);
}
}  // namespace
