#pragma once

#include "assets/ui/box.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

using cairo_t = struct _cairo; // NOLINT(bugprone-reserved-identifier): Cairo's own name

namespace ui {

/// Whatever a `Drawing` can fill, outline, emboss or cast a shadow of.
class Shape {
public:
    virtual ~Shape() = default;

    virtual Box bounds() const = 0;
    /// Covers the inside with opaque paint or, given a `lineWidth`, a line along the edge.
    virtual void cover(cairo_t* target, float lineWidth) const = 0;
};

/// Lines and curves. Where closed figures overlap they cancel, so a figure within another is a hole.
class Path : public Shape {
public:
    Path& moveTo(Vec2 point);
    /// Begins a figure if none is open.
    Path& lineTo(Vec2 point);
    Path& curveTo(Vec2 first, Vec2 second, Vec2 end);
    /// Along the ellipse in `box`, in degrees clockwise from its right.
    Path& arc(const Box& box, float from, float to);
    Path& close();
    Path& add(const Path& other);

    /// With each point put where `place` says.
    Path mapped(const std::function<Vec2(Vec2)>& place) const;
    Path moved(Vec2 by) const;
    /// Clockwise.
    Path turned(float degrees, Vec2 about) const;

    Box bounds() const override;
    void cover(cairo_t* target, float lineWidth) const override;

private:
    struct Figure {
        std::vector<Vec2> points;
        bool isClosed = false;
    };
    std::vector<Figure> m_figures;
};

Path rectangle(const Box& box);
/// The radius is held to half of the shorter side.
Path rounded(const Box& box, float radius);
Path ellipse(const Box& box);
Path circle(Vec2 centre, float radius);
Path diamond(const Box& box);
Path polygon(const std::vector<Vec2>& corners);
/// Open, for `Drawing::stroke`.
Path line(const std::vector<Vec2>& points);
/// With a point at the top.
Path star(Vec2 centre, int points, float outerRadius, float innerRadius);

enum class Direction { Up, Right, Down, Left };
Path arrowhead(const Box& square, Direction direction);
/// These two are open too.
Path tick(const Box& box);
Path cross(const Box& box);

/// One of the game-icons.net pictures, by its name there, as large as fits in the middle of a box.
class Emblem : public Shape {
public:
    /// Throws for a name that the collection lacks.
    Emblem(std::string_view name, const Box& box);

    Box bounds() const override { return m_square; }
    void cover(cairo_t* target, float lineWidth) const override;

private:
    std::string_view m_markup;
    Box m_square;
};

struct Type {
    float size = 16;
    bool isBold = false;
    bool isItalic = false;
    /// Added after each letter.
    float tracking = 0;
    /// Where the given point lies on the baseline: 0 at its left end, 1 at its right.
    float anchor = 0.5F;
};

/// A line in the interface's serif face. Only for names and ornament: what players read comes from the text files.
class Lettering : public Shape {
public:
    Lettering(const std::string& text, Vec2 baseline, const Type& type);

    Box bounds() const override { return m_outlines.bounds(); }
    void cover(cairo_t* target, float lineWidth) const override { m_outlines.cover(target, lineWidth); }

private:
    Path m_outlines;
};

} // namespace ui
