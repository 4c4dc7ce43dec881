/*
 * Chooses a palette for a set of pictures and turns pictures into indices into it. Colours are
 * compared as 15-bit codes: the constructor counts the codes in use, clusters them if there are
 * too many, fills spare entries, and tabulates the nearest entry for each possible code. Remapping
 * then needs only a lookup for each pixel, with or without dithering. Last, quantised reorders the
 * finished picture's entries by use, which leaves the Palette object itself as it was.
 */
#include "assets/kit/palette.h"

#include <libimagequant.h>

#include <array>
#include <limits>
#include <memory>
#include <numeric>
#include <stdexcept>

// Of the OpenMP runtime that libimagequant runs on; its header comes only with some compilers.
extern "C" void omp_set_num_threads(int count);

namespace kit {
namespace {

constexpr int kCodeCount = 1 << 15;
constexpr float kOpaque = 0.5F;
/// The distance between two neighbouring 15-bit colours, on the screen's scale of 0..255.
constexpr float kColourStep = 255.0F / 31;

int codeOf(base::Rgb colour)
{
    // The top five bits of each channel are kept: (255, 128, 8) becomes 31, 16 and 1, which pack
    // into 32257.
    return (colour.red >> 3) << 10 | (colour.green >> 3) << 5 | colour.blue >> 3;
}

base::Rgb colourOf(int code)
{
    // Undoes the packing: 32257 splits into 31, 16 and 1 again, which are then stretched from
    // 0..31 to 0..255.
    return toFifteenBits(Vec3(code >> 10, code >> 5 & 31, code & 31) * kColourStep);
}

Vec3 componentsOf(base::Rgb colour)
{
    return {colour.red, colour.green, colour.blue};
}

/// How different two colours look; the eye is keenest on green.
int difference(base::Rgb a, base::Rgb b)
{
    const int red = a.red - b.red;
    const int green = a.green - b.green;
    const int blue = a.blue - b.blue;
    // A squared measure, good only for comparing. It is at most 9 * 255 * 255 = 585225, which fits
    // an int.
    return 3 * red * red + 4 * green * green + 2 * blue * blue;
}

// Pairs an object of the C library with the function that frees it, so that it is released even
// when clustered throws.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

struct Usage {
    base::Rgb colour;
    unsigned weight = 0;
};

/// A colour's weight grows more slowly than its area, so that a small flag counts beside a large sea.
std::vector<Usage> coloursUsed(std::span<const Image> images)
{
    std::vector<int> counts(kCodeCount);
    for (const Image& image : images) {
        for (const Pixel& pixel : image) {
            // Pixels below this alpha end up as the clear index, so they must not claim a colour.
            if (pixel.alpha >= kOpaque)
                ++counts[codeOf(toFifteenBits(toScreen(pixel.colour)))];
        }
    }
    std::vector<Usage> used;
    for (int code = 0; code < kCodeCount; ++code) {
        // One pixel weighs 4, 100 weigh 100 and 10000 weigh 2523. The factor of 4 keeps small
        // counts apart once the fraction is cut off: 2 pixels weigh 6.
        if (counts[code] > 0)
            used.push_back({colourOf(code), static_cast<unsigned>(4 * std::pow(counts[code], 0.7))});
    }
    return used;
}

/// At most `count` different colours that stand for those used.
std::vector<base::Rgb> clustered(const std::vector<Usage>& used, int count)
{
    // The library's sums would otherwise depend on the number of cores.
    omp_set_num_threads(1);

    std::vector<liq_histogram_entry> entries;
    entries.reserve(used.size());
    for (const auto& [colour, weight] : used)
        entries.push_back({{colour.red, colour.green, colour.blue, 255}, weight});

    const Owned<liq_attr> settings(liq_attr_create(), liq_attr_destroy);
    liq_set_max_colors(settings.get(), count);
    const Owned<liq_histogram> histogram(liq_histogram_create(settings.get()), liq_histogram_destroy);
    liq_result* made = nullptr;
    if (liq_histogram_add_colors(histogram.get(), settings.get(), entries.data(), static_cast<int>(entries.size()),
                                 0) != LIQ_OK ||
        liq_histogram_quantize(histogram.get(), settings.get(), &made) != LIQ_OK)
        throw std::runtime_error("no palette could be chosen");
    const Owned<liq_result> result(made, liq_result_destroy);

    std::vector<base::Rgb> colours;
    const liq_palette* palette = liq_get_palette(result.get());
    for (const liq_color& entry : std::span(palette->entries, palette->count)) {
        const base::Rgb colour = toFifteenBits({entry.r, entry.g, entry.b});
        // Rounding to 15 bits can make two entries alike. Dropping the repeats may leave fewer
        // than `count`, and fillUp uses the places.
        if (std::find(colours.begin(), colours.end(), colour) == colours.end())
            colours.push_back(colour);
    }
    return colours;
}

/// Gives the entries that are still free to the colours that are served worst.
void fillUp(std::vector<base::Rgb>& colours, const std::vector<Usage>& used, int count)
{
    // Each loss is the weighted difference to the best colour so far. With no colours yet, all are
    // at the maximum and the first one used is picked.
    std::vector<std::int64_t> losses(used.size(), std::numeric_limits<std::int64_t>::max());
    const auto serve = [&](base::Rgb colour) {
        // The product needs 64 bits: a weight of 10000 times the largest difference is already
        // over 5.8 billion.
        for (std::size_t i = 0; i < used.size(); ++i)
            losses[i] = std::min(losses[i], std::int64_t{used[i].weight} * difference(used[i].colour, colour));
    };
    std::for_each(colours.begin(), colours.end(), serve);
    // Stopping at the number of colours used matters, since once each has its own entry all losses
    // are 0 and the next pick would be a repeat.
    while (std::ssize(colours) < std::min<std::ptrdiff_t>(count, std::ssize(used))) {
        colours.push_back(used[std::max_element(losses.begin(), losses.end()) - losses.begin()].colour);
        serve(colours.back());
    }
}

/// -0.5..0.5, spread evenly over each square of 4 x 4 pixels.
float orderedOffset(int x, int y)
{
    constexpr int kRanks[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // Rank 0 gives -0.47 and rank 15 gives 0.47; the sixteen offsets add up to 0, so dithering
    // does not shift the overall brightness.
    return (kRanks[y % 4][x % 4] + 0.5F) / 16 - 0.5F;
}

} // namespace

Palette::Palette(std::span<const Image> images, PaletteRange range) : m_nearestByCode(kCodeCount, range.first)
{
    const std::vector<Usage> used = coloursUsed(images);
    std::vector<base::Rgb> colours;
    // Pictures with few enough colours skip clustering, and fillUp then takes over every one of
    // them unchanged.
    if (std::ssize(used) > range.count)
        colours = clustered(used, range.count);
    fillUp(colours, used, range.count);

    std::copy(colours.begin(), colours.end(), m_entries.begin() + range.first);
    // Set after the copy, so that the clear entry holds this colour whatever the range covers.
    m_entries[kClearIndex] = {255, 0, 255};
    // Done once for all codes, so that each pixel costs one lookup later. On a tie the lower entry
    // wins. Without any colours, every code keeps `range.first`.
    for (int code = 0; code < kCodeCount; ++code) {
        const base::Rgb wanted = colourOf(code);
        int least = std::numeric_limits<int>::max();
        for (int entry = 0; entry < std::ssize(colours); ++entry) {
            if (const int distance = difference(colours[entry], wanted); distance < least) {
                least = distance;
                m_nearestByCode[code] = static_cast<std::uint8_t>(range.first + entry);
            }
        }
    }
}

std::uint8_t Palette::nearest(Vec3 screenColour) const
{
    return m_nearestByCode[codeOf(toFifteenBits(screenColour))];
}

Indices Palette::remap(const Image& image, Dither dither) const
{
    if (dither == Dither::Diffused)
        return remapDiffused(image);
    // Ordered dithering moves all three channels together, by at most 3.9 on the scale of 0..255;
    // without dithering the offset is multiplied away.
    const float strength = dither == Dither::Ordered ? kColourStep : 0;
    return Indices::from(image.size(), [&](int x, int y) {
        const Pixel& pixel = image(x, y);
        return pixel.alpha < kOpaque ? kClearIndex : nearest(toScreen(pixel.colour) + strength * orderedOffset(x, y));
    });
}

Indices Palette::remapDiffused(const Image& image) const
{
    // A colour that the palette lacks altogether must not bleed into its surroundings.
    constexpr float kLargestError = 1.25F * kColourStep;

    Indices indices(image.size(), kClearIndex);
    // A spare column on either side and a spare row below take the error that runs off the
    // picture, so the spreading needs no bounds checks. Hence `column` is x + 1.
    Grid<Vec3> errors({image.width() + 2, image.height() + 1}, Vec3{0});
    for (int y = 0; y < image.height(); ++y) {
        // Rows run in alternating directions, which keeps the error from drifting to one side in
        // visible trails.
        const int step = y % 2 == 0 ? 1 : -1;
        for (int x = step > 0 ? 0 : image.width() - 1; x >= 0 && x < image.width(); x += step) {
            // A clear pixel passes nothing on, and error that was sent to it is dropped.
            if (image(x, y).alpha < kOpaque)
                continue;
            const int column = x + 1;
            const Vec3 wanted = toScreen(image(x, y).colour) + errors(column, y);
            indices(x, y) = nearest(wanted);
            // The limit is about 10.3 a channel: where 200 is wanted and the entry has 150, only
            // 10.3 of the 50 is handed on.
            const Vec3 error = clamp(wanted - componentsOf(m_entries[indices(x, y)]), -kLargestError, kLargestError);
            // The four shares add up to 16/16, and `step` mirrors them in rows that run leftward.
            // They reach only pixels that are still to come.
            errors(column + step, y) += error * (7 / 16.0F);
            errors(column - step, y + 1) += error * (3 / 16.0F);
            errors(column, y + 1) += error * (5 / 16.0F);
            errors(column + step, y + 1) += error * (1 / 16.0F);
        }
    }
    return indices;
}

namespace {

/// Gives the most used colours of the range its first entries. A lone pixel from 192 up takes two bytes in a PCX
/// file, so a dithered picture is much smaller with its rare colours there.
void listByUse(base::IndexedImage& picture, PaletteRange range)
{
    std::array<int, 256> uses{};
    for (const std::uint8_t index : picture.pixels)
        ++uses[index];
    std::vector<int> byUse(range.count);
    std::iota(byUse.begin(), byUse.end(), range.first);
    // A stable sort leaves equally used entries in their old order, so the same picture always
    // gives the same bytes.
    std::stable_sort(byUse.begin(), byUse.end(), [&](int a, int b) { return uses[a] > uses[b]; });

    std::array<std::uint8_t, 256> moved{};
    // Indices outside the range map to themselves and keep their colours.
    std::iota(moved.begin(), moved.end(), 0);
    // A copy is needed because entries are overwritten while others are still to be read. If entry
    // 20 is the most used of a range from 16, entry 16 takes its colour and every pixel of 20
    // becomes 16.
    const base::RgbPalette entries = picture.palette;
    for (int rank = 0; rank < range.count; ++rank) {
        moved[byUse[rank]] = static_cast<std::uint8_t>(range.first + rank);
        picture.palette[range.first + rank] = entries[byUse[rank]];
    }
    for (std::uint8_t& index : picture.pixels)
        index = moved[index];
}

} // namespace

base::IndexedImage quantised(const Image& image, Dither dither, PaletteRange range)
{
    const Palette palette({&image, 1}, range);
    base::IndexedImage picture = withPalette(palette.remap(image, dither), palette.entries());
    // Has to follow remap, whose indices refer to the palette's old order.
    listByUse(picture, range);
    return picture;
}

base::IndexedImage withPalette(const Indices& indices, const base::RgbPalette& palette)
{
    return {indices.size(), indices.cells(), palette};
}

Indices indicesOf(const base::IndexedImage& picture)
{
    Indices indices(picture.size);
    std::copy(picture.pixels.begin(), picture.pixels.end(), indices.begin());
    return indices;
}

Image shown(const base::IndexedImage& picture)
{
    return indicesOf(picture).map([&](std::uint8_t index) {
        // Indices past the picture colours come out clear; the others are cut to 15 bits before
        // they return to linear light.
        return index >= kPictureColours.count ? Pixel{} : Pixel{toLinear(colourOf(codeOf(picture.palette[index]))), 1};
    });
}

} // namespace kit
