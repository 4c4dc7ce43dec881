/*
 * Changes areas of a surface directly in its pixel memory, by plain, blended, chequered, darkened
 * or table-driven writes. An operation picks the plane that fits the depth, cuts the rectangle to
 * the part it may change, and passes a small per-pixel action to a loop over that area. Depths
 * that an operation can't handle give `UnsupportedDepth`, except that `fillRect` has no result to
 * report them with and `remapRect` answers `Ok`.
 */
#include "zdraw/surface/dib_surface.h"

#include <algorithm>

namespace zdraw {
namespace {

constexpr int kLightestShadeLevel = 15;

template <typename Pixel>
void fill(Plane<Pixel> plane, const Rect& area, Pixel value)
{
    forEachPixel(plane, area, [=](Pixel& pixel) { pixel = value; });
}

/// Visits every second pixel like a chess board, beginning the bottom row at `firstColumn`, 0 or 1.
template <typename Pixel, typename Visit>
void forEachChecked(Plane<Pixel> plane, const Rect& area, int firstColumn, Visit visit)
{
    // The pattern hangs on the left and bottom edges of the area passed in, which callers have
    // already clipped. With left 10, bottom 5 and `firstColumn` 0, row 4 starts at column 10 and
    // row 3 at column 11.
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left + (area.bottom - 1 - y + firstColumn) % 2; x < area.right; x += 2)
            visit(plane[{x, y}]);
}

/// What a translucent fill does to a pixel.
auto veil(PixelLayout layout, Pixel16 colour, int percent)
{
    // Integer division maps 0 to 100 percent onto weights of 0 to 256: 50 gives 128, and 33 gives
    // 84.
    const int weight = std::clamp(percent, 0, 100) * 256 / 100;
    return [=, paint = unpack(layout, colour)](Pixel16& pixel) {
        pixel = pack(layout, mix(paint, unpack(layout, pixel), weight));
    };
}

template <typename Pixel>
void replace(Plane<Pixel> plane, const Rect& area, Pixel from, Pixel to)
{
    forEachPixel(plane, area, [=](Pixel& pixel) { pixel = pixel == from ? to : pixel; });
}

std::size_t shadeLevelFor(int percent)
{
    // The single-precision hundredth is a little short, so 20, 40, ... 100 percent darken by one level less.
    constexpr double kHundredth = 0.01F;
    // At 50 percent the product is just under 7.5 and is cut to 7, which leaves level 8. Results
    // run from 15 at 0 percent down to 1 at 100, so level 0 is not reached.
    return kLightestShadeLevel - static_cast<int>(std::clamp(percent, 0, 100) * kHundredth * kLightestShadeLevel);
}

} // namespace

void DibSurface::fillRect(std::optional<Rect> rect, Colour colour)
{
    // Only an omitted rectangle with the clip fully open reaches the padding; a passed rectangle
    // stays within the visible columns even if it covers the whole surface.
    Rect area = drawable(rect);
    // Clearing everything takes in the rows' padding, which a saved picture contains.
    if (!rect && area == bounds())
        area.right = m_pitch;

    if (depth() == 8)
        fill(plane<std::uint8_t>(), area, colour.lowByte());
    else if (depth() == 16)
        fill(plane<Pixel16>(), area, pixelOf(colour));
}

Status DibSurface::fillRectTranslucent(std::optional<Rect> rect, Colour colour, int percent)
{
    if (depth() != 16)
        return Status::UnsupportedDepth;
    forEachPixel(plane<Pixel16>(), drawable(rect), veil(layout(), pixelOf(colour), percent));
    return Status::Ok;
}

Status DibSurface::fillRectChecked(std::optional<Rect> rect, Colour colour)
{
    if (depth() == 8)
        forEachChecked(plane<std::uint8_t>(), drawable(rect), 1,
                       [=](std::uint8_t& pixel) { pixel = colour.lowByte(); });
    else if (depth() == 16)
        forEachChecked(plane<Pixel16>(), drawable(rect), 0,
                       [value = pixelOf(colour)](Pixel16& pixel) { pixel = value; });
    else
        return Status::UnsupportedDepth;
    return Status::Ok;
}

Status DibSurface::fillRectCheckedTranslucent(std::optional<Rect> rect, Colour colour, int percent)
{
    if (depth() != 16)
        return Status::UnsupportedDepth;
    // Starts at column 0 like the opaque 16-bit version, so both touch the same pixels for the
    // same rectangle and clip.
    forEachChecked(plane<Pixel16>(), drawable(rect), 0, veil(layout(), pixelOf(colour), percent));
    return Status::Ok;
}

Status DibSurface::darkenRect(const Rect& rect, const DrawSurface& background, int percent, LevelTable shades)
{
    const DibSurface& behind = from(background);
    if (depth() != 16 || behind.depth() != 16)
        return Status::UnsupportedDepth;
    if (!rect.intersects(bounds()))
        return Status::BadArgument;
    if (!hasBits() || !behind.hasBits())
        return Status::Ok;

    // Cut to the bounds of both surfaces, because one `x` and `y` index the rows of each.
    const Rect area = rect.intersected(bounds()).intersected(behind.bounds());
    const std::size_t level = shadeLevelFor(percent);
    for (int y = area.top; y < area.bottom; ++y) {
        Pixel16* row = plane<Pixel16>().row(y);
        const Pixel16* rowBehind = behind.plane<Pixel16>().row(y);
        // A key pixel is a hole, so the background's pixel at the same place is shaded in its
        // stead.
        for (int x = area.left; x < area.right; ++x)
            shade(row[x], row[x] == kKeyPixel555 ? rowBehind[x] : row[x], shades, level);
    }
    return Status::Ok;
}

Status DibSurface::replaceColour(const Rect& rect, Colour from, Colour to)
{
    if (depth() != 8 && depth() != 16)
        return Status::UnsupportedDepth;
    if (!hasBits())
        return Status::NotInitialised;
    // Raw low bits are compared and stored without `pixelOf`, so at 16 bits `from` and `to` must
    // already be in the surface's own layout.
    if (depth() == 8)
        replace(plane<std::uint8_t>(), drawable(rect), from.lowByte(), to.lowByte());
    else
        replace(plane<Pixel16>(), drawable(rect), from.lowWord(), to.lowWord());
    return Status::Ok;
}

Status DibSurface::remapRect(const Rect& rect, IndexTable table)
{
    if (depth() != 8)
        return Status::Ok;
    if (!hasBits())
        return Status::NotInitialised;
    // Each pixel is looked up once: if the table sends 3 to 7 and 7 to 9, a 3 ends as 7.
    forEachPixel(plane<std::uint8_t>(), drawable(rect), [=](std::uint8_t& pixel) { pixel = table[pixel]; });
    return Status::Ok;
}

} // namespace zdraw
