#pragma once
#include "gfx/color.h"
#include "gfx/rect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gfx {

// A CPU-side picture, 4 bytes per pixel in R, G, B, A order, rows top to
// bottom without padding. Images decode into it and jumpers and logos are
// recoloured in it before they become textures.
class PixelBuffer {
public:
    PixelBuffer() = default;
    PixelBuffer(int width, int height, Color fill = {0, 0, 0, 0});

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }

    // Outside the picture Get reads transparent black and Set does nothing.
    Color Get(int x, int y) const;
    void Set(int x, int y, Color c);
    // Source-over blending of one pixel (c.a is the coverage).
    void Blend(int x, int y, Color c);

    uint8_t *Data() { return bytes_.data(); }
    const uint8_t *Data() const { return bytes_.data(); }
    size_t ByteSize() const { return bytes_.size(); }
    int Pitch() const { return width_ * 4; }

    void Fill(Color c);
    void FillRect(const Rect &r, Color c, bool blend = false);
    // Copies (or blends) another picture with its top-left corner at (dx, dy).
    void Draw(const PixelBuffer &src, int dx, int dy, bool blend = true);

    // A new picture resampled to the size (bilinear when enlarging, box
    // average when shrinking); an empty size gives an empty picture.
    PixelBuffer Resized(int width, int height) const;
    PixelBuffer Cropped(const Rect &r) const;

    friend bool operator==(const PixelBuffer &, const PixelBuffer &) = default;

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> bytes_;
};

}  // namespace gfx
