// PNG pictures, as the graphics library reads them.
#include "zdraw/surface/png_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zdraw::BgrImage image;
    if (zdraw::decodePng(base::ByteSpan(data, size), image) == zdraw::Status::Ok &&
        image.pixels.size() != static_cast<std::size_t>(image.size.width) * image.size.height * 3)
        __builtin_trap();
    return 0;
}
