#pragma once
#include "gfx/pixel_buffer.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Texture;

namespace gfx {

class Image;
using ImagePtr = std::shared_ptr<Image>;

// A picture the renderer can draw. It keeps its pixels on the CPU (so it can
// be loaded before any window exists and edited afterwards) and uploads them
// to a texture of the renderer that first draws it.
class Image {
public:
    explicit Image(PixelBuffer pixels);
    ~Image();
    Image(const Image &) = delete;
    Image &operator=(const Image &) = delete;

    static ImagePtr FromPixels(PixelBuffer pixels);
    // A file or "incbin::" built-in file; nullptr when it cannot be read.
    static ImagePtr Load(const std::string &path, std::string *error = nullptr);

    int Width() const { return pixels_.Width(); }
    int Height() const { return pixels_.Height(); }
    const PixelBuffer &Pixels() const { return pixels_; }
    // Write access; the texture is refreshed before the next draw.
    PixelBuffer &EditPixels();

    // Used by the renderer: the texture for the renderer with that serial.
    SDL_Texture *TextureFor(void *sdlRenderer, uint64_t rendererSerial);
    // True when every pixel is opaque (known after the texture is made):
    // such a picture is copied without blending when drawn unfaded.
    bool Opaque() const { return opaque_; }

private:
    void DropTexture();

    PixelBuffer pixels_;
    SDL_Texture *texture_ = nullptr;
    uint64_t textureSerial_ = 0;
    bool dirty_ = true;
    bool opaque_ = false;
};

// A new image of the source resampled to the size; the source is unchanged.
ImagePtr ResizeImage(const ImagePtr &image, int width, int height);

}  // namespace gfx
