#pragma once

#include "assets/kit/image.h"

#include <span>

namespace kit {

/// Pictures side by side over a background, each centred in a cell as large as the largest of them.
Image contactSheet(std::span<const Image> pictures, int columns, Colour background = rgb(0x6f9a3c));

/// The bytes of a PNG file, with an alpha channel.
base::Bytes encodePng(const Image& image);

} // namespace kit
