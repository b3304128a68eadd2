/*
 * Turns PNG and JPEG bytes into RGBA pixel buffers and back. On the way in, a path is read whole
 * into memory, the leading bytes pick a decoder, and that decoder fills a local buffer which is
 * moved to the caller only on success. On the way out, a picture is encoded completely in memory
 * and then written by way of a temporary file. libjpeg reports fatal errors through a callback, so
 * both JPEG directions pair JpegFail with a setjmp in a helper of their own.
 */
#include "gfx/image_io.h"

#include "common/builtin_files.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include <jpeglib.h>
#include <png.h>

namespace gfx {

namespace {
// Pictures larger than this are refused rather than risking a huge allocation
// from a damaged header.
constexpr unsigned kMaxSide = 16384;

void SetError(std::string *error, const std::string &text)
{
    if (error)
        *error = text;
}

bool DecodePng(const unsigned char *data, size_t size, PixelBuffer &out, std::string *error)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        SetError(error, image.message);
        return false;
    }
    // Checked between the header read and the allocation, since 16384 x 16384 RGBA pixels already
    // take 1 GiB. This exit has to free the image because the successful begin_read has left
    // libpng's read state open in it.
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        png_image_free(&image);
        SetError(error, "picture size out of range");
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    PixelBuffer buffer(static_cast<int>(image.width), static_cast<int>(image.height));
    // The stride is counted in components, which for 8-bit RGBA is the same number as the buffer's
    // pitch in bytes.
    if (!png_image_finish_read(&image, nullptr, buffer.Data(), buffer.Pitch(), nullptr)) {
        SetError(error, image.message);
        png_image_free(&image);
        return false;
    }
    out = std::move(buffer);
    return true;
}

// mgr has to stay the first member: libjpeg hands back only a pointer to it, and JpegFail casts
// that pointer to the whole JpegError to reach jump and message.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that its error_exit does not return. The text is formatted before the jump,
// while info is still intact; the frame that called setjmp then destroys info.
void JpegFail(j_common_ptr info)
{
    auto *err = reinterpret_cast<JpegError *>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->jump, 1);
}

void JpegQuiet(j_common_ptr, int) {}

// Kept apart from the setjmp frame so no object with a destructor lives there.
bool DecodeJpegInto(jpeg_decompress_struct &info, JpegError &err, const unsigned char *data, size_t size,
                    std::vector<unsigned char> &rgb, unsigned &width, unsigned &height)
{
    // setjmp gives 0 on the direct call and 1 when JpegFail jumps back here, whichever library
    // call below has failed.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // Has to sit between the two calls: jpeg_read_header sets the default output colour space, and
    // jpeg_start_decompress fixes the output components from it. Greyscale files therefore arrive
    // as three components too.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    width = info.output_width;
    height = info.output_height;
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || info.output_components != 3) {
        std::strcpy(err.message, "picture size out of range");
        jpeg_destroy_decompress(&info);
        return false;
    }
    rgb.resize(static_cast<size_t>(width) * height * 3);
    // Each read advances output_scanline, so the row pointer is worked out afresh from it.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &rgb[static_cast<size_t>(info.output_scanline) * width * 3];
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

bool DecodeJpeg(const unsigned char *data, size_t size, PixelBuffer &out, std::string *error)
{
    jpeg_decompress_struct info;
    JpegError err;
    std::memset(&err, 0, sizeof err);
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegFail;
    err.mgr.emit_message = JpegQuiet;
    std::vector<unsigned char> rgb;
    unsigned width = 0, height = 0;
    if (!DecodeJpegInto(info, err, data, size, rgb, width, height)) {
        SetError(error, err.message);
        return false;
    }
    PixelBuffer buffer(static_cast<int>(width), static_cast<int>(height));
    unsigned char *p = buffer.Data();
    // Widens 3 bytes per pixel to 4: pixel 2 moves from offset 6 to offset 8. JPEG carries no
    // alpha, so every pixel becomes opaque.
    for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i) {
        p[i * 4] = rgb[i * 3];
        p[i * 4 + 1] = rgb[i * 3 + 1];
        p[i * 4 + 2] = rgb[i * 3 + 2];
        p[i * 4 + 3] = 255;
    }
    out = std::move(buffer);
    return true;
}

bool WriteViaTemporary(const std::string &path, const void *data, size_t size)
{
    // Every write, the flush and the close are checked: a full disk or a
    // failing device must not leave a cut picture in place of the old one.
    const std::string temp = path + ".tmp";
    std::FILE *file = std::fopen(temp.c_str(), "wb");
    if (!file)
        return false;
    // Zero bytes count as written without touching data, which may then be null.
    bool ok = size == 0 || std::fwrite(data, 1, size, file) == size;
    // Both calls stand left of the && so that they run even after a failed write; otherwise the
    // file would stay open.
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    std::error_code ec;
    if (ok)
        std::filesystem::rename(temp, path, ec);
    // ec is set here only when the rename was tried and failed. The removal may overwrite it,
    // which does no harm as the result is false either way.
    if (!ok || ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}
}  // namespace

// Goes by content alone, so a JPEG named .png still decodes. Null data, or fewer bytes than a
// signature needs, falls through to the error.
bool DecodeImage(const unsigned char *data, size_t size, PixelBuffer &out, std::string *error)
{
    static const unsigned char pngSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (data && size >= 8 && std::memcmp(data, pngSig, 8) == 0)
        return DecodePng(data, size, out, error);
    if (data && size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF)
        return DecodeJpeg(data, size, out, error);
    SetError(error, "neither PNG nor JPEG");
    return false;
}

bool LoadPixelBuffer(const std::string &path, PixelBuffer &out, std::string *error)
{
    std::string bytes;
    if (!ReadFileOrBuiltin(path, bytes)) {
        SetError(error, "cannot open " + path);
        return false;
    }
    return DecodeImage(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size(), out, error);
}

// Calls libpng twice with the same settings: first to learn the size, then to write. The second
// call sets size to the bytes really used, hence the second resize. After a failure out may
// already have been resized.
bool EncodePng(const PixelBuffer &pixels, std::vector<unsigned char> &out)
{
    if (pixels.Empty())
        return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(pixels.Width());
    image.height = static_cast<png_uint_32>(pixels.Height());
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(image, size, 0, pixels.Data(), pixels.Pitch(), nullptr))
        return false;
    out.resize(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.Data(), pixels.Pitch(), nullptr))
        return false;
    out.resize(size);
    return true;
}

bool SavePng(const std::string &path, const PixelBuffer &pixels)
{
    std::vector<unsigned char> bytes;
    return EncodePng(pixels, bytes) && WriteViaTemporary(path, bytes.data(), bytes.size());
}

namespace {
bool EncodeJpegInto(jpeg_compress_struct &info, JpegError &err, const std::vector<unsigned char> &rgb, int width,
                    int height, int quality, unsigned char *&mem, unsigned long &memSize)
{
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    // mem comes in null, so libjpeg allocates the output itself and stores the buffer and its
    // length there when compression finishes. The caller owns that buffer.
    jpeg_mem_dest(&info, &mem, &memSize);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Needs in_color_space set before it, and would undo the quality if it came after
    // jpeg_set_quality.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<unsigned char *>(&rgb[static_cast<size_t>(info.next_scanline) * width * 3]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}
}

// Alpha is dropped, not blended: a transparent pixel is saved with whatever colour it holds.
bool SaveJpeg(const std::string &path, const PixelBuffer &pixels, int quality)
{
    if (pixels.Empty())
        return false;
    std::vector<unsigned char> rgb(static_cast<size_t>(pixels.Width()) * pixels.Height() * 3);
    const unsigned char *p = pixels.Data();
    for (size_t i = 0, n = static_cast<size_t>(pixels.Width()) * pixels.Height(); i < n; ++i) {
        rgb[i * 3] = p[i * 4];
        rgb[i * 3 + 1] = p[i * 4 + 1];
        rgb[i * 3 + 2] = p[i * 4 + 2];
    }
    jpeg_compress_struct info;
    JpegError err;
    std::memset(&err, 0, sizeof err);
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegFail;
    unsigned char *mem = nullptr;
    unsigned long memSize = 0;
    const bool ok = EncodeJpegInto(info, err, rgb, pixels.Width(), pixels.Height(), quality, mem, memSize);
    const bool written = ok && WriteViaTemporary(path, mem, memSize);
    // Allocated by libjpeg with malloc, so it is freed here and not with delete; null is fine.
    std::free(mem);
    return written;
}

}  // namespace gfx
