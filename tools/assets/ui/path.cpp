/*
 * Keeps shapes as lists of points. Curves and arcs are cut into short straight pieces as they are
 * added, so moving, turning, measuring and covering deal with points alone. The ready-made shapes
 * further down are built from the same few calls, and differ in whether they close their figures.
 * `cover` hands all figures to Cairo together, which is what lets one figure cut a hole in
 * another.
 */
#include "assets/ui/shape.h"

#include <cairo.h>

#include <limits>

namespace ui {
namespace {

/// Enough straight pieces that a curve of that length looks smooth.
int piecesFor(float length)
{
    // Grows with the root, as longer curves bend less per pixel: a length of 100 gives 4 + 20 = 24
    // pieces, and a length of 0 still gives 4.
    return 4 + static_cast<int>(2 * std::sqrt(length));
}

} // namespace

Path& Path::moveTo(Vec2 point)
{
    m_figures.push_back({{point}});
    return *this;
}

Path& Path::lineTo(Vec2 point)
{
    // Starting a figure here lets arcs and polygons do without a `moveTo`, and keeps a closed
    // figure from being extended.
    if (m_figures.empty() || m_figures.back().isClosed)
        return moveTo(point);
    m_figures.back().points.push_back(point);
    return *this;
}

Path& Path::curveTo(Vec2 first, Vec2 second, Vec2 end)
{
    // A curve needs an open figure to start from. On an empty path the index wraps round and `at`
    // throws.
    const Vec2 start = m_figures.at(m_figures.size() - 1).points.back();
    // The way past the control points is never shorter than the curve, so it serves as an upper
    // bound for the length.
    const int pieces = piecesFor(distance(start, first) + distance(first, second) + distance(second, end));
    for (int piece = 1; piece <= pieces; ++piece)
        lineTo(kit::bezier(start, first, second, end, static_cast<float>(piece) / pieces));
    return *this;
}

Path& Path::arc(const Box& box, float from, float to)
{
    const Vec2 radii{box.width() / 2, box.height() / 2};
    // The angle is squared because `piecesFor` takes the root: the pieces then grow in step with
    // the angle. A quarter circle of radius 16 gets 4 + 12 = 16.
    const int pieces = piecesFor(kit::square(kit::radians(to - from)) * std::max({radii.x, radii.y, 0.0F}));
    // Piece 0 is the arc's own start. If a figure is open, a straight line joins it to that point.
    for (int piece = 0; piece <= pieces; ++piece)
        lineTo(box.centre() + radii * kit::heading(kit::radians(from + (to - from) * piece / pieces)));
    return *this;
}

Path& Path::close()
{
    if (!m_figures.empty())
        m_figures.back().isClosed = true;
    return *this;
}

Path& Path::add(const Path& other)
{
    m_figures.insert(m_figures.end(), other.m_figures.begin(), other.m_figures.end());
    return *this;
}

Path Path::mapped(const std::function<Vec2(Vec2)>& place) const
{
    Path result = *this;
    for (Figure& figure : result.m_figures) {
        for (Vec2& point : figure.points)
            point = place(point);
    }
    return result;
}

Path Path::moved(Vec2 by) const
{
    return mapped([&](Vec2 point) { return point + by; });
}

Path Path::turned(float degrees, Vec2 about) const
{
    // `axis` is where the x axis ends up, and its perpendicular stands for the y axis. At 90
    // degrees a point 10 to the right of `about` goes 10 below it.
    const Vec2 axis = kit::heading(kit::radians(degrees));
    return mapped([&](Vec2 point) {
        return about + axis * (point.x - about.x) + kit::perpendicular(axis) * (point.y - about.y);
    });
}

Box Path::bounds() const
{
    if (m_figures.empty())
        return {};
    // Starts inside out, so that the first point sets both corners. The width of a line is not
    // counted: a stroke reaches half its width beyond these bounds.
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high = -low;
    for (const Figure& figure : m_figures) {
        for (const Vec2 point : figure.points) {
            low = min(low, point);
            high = max(high, point);
        }
    }
    return {low.x, low.y, high.x, high.y};
}

void Path::cover(cairo_t* target, float lineWidth) const
{
    for (const Figure& figure : m_figures) {
        // Without a current point, Cairo takes the first `cairo_line_to` as a move. Otherwise each
        // figure would be tied to the end of the one before.
        cairo_new_sub_path(target);
        for (const Vec2 point : figure.points)
            cairo_line_to(target, point.x, point.y);
        if (figure.isClosed)
            cairo_close_path(target);
    }
    if (lineWidth > 0) {
        cairo_set_line_width(target, lineWidth);
        cairo_set_line_cap(target, CAIRO_LINE_CAP_ROUND);
        // Corners sharper than 60 degrees are cut off instead of running out into long spikes.
        cairo_set_miter_limit(target, 2);
        cairo_stroke(target);
    } else {
        // With this rule a hole does not depend on the direction in which its figure was drawn.
        cairo_set_fill_rule(target, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(target);
    }
}

Path rectangle(const Box& box)
{
    return polygon({box.point(0, 0), box.point(1, 0), box.point(1, 1), box.point(0, 1)});
}

Path rounded(const Box& box, float radius)
{
    // A box of 30 by 10 with a radius of 8 gets 5, and so has half circles for ends.
    radius = std::min(radius, box.shorterSide() / 2);
    if (radius <= 0)
        return rectangle(box);
    const Box centres = box.inset(radius);
    // The arcs run clockwise from the bottom right corner. The straight sides come from `lineTo`
    // joining each arc to the next, and the last from `close`.
    return Path()
        .arc(Box::around(centres.point(1, 1), 2 * radius), 0, 90)
        .arc(Box::around(centres.point(0, 1), 2 * radius), 90, 180)
        .arc(Box::around(centres.point(0, 0), 2 * radius), 180, 270)
        .arc(Box::around(centres.point(1, 0), 2 * radius), 270, 360)
        .close();
}

Path ellipse(const Box& box)
{
    return Path().arc(box, 0, 360).close();
}

Path circle(Vec2 centre, float radius)
{
    return ellipse(Box::around(centre, 2 * radius));
}

Path diamond(const Box& box)
{
    return polygon({box.point(0.5F, 0), box.point(1, 0.5F), box.point(0.5F, 1), box.point(0, 0.5F)});
}

Path polygon(const std::vector<Vec2>& corners)
{
    return line(corners).close();
}

Path line(const std::vector<Vec2>& points)
{
    Path path;
    for (const Vec2 point : points)
        path.lineTo(point);
    return path;
}

Path star(Vec2 centre, int points, float outerRadius, float innerRadius)
{
    Path path;
    for (int corner = 0; corner < 2 * points; ++corner) {
        const float radius = corner % 2 == 0 ? outerRadius : innerRadius;
        // A quarter turn back puts the first corner at the top. Outer and inner corners then
        // alternate, 45 degrees apart for 4 points.
        path.lineTo(centre + radius * kit::heading(kit::kPi * corner / points - kit::kPi / 2));
    }
    return path.close();
}

Path arrowhead(const Box& square, Direction direction)
{
    // Drawn pointing up and turned by 90 degrees per step, so it relies on the order of
    // `Direction`: `Left` is 3 and gives 270.
    return polygon({square.point(0.5F, 0.1F), square.point(1, 0.8F), square.point(0, 0.8F)})
        .turned(90.0F * static_cast<int>(direction), square.centre());
}

Path tick(const Box& box)
{
    return line({box.point(0, 0.55F), box.point(0.36F, 0.92F), box.point(1, 0.08F)});
}

Path cross(const Box& box)
{
    return line({box.point(0, 0), box.point(1, 1)}).add(line({box.point(1, 0), box.point(0, 1)}));
}

} // namespace ui
