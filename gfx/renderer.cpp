/*
 * Draws shapes, pictures, nine-slice boxes and text through an SDL renderer, on a window or on an
 * ARGB8888 surface in memory. The two factories open the device, register a serial for it and make
 * it the current renderer. Drawing then combines the stored colour, alpha and clip stack with
 * coordinates in interface units, which SDL scales to the output. On the memory surface at scale
 * 1, clears, fills and text write the pixels directly; they flush SDL's queue first, because
 * queued commands would otherwise land on top of them.
 */
#include "gfx/renderer.h"

#include "gfx/image_io.h"

#include <SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <set>

namespace gfx {

namespace {
std::set<uint64_t> &AliveSerials()
{
    // Never destroyed: images freed at exit still ask about their renderer.
    static auto *serials = new std::set<uint64_t>;
    return *serials;
}
// Counting starts at 1, which leaves 0 free to mean "no renderer" in RendererAlive.
uint64_t NextSerial()
{
    static uint64_t serial = 0;
    return ++serial;
}
// Not owned. The renderer opened last takes this place, and its destructor clears it if it still
// holds it.
Renderer *g_current = nullptr;

// Gives the index SDL_CreateRenderer expects. An unknown name gives -1, which SDL takes as "the
// first driver that fits", so a driver missing on this platform turns into SDL's own choice.
int FindRenderDriver(const char *name)
{
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && SDL_strcasecmp(info.name, name) == 0)
            return i;
    }
    return -1;
}

inline SDL_Rect ToSdl(const Rect &r) { return SDL_Rect{r.x, r.y, r.w, r.h}; }
}  // namespace

Renderer *CurrentRenderer() { return g_current; }
void SetCurrentRenderer(Renderer *renderer) { g_current = renderer; }
// Asks by serial and not by address, since a new renderer may be given the address of a destroyed
// one.
bool RendererAlive(uint64_t serial) { return serial != 0 && AliveSerials().count(serial) != 0; }

// Returns null on failure. Up to the point where the Renderer object takes over the window and the
// SDL renderer, each failing exit has to undo the steps before it by hand.
std::unique_ptr<Renderer> Renderer::OpenWindow(const WindowOptions &options, std::string *error)
{
    auto fail = [&](const std::string &why) -> std::unique_ptr<Renderer> {
        if (error)
            *error = why;
        return nullptr;
    };
    // Leaves before the video subsystem is started, so offscreen drawing needs no display. The
    // interface size becomes the surface size.
    if (options.driver == Driver::Offscreen)
        return CreateOffscreen(options.guiWidth, options.guiHeight);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fail(std::string("no display: ") + SDL_GetError());

    // The driver the settings ask for, then whatever SDL can give.
    std::vector<int> candidates;
    if (options.driver == Driver::OpenGL) {
        candidates.push_back(FindRenderDriver("opengl"));
    } else {
        candidates.push_back(FindRenderDriver("direct3d"));
        candidates.push_back(FindRenderDriver("software"));
    }
    candidates.push_back(-1);
    candidates.push_back(FindRenderDriver("software"));

    // With high DPI the output can have more pixels than the window has units, so the scale is
    // worked out from the output size and not from the window size.
    Uint32 windowFlags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.driver == Driver::OpenGL)
        windowFlags |= SDL_WINDOW_OPENGL;
    windowFlags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    SDL_Window *window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          std::max(1, options.windowWidth), std::max(1, options.windowHeight),
                                          windowFlags);
    if (!window) {
        // Copied before the subsystem is shut down, as later SDL calls may replace the error text.
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail("no window: " + why);
    }
    int windowHeight = options.windowHeight, guiHeight = options.guiHeight;
    if (options.area.Known()) {
        // The window manager tells the frame's borders by an event of its
        // own, which SDL reads only as it pumps its events.
        SDL_PumpEvents();
        platform::WindowBorders b;
        // Where the borders cannot be found out they count as zero.
        if (SDL_GetWindowBordersSize(window, &b.top, &b.left, &b.bottom, &b.right) != 0)
            b = {};
        if (options.leastHeight > 0) {
            windowHeight = platform::HeightWithFrameInArea(options.area, windowHeight, b, options.leastHeight);
            if (windowHeight != options.windowHeight) {
                // The interface loses as many units as the window, so its content is not squeezed:
                // a window cut from 800 to 740 turns an interface height of 800 into 740.
                guiHeight -= options.windowHeight - windowHeight;
                SDL_SetWindowSize(window, std::max(1, options.windowWidth), windowHeight);
            }
        }
        int x = 0, y = 0;
        platform::PlaceWindowInArea(options.area, options.windowWidth, windowHeight, b, x, y);
        SDL_SetWindowPosition(window, x, y);
    }
    SDL_Renderer *sdl = nullptr;
    std::string reasons;
    for (int index : candidates) {
        if (index < -1 || (index == -1 && sdl))
            continue;
        Uint32 flags = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
        sdl = SDL_CreateRenderer(window, index, flags);
        if (sdl)
            break;
        // SDL remembers just its latest error, so the reasons are gathered here for the case that
        // no candidate works.
        reasons += std::string(SDL_GetError()) + "; ";
    }
    if (!sdl) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail("no renderer: " + reasons);
    }
    std::unique_ptr<Renderer> r(new Renderer());
    r->window_ = window;
    r->renderer_ = sdl;
    // Keeps the driver that was asked for, even when a fallback was opened; DriverName asks SDL
    // for the real one. For the same reason software_ is read from SDL's flags below.
    r->driver_ = options.driver;
    r->serial_ = NextSerial();
    AliveSerials().insert(r->serial_);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    r->software_ = SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Needs renderer_ to be set, as the scale is computed from its output size.
    r->SetVirtualResolution(options.guiWidth, guiHeight);
    g_current = r.get();
    return r;
}

// Sizes below 1 are raised to 1. The pixel format is fixed because the direct loops write ARGB8888
// words. The surface belongs to the Renderer and must outlive the SDL renderer that draws into it.
std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height)
{
    width = std::max(1, width);
    height = std::max(1, height);
    SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return nullptr;
    SDL_Renderer *sdl = SDL_CreateSoftwareRenderer(surface);
    if (!sdl) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    std::unique_ptr<Renderer> r(new Renderer());
    r->surface_ = surface;
    r->renderer_ = sdl;
    r->driver_ = Driver::Offscreen;
    r->software_ = true;
    r->serial_ = NextSerial();
    AliveSerials().insert(r->serial_);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    r->SetVirtualResolution(width, height);
    g_current = r.get();
    return r;
}

// The serial goes first, so RendererAlive already says no when SDL destroys the renderer along
// with its textures. The surface and the window follow the renderer that draws on them. Quitting
// the video subsystem matches the start in OpenWindow; an offscreen renderer has no window and
// skips it.
Renderer::~Renderer()
{
    if (g_current == this)
        g_current = nullptr;
    AliveSerials().erase(serial_);
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

std::string Renderer::DriverName() const
{
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0)
        return "";
    return info.name;
}

int Renderer::OutputWidth() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Renderer::OutputHeight() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// Sizes are kept at 1 or more because ApplyScale divides by them. The clip is set again after the
// scale, since SDL converts a clip with the scale in force when it is set.
void Renderer::SetVirtualResolution(int width, int height)
{
    guiWidth_ = std::max(1, width);
    guiHeight_ = std::max(1, height);
    ApplyScale();
    ApplyClip();
}

// The axes are scaled apart, so proportions may change: an output of 1920 by 1080 for an interface
// of 1280 by 800 gives 1.5 and 1.35.
void Renderer::ApplyScale()
{
    // Stretch the interface over the whole output, as the game always has.
    const float sx = static_cast<float>(OutputWidth()) / guiWidth_;
    const float sy = static_cast<float>(OutputHeight()) / guiHeight_;
    SDL_RenderSetScale(renderer_, sx, sy);
}

// Works from the window size, the unit of SDL's mouse positions, and not from output pixels. At a
// window width of 1920 and an interface width of 1280, wx = 960 gives 640. The product is formed
// in 64 bits so it cannot overflow. Without a window the position comes back unchanged.
void Renderer::WindowToInterface(int wx, int wy, int &x, int &y) const
{
    int ww = guiWidth_, wh = guiHeight_;
    if (window_)
        SDL_GetWindowSize(window_, &ww, &wh);
    x = ww > 0 ? static_cast<int>(static_cast<int64_t>(wx) * guiWidth_ / ww) : wx;
    y = wh > 0 ? static_cast<int>(static_cast<int64_t>(wy) * guiHeight_ / wh) : wy;
}

void Renderer::SetColor(int r, int g, int b)
{
    auto c8 = [](int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); };
    color_ = Color{c8(r), c8(g), c8(b), 255};
}

void Renderer::SetAlpha(float alpha)
{
    // clamp would let a NaN through, and rounding it to an integer later has no defined value; it
    // counts as fully opaque.
    alpha_ = std::isnan(alpha) ? 1.0f : std::clamp(alpha, 0.0f, 1.0f);
}

// Sets SDL's colour for outlines and lines. It has to run before each of them, because fills and
// clears change the same SDL state. An alpha of 0.5 becomes 128; at 255 blending is switched off.
void Renderer::ApplyDrawColor()
{
    const Uint8 a = static_cast<Uint8>(std::lround(alpha_ * 255));
    SDL_SetRenderDrawColor(renderer_, color_.r, color_.g, color_.b, a);
    SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// Covers the whole output whatever the clip stack holds, and leaves the stack as it was.
void Renderer::Clear()
{
    if (DrawsOnSurface()) {
        SDL_RenderFlush(renderer_);
        const Color c = clearColor_;
        FillOnSurface(Rect{0, 0, surface_->w, surface_->h},
                      (uint32_t(c.a) << 24) | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b);
        ++drawCalls_;
        return;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
    SDL_RenderClear(renderer_);
    ApplyClip();
    ++drawCalls_;
}

void Renderer::Present()
{
    SDL_RenderPresent(renderer_);
    // The count is per frame, so it has to be read before Present.
    drawCalls_ = 0;
    ++presents_;
}

// --- clip stack

Rect Renderer::CurrentClip() const
{
    // With no clip pushed the whole interface is the clip, which spares the callers a special
    // case.
    return clips_.empty() ? Rect{0, 0, guiWidth_, guiHeight_} : clips_.back();
}

// Stores the part shared with the clip below, so the top entry alone is the full answer: (50, 50,
// 100, 100) pushed on (10, 10, 100, 100) gives (50, 50, 60, 60). A clip without common part is
// pushed as an empty one, so its PopClip still matches.
void Renderer::PushClip(int x, int y, int w, int h)
{
    clips_.push_back(Rect{x, y, std::max(0, w), std::max(0, h)}.Intersect(CurrentClip()));
    ApplyClip();
}

// A pop on an empty stack changes nothing.
void Renderer::PopClip()
{
    if (!clips_.empty())
        clips_.pop_back();
    ApplyClip();
}

void Renderer::ClearClips()
{
    clips_.clear();
    ApplyClip();
}

// Hands the top entry to SDL. The drawing methods test for an empty clip themselves and return
// early, so they do not depend on how SDL treats one.
void Renderer::ApplyClip()
{
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect r = ToSdl(clips_.back());
    SDL_RenderSetClipRect(renderer_, &r);
}

// --- primitives

void Renderer::FillRect(int x, int y, int w, int h) { FillColor(Rect{x, y, w, h}, color_, alpha_); }

// The two alphas are multiplied: 0.8 with c.a = 255 gives 204. A result that rounds to 0 draws
// nothing and is not counted.
void Renderer::FillColor(const Rect &rect, Color c, float alpha)
{
    if (rect.Empty() || CurrentClip().Empty())
        return;
    const int a = static_cast<int>(std::lround(alpha * c.a));
    if (a <= 0)
        return;
    ++drawCalls_;
    if (DrawsOnSurface()) {
        // Writing past SDL also skips its clipping, so the rectangle is cut here to the clip and
        // to the surface; the loops below do no checks of their own.
        const Rect area = rect.Intersect(CurrentClip()).Intersect(Rect{0, 0, surface_->w, surface_->h});
        if (area.Empty())
            return;
        SDL_RenderFlush(renderer_);
        if (a < 255)
            BlendOnSurface(area, c, a);
        else
            FillOnSurface(area, 0xFF000000u | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, static_cast<Uint8>(a));
    // Opaque fills are plain stores; SDL's blending path is much slower.
    SDL_SetRenderDrawBlendMode(renderer_, a >= 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRect(renderer_, &r);
}

bool Renderer::DrawsOnSurface() const
{
    // SDL's software fills and copies go through its generic per-channel
    // paths; on our own offscreen surface at scale 1 tight loops are several
    // times faster. The queued commands are flushed first to keep the order.
    return surface_ && OutputWidth() == guiWidth_ && OutputHeight() == guiHeight_;
}

// The area must lie within the surface. The pitch counts bytes, so the row is found with a byte
// pointer; area.x is added after the cast and counts pixels.
void Renderer::FillOnSurface(const Rect &area, uint32_t argb)
{
    for (int y = area.y; y < area.y + area.h; ++y) {
        uint32_t *row = reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(surface_->pixels) +
                                                     static_cast<ptrdiff_t>(y) * surface_->pitch) + area.x;
        std::fill_n(row, area.w, argb);
    }
}

void Renderer::BlendOnSurface(const Rect &area, Color c, int a)
{
    // Each channel becomes (s * a + d * (255 - a)) / 255, the division done
    // exactly as (x + 1 + (x >> 8)) >> 8: x <= 255 * 255 fits 16 bits, so
    // the channels are worked in 16-bit lanes. The surface is ARGB8888: in
    // memory blue, green, red, alpha.
    const uint16_t inv = static_cast<uint16_t>(255 - a), ua = static_cast<uint16_t>(a);
    // The source's own alpha is taken as 255, so an opaque surface stays opaque. For s = 200, d =
    // 100, a = 128: x = 25600 + 12700 = 38300, and (38300 + 1 + 149) >> 8 = 150.
    const uint16_t src[4] = {static_cast<uint16_t>(c.b * ua), static_cast<uint16_t>(c.g * ua),
                             static_cast<uint16_t>(c.r * ua), static_cast<uint16_t>(255 * ua)};
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    const __m128i vinv = _mm_set1_epi16(static_cast<short>(inv));
    // The arguments run from the highest lane down, so src[0], blue, ends up in the lowest lane,
    // where the unpacked pixels have it. One register holds two pixels.
    const __m128i vsrc = _mm_set_epi16(static_cast<short>(src[3]), static_cast<short>(src[2]),
                                       static_cast<short>(src[1]), static_cast<short>(src[0]),
                                       static_cast<short>(src[3]), static_cast<short>(src[2]),
                                       static_cast<short>(src[1]), static_cast<short>(src[0]));
    // The low half of the product is the whole product here, as it is at most 65025. The rounding
    // terms raise the sum to 65280 at most, which still fits an unsigned lane; hence the logical
    // shifts.
    auto blend8 = [&](__m128i d) {
        const __m128i x = _mm_add_epi16(_mm_mullo_epi16(d, vinv), vsrc);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    };
#endif
    for (int y = area.y; y < area.y + area.h; ++y) {
        uint8_t *row = static_cast<uint8_t *>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch +
                       static_cast<ptrdiff_t>(area.x) * 4;
        const int bytes = area.w * 4;
        int i = 0;
#if defined(__SSE2__)
        // Takes four pixels a step, with unaligned loads because a row may start at any pixel.
        for (; i + 16 <= bytes; i += 16) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + i));
            const __m128i lo = blend8(_mm_unpacklo_epi8(d, zero)), hi = blend8(_mm_unpackhi_epi8(d, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(row + i), _mm_packus_epi16(lo, hi));
        }
#endif
        // Finishes the up to three pixels left over, or the whole row without SSE2, by the same
        // formula. i starts at a multiple of 4, so i & 3 picks the matching channel.
        for (; i < bytes; ++i) {
            const uint32_t x = row[i] * uint32_t(inv) + src[i & 3];
            row[i] = static_cast<uint8_t>((x + 1 + (x >> 8)) >> 8);
        }
    }
}

void Renderer::DrawRectOutline(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0 || CurrentClip().Empty())
        return;
    ApplyDrawColor();
    const SDL_Rect r{x, y, w, h};
    SDL_RenderDrawRect(renderer_, &r);
    ++drawCalls_;
}

void Renderer::DrawLine(int x1, int y1, int x2, int y2)
{
    if (CurrentClip().Empty())
        return;
    ApplyDrawColor();
    SDL_RenderDrawLine(renderer_, x1, y1, x2, y2);
    ++drawCalls_;
}

// --- images

bool Renderer::PrepareTexture(const ImagePtr &image, SDL_Texture *&texture)
{
    if (!image || CurrentClip().Empty())
        return false;
    texture = image->TextureFor(renderer_, serial_);
    if (!texture)
        return false;
    // Colour and alpha are stored in the texture, which is used again by later draws of the
    // picture, so they are set anew each time.
    SDL_SetTextureColorMod(texture, color_.r, color_.g, color_.b);
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(std::lround(alpha_ * 255)));
    // An opaque picture can be copied without blending, but as soon as it is faded it has to be
    // blended too.
    SDL_SetTextureBlendMode(texture, image->Opaque() && alpha_ >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return true;
}

void Renderer::DrawImage(const ImagePtr &image, int x, int y)
{
    if (image)
        DrawImageRegion(image, Rect{0, 0, image->Width(), image->Height()}, Rect{x, y, image->Width(), image->Height()});
}

void Renderer::DrawImageScaled(const ImagePtr &image, int x, int y, int w, int h)
{
    if (image)
        DrawImageRegion(image, Rect{0, 0, image->Width(), image->Height()}, Rect{x, y, w, h});
}

// Draws one copy, stretched when the two sizes differ. Empty rectangles and a missing texture draw
// nothing.
void Renderer::DrawImageRegion(const ImagePtr &image, const Rect &source, const Rect &dest)
{
    SDL_Texture *texture = nullptr;
    if (source.Empty() || dest.Empty() || !PrepareTexture(image, texture))
        return;
    const SDL_Rect s = ToSdl(source), d = ToSdl(dest);
    SDL_RenderCopy(renderer_, texture, &s, &d);
    ++drawCalls_;
}

void Renderer::TileImageRegion(const ImagePtr &image, const Rect &source, const Rect &dest)
{
    SDL_Texture *texture = nullptr;
    if (source.Empty() || dest.Empty() || !PrepareTexture(image, texture))
        return;
    const Rect visible = dest.Intersect(CurrentClip());
    if (visible.Empty())
        return;
    // Only the copies that reach the visible part are drawn; the last ones are cut.
    const int firstCol = (visible.x - dest.x) / source.w, firstRow = (visible.y - dest.y) / source.h;
    // Starts at the copy that holds the first visible pixel, counted from dest so the pattern does
    // not shift with the clip: with 10-pixel tiles and 35 hidden pixels, column 3 starts at 30.
    // SDL's clip cuts its hidden part.
    for (int ty = dest.y + firstRow * source.h; ty < visible.y + visible.h; ty += source.h) {
        const int th = std::min(source.h, dest.y + dest.h - ty);
        for (int tx = dest.x + firstCol * source.w; tx < visible.x + visible.w; tx += source.w) {
            const int tw = std::min(source.w, dest.x + dest.w - tx);
            const SDL_Rect s{source.x, source.y, tw, th}, d{tx, ty, tw, th};
            SDL_RenderCopy(renderer_, texture, &s, &d);
            ++drawCalls_;
        }
    }
}

// The pieces are stored row by row: 0 to 2 the top, 3 to 5 the middle, 6 to 8 the bottom. Pieces
// marked uniform are filled with their colour in place of a copy. Without the border the centre
// piece covers the whole box.
void Renderer::DrawNineSlice(const NineSlice &box, int x, int y, int w, int h, bool drawBorder)
{
    if (!box.image || w <= 0 || h <= 0)
        return;
    const auto &p = box.pieces;
    if (!drawBorder) {
        if (box.uniform[4]) {
            const Color u = box.uniformColor[4];
            // A plain fill has no texture to tint, so the drawing colour is multiplied in here:
            // 200 with a tint of 49 gives 38.
            FillColor(Rect{x, y, w, h},
                      Color{static_cast<uint8_t>(u.r * color_.r / 255), static_cast<uint8_t>(u.g * color_.g / 255),
                            static_cast<uint8_t>(u.b * color_.b / 255), u.a},
                      alpha_);
        } else if (box.tileCenter)
            TileImageRegion(box.image, p[4], Rect{x, y, w, h});
        else
            DrawImageRegion(box.image, p[4], Rect{x, y, w, h});
        return;
    }
    // Each row keeps its own corner widths; the middle row takes what the
    // top and bottom rows leave.
    const int topH = std::min(p[0].h, h), bottomH = std::min(p[6].h, std::max(0, h - topH));
    // In a low box the top row is served first: with corners 5 high and h = 8 the top gets 5, the
    // bottom 3 and the middle 0, which is skipped below.
    const int rowY[3] = {y, y + topH, y + h - bottomH};
    const int rowH[3] = {topH, std::max(0, h - topH - bottomH), bottomH};
    for (int row = 0; row < 3; ++row) {
        if (rowH[row] <= 0)
            continue;
        const Rect &left = p[static_cast<size_t>(row * 3)];
        const Rect &mid = p[static_cast<size_t>(row * 3 + 1)];
        const Rect &right = p[static_cast<size_t>(row * 3 + 2)];
        // Widths are shared out the same way: left first, then right, and the middle takes the
        // rest. Pieces left with no width are dropped by the drawing methods.
        const int leftW = std::min(left.w, w), rightW = std::min(right.w, std::max(0, w - leftW));
        const int midW = std::max(0, w - leftW - rightW);
        const bool tileMid = row == 1 ? box.tileCenter : box.tileSides;
        auto piece = [&](const Rect &src, const Rect &dst, bool tile) {
            // Finds the piece's number from its address, so src must refer into box.pieces itself;
            // a copied Rect would give a meaningless index.
            const size_t index = static_cast<size_t>(&src - &p[0]);
            if (box.uniform[index]) {
                const Color u = box.uniformColor[index];
                FillColor(dst, Color{static_cast<uint8_t>(u.r * color_.r / 255), static_cast<uint8_t>(u.g * color_.g / 255),
                                     static_cast<uint8_t>(u.b * color_.b / 255), u.a},
                          alpha_);
                return;
            }
            if (tile)
                TileImageRegion(box.image, src, dst);
            else
                DrawImageRegion(box.image, src, dst);
        };
        // Corners are not tiled: the left and right pieces follow tileSides in the middle row
        // alone.
        piece(left, Rect{x, rowY[row], leftW, rowH[row]}, row == 1 && box.tileSides);
        piece(mid, Rect{x + leftW, rowY[row], midW, rowH[row]}, tileMid);
        piece(right, Rect{x + w - rightW, rowY[row], rightW, rowH[row]}, row == 1 && box.tileSides);
    }
}

// --- text

void Renderer::DrawText(std::string_view utf8, int x, int y)
{
    if (font_)
        DrawText(*font_, utf8, x, y);
}

void Renderer::DrawText(Font &font, std::string_view utf8, int x, int y)
{
    if (utf8.empty() || CurrentClip().Empty())
        return;
    // The surface path has drawn the whole text when it returns true; otherwise the same layout is
    // done below with SDL copies.
    if (TextOnSurface(font, utf8, x, y))
        return;
    int pen = x;
    char32_t previous = 0;
    const Uint8 alpha = static_cast<Uint8>(std::lround(alpha_ * 255));
    SDL_Texture *texture = nullptr;
    int texturePage = -1;
    for (size_t pos = 0; pos < utf8.size();) {
        // NextCodepoint moves pos on, which is why the loop has no step of its own.
        const char32_t cp = NextCodepoint(utf8, pos);
        pen += font.Kerning(previous, cp);
        const Font::Glyph &g = font.GlyphFor(cp);
        if (g.page >= 0) {
            // Tint and alpha are set when the atlas page changes, not for each glyph. Kerning and
            // advance are applied even to glyphs without a picture, so the pen stays right.
            if (g.page != texturePage) {
                texture = font.Page(g.page)->TextureFor(renderer_, serial_);
                texturePage = g.page;
                if (texture) {
                    SDL_SetTextureColorMod(texture, color_.r, color_.g, color_.b);
                    SDL_SetTextureAlphaMod(texture, alpha);
                }
            }
            if (texture) {
                const SDL_Rect s = ToSdl(g.source);
                const SDL_Rect d{pen + g.left, y + g.top, g.source.w, g.source.h};
                SDL_RenderCopy(renderer_, texture, &s, &d);
                ++drawCalls_;
            }
        }
        pen += g.advance;
        previous = cp;
    }
}

namespace {
// One pixel of source-over blending on ARGB8888, channels in 16-bit lanes.
inline uint32_t BlendArgb(uint32_t d, Color c, uint32_t a)
{
    // Blue and red share one word, green and alpha the other. Each product sum is at most 65025,
    // so nothing carries from the lower lane into the upper one.
    const uint32_t inv = 255 - a;
    uint32_t rb = (d & 0x00FF00FFu) * inv + ((c.b * a) | ((c.r * a) << 16));
    uint32_t ga = ((d >> 8) & 0x00FF00FFu) * inv + ((c.g * a) | ((255u * a) << 16));
    // Both lanes are divided by 255 at once with the rounding of BlendOnSurface; the masks drop
    // the bits shifted over from the neighbouring lane.
    rb = ((rb + 0x00010001u + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    ga = ((ga + 0x00010001u + ((ga >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    return rb | (ga << 8);
}
}  // namespace

// Returns false without drawing when the surface cannot be written directly. The pen moves must
// stay the same as in DrawText, or text would sit differently on the two paths.
bool Renderer::TextOnSurface(Font &font, std::string_view utf8, int x, int y)
{
    // Glyphs straight from the atlas onto our own offscreen surface: SDL's
    // software path would run a modulated, blended copy command per glyph.
    if (!DrawsOnSurface())
        return false;
    SDL_RenderFlush(renderer_);
    const Rect clip = CurrentClip().Intersect(Rect{0, 0, surface_->w, surface_->h});
    const uint32_t alpha = static_cast<uint32_t>(std::lround(alpha_ * 255));
    const uint32_t opaque = 0xFF000000u | (uint32_t(color_.r) << 16) | (uint32_t(color_.g) << 8) | color_.b;
    int pen = x;
    char32_t previous = 0;
    for (size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = NextCodepoint(utf8, pos);
        pen += font.Kerning(previous, cp);
        const Font::Glyph &g = font.GlyphFor(cp);
        if (g.page >= 0 && alpha > 0) {
            const Rect dest = Rect{pen + g.left, y + g.top, g.source.w, g.source.h}.Intersect(clip);
            const PixelBuffer &page = font.Page(g.page)->Pixels();
            for (int dy = dest.y; dy < dest.y + dest.h; ++dy) {
                uint32_t *row = reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(surface_->pixels) +
                                                             static_cast<ptrdiff_t>(dy) * surface_->pitch);
                // Skips the glyph rows and columns cut off by the clip: a glyph starting at 98
                // under a clip starting at 100 is read from its third column. The final 3 leads to
                // the alpha byte, the one part of the atlas pixel used here.
                const uint8_t *src = page.Data() + (static_cast<size_t>(g.source.y + dy - (y + g.top)) * page.Width() +
                                                    static_cast<size_t>(g.source.x + dest.x - (pen + g.left))) * 4 + 3;
                for (int dx = dest.x; dx < dest.x + dest.w; ++dx, src += 4) {
                    // Cover times text alpha, rounded: 128 and 128 give 16511 / 255 = 64, while
                    // 255 and 255 stay 255 and take the quick store below.
                    const uint32_t a = (*src * alpha + 127) / 255;
                    // Full cover blends to the colour itself.
                    if (a == 255)
                        row[dx] = opaque;
                    else if (a)
                        row[dx] = BlendArgb(row[dx], color_, a);
                }
            }
            ++drawCalls_;
        }
        pen += g.advance;
        previous = cp;
    }
    return true;
}

int Renderer::TextWidth(std::string_view utf8) { return font_ ? font_->TextWidth(utf8) : 0; }
int Renderer::TextHeight() const { return font_ ? font_->Height() : 0; }

// --- reading back

PixelBuffer Renderer::ReadPixels(const Rect &area)
{
    // Reads the whole output in its own pixels. It is brought to interface size before cropping,
    // so area is in interface units. A failed read gives an empty buffer.
    const int ow = OutputWidth(), oh = OutputHeight();
    PixelBuffer full(ow, oh);
    if (full.Empty() || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, full.Data(), full.Pitch()) != 0)
        return PixelBuffer();
    // What was read is opaque even where the format has no alpha.
    uint8_t *d = full.Data();
    for (size_t i = 3; i < full.ByteSize(); i += 4)
        d[i] = 255;
    if (ow != guiWidth_ || oh != guiHeight_)
        full = full.Resized(guiWidth_, guiHeight_);
    return full.Cropped(area);
}

// Returns false both when reading fails and when the file cannot be saved; nothing is written in
// the first case.
bool Renderer::SaveScreenshot(const std::string &pngPath)
{
    const PixelBuffer pixels = ReadPixels();
    return !pixels.Empty() && SavePng(pngPath, pixels);
}

}  // namespace gfx
