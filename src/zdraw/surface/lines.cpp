#include "zdraw/surface/dib_surface.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace zdraw {
namespace {

/// Lines are always drawn from left to right, and vertical ones downward.
bool runsBackward(Point from, Point to)
{
    return from.x != to.x ? from.x > to.x : from.y > to.y;
}

/// A line's course along one axis, with the clip's extent on that axis.
struct Course {
    Course(int from, int to, int clipBegin, int clipEnd)
        : start(from), direction(to < from ? -1 : 1), length(std::abs(std::int64_t{to} - from)),
          firstVisible(std::max<std::int64_t>(0, direction > 0 ? clipBegin - start : start - (clipEnd - 1))),
          lastVisible(std::min<std::int64_t>(length, direction > 0 ? clipEnd - 1 - start : start - clipBegin))
    {}

    int after(std::int64_t steps) const { return static_cast<int>(start + direction * steps); }

    std::int64_t start;
    int direction;
    std::int64_t length;
    /// The steps after which the line is within the clip's extent.
    std::int64_t firstVisible;
    std::int64_t lastVisible;
};

/// Visits, in order, the pixels of Bresenham's line that lie in the clip. Each is worked out from its distance along
/// the line, so the part outside the clip costs nothing, however long it is.
template <typename Visit>
void forEachOnLine(Point from, Point to, const Rect& clip, Visit visit)
{
    if (from == to)
        return;
    const Course x(from.x, to.x, clip.left, clip.right);
    const Course y(from.y, to.y, clip.top, clip.bottom);
    const bool alongX = x.length >= y.length;
    const Course& major = alongX ? x : y;
    const Course& minor = alongX ? y : x;

    const auto majorLength = static_cast<std::uint64_t>(major.length);
    const auto minorLength = static_cast<std::uint64_t>(minor.length);
    for (std::int64_t step = major.firstVisible; step <= major.lastVisible; ++step) {
        const auto drift = static_cast<std::int64_t>((minorLength * step + (majorLength - 1) / 2) / majorLength);
        if (drift >= minor.firstVisible && drift <= minor.lastVisible)
            visit(alongX ? Point{x.after(step), y.after(drift)} : Point{x.after(drift), y.after(step)});
    }
}

} // namespace

void DibSurface::plot(Point at, Pixel16 value)
{
    if (depth() == 8)
        plane<std::uint8_t>()[at] = static_cast<std::uint8_t>(value);
    else if (depth() == 16)
        plane<Pixel16>()[at] = value;
}

void DibSurface::drawLine(Point from, Point to, Colour colour)
{
    if (runsBackward(from, to))
        std::swap(from, to);
    const Pixel16 value = pixelOf(colour);
    forEachOnLine(from, to, drawable(std::nullopt), [&](Point at) { plot(at, value); });
}

Status DibSurface::drawLineEx(Point from, Point to, const LinePattern& pattern)
{
    const std::int64_t period = std::int64_t{pattern.length1} + pattern.length2;
    if (pattern.length1 < 0 || pattern.length2 < 0 || period == 0)
        return Status::BadArgument;

    std::array colours{pattern.colour1, pattern.colour2};
    int firstLength = pattern.length1;
    std::int64_t position = pattern.phase;
    if (runsBackward(from, to)) {
        std::swap(from, to);
        std::swap(colours[0], colours[1]);
        firstLength = pattern.length2;
        position = period - position;
    }
    position = (position % period + period) % period;

    const std::array values{pixelOf(colours[0]), pixelOf(colours[1])};
    forEachOnLine(from, to, drawable(std::nullopt), [&](Point at) {
        const int run = position++ % period < firstLength ? 0 : 1;
        if (!colours[run].isNone())
            plot(at, values[run]);
    });
    return Status::Ok;
}

} // namespace zdraw
