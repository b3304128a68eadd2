/*
 * Steps through and builds UTF-8 text by whole characters, and measures and paints the text and
 * boxes of gadgets. Measuring falls back to fixed sizes without a font, while drawing text then
 * does nothing. Positions are byte offsets, and both stepping functions keep them within the text.
 */
#include "kit/paint.h"

#include <algorithm>

namespace {
// Stand-ins when no font is loaded (headless tests of layout and input).
constexpr int kFallbackCharWidth = 7;
constexpr int kFallbackHeight = 14;
}  // namespace

size_t ifsoGUI_NextChar(std::string_view text, size_t pos)
{
    if (pos >= text.size())
        return text.size();
    ++pos;
    // Skips continuation bytes (binary 10xxxxxx): over the two bytes C3 A9, position 0 moves to 2.
    while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80)
        ++pos;
    return pos;
}

size_t ifsoGUI_PrevChar(std::string_view text, size_t pos)
{
    if (pos == 0)
        return 0;
    // A position past the end counts as the end, so the result is the start of the last character.
    pos = std::min(pos, text.size()) - 1;
    while (pos > 0 && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80)
        --pos;
    return pos;
}

void ifsoGUI_AppendUtf8(std::string &out, char32_t c)
{
    // The lead byte tells the length and each later byte carries six bits: U+20AC becomes E2 82
    // AC. Values from 0x110000 up append nothing.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x110000) {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

int ifsoGUI_TextWidth(const gfx::FontPtr &font, std::string_view text)
{
    if (font)
        return font->TextWidth(text);
    int chars = 0;
    // Counts characters, not bytes, so a two-byte letter is 7 wide, not 14.
    for (size_t p = 0; p < text.size(); p = ifsoGUI_NextChar(text, p))
        ++chars;
    return chars * kFallbackCharWidth;
}

int ifsoGUI_TextHeight(const gfx::FontPtr &font)
{
    return font ? font->Height() : kFallbackHeight;
}

void ifsoGUI_DrawText(gfx::Renderer &r, const gfx::FontPtr &font, std::string_view text, int x, int y,
                      gfx::Color color, float alpha)
{
    if (!font || text.empty())
        return;
    r.SetColor(color);
    r.SetAlpha(alpha);
    r.DrawText(*font, text, x, y);
}

void ifsoGUI_PaintSlice(gfx::Renderer &r, const gfx::NineSlice &slice, int x, int y, int w, int h,
                        bool border, gfx::Color color, float alpha)
{
    if (w <= 0 || h <= 0 || alpha <= 0.0f)
        return;
    // Set before the choice below, so skin and plain fill get the same tint.
    r.SetColor(color);
    r.SetAlpha(alpha);
    if (slice.Valid())
        r.DrawNineSlice(slice, x, y, w, h, border);
    else
        r.FillRect(x, y, w, h);
}
