/*
 * Implements the CPU picture: bounds-checked pixel access, blending, filling, copying, cropping
 * and resampling. bytes_ holds width * height * 4 bytes, and the pixel functions index it on that
 * assumption after checking their coordinates. Fills and draws clip their area first and then go
 * through Set or Blend pixel by pixel. Resampling converts to premultiplied floats and back, while
 * stored pixels keep straight alpha.
 */
#include "gfx/pixel_buffer.h"

#include <algorithm>
#include <cmath>

namespace gfx {

PixelBuffer::PixelBuffer(int width, int height, Color fill)
{
    // A size that is zero or negative on either side leaves the buffer empty at 0 x 0.
    if (width <= 0 || height <= 0)
        return;
    width_ = width;
    height_ = height;
    bytes_.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // The resize has made every byte 0 already: a decoded image's buffer is
    // written whole next, and a second pass over it costs at every start.
    if (fill != Color{0, 0, 0, 0})
        Fill(fill);
}

Color PixelBuffer::Get(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return Color{0, 0, 0, 0};
    const uint8_t *p = &bytes_[(static_cast<size_t>(y) * width_ + x) * 4];
    return Color{p[0], p[1], p[2], p[3]};
}

void PixelBuffer::Set(int x, int y, Color c)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    uint8_t *p = &bytes_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

namespace {
// Source-over on straight (not premultiplied) alpha, rounded.
inline void BlendInto(uint8_t *p, Color c)
{
    if (c.a == 0)
        return;
    if (c.a == 255) {
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = 255;
        return;
    }
    const int sa = c.a;
    const int da = p[3];
    // Half-covering red (255,0,0,128) over opaque blue gives outA = 128 * 255 + 255 * 127 = 65025,
    // and the pixel becomes (128,0,127,255). Over a fully transparent pixel da is 0, so the source
    // colour comes through unchanged.
    const int outA = sa * 255 + da * (255 - sa);  // scaled by 255
    if (outA == 0)
        return;
    const uint8_t src[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i) {
        const int v = (src[i] * sa * 255 + p[i] * da * (255 - sa) + outA / 2) / outA;
        p[i] = static_cast<uint8_t>(v);
    }
    // Adding 127 before the division rounds to nearest when going back from the scaled alpha to
    // 0..255.
    p[3] = static_cast<uint8_t>((outA + 127) / 255);
}
}

void PixelBuffer::Blend(int x, int y, Color c)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    BlendInto(&bytes_[(static_cast<size_t>(y) * width_ + x) * 4], c);
}

void PixelBuffer::Fill(Color c)
{
    for (size_t i = 0; i < bytes_.size(); i += 4) {
        bytes_[i] = c.r;
        bytes_[i + 1] = c.g;
        bytes_[i + 2] = c.b;
        bytes_[i + 3] = c.a;
    }
}

// Without blend the colour's alpha is stored too, so a transparent colour erases the area.
void PixelBuffer::FillRect(const Rect &r, Color c, bool blend)
{
    const Rect area = r.Intersect(Rect{0, 0, width_, height_});
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x) {
            if (blend)
                Blend(x, y, c);
            else
                Set(x, y, c);
        }
}

void PixelBuffer::Draw(const PixelBuffer &src, int dx, int dy, bool blend)
{
    const Rect area = Rect{dx, dy, src.width_, src.height_}.Intersect(Rect{0, 0, width_, height_});
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            // Maps back to source coordinates: with dx = -3, column 0 here reads column 3 of src.
            const Color c = src.Get(x - dx, y - dy);
            if (blend)
                Blend(x, y, c);
            else
                Set(x, y, c);
        }
    }
}

// The rectangle is clipped first, so the result can be smaller than asked: 10 wide at x = -3 gives
// at most 7.
PixelBuffer PixelBuffer::Cropped(const Rect &r) const
{
    const Rect area = r.Intersect(Rect{0, 0, width_, height_});
    PixelBuffer out(area.w, area.h);
    for (int y = 0; y < area.h; ++y)
        std::copy_n(&bytes_[(static_cast<size_t>(area.y + y) * width_ + area.x) * 4], static_cast<size_t>(area.w) * 4,
                    &out.bytes_[static_cast<size_t>(y) * area.w * 4]);
    return out;
}

namespace {
// Resampling works on premultiplied values so transparent pixels do not
// bleed their colour into the edges.
struct Premul {
    // r, g and b are scaled by alpha / 255, while a itself stays in 0..255.
    float r, g, b, a;
};

// Repeats the edge pixels outside the picture. Get alone would return transparent black there and
// fade the borders. The source must not be empty, or the clamp ranges would be reversed.
Premul Fetch(const PixelBuffer &src, int x, int y)
{
    x = std::clamp(x, 0, src.Width() - 1);
    y = std::clamp(y, 0, src.Height() - 1);
    const Color c = src.Get(x, y);
    const float a = c.a / 255.0f;
    return Premul{c.r * a, c.g * a, c.b * a, static_cast<float>(c.a)};
}

Color Unpremul(const Premul &p)
{
    // Avoids dividing by zero; a fully transparent result has no colour left to recover.
    if (p.a <= 0.0f)
        return Color{0, 0, 0, 0};
    const float k = 255.0f / p.a;
    auto clamp8 = [](float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); };
    return Color{clamp8(p.r * k), clamp8(p.g * k), clamp8(p.b * k), clamp8(p.a)};
}
}

PixelBuffer PixelBuffer::Resized(int width, int height) const
{
    if (width <= 0 || height <= 0 || Empty())
        return PixelBuffer();
    // An exact copy. Resampling would turn the hidden colour of fully transparent pixels into
    // black.
    if (width == width_ && height == height_)
        return *this;
    PixelBuffer out(width, height);
    const float sx = static_cast<float>(width_) / width;
    const float sy = static_cast<float>(height_) / height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Premul acc{0, 0, 0, 0};
            // Shrinking on one axis is enough to use the box average for both.
            if (sx > 1.0f || sy > 1.0f) {
                // Box average over the source area this pixel covers.
                const float x0 = x * sx, x1 = (x + 1) * sx, y0 = y * sy, y1 = (y + 1) * sy;
                float total = 0;
                for (int yy = static_cast<int>(y0); yy < static_cast<int>(std::ceil(y1)); ++yy) {
                    // Weight is the overlap of source pixel and covered area. Going from 3 wide to
                    // 2, sx is 1.5: output pixel 0 takes column 0 with weight 1 and column 1 with
                    // 0.5, and pixel 1 takes the other half of column 1 and all of column 2.
                    const float wy = std::min(y1, yy + 1.0f) - std::max(y0, static_cast<float>(yy));
                    for (int xx = static_cast<int>(x0); xx < static_cast<int>(std::ceil(x1)); ++xx) {
                        const float wx = std::min(x1, xx + 1.0f) - std::max(x0, static_cast<float>(xx));
                        const float wgt = wx * wy;
                        if (wgt <= 0)
                            continue;
                        const Premul p = Fetch(*this, xx, yy);
                        acc.r += p.r * wgt;
                        acc.g += p.g * wgt;
                        acc.b += p.b * wgt;
                        acc.a += p.a * wgt;
                        total += wgt;
                    }
                }
                if (total > 0) {
                    acc.r /= total;
                    acc.g /= total;
                    acc.b /= total;
                    acc.a /= total;
                }
            } else {
                // Aligns pixel centres. Going from 2 wide to 4, x = 1 gives fx = 0.25, so three
                // quarters of column 0 and one quarter of column 1. x = 0 gives -0.25, which needs
                // floor, not a cast, to keep tx positive at 0.75; Fetch then clamps column -1 to
                // 0.
                const float fx = (x + 0.5f) * sx - 0.5f, fy = (y + 0.5f) * sy - 0.5f;
                const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
                const float tx = fx - ix, ty = fy - iy;
                const Premul p00 = Fetch(*this, ix, iy), p10 = Fetch(*this, ix + 1, iy);
                const Premul p01 = Fetch(*this, ix, iy + 1), p11 = Fetch(*this, ix + 1, iy + 1);
                auto lerp2 = [&](float a, float b, float c, float d) {
                    return (a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty;
                };
                acc = Premul{lerp2(p00.r, p10.r, p01.r, p11.r), lerp2(p00.g, p10.g, p01.g, p11.g),
                             lerp2(p00.b, p10.b, p01.b, p11.b), lerp2(p00.a, p10.a, p01.a, p11.a)};
            }
            out.Set(x, y, Unpremul(acc));
        }
    }
    return out;
}

}  // namespace gfx
