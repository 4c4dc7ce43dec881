/*
 * Copies rectangles between surfaces: at the same size, expanded from 8 to 16 bits through a
 * colour table, limited to where the target shows a key colour, or stretched. Same-size copies are
 * cut by clipCopy() and carried out by moveRows() or combine(), while Stretch works out the source
 * coordinates of its columns and rows beforehand. stretchBlt() chooses among these and takes care
 * of a surface copied onto itself. The last two methods draw a surface as a temporary sprite.
 */
#include "zdraw/surface/dib_surface.h"

#include "base/math.h"
#include "zdraw/sprite/gfx_sprite.h"

#include <algorithm>
#include <cstring>

namespace zdraw {
namespace {

/// A same-size copy, cut to the source's bounds and the target's clip.
struct Copy {
    /// On the target.
    Rect area;
    /// The source pixel for the area's top-left corner.
    Point from;
};

Copy clipCopy(const DibSurface& source, const Rect& rect, const DibSurface& target, Point to)
{
    // The distance is taken in 64 bits, since the difference of two ints may not fit in one.
    const std::int64_t dx = std::int64_t{to.x} - rect.left;
    const std::int64_t dy = std::int64_t{to.y} - rect.top;
    const Rect inside = rect.intersected(source.bounds());
    const Rect moved{base::saturate(inside.left + dx), base::saturate(inside.top + dy),
                     base::saturate(inside.right + dx), base::saturate(inside.bottom + dy)};
    const Rect area = moved.intersected(target.clipRect());
    // Going back by the same distance gives the source corner after the cutting. A rectangle from
    // -10 to 20 sent to 50 has dx 60: its inside, 0 to 20, lands on 60 to 80, and a clip starting
    // at 65 gives source column 5.
    return {area, {base::saturate(area.left - dx), base::saturate(area.top - dy)}};
}

/// Between surfaces of one depth, which may be the same surface.
void moveRows(const DibSurface& source, DibSurface& target, const Copy& copy)
{
    const int rows = copy.area.height();
    const std::size_t rowBytes = std::size_t(copy.area.width()) * (source.depth() / 8);
    // Within one surface, rows that move down are copied last first, or a row would be overwritten
    // before it is read. Moving rows 0 to 2 down by one starts with 2 onto 3. Overlap inside a row
    // is left to memmove().
    const bool bottomUp = &source == &target && copy.area.top > copy.from.y;
    const Plane<std::uint8_t> in{source.pixelAddress(copy.from), std::ptrdiff_t(source.bytesPerRow())};
    const Plane<std::uint8_t> out{target.pixelAddress(copy.area.topLeft()), std::ptrdiff_t(target.bytesPerRow())};

    // When the copy spans the full rows of both surfaces and there is no padding, the rows form
    // one block, and a single memmove() copes with overlap in either direction.
    if (rows > 0 && rowBytes == source.bytesPerRow() && rowBytes == target.bytesPerRow()) {
        std::memmove(out.first, in.first, rowBytes * rows);
        return;
    }
    for (int count = 0; count < rows; ++count) {
        const int y = bottomUp ? rows - 1 - count : count;
        std::memmove(out.row(y), in.row(y), rowBytes);
    }
}

/// Calls `rule(source index, target pixel)` for each pixel of a copy from 8 bits.
template <typename Pixel, typename Rule>
void combine(Plane<std::uint8_t> source, Plane<Pixel> target, const Copy& copy, Rule rule)
{
    const int width = copy.area.width();
    for (int y = 0; y < copy.area.height(); ++y) {
        const std::uint8_t* in = source.row(copy.from.y + y) + copy.from.x;
        Pixel* out = target.row(copy.area.top + y) + copy.area.left;
        for (int x = 0; x < width; ++x)
            rule(in[x], out[x]);
    }
}

/// One axis of a stretched copy: for each visible target coordinate, the source coordinate that it shows.
struct Sample {
    int to;
    int from;
};

// Half open: `end` is not part of it.
struct Extent {
    std::int64_t begin;
    std::int64_t end;
};

// Maps target coordinates back to the source, rounding down. Stretching 0 to 4 onto 10 to 20,
// coordinate 13 shows 3 * 4 / 10 = 1. Coordinates whose source lies outside the surface are left
// out, so the target keeps its pixels there.
std::vector<Sample> sampleAxis(Extent source, int sourceSize, Extent destination, Extent visible)
{
    const auto sourceLength = static_cast<std::uint64_t>(source.end - source.begin);
    const auto destinationLength = static_cast<std::uint64_t>(destination.end - destination.begin);
    std::vector<Sample> samples;
    for (std::int64_t to = visible.begin; to < visible.end; ++to) {
        // The product can take nearly 64 bits, which is why the lengths are unsigned. `visible`
        // lies within the destination, so the offset is not negative, and an empty destination has
        // no coordinates that could divide by zero.
        const auto offset = static_cast<std::int64_t>((to - destination.begin) * sourceLength / destinationLength);
        if (base::inRange(source.begin + offset, sourceSize))
            samples.push_back({static_cast<int>(to), static_cast<int>(source.begin + offset)});
    }
    return samples;
}

/// A stretched copy, cut to the source's bounds and the target's clip.
class Stretch {
public:
    Stretch(const DibSurface& source, const Rect& from, const DibSurface& target, const Rect& to)
    {
        const Rect visible = to.intersected(target.clipRect());
        m_columns =
            sampleAxis({from.left, from.right}, source.width(), {to.left, to.right}, {visible.left, visible.right});
        m_rows =
            sampleAxis({from.top, from.bottom}, source.height(), {to.top, to.bottom}, {visible.top, visible.bottom});
    }

    /// Calls `visit(source position, target position)`.
    template <typename Visit>
    void forEach(Visit visit) const
    {
        for (const Sample row : m_rows)
            for (const Sample column : m_columns)
                visit(Point{column.from, row.from}, Point{column.to, row.to});
    }

    template <typename Pixel>
    void copy(Plane<Pixel> source, Plane<Pixel> target) const
    {
        forEach([=](Point from, Point to) { target[to] = source[from]; });
    }

private:
    std::vector<Sample> m_columns;
    std::vector<Sample> m_rows;
};

bool haveSameSize(const Rect& a, const Rect& b)
{
    // Widened because a rectangle may span more than an int holds.
    return std::int64_t{a.right} - a.left == std::int64_t{b.right} - b.left &&
           std::int64_t{a.bottom} - a.top == std::int64_t{b.bottom} - b.top;
}

} // namespace

// Takes over size, depth and pixels, but not the other's clip or palette colours.
void DibSurface::duplicate(const DibSurface& other)
{
    create(other.m_size, other.depth());
    m_bits = other.m_bits;
}

Status DibSurface::copyRect(DrawSurface& target, const Rect& source, Point to) const
{
    DibSurface& onto = from(target);
    const bool expands = depth() == 8 && onto.depth() == 16;
    // Allowed are 8 to 8, 16 to 16 and 8 to 16 bits, and just the last needs a palette.
    if (!expands && (depth() != onto.depth() || (depth() != 8 && depth() != 16)))
        return Status::UnsupportedDepth;
    if (depth() == 8 && !hasBits())
        return Status::NotInitialised;
    const PaletteInterface* colours = m_context.orDefault(palette());
    if (expands && !colours)
        return Status::NullArgument;

    const Copy copy = clipCopy(*this, source, onto, to);
    // An empty copy succeeds before the target's bits are looked at.
    if (copy.area.empty())
        return Status::Ok;
    if (!hasBits() || !onto.hasBits())
        return Status::BadArgument;

    if (expands)
        combine(plane<std::uint8_t>(), onto.plane<Pixel16>(), copy,
                [table = colourTable(*colours, onto.layout())](int index, Pixel16& pixel) { pixel = table[index]; });
    else
        moveRows(*this, onto, copy);
    return Status::Ok;
}

// Writes the source where the target still shows the key, so the picture appears behind what has
// been drawn there.
Status DibSurface::copyBehind(DrawSurface& target, const Rect& source, Point to, std::uint8_t keyIndex) const
{
    DibSurface& onto = from(target);
    if (depth() != 8 || (onto.depth() != 8 && onto.depth() != 16))
        return Status::UnsupportedDepth;
    if (!hasBits())
        return Status::NotInitialised;
    const PaletteInterface* colours = m_context.orDefault(palette());
    if (onto.depth() == 16 && !colours)
        return Status::NullArgument;

    const Copy copy = clipCopy(*this, source, onto, to);
    if (copy.area.empty())
        return Status::Ok;
    if (!onto.hasBits())
        return Status::BadArgument;

    if (onto.depth() == 8) {
        combine(plane<std::uint8_t>(), onto.plane<std::uint8_t>(), copy,
                [=](std::uint8_t index, std::uint8_t& pixel) { pixel = pixel == keyIndex ? index : pixel; });
        return Status::Ok;
    }
    const ColourTable table = colourTable(*colours, onto.layout());
    // The key is compared as a finished 16-bit colour, so a target pixel of equal colour counts as
    // the key even if it came from another index.
    combine(plane<std::uint8_t>(), onto.plane<Pixel16>(), copy, [=, key = table[keyIndex]](int index, Pixel16& pixel) {
        if (pixel == key)
            pixel = table[index];
    });
    return Status::Ok;
}

Status DibSurface::stretchBlt(DrawSurface& target, const Rect& source, const Rect& destination) const
{
    DibSurface& onto = from(target);
    if (!hasBits() || !onto.hasBits())
        return Status::NotInitialised;
    if (source.empty() || !destination.intersects(onto.clipRect()))
        return Status::Ok;

    // The order of cases matters. Equal depth and size go to moveRows(), which handles overlap.
    // After that, a surface stretched onto itself is read from a duplicate, as forEach() could
    // otherwise read pixels it had already overwritten.
    if (depth() == 8 && onto.depth() == 16) {
        expandOnto(onto, source, destination);
    } else if (depth() == onto.depth() && haveSameSize(source, destination)) {
        moveRows(*this, onto, clipCopy(*this, source, onto, destination.topLeft()));
    } else if (this == &onto) {
        // Its palette colours stay unset, and stretchOnto() does not need them here: with equal
        // depths, 8 and 16 bits are copied as raw values, and deeper pixels hold their colours
        // themselves.
        DibSurface before(m_context, nullptr);
        before.duplicate(*this);
        before.stretchOnto(onto, source, destination);
    } else {
        stretchOnto(onto, source, destination);
    }
    return Status::Ok;
}

void DibSurface::expandOnto(DibSurface& target, const Rect& source, const Rect& destination) const
{
    std::array<Pixel16, kPaletteSize> table{};
    // Uses the colours last taken by setPalette(), where copyRect() asks palette(), and packs them
    // once for the whole copy.
    std::transform(m_uploadedColours.begin(), m_uploadedColours.end(), table.begin(),
                   [layout = target.layout()](Rgb colour) { return pack(layout, colour); });
    const Plane<std::uint8_t> in = plane<std::uint8_t>();
    const Plane<Pixel16> out = target.plane<Pixel16>();

    if (haveSameSize(source, destination))
        combine(in, out, clipCopy(*this, source, target, destination.topLeft()),
                [&](int index, Pixel16& pixel) { pixel = table[index]; });
    else
        Stretch(*this, source, target, destination).forEach([&](Point from, Point to) { out[to] = table[in[from]]; });
}

void DibSurface::stretchOnto(DibSurface& target, const Rect& source, const Rect& destination) const
{
    const Stretch stretch(*this, source, target, destination);
    // Equal depths of 8 or 16 bits copy values as they are. Other pairs go through Rgb, and an
    // 8-bit target then needs a search for the nearest palette colour at every pixel copied.
    if (depth() == 8 && target.depth() == 8)
        stretch.copy(plane<std::uint8_t>(), target.plane<std::uint8_t>());
    else if (depth() == 16 && target.depth() == 16)
        stretch.copy(plane<Pixel16>(), target.plane<Pixel16>());
    else
        stretch.forEach([&](Point from, Point to) { target.setColourAt(to, colourAt(from)); });
}

Status DibSurface::drawAsSprite(DrawSurface& target, Point at) const
{
    // The sprite is built anew for the call and gone on return, so repeated drawing repeats that
    // cost.
    return GfxSprite(m_context, *this).draw(target, at, palette());
}

Status DibSurface::drawAsSpriteMapped(DrawSurface& target, Point at, PixelTable shadow) const
{
    return GfxSprite(m_context, *this).drawThroughDestinationTable(target, at, shadow, palette());
}

} // namespace zdraw
