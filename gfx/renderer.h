#pragma once
#include "gfx/color.h"
#include "gfx/font.h"
#include "gfx/image.h"
#include "gfx/nine_slice.h"
#include "gfx/pixel_buffer.h"
#include "gfx/rect.h"
#include "platform/sdl/display_modes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace gfx {

// Which back end draws the window.
enum class Driver {
    OpenGL,       // the default, presented on the vertical blank
    Alternative,  // what the settings file gets when it asks for DirectX: Direct3D where SDL has it, else software
    Offscreen,    // software renderer on a plain surface: no display, the same pixels every run
};

struct WindowOptions {
    std::string title = "Kallendra 2020";
    int windowWidth = 1280, windowHeight = 960;  // the window in screen pixels
    int guiWidth = 1280, guiHeight = 960;        // the interface, scaled to the window
    Driver driver = Driver::OpenGL;
    bool vsync = true;
    bool hidden = false;  // a window that is never shown (tests that need a real GL context)
    // Where the window goes: centred in this part of the screen, frame and
    // all; unknown (0 x 0) leaves the place to the window manager.
    platform::DisplayArea area;
    // A window as tall as the area: when its frame's borders leave it too
    // tall for the area, the window and the interface both give up those
    // lines, down to this height (0: the height stays as asked).
    int leastHeight = 0;
};

// The window (or offscreen target) and everything drawn on it. All positions
// and sizes are interface pixels: the virtual resolution is stretched to the
// window. Drawing state (colour, alpha, clear colour, clip stack) lives here.
// Colour tints images and text; alpha multiplies everything drawn.
class Renderer {
public:
    ~Renderer();
    Renderer(const Renderer &) = delete;
    Renderer &operator=(const Renderer &) = delete;

    // A real window. nullptr, with SDL's reason in *error, when no window
    // can be made; OpenGL falls back to the other drivers SDL offers. A
    // window that gave up lines to its frame (leastHeight) is that much
    // shorter, and so is Height().
    static std::unique_ptr<Renderer> OpenWindow(const WindowOptions &options, std::string *error = nullptr);
    // An offscreen target of the interface size; needs no display.
    static std::unique_ptr<Renderer> CreateOffscreen(int width, int height);

    // The interface (virtual) size.
    int Width() const { return guiWidth_; }
    int Height() const { return guiHeight_; }
    void SetVirtualResolution(int width, int height);
    // The real output size in pixels (the window's drawable, or the target).
    int OutputWidth() const;
    int OutputHeight() const;
    // A point in window pixels (pointer events) to interface pixels.
    void WindowToInterface(int wx, int wy, int &x, int &y) const;

    // SDL's name of the driver in use ("opengl", "software", ...).
    std::string DriverName() const;
    bool IsOffscreen() const { return driver_ == Driver::Offscreen; }

    // --- drawing state
    void SetColor(Color c) { color_ = Color{c.r, c.g, c.b, 255}; }
    void SetColor(int r, int g, int b);
    Color GetColor() const { return color_; }
    void SetAlpha(float alpha);  // 0..1, clamped
    float GetAlpha() const { return alpha_; }
    void SetClearColor(Color c) { clearColor_ = c; }
    void SetFont(FontPtr font) { font_ = std::move(font); }
    const FontPtr &GetFont() const { return font_; }

    // --- frames
    // Fills the whole target with the clear colour (ignores the clip stack).
    void Clear();
    // Shows the frame (on the vertical blank when the window has it).
    void Present();

    // --- primitives, in the current colour and alpha
    void FillRect(int x, int y, int w, int h);
    void DrawRectOutline(int x, int y, int w, int h);
    void DrawLine(int x1, int y1, int x2, int y2);

    // --- images, tinted with the current colour, faded by the alpha
    void DrawImage(const ImagePtr &image, int x, int y);
    void DrawImageScaled(const ImagePtr &image, int x, int y, int w, int h);
    void DrawImageRegion(const ImagePtr &image, const Rect &source, const Rect &dest);
    // Repeats the source region to fill dest, cutting the last copies.
    void TileImageRegion(const ImagePtr &image, const Rect &source, const Rect &dest);
    // A skin box over (x, y, w, h); without the border only the centre is
    // drawn, over the whole box.
    void DrawNineSlice(const NineSlice &box, int x, int y, int w, int h, bool drawBorder = true);

    // --- text in the current font (or the given one); (x, y) is the top-left
    // of the line. Line breaks are not interpreted.
    void DrawText(std::string_view utf8, int x, int y);
    void DrawText(Font &font, std::string_view utf8, int x, int y);
    int TextWidth(std::string_view utf8);
    int TextHeight() const;

    // --- clip stack: each pushed rectangle is cut to the one below it
    void PushClip(int x, int y, int w, int h);
    void PopClip();
    void ClearClips();
    size_t ClipDepth() const { return clips_.size(); }
    // The rectangle drawing is limited to (the whole target when none).
    Rect CurrentClip() const;

    // --- reading back
    // The pixels of an interface rectangle as drawn so far, at interface
    // resolution (the offscreen target reads them exactly).
    PixelBuffer ReadPixels(const Rect &area);
    PixelBuffer ReadPixels() { return ReadPixels(Rect{0, 0, guiWidth_, guiHeight_}); }
    bool SaveScreenshot(const std::string &pngPath);

    // --- for the shell and the kit
    SDL_Window *Window() const { return window_; }
    // Draw calls since the last Present (for benchmarks and tests).
    uint64_t DrawCalls() const { return drawCalls_; }
    // Frames presented since the renderer was made (tests count them).
    uint64_t Presents() const { return presents_; }

private:
    Renderer() = default;
    void ApplyScale();
    void ApplyClip();
    void ApplyDrawColor();
    bool PrepareTexture(const ImagePtr &image, SDL_Texture *&texture);
    void FillColor(const Rect &r, Color c, float alpha);
    // Our own offscreen surface at scale 1, drawn on directly.
    bool DrawsOnSurface() const;
    void FillOnSurface(const Rect &area, uint32_t argb);
    void BlendOnSurface(const Rect &area, Color c, int alpha);
    bool TextOnSurface(Font &font, std::string_view utf8, int x, int y);

    SDL_Window *window_ = nullptr;
    SDL_Renderer *renderer_ = nullptr;
    SDL_Surface *surface_ = nullptr;  // the offscreen target
    Driver driver_ = Driver::Offscreen;
    uint64_t serial_ = 0;
    int guiWidth_ = 0, guiHeight_ = 0;
    Color color_{255, 255, 255, 255};
    Color clearColor_{0, 0, 0, 255};
    float alpha_ = 1.0f;
    FontPtr font_;
    std::vector<Rect> clips_;
    bool software_ = false;
    uint64_t drawCalls_ = 0;
    uint64_t presents_ = 0;
};

// The renderer the kit and the views draw on (the last one made, or the one
// set here); nullptr before any exists.
Renderer *CurrentRenderer();
void SetCurrentRenderer(Renderer *renderer);

// True when the SDL renderer with that serial still exists (images use it to
// know whether their texture is still theirs to free).
bool RendererAlive(uint64_t serial);

}  // namespace gfx
