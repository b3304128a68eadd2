/*
 * Rasterises characters into atlas pages on demand and measures or draws UTF-8 text with them.
 * Load opens the face and fixes the metrics; after that TextWidth and DrawToBuffer walk a text
 * with NextCodepoint, adding the Kerning of each pair and the advance of the glyph that GlyphFor
 * finds or has MakeGlyph pack. Even measuring can therefore add glyphs and pages. The packing
 * place is shared by the whole font and nothing is evicted, so a glyph keeps its place once made.
 */
#include "gfx/font.h"

#include "common/builtin_files.h"

#include <algorithm>
#include <cstdint>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

namespace gfx {

namespace {
constexpr int kPageSize = 512;
constexpr char32_t kReplacement = 0xFFFD;

FT_Library Library()
{
    // One library for the whole run; FreeType is only used on the main thread.
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0)
            lib = nullptr;
        return lib;
    }();
    return library;
}
}  // namespace

struct Font::Face {
    FT_Face face = nullptr;
    ~Face()
    {
        if (face)
            FT_Done_Face(face);
    }
};

// Needs pos < s.size(), as the first byte is read unchecked. The lead byte gives the length and
// the first bits, each continuation byte six more: E2 82 AC gives 2, then 130, then 8364, which is
// U+20AC. A failure skips one byte only, so C3 41 yields U+FFFD and then still the 'A'.
char32_t NextCodepoint(std::string_view s, size_t &pos)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = byte(pos);
    if (c < 0x80) {
        ++pos;
        return c;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
        min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
        min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
        min = 0x10000;
    } else {
        ++pos;
        return kReplacement;
    }
    if (pos + static_cast<size_t>(extra) >= s.size()) {
        ++pos;
        return kReplacement;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char cc = byte(pos + i);
        if ((cc & 0xC0) != 0x80) {
            ++pos;
            return kReplacement;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    // min is the smallest value that needs this length, which turns away overlong forms: C0 80
    // would decode to 0, below 0x80. Surrogates and values past 0x10FFFF are refused too.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kReplacement;
    }
    pos += static_cast<size_t>(extra) + 1;
    return cp;
}

Font::~Font() = default;

FontPtr Font::Load(const std::string &path, int size, int style, std::string *error)
{
    auto fail = [&](const std::string &why) -> FontPtr {
        if (error)
            *error = why;
        return nullptr;
    };
    if (size <= 0 || size > 512)
        return fail("font size out of range");
    if (!Library())
        return fail("FreeType could not start");
    FontPtr font(new Font());
    if (!ReadFileOrBuiltin(path, font->bytes_))
        return fail("cannot open " + path);
    font->face_ = std::make_unique<Face>();
    if (FT_New_Memory_Face(Library(), reinterpret_cast<const FT_Byte *>(font->bytes_.data()),
                           static_cast<FT_Long>(font->bytes_.size()), 0, &font->face_->face) != 0)
        return fail("not a font: " + path);
    FT_Face face = font->face_->face;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0)
        return fail("font cannot be drawn at that size");
    static uint64_t nextId = 0;
    font->id_ = ++nextId;
    font->size_ = size;
    // MakeGlyph reads style_ and ascent_, so both must be set before the loop below makes the
    // ASCII glyphs.
    font->style_ = style;
    // FreeType gives these in 1/64 pixel, and both are rounded up: 900 (14.06 pixels) gives (900 +
    // 63) >> 6 = 15. The descender is negative below the baseline, hence the minus.
    font->ascent_ = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    font->descent_ = static_cast<int>((-face->size->metrics.descender + 63) >> 6);
    font->hasKerning_ = FT_HAS_KERNING(face);
    // The printable ASCII range up front, so common text never re-uploads a page.
    for (char32_t c = 32; c < 127; ++c)
        font->GlyphFor(c);
    return font;
}

const Font::Glyph &Font::GlyphFor(char32_t codepoint)
{
    const bool ascii = codepoint < asciiGlyphs_.size();
    if (ascii && asciiGlyphs_[codepoint])
        return *asciiGlyphs_[codepoint];
    auto it = glyphs_.find(codepoint);
    // A glyph that could not be made is stored too, with page -1, so it is not tried again at each
    // use.
    if (it == glyphs_.end())
        it = glyphs_.emplace(codepoint, MakeGlyph(codepoint)).first;
    if (ascii)
        asciiGlyphs_[codepoint] = &it->second;
    return it->second;
}

Font::Glyph Font::MakeGlyph(char32_t codepoint)
{
    Glyph glyph;
    FT_Face face = face_->face;
    const bool smooth = (style_ & kFontSmooth) != 0;
    FT_Int32 flags = smooth ? FT_LOAD_TARGET_NORMAL : (FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME);
    if (FT_Load_Char(face, codepoint, FT_LOAD_DEFAULT | flags) != 0)
        return glyph;
    // Both change the outline, so they must come before rendering. Emboldening also widens the
    // advance read below.
    if (style_ & kFontBold)
        FT_GlyphSlot_Embolden(face->glyph);
    if (style_ & kFontItalic)
        FT_GlyphSlot_Oblique(face->glyph);
    if (FT_Render_Glyph(face->glyph, smooth ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0)
        return glyph;
    const FT_Bitmap &bm = face->glyph->bitmap;
    glyph.advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
    glyph.left = face->glyph->bitmap_left;
    // bitmap_top counts up from the baseline, top counts down from the line top: ascent 15 and
    // bitmap_top 11 give 4.
    glyph.top = ascent_ - face->glyph->bitmap_top;
    const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    // A space leaves here with its advance but no page, as does a glyph too large for a page with
    // a gap on each side.
    if (w <= 0 || h <= 0 || w > kPageSize - 2 || h > kPageSize - 2)
        return glyph;

    // Shelf packing with a one-pixel gap so linear filtering never picks up a neighbour.
    if (pages_.empty() || penX_ + w + 1 > kPageSize) {
        // The next shelf starts below the tallest glyph of this one: penY_ 1 and rowHeight_ 20
        // give 22, leaving row 21 empty.
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    // This test must follow the shelf step, which may have moved penY_ too far down for the glyph.
    if (pages_.empty() || penY_ + h + 1 > kPageSize) {
        pages_.push_back(Image::FromPixels(PixelBuffer(kPageSize, kPageSize, Color{255, 255, 255, 0})));
        penX_ = 1;
        penY_ = 1;
        rowHeight_ = 0;
    }
    PixelBuffer &page = pages_.back()->EditPixels();
    for (int y = 0; y < h; ++y) {
        const unsigned char *row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
        for (int x = 0; x < w; ++x) {
            uint8_t coverage;
            // One-bit rows hold eight pixels a byte, highest bit first: x = 10 tests bit 0x20 of
            // row[1].
            if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
                coverage = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            else
                coverage = row[x];
            page.Set(penX_ + x, penY_ + y, Color{255, 255, 255, coverage});
        }
    }
    glyph.page = static_cast<int>(pages_.size()) - 1;
    glyph.source = Rect{penX_, penY_, w, h};
    penX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
    return glyph;
}

namespace {
constexpr int16_t kUnknownKerning = INT16_MIN;
}

int Font::Kerning(char32_t left, char32_t right)
{
    // Callers pass 0 as left before the first character, so a text starts without kerning.
    if (!hasKerning_ || left == 0)
        return 0;
    int16_t *known = nullptr;
    if (left < 128 && right < 128) {
        if (asciiKerning_.empty())
            asciiKerning_.assign(128 * 128, kUnknownKerning);
        known = &asciiKerning_[left * 128 + right];
        if (*known != kUnknownKerning)
            return *known;
    }
    FT_Face face = face_->face;
    FT_Vector delta{0, 0};
    int kerning = 0;
    if (FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT,
                       &delta) == 0)
        kerning = static_cast<int>(delta.x >> 6);
    // A value that is the marker itself or does not fit 16 bits is returned but not stored, so the
    // marker in the table keeps meaning "not looked up yet".
    if (known && kerning > kUnknownKerning && kerning <= INT16_MAX)
        *known = static_cast<int16_t>(kerning);
    return kerning;
}

int Font::TextWidth(std::string_view utf8)
{
    int width = 0;
    char32_t previous = 0;
    for (size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = NextCodepoint(utf8, pos);
        if (cp == '\n' || cp == '\r')
            break;
        width += Kerning(previous, cp) + GlyphFor(cp).advance;
        previous = cp;
    }
    return width;
}

void Font::DrawToBuffer(PixelBuffer &target, std::string_view utf8, int x, int y, Color color)
{
    int pen = x;
    char32_t previous = 0;
    for (size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = NextCodepoint(utf8, pos);
        pen += Kerning(previous, cp);
        const Glyph &g = GlyphFor(cp);
        if (g.page >= 0) {
            const PixelBuffer &page = pages_[static_cast<size_t>(g.page)]->Pixels();
            for (int gy = 0; gy < g.source.h; ++gy)
                for (int gx = 0; gx < g.source.w; ++gx) {
                    const int coverage = page.Get(g.source.x + gx, g.source.y + gy).a;
                    if (coverage == 0)
                        continue;
                    // The glyph's coverage scales the colour's own alpha: coverage 128 with alpha
                    // 128 blends at 128 * 128 / 255 = 64.
                    target.Blend(pen + g.left + gx, y + g.top + gy,
                                 Color{color.r, color.g, color.b, static_cast<uint8_t>(coverage * color.a / 255)});
                }
        }
        pen += g.advance;
        previous = cp;
    }
}

}  // namespace gfx
