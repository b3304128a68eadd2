/*
 * Tests text from bytes to pixels: decoding UTF-8, loading a face at a size, measuring strings and
 * drawing glyphs into a buffer. The font tests register the built-in files before loading, as the
 * faces are read from there. The last test covers the shared interface fonts, globals that stay
 * unusable until LoadInterfaceFonts has filled them.
 */
#include "gfx/font.h"
#include "gfx/interface_fonts.h"
#include "gfx/ui_files.h"
#include "gfx_test_env.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, DecodesAndReplacesMalformedBytes)
{
    struct Case {
        std::string text;
        std::u32string expected;
    };
    // A malformed sequence gives one U+FFFD for each byte, not one for the whole: ED A0 80 would
    // decode to the surrogate U+D800, so it comes out as three.
    const Case cases[] = {
        {"Ab", U"Ab"},
        {"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
        {"\xE2\x80\x93", U"\u2013"},
        {"\xF0\x9F\x8F\x89", U"\U0001F3C9"},
        {"\xC3", U"\uFFFD"},                    // cut short
        {"\xE2\x80", U"\uFFFD\uFFFD"},          // cut short: each stray byte once
        {"\x80x", U"\uFFFDx"},                  // stray continuation
        {"\xC0\xAF", U"\uFFFD\uFFFD"},          // over-long form
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
    };
    for (const Case &c : cases) {
        std::u32string got;
        // NextCodepoint moves pos itself; it must advance on bad bytes too, or this loop would not
        // end.
        for (size_t pos = 0; pos < c.text.size();)
            got += gfx::NextCodepoint(c.text, pos);
        EXPECT_EQ(got, c.expected) << c.text;
    }
}

TEST(Font, MeasuresTextConsistently)
{
    RegisterUiFilesOnce();
    gfx::FontPtr font = gfx::Font::Load(gfx::kInterfaceFontPath, 14);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->TextWidth(""), 0);
    EXPECT_GT(font->TextWidth("W"), font->TextWidth("i"));
    // A line break must not add the second line's width to the first.
    EXPECT_EQ(font->TextWidth("ab\ncd"), font->TextWidth("ab"));
    EXPECT_GT(font->TextWidth("\xE2\x80\x93 \xC3\xA9"), 0);
    EXPECT_EQ(font->TextHeight("anything"), font->Height());
    EXPECT_GE(font->Height(), 14);
    EXPECT_LE(font->Height(), 20);
    gfx::FontPtr big = gfx::Font::Load(gfx::kInterfaceFontPath, 36);
    // 36 / 14 is about 2.6, so asking for more than double leaves room for rounding of the glyph
    // widths.
    EXPECT_GT(big->TextWidth("Kallendra"), 2 * font->TextWidth("Kallendra"));
}

TEST(Font, RefusesWhatIsNoFont)
{
    RegisterUiFilesOnce();
    std::string error;
    // This file exists but is a picture, so the refusal comes from its content; the next two cases
    // are a missing file and a size of zero.
    EXPECT_EQ(gfx::Font::Load("incbin::Skin4/graphics/panel.png", 14, gfx::kFontSmooth, &error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(gfx::Font::Load("/no/such/font.ttf", 14), nullptr);
    EXPECT_EQ(gfx::Font::Load(gfx::kInterfaceFontPath, 0), nullptr);
}

TEST(Font, SmoothGlyphsHaveGreysAndPlainOnesDoNot)
{
    RegisterUiFilesOnce();
    for (int style : {0, int(gfx::kFontSmooth)}) {
        gfx::FontPtr font = gfx::Font::Load(gfx::kInterfaceFontPath, 18, style);
        // Starts fully transparent, so any alpha found later was put there by the glyphs.
        gfx::PixelBuffer target(60, 30, gfx::Color{0, 0, 0, 0});
        font->DrawToBuffer(target, "Sg", 2, 2, gfx::Color{255, 255, 255, 255});
        int partial = 0, full = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 60; ++x) {
                const int a = target.Get(x, y).a;
                partial += a > 0 && a < 255;
                full += a == 255;
            }
        // Also guards the plain style, where drawing nothing at all would satisfy the check for no
        // partial pixels.
        EXPECT_GT(full, 10);
        if (style & gfx::kFontSmooth)
            EXPECT_GT(partial, 10);
        else
            EXPECT_EQ(partial, 0);
    }
}

TEST(InterfaceFonts, AllTenLoad)
{
    RegisterUiFilesOnce();
    ASSERT_TRUE(LoadInterfaceFonts());
    for (const gfx::FontPtr *f : {&fontExpressway14, &fontExpressway18, &fontExpressway14B, &fontExpressway14C,
                                  &fontExpressway24, &fontExpressway24B, &fontExpressway36, &fontNumbers24,
                                  &fontNumbers14, &fontMarvin12})
        ASSERT_NE(*f, nullptr);
    EXPECT_EQ(fontExpressway36->Size(), 36);
    EXPECT_EQ(fontMarvin12->Size(), 12);
    // The numbers face is fixed-width.
    EXPECT_EQ(fontNumbers14->TextWidth("1111"), fontNumbers14->TextWidth("8888"));
}
}  // namespace
