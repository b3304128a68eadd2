#include "gfx/image.h"

#include "gfx/image_io.h"
#include "gfx/renderer.h"

#include <SDL.h>

namespace gfx {

Image::Image(PixelBuffer pixels) : pixels_(std::move(pixels)) {}

Image::~Image() { DropTexture(); }

ImagePtr Image::FromPixels(PixelBuffer pixels)
{
    if (pixels.Empty())
        return nullptr;
    return std::make_shared<Image>(std::move(pixels));
}

ImagePtr Image::Load(const std::string &path, std::string *error)
{
    PixelBuffer pixels;
    if (!LoadPixelBuffer(path, pixels, error))
        return nullptr;
    return FromPixels(std::move(pixels));
}

PixelBuffer &Image::EditPixels()
{
    dirty_ = true;
    return pixels_;
}

void Image::ReplacePixels(PixelBuffer pixels)
{
    const bool sameSize = pixels.Width() == pixels_.Width() && pixels.Height() == pixels_.Height();
    pixels_ = std::move(pixels);
    if (!sameSize)
        DropTexture();
    dirty_ = true;
}

void Image::DropTexture()
{
    // A texture dies with its renderer: free it only while that one lives.
    if (texture_ && RendererAlive(textureSerial_))
        SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    textureSerial_ = 0;
}

SDL_Texture *Image::TextureFor(void *sdlRenderer, uint64_t rendererSerial)
{
    if (pixels_.Empty())
        return nullptr;
    if (texture_ && textureSerial_ != rendererSerial)
        DropTexture();
    if (!texture_) {
        texture_ = SDL_CreateTexture(static_cast<SDL_Renderer *>(sdlRenderer), SDL_PIXELFORMAT_RGBA32,
                                     SDL_TEXTUREACCESS_STATIC, pixels_.Width(), pixels_.Height());
        if (!texture_)
            return nullptr;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
        textureSerial_ = rendererSerial;
        dirty_ = true;
    }
    if (dirty_) {
        SDL_UpdateTexture(texture_, nullptr, pixels_.Data(), pixels_.Pitch());
        dirty_ = false;
    }
    return texture_;
}

ImagePtr ResizeImage(const ImagePtr &image, int width, int height)
{
    if (!image)
        return nullptr;
    return Image::FromPixels(image->Pixels().Resized(width, height));
}

}  // namespace gfx
