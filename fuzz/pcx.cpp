// PCX pictures, decoded whole and, as the sprite loaders do, into a buffer of the size that the header gives.
#include "base/pcx.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const base::ByteSpan file(data, size);
    if (const std::optional<base::IndexedImage> image = base::decodePcx(file))
        (void)base::encodePcx(*image);

    const std::optional<base::PcxReader> reader = base::PcxReader::open(file);
    if (!reader || !reader->isDecodable())
        return 0;
    const base::Size picture = reader->header().size;
    const int pitch = picture.width + 3;
    base::Bytes pixels(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(picture.height));
    (void)reader->decode(pixels, pitch, 1);
    (void)reader->palette();
    return 0;
}
