/*
 * Builds triangle meshes for flat-sided solids, turned profiles, tubes and sheets. Flat-sided
 * shapes go through Mesh::addFace, which gives each face its own points and a single normal. Round
 * ones go either through lathe, which turns a profile about z, or through smoothSheet, which takes
 * normals from neighbouring points of a grid; stitch joins the rows of both. Every mesh must keep
 * one normal for each point, in the same order.
 */
#include "assets/scene/shapes.h"

#include "assets/kit/grid.h"

#include <glm/matrix.hpp>

namespace scene {
namespace {

using kit::heading;
using kit::kPi;
using kit::kTurn;

template <typename Vector>
Vector unitOr(Vector v, Vector fallback)
{
    const float squared = dot(v, v);
    return squared > 1e-30F ? v / std::sqrt(squared) : fallback;
}

/// Joins the mesh's points, laid out row after row, into quadrilaterals.
void stitch(Mesh& mesh, int columns, int rows)
{
    mesh.triangles.reserve(static_cast<std::size_t>(2) * columns * rows);
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            // With 4 columns, row 1 and column 2 give point 6 with point 10 above it, and the
            // triangles 6, 7, 11 and 6, 11, 10.
            const auto here = static_cast<std::uint32_t>(row * columns + column);
            const std::uint32_t above = here + columns;
            mesh.triangles.push_back({here, here + 1, above + 1});
            mesh.triangles.push_back({here, above + 1, above});
        }
    }
}

/// The direction in which a line of `last` + 1 points runs at point `index`; a closed line runs on through its ends.
template <typename Function>
Vec3 tangentOf(int index, int last, const Function& pointAt)
{
    // Both ends of a closed line get the same tangent, so the seam shows no crease. With `last` =
    // 2 that tangent would be point 1 minus point 1, hence the lower limit.
    const bool isClosed = (index == 0 || index == last) && last > 2 && distance(pointAt(0), pointAt(last)) < 1e-5F;
    if (isClosed)
        return pointAt(1) - pointAt(last - 1);
    return pointAt(std::min(index + 1, last)) - pointAt(std::max(index - 1, 0));
}

Mesh smoothSheet(const kit::Grid<Vec3>& points)
{
    const int lastColumn = points.width() - 1;
    const int lastRow = points.height() - 1;
    const auto normalAt = [&](int column, int row) {
        return cross(tangentOf(column, lastColumn, [&](int other) { return points(other, row); }),
                     tangentOf(row, lastRow, [&](int other) { return points(column, other); }));
    };

    Mesh mesh;
    mesh.points = points.cells();
    mesh.normals.reserve(mesh.points.size());
    for (int row = 0; row <= lastRow; ++row) {
        for (int column = 0; column <= lastColumn; ++column) {
            Vec3 normal = normalAt(column, row);
            // Where an edge has shrunk to a point, its neighbours know the way.
            if (length(normal) < 1e-11F) {
                // Steps one column or row in from the edge. The max keeps the upper limit from
                // falling below 1 on a sheet of a single step, as std::clamp requires.
                normal = normalAt(std::clamp(column, 1, std::max(lastColumn - 1, 1)),
                                  std::clamp(row, 1, std::max(lastRow - 1, 1)));
            }
            mesh.normals.push_back(unitOr(normal, {0, 0, 1}));
        }
    }
    stitch(mesh, lastColumn + 1, lastRow + 1);
    return mesh;
}

/// Adds to a profile the part of an ellipse between two angles above the horizontal.
void addArc(std::vector<Vec2>& profile, Vec2 centre, Vec2 radii, float from, float to, int steps)
{
    // Both ends are included, which makes steps + 1 points; `steps` must be at least 1.
    for (int step = 0; step <= steps; ++step)
        profile.push_back(centre + radii * heading(kit::mix(from, to, static_cast<float>(step) / steps)));
}

Mesh placed(const Mesh& mesh, const Transform& transform)
{
    Mesh result;
    result.append(mesh, transform);
    return result;
}

/// Twice the area of a triangle; negative when it runs clockwise.
float windingOf(Vec2 a, Vec2 b, Vec2 c)
{
    return dot(kit::perpendicular(b - a), c - a);
}

/// Cuts a simple polygon into triangles, one protruding corner after another.
std::vector<std::array<Vec2, 3>> triangulated(std::vector<Vec2> outline)
{
    // A fan from the first corner sums to twice the signed area even for a concave outline. The
    // corner test below needs a counterclockwise one.
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        area += windingOf(outline[0], outline[i - 1], outline[i]);
    if (area < 0)
        std::reverse(outline.begin(), outline.end());

    const auto cornerAt = [&](std::size_t i) {
        return std::array{outline[(i + outline.size() - 1) % outline.size()], outline[i],
                          outline[(i + 1) % outline.size()]};
    };
    const auto protrudes = [&](const std::array<Vec2, 3>& corner) {
        const auto isInside = [&](Vec2 p) {
            // The corner's own points lie on its border and would count as inside, so they are
            // left out, as is any other point at the same place.
            return std::find(corner.begin(), corner.end(), p) == corner.end() &&
                   windingOf(corner[0], corner[1], p) >= 0 && windingOf(corner[1], corner[2], p) >= 0 &&
                   windingOf(corner[2], corner[0], p) >= 0;
        };
        return windingOf(corner[0], corner[1], corner[2]) > 0 && std::none_of(outline.begin(), outline.end(), isInside);
    };

    std::vector<std::array<Vec2, 3>> triangles;
    while (outline.size() >= 3) {
        std::size_t tip = 0;
        // The last corner is taken untested, so each pass removes one and the loop ends even if
        // none protrudes. An outline of n corners gives n - 2 triangles, and fewer than 3 give
        // none.
        while (tip + 1 < outline.size() && !protrudes(cornerAt(tip)))
            ++tip;
        triangles.push_back(cornerAt(tip));
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(tip));
    }
    return triangles;
}

/// Knots along a smooth curve through those given.
std::vector<Knot> refined(const std::vector<Knot>& knots)
{
    constexpr int kStepsBetween = 4;
    const int last = static_cast<int>(knots.size()) - 1;
    const auto centre = [&](int i) { return knots[std::clamp(i, 0, last)].centre; };
    std::vector<Knot> fine;
    for (int i = 0; i < last; ++i) {
        // The handles follow the line between a knot's two neighbours, so the pieces on either
        // side of the knot share its tangent. Past the ends, `centre` repeats the end knot.
        const Vec3 leaving = centre(i) + (centre(i + 1) - centre(i - 1)) / 6.0F;
        const Vec3 arriving = centre(i + 1) - (centre(i + 2) - centre(i)) / 6.0F;
        // Stops short of t = 1, which is where the next piece begins. With the final knot added
        // below, three knots give 2 * 4 + 1 = 9.
        for (int step = 0; step < kStepsBetween; ++step) {
            const float t = static_cast<float>(step) / kStepsBetween;
            fine.push_back({kit::bezier(centre(i), leaving, arriving, centre(i + 1), t),
                            kit::mix(knots[i].radius, knots[i + 1].radius, t)});
        }
    }
    fine.push_back(knots.back());
    return fine;
}

} // namespace

void Mesh::addFace(std::initializer_list<Vec3> corners)
{
    const auto first = static_cast<std::uint32_t>(points.size());
    points.insert(points.end(), corners);
    Vec3 normal{0};
    // A fan about the first corner. The cross products weigh each triangle by its area, so one
    // that has shrunk to nothing, as at a pyramid's tip, leaves the normal alone.
    for (std::uint32_t next = first + 2; next < points.size(); ++next) {
        normal += cross(points[next - 1] - points[first], points[next] - points[first]);
        triangles.push_back({first, next - 1, next});
    }
    // Fills only the new places, so there must have been as many normals as points before the
    // call.
    normals.resize(points.size(), unitOr(normal, {0, 0, 1}));
}

void Mesh::append(const Mesh& other, const Transform& transform)
{
    const auto first = static_cast<std::uint32_t>(points.size());
    const glm::mat3 normalAxes = transpose(inverse(transform.axes));
    for (const Vec3& point : other.points)
        points.push_back(transform(point));
    for (const Vec3& normal : other.normals)
        normals.push_back(normalize(normalAxes * normal));
    for (const auto& [a, b, c] : other.triangles)
        triangles.push_back({first + a, first + b, first + c});
}

Mesh box(Vec3 low, Vec3 high)
{
    return placed(block(high - low), at((low.x + high.x) / 2, (low.y + high.y) / 2, low.z));
}

Mesh block(Vec3 size)
{
    return frustum(size, size, size.z);
}

Mesh frustum(Vec2 bottom, Vec2 top, float height)
{
    constexpr std::array<Vec2, 4> kCorners{{{-0.5F, -0.5F}, {0.5F, -0.5F}, {0.5F, 0.5F}, {-0.5F, 0.5F}}};
    const auto low = [&](int i) { return Vec3{kCorners[i % 4] * bottom, 0}; };
    const auto high = [&](int i) { return Vec3{kCorners[i % 4] * top, height}; };
    Mesh mesh;
    for (int i = 0; i < 4; ++i)
        mesh.addFace({low(i), low(i + 1), high(i + 1), high(i)});
    mesh.addFace({high(0), high(1), high(2), high(3)});
    // Listed backwards so that the bottom faces down.
    mesh.addFace({low(3), low(2), low(1), low(0)});
    return mesh;
}

Mesh roof(Vec3 size, float hip)
{
    // The top is a line without depth. A length of 6 with a hip of 1 leaves a ridge of 4; from a
    // hip of 3 on it is a point.
    return frustum(size, {std::max(size.x - 2 * hip, 0.0F), 0}, size.z);
}

Mesh prism(const std::vector<Vec2>& outline, float height)
{
    Mesh mesh;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.size()];
        mesh.addFace({{from, 0}, {to, 0}, {to, height}, {from, height}});
    }
    // These come counterclockwise whichever way the outline runs, so they face up as given and
    // down when reversed.
    for (const auto& [a, b, c] : triangulated(outline)) {
        mesh.addFace({{a, height}, {b, height}, {c, height}});
        mesh.addFace({{c, 0}, {b, 0}, {a, 0}});
    }
    return mesh;
}

Mesh ellipsoid(Vec3 radii, int sides)
{
    std::vector<Vec2> profile;
    // A unit half circle, stretched only afterwards, so the bends that lathe sees do not depend on
    // the radii. At least 5 steps keep each bend to 36 degrees; 4 steps of 45 would pass its limit
    // and show as creases.
    addArc(profile, {0, 0}, {1, 1}, -kPi / 2, kPi / 2, std::max(sides / 2, 5));
    return placed(lathe(profile, sides), scaled(radii));
}

Mesh sphere(float radius, int sides)
{
    return ellipsoid(Vec3{radius}, sides);
}

Mesh dome(float radius, float height, int sides)
{
    std::vector<Vec2> profile;
    addArc(profile, {0, 0}, {radius, height}, 0, kPi / 2, std::max(sides / 3, 4));
    return lathe(profile, sides);
}

Mesh lump(Vec3 radii, float roughness, kit::Seed seed, int sides)
{
    return surface(sides, std::max(sides * 2 / 3, 3), [&](float u, float v) {
        // v runs from pole to pole and u once about the axis. The noise depends on the direction
        // alone, so the surface meets itself at the seam and the poles.
        const Vec2 meridian = heading((v - 0.5F) * kPi);
        const Vec3 direction{heading(u * kTurn) * meridian.x, meridian.y};
        return direction * radii * (1 + roughness * kit::layeredNoise(direction * 1.4F + 0.37F, seed, 2));
    });
}

Mesh rock(Vec3 radii, kit::Seed seed)
{
    return faceted(lump(radii, 0.4F, seed, 7));
}

Mesh lathe(const std::vector<Vec2>& profile, int sides)
{
    constexpr float kSmoothBend = 0.75F; // the cosine of the sharpest bend that is rounded off
    std::vector<Vec2> around(sides + 1);
    // The remainder makes the last column repeat the first exactly, not just to within rounding.
    for (int side = 0; side <= sides; ++side)
        around[side] = heading(kTurn * static_cast<float>(side % sides) / sides);

    Mesh mesh;
    int rows = 0;
    const auto addRing = [&](Vec2 point, Vec2 slope) {
        for (const Vec2& outward : around) {
            mesh.points.emplace_back(outward * point.x, point.y);
            // The slope turned a quarter clockwise: running up, (0, 1), faces outward, and running
            // out, (1, 0), faces down. A profile therefore goes up along its outer side.
            mesh.normals.emplace_back(outward * slope.y, -slope.x);
        }
        ++rows;
    };
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const Vec2 behind = profile[i] - profile[i > 0 ? i - 1 : i];
        const Vec2 ahead = profile[std::min(i + 1, profile.size() - 1)] - profile[i];
        const Vec2 leaving = unitOr(ahead, unitOr(behind, {0, 1}));
        const Vec2 arriving = unitOr(behind, leaving);
        // The limit is about 41 degrees. A sharper bend gets two rings in the same place, each
        // with its own normal, so a cylinder's four profile points make 1 + 2 + 2 + 1 = 6 rows.
        if (dot(arriving, leaving) >= kSmoothBend) {
            addRing(profile[i], normalize(arriving + leaving));
        } else {
            addRing(profile[i], arriving);
            addRing(profile[i], leaving);
        }
    }
    stitch(mesh, sides + 1, rows);
    return mesh;
}

Mesh cylinder(float radius, float height, int sides)
{
    return lathe({{0, 0}, {radius, 0}, {radius, height}, {0, height}}, sides);
}

Mesh cone(float radius, float height, int sides)
{
    return lathe({{0, 0}, {radius, 0}, {0, height}}, sides);
}

Mesh torus(float radius, float thickness, int sides)
{
    std::vector<Vec2> profile;
    // Ten steps bend by 36 degrees each, within what lathe still rounds off.
    addArc(profile, {radius, 0}, Vec2{thickness}, -kPi, kPi, 10);
    return lathe(profile, sides);
}

Mesh rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides)
{
    const float span = distance(from, to);
    return placed(lathe({{0, 0}, {fromRadius, 0}, {toRadius, span}, {0, span}}, sides), aimed(from, to));
}

Mesh limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides)
{
    const int steps = std::max(sides / 4, 3);
    std::vector<Vec2> profile;
    // The arcs are centred on the given points, so the ends stick out by the radii: points 10
    // apart with radii 1 and 2 make a length of 13.
    addArc(profile, {0, 0}, Vec2{fromRadius}, -kPi / 2, 0, steps);
    addArc(profile, {0, distance(from, to)}, Vec2{toRadius}, 0, kPi / 2, steps);
    return placed(lathe(profile, sides), aimed(from, to));
}

Mesh sweep(const std::vector<Knot>& knots, int sides)
{
    const std::vector<Knot> path = refined(knots);
    const int last = static_cast<int>(path.size()) - 1;
    // Two rows more than the path has points, one to close each end. There must be at least two
    // knots, since path[1] is read next.
    kit::Grid<Vec3> points({sides + 1, last + 3});
    Vec3 sideways = aimed(path[0].centre, path[1].centre).axes[0];
    for (int i = 0; i <= last; ++i) {
        const Vec3 along = unitOr(tangentOf(i, last, [&](int other) { return path[other].centre; }), {0, 0, 1});
        // Carries the previous ring's direction on, less its part along the path, which keeps the
        // tube from twisting. The rings must therefore be made in order.
        sideways = unitOr(sideways - along * dot(sideways, along), sideways);
        for (int side = 0; side <= sides; ++side) {
            const Vec2 outward = heading(kTurn * static_cast<float>(side % sides) / sides) * path[i].radius;
            points(side, i + 1) = path[i].centre + sideways * outward.x + cross(along, sideways) * outward.y;
            // This whole row lies in one point, half a radius beyond the end, and closes the tube.
            if (i == 0)
                points(side, 0) = path[i].centre - along * (path[i].radius / 2);
            if (i == last)
                points(side, last + 2) = path[i].centre + along * (path[i].radius / 2);
        }
    }
    return smoothSheet(points);
}

Mesh surface(int uSteps, int vSteps, const std::function<Vec3(float, float)>& pointAt)
{
    return smoothSheet(kit::Grid<Vec3>::from({uSteps + 1, vSteps + 1}, [&](int u, int v) {
        return pointAt(static_cast<float>(u) / uSteps, static_cast<float>(v) / vSteps);
    }));
}

Mesh heightField(float reach, int steps, const std::function<float(Vec2)>& heightAt)
{
    return surface(steps, steps, [&](float u, float v) {
        // Maps 0..1 to -reach..reach: u = 0.25 with a reach of 8 gives x = -4.
        const Vec2 place = (Vec2{u, v} * 2.0F - 1.0F) * reach;
        return Vec3{place, heightAt(place)};
    });
}

Mesh faceted(const Mesh& mesh)
{
    Mesh flat;
    // addFace copies the corners, so no two triangles share a point or its normal.
    for (const auto& [a, b, c] : mesh.triangles)
        flat.addFace({mesh.points[a], mesh.points[b], mesh.points[c]});
    return flat;
}

} // namespace scene
