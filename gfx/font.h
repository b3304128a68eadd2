#pragma once
#include "gfx/color.h"
#include "gfx/image.h"
#include "gfx/pixel_buffer.h"
#include "gfx/rect.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace gfx {

class Font;
using FontPtr = std::shared_ptr<Font>;

// Style flags of a font; every interface font is smooth.
enum FontStyle : int {
    kFontBold = 1,
    kFontItalic = 2,
    kFontSmooth = 4,  // anti-aliased glyphs; without it glyphs are one bit deep
};

// An image font: a TrueType face rasterised by FreeType at one pixel size
// into glyph atlases (white glyphs whose alpha is the coverage, so drawing
// tints them with the current colour). Glyphs are made on first use.
class Font {
public:
    struct Glyph {
        int page = -1;     // atlas page; -1 for a glyph with no pixels
        Rect source;       // in the page
        int left = 0;      // from the pen to the bitmap's left edge
        int top = 0;       // from the line top to the bitmap's top edge
        int advance = 0;   // pen step in pixels
    };

    ~Font();
    Font(const Font &) = delete;
    Font &operator=(const Font &) = delete;

    // A file or "incbin::" built-in file at a pixel size; nullptr (and the
    // reason in *error) when the file is missing or no font.
    static FontPtr Load(const std::string &path, int size, int style = kFontSmooth, std::string *error = nullptr);

    int Size() const { return size_; }
    int Style() const { return style_; }
    // Height of a line of text (ascent + descent), the same for every text.
    int Height() const { return ascent_ + descent_; }

    // UTF-8; malformed bytes count as U+FFFD. Only the first line of a text
    // with line breaks is measured.
    int TextWidth(std::string_view utf8);
    int TextHeight(std::string_view utf8) { (void)utf8; return Height(); }

    // Glyph of a code point (made on first use); a code point the face lacks
    // gives the face's missing-glyph box.
    const Glyph &GlyphFor(char32_t codepoint);
    const ImagePtr &Page(int index) const { return pages_[static_cast<size_t>(index)]; }
    int Kerning(char32_t left, char32_t right);
    // Unique for the life of the program (caches key on it, not on the address).
    uint64_t Id() const { return id_; }

    // Text straight into a pixel buffer (used by artwork and offscreen work),
    // blended with the colour; (x, y) is the line's top-left corner.
    void DrawToBuffer(PixelBuffer &target, std::string_view utf8, int x, int y, Color color);

private:
    struct Face;
    Font() = default;
    Glyph MakeGlyph(char32_t codepoint);

    std::unique_ptr<Face> face_;
    std::string bytes_;  // FreeType reads the face from memory for its lifetime
    int size_ = 0, style_ = 0, ascent_ = 0, descent_ = 0;
    bool hasKerning_ = false;
    std::unordered_map<char32_t, Glyph> glyphs_;
    // ASCII glyphs and kerning pairs, asked for on every line drawn or
    // measured: straight from a table once looked up (the map's entries
    // never move).
    std::array<const Glyph *, 128> asciiGlyphs_{};
    std::vector<int16_t> asciiKerning_;  // 128 x 128, kUnknownKerning until looked up
    std::vector<ImagePtr> pages_;
    int penX_ = 0, penY_ = 0, rowHeight_ = 0;  // packing place in the last page
    uint64_t id_ = 0;
};

// Decodes one code point from UTF-8 at pos and moves pos on; malformed or
// truncated sequences give U+FFFD and move on by one byte.
char32_t NextCodepoint(std::string_view utf8, size_t &pos);

}  // namespace gfx
