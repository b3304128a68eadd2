#pragma once
#include "gfx/pixel_buffer.h"

#include <cstddef>
#include <string>
#include <vector>

namespace gfx {

// PNG (libpng) or JPEG (libjpeg), told apart by their signatures. False, with
// the reason in *error, for anything else or a broken file; never throws.
bool DecodeImage(const unsigned char *data, size_t size, PixelBuffer &out, std::string *error = nullptr);

// A file on disk, or a built-in file when the path starts with "incbin::".
bool LoadPixelBuffer(const std::string &path, PixelBuffer &out, std::string *error = nullptr);

bool EncodePng(const PixelBuffer &pixels, std::vector<unsigned char> &out);
// Writes through a temporary file renamed over the target.
bool SavePng(const std::string &path, const PixelBuffer &pixels);
bool SaveJpeg(const std::string &path, const PixelBuffer &pixels, int quality = 90);

}  // namespace gfx
