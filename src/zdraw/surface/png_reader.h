#pragma once

#include "base/bytes.h"
#include "zdraw/api/types.h"

namespace zdraw {

/// Three bytes a pixel, blue first, in rows without padding.
struct BgrImage {
    Size size;
    base::Bytes pixels;
};

/// `UnsupportedDepth` for anything but an RGB picture, `Failed` for a damaged file. Samples of 16 bits are cut to 8.
Status decodePng(base::ByteSpan file, BgrImage& image);

} // namespace zdraw
