/*
 * Lays pictures out in a grid for viewing and encodes images as PNG in memory; writing the file is
 * left to the caller.
 */
#include "assets/kit/contact_sheet.h"

#include <png.h>

#include <stdexcept>

namespace kit {

Image contactSheet(std::span<const Image> pictures, int columns, Colour background)
{
    constexpr int kGutter = 4;
    base::Size cell;
    // The gutter is part of the cell, so centring leaves at least 2 pixels on each side of a
    // picture.
    for (const Image& picture : pictures)
        cell = {std::max(cell.width, picture.width() + kGutter), std::max(cell.height, picture.height() + kGutter)};

    const auto count = static_cast<int>(pictures.size());
    // Rounds the rows up: 10 pictures in 4 columns give 13 / 4 = 3 rows. `columns` must be
    // positive.
    Image sheet({cell.width * std::min(columns, count), cell.height * ((count + columns - 1) / columns)},
                {background, 1});
    for (int index = 0; index < count; ++index) {
        const Image& picture = pictures[index];
        draw(sheet, picture,
             {index % columns * cell.width + (cell.width - picture.width()) / 2,
              index / columns * cell.height + (cell.height - picture.height()) / 2});
    }
    return sheet;
}

base::Bytes encodePng(const Image& image)
{
    base::Bytes pixels;
    for (const Pixel& pixel : image) {
        // PNG also stores colour not multiplied by alpha, so the channels go in as they are.
        const base::Rgb colour = toRgb(pixel.colour);
        const auto alpha = static_cast<std::uint8_t>(std::lround(clamp01(pixel.alpha) * 255));
        pixels.insert(pixels.end(), {colour.red, colour.green, colour.blue, alpha});
    }

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width();
    png.height = image.height();
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the encoded file. The write replaces it with the true length, to which
    // the buffer is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    base::Bytes file(size);
    if (png_image_write_to_memory(&png, file.data(), &size, 0, pixels.data(), 0, nullptr) == 0)
        throw std::runtime_error(png.message);
    file.resize(size);
    return file;
}

} // namespace kit
