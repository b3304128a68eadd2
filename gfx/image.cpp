/*
 * Keeps an image's pixels in memory and makes a texture from them when a renderer first asks for
 * one. EditPixels marks the pixels changed, and the next TextureFor uploads them whole; a call
 * with another renderer's serial drops the old texture and makes a new one. FromPixels turns away
 * empty buffers, so Load and ResizeImage give null for those too.
 */
#include "gfx/image.h"

#include "gfx/image_io.h"
#include "gfx/renderer.h"

#include <SDL.h>

#include <vector>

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
    // The mark is set when the buffer is handed out, not when it is written, so call this again
    // for edits made after the next TextureFor.
    dirty_ = true;
    return pixels_;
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
        texture_ = SDL_CreateTexture(static_cast<SDL_Renderer *>(sdlRenderer), SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STATIC, pixels_.Width(), pixels_.Height());
        if (!texture_)
            return nullptr;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        // The software renderer allocates scratch surfaces for every filtered
        // blended copy; it scales by nearest pixel, the GPU drivers filter.
        SDL_RendererInfo info;
        // info is read only when the query succeeds; a failed one counts as not software and gets
        // linear scaling.
        const bool software = SDL_GetRendererInfo(static_cast<SDL_Renderer *>(sdlRenderer), &info) == 0 &&
                              (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        SDL_SetTextureScaleMode(texture_, software ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        textureSerial_ = rendererSerial;
        // A new texture holds none of the pixels yet, so they must go up even when nothing was
        // edited since the last upload.
        dirty_ = true;
    }
    if (dirty_) {
        // Alpha is the fourth byte of each pixel; the scan ends at the first one that is not 255.
        opaque_ = true;
        const uint8_t *p = pixels_.Data();
        for (size_t i = 3; i < pixels_.ByteSize() && opaque_; i += 4)
            opaque_ = p[i] == 255;
        // ARGB8888 is what SDL's software blitters have their fast paths for.
        std::vector<uint32_t> argb(static_cast<size_t>(pixels_.Width()) * pixels_.Height());
        // Bytes 10 20 30 FF become the value 0xFF102030.
        for (size_t i = 0; i < argb.size(); ++i)
            argb[i] = (uint32_t(p[i * 4 + 3]) << 24) | (uint32_t(p[i * 4]) << 16) | (uint32_t(p[i * 4 + 1]) << 8) |
                      p[i * 4 + 2];
        SDL_UpdateTexture(texture_, nullptr, argb.data(), pixels_.Width() * 4);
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
