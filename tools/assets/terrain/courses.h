#pragma once

#include "assets/terrain/cell.h"

// The lines along which rivers, roads and rails cross a cell.

namespace terrain {

/// A line of short straight pieces.
struct Course {
    struct Point {
        Vec2 place;
        float halfWidth;
    };
    std::vector<Point> points;
};

/// Where a course enters a cell. The neighbour's must leave at the same place, in the same direction.
struct Gate {
    Vec2 place;
    Vec2 inward;
};

/// The gate at `place` on the cell's rim, turned `slant` radians from the way to the centre. Opposite gates with the
/// same slant line up.
Gate gateAt(Vec2 place, float slant);

struct CourseStyle {
    float halfWidth = 0;
    float wander = 0;   ///< How far a course strays sideways between its ends.
    float swelling = 0; ///< By what share its width varies.
};

/// From one gate to another. It starts and ends a little outside them, so that neighbours overlap.
Course courseBetween(const Gate& from, const Gate& to, const CourseStyle& style, Seed seed);
/// From one gate to another, bending round `corner`: the tighter, the nearer the corner lies to the straight line.
Course courseRound(const Gate& from, Vec2 corner, const Gate& to, const CourseStyle& style, Seed seed);
/// From one gate to another in a smooth bend that passes through `middle`.
Course courseThrough(const Gate& from, Vec2 middle, const Gate& to, const CourseStyle& style, Seed seed);
/// From a gate to a place inside the cell.
Course courseTo(const Gate& from, Vec2 end, const CourseStyle& style, Seed seed);

/// Joins all the gates: the two most opposite by one course, and the others by branches that run into it.
/// A lone gate's course ends at the centre.
std::vector<Course> network(std::vector<Gate> gates, const CourseStyle& style, Seed seed);

/// How a place lies to the nearest course.
struct Bearing {
    float outside = 1;  ///< The distance beyond the course's edge; negative within it.
    Vec2 fromMiddle{0}; ///< The way from its middle line to the place.
    float along = 0;    ///< The distance from its start.
};

/// Paints a tile's box wherever it lies within `margin` of a course's edge. Edges come out soft.
Image paintCourses(const std::vector<Course>& courses, float margin,
                   const std::function<Pixel(Vec2 place, const Bearing&)>& pixelAt);

} // namespace terrain
