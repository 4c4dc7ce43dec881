/*
 * Turns short lists of points into smooth lines and closed shapes. Open curves are evaluated by
 * along(), which picks a stretch and hands four neighbouring points to splinePoint(); sampled()
 * repeats that, and the shape builders join the samples with straight pieces. Functions that take
 * a Line by value change their own copy.
 */
#include "assets/portraits/curves.h"

namespace portraits {
namespace {

constexpr int kPiecesPerStretch = 6;

/// The stretch from `b` to `c`. Handles are in proportion to its length, so uneven points make no loops.
Vec2 splinePoint(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t)
{
    const float reach = distance(b, c) / 3;
    // The minimum length avoids a division by zero when the neighbours coincide. At a doubled
    // point each side aims only at its own stretch, which is what makes the corner.
    const auto handle = [&](Vec2 way) { return way * (reach / std::max(length(way), 1e-4F)); };
    return kit::bezier(b, b + handle(c - a), c - handle(d - b), c, t);
}

Line smoothed(const Line& line)
{
    return sampled(line, (static_cast<int>(line.size()) - 1) * kPiecesPerStretch + 1);
}

} // namespace

Vec2 along(const Line& line, float share)
{
    const int last = static_cast<int>(line.size()) - 1;
    const float place = kit::clamp01(share) * last;
    // A share of 1 must stay in the last stretch, at t = 1. With four points, 0.5 gives place 1.5:
    // halfway from the second point to the third. The line must not be empty; past its ends the
    // end point serves as its own neighbour.
    const int stretch = std::min(static_cast<int>(place), last - 1);
    const auto point = [&](int offset) { return line[std::clamp(stretch + offset, 0, last)]; };
    return splinePoint(point(-1), point(0), point(1), point(2), place - stretch);
}

Line sampled(const Line& line, int count)
{
    Line points(count);
    for (int i = 0; i < count; ++i)
        points[i] = along(line, count > 1 ? i / (count - 1.0F) : 0.5F);
    return points;
}

Line onSide(float side, Line line)
{
    for (Vec2& point : line)
        point.x *= side;
    return line;
}

Line shifted(Line line, Vec2 by)
{
    for (Vec2& point : line)
        point += by;
    return line;
}

Line reversed(Line line)
{
    std::reverse(line.begin(), line.end());
    return line;
}

Line joined(Line first, const Line& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Line spread(const Line& rightHalf)
{
    Line left = reversed(onSide(-1, rightHalf));
    // The axis point is in both halves; kept twice, it would become a corner.
    left.pop_back();
    return joined(left, rightHalf);
}

Path curve(const Line& line)
{
    return ui::line(smoothed(line));
}

Path blob(const Line& outline)
{
    Path path;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const auto point = [&](std::size_t offset) { return outline[(i + offset) % outline.size()]; };
        // A piece stops at t = 5/6, because the next stretch begins with the point at t = 1.
        for (int piece = 0; piece < kPiecesPerStretch; ++piece)
            path.lineTo(splinePoint(point(0), point(1), point(2), point(3), float(piece) / kPiecesPerStretch));
    }
    return path.close();
}

Path symmetric(const Line& rightHalf)
{
    Line outline = spread(rightHalf);
    outline.pop_back();
    return blob(outline);
}

Path between(const Line& first, const Line& second)
{
    return ui::polygon(joined(smoothed(first), reversed(smoothed(second))));
}

Path ribbon(const Line& spine, const std::vector<float>& widths)
{
    Line profile;
    for (const float width : widths)
        profile.emplace_back(100 * profile.size(), width);

    // Nine samples at least, so that a spine of two points has one exactly in the middle, where a
    // taper reaches its full width.
    const int count = std::max(static_cast<int>(spine.size()) * 4, 9);
    const Line centres = sampled(spine, count);
    Line outline(2 * centres.size());
    for (int i = 0; i < count; ++i) {
        const Vec2 way = centres[std::min(i + 1, count - 1)] - centres[std::max(i - 1, 0)];
        const float width = along(profile, i / (count - 1.0F)).y;
        const Vec2 aside = kit::perpendicular(way) * (width / 2 / std::max(length(way), 1e-4F));
        outline[i] = centres[i] + aside;
        outline[2 * count - 1 - i] = centres[i] - aside;
    }
    return ui::polygon(outline);
}

Path taper(const Line& spine, float width)
{
    return ribbon(spine, {0, width, 0});
}

Path leaf(Vec2 root, Vec2 tip, float width)
{
    return ribbon({root, tip}, {0, 0.8F * width, width, 0.7F * width, 0});
}

Path oval(Vec2 centre, float radiusX, float radiusY)
{
    return ui::ellipse(Box::around(centre, 2 * radiusX, 2 * radiusY));
}

} // namespace portraits
