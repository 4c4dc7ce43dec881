/*
 * Decodes an RGB PNG held in memory into tightly packed rows, blue first, by means of libpng.
 * `decodePng` builds a short-lived reader whose `read` sets the jump target and then runs the
 * decoding steps; libpng fetches its input through `readBytes`, and an error at any of those steps
 * jumps back to become `Failed`.
 */
#include "zdraw/surface/png_reader.h"

#include "platform/process.h"

#include <png.h>

#include <algorithm>

namespace zdraw {
namespace {

constexpr png_uint_32 kLargestSide = 16384;
constexpr std::size_t kBytesPerPixel = 3;
constexpr std::size_t kBestCompressionRatio = 1032;

void pngMessage(png_structp, png_const_charp message)
{
    platform::debugLine(message);
}

// Must not return, since libpng doesn't expect to go on after an error.
[[noreturn]] void pngError(png_structp png, png_const_charp message)
{
    pngMessage(png, message);
    png_longjmp(png, 1);
}

void readBytes(png_structp png, png_bytep to, std::size_t count)
{
    const base::ByteSpan bytes = static_cast<base::ByteReader*>(png_get_io_ptr(png))->bytes(count);
    if (bytes.size() != count)
        png_error(png, "the file ends early");
    std::copy(bytes.begin(), bytes.end(), to);
}

class PngReader {
public:
    explicit PngReader(base::ByteSpan file)
        : m_file(file), m_png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngMessage)),
          m_info(png_create_info_struct(m_png))
    {}
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&m_png, &m_info, nullptr); }

    Status read(BgrImage& image)
    {
        // Tested before `png_jmpbuf`, which needs a valid read struct.
        if (!m_png || !m_info)
            return Status::Failed;
        // The jump is only valid while this function is still running, which is why decoding is
        // called from here and not after it returns.
        if (setjmp(png_jmpbuf(m_png)) != 0)
            return Status::Failed;
        return readOrJump(image);
    }

private:
    /// An error leaves this by a long jump, so it must hold nothing that has a destructor.
    Status readOrJump(BgrImage& image)
    {
        png_set_read_fn(m_png, &m_file, readBytes);
        png_set_user_limits(m_png, kLargestSide, kLargestSide);
        png_read_info(m_png, m_info);
        if (png_get_color_type(m_png, m_info) != PNG_COLOR_TYPE_RGB)
            return Status::UnsupportedDepth;

        image.size = {static_cast<int>(png_get_image_width(m_png, m_info)),
                      static_cast<int>(png_get_image_height(m_png, m_info))};
        const std::size_t rowBytes = image.size.width * kBytesPerPixel;
        // Stops a tiny file from claiming a huge picture before memory is allocated for it. A
        // picture of 100 by 100 needs 30000 bytes, so at least 29 must remain in the file.
        if (rowBytes * image.size.height / kBestCompressionRatio > m_file.remaining())
            png_error(m_png, "the file is too short for a picture of its size");
        image.pixels.resize(rowBytes * image.size.height);

        // Requested before `png_read_update_info`, which applies it to the row format; 16-bit
        // samples would otherwise overrun rows sized for three bytes a pixel.
        png_set_strip_16(m_png);
        png_set_bgr(m_png);
        const int passes = png_set_interlace_handling(m_png);
        png_read_update_info(m_png, m_info);
        // An interlaced picture takes several passes over the same rows, each adding to what the
        // earlier ones left in the buffer.
        for (int pass = 0; pass < passes; ++pass)
            for (int y = 0; y < image.size.height; ++y)
                png_read_row(m_png, &image.pixels[y * rowBytes], nullptr);
        png_read_end(m_png, nullptr);
        return Status::Ok;
    }

    base::ByteReader m_file;
    png_structp m_png;
    png_infop m_info;
};

} // namespace

Status decodePng(base::ByteSpan file, BgrImage& image)
{
    return PngReader(file).read(image);
}

} // namespace zdraw
