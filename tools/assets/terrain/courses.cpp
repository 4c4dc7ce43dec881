/*
 * Turns gates on a cell's rim into wandering lines of varying width, and paints a tile by how each
 * sample lies to the nearest of them. The functions that return one course differ in where they
 * put four control points, and `curve` makes the points from those. `network` combines such
 * courses, taking its branches' ends from the finished first course. `paintCourses` enters all the
 * pieces in one grid through `survey` before it asks for any colour, so courses that meet are
 * painted as one shape.
 */
#include "assets/terrain/courses.h"

namespace terrain {
namespace {

constexpr int kSteps = 24;
constexpr int kSamples = 3;
constexpr float kOvershoot = 0.015F;

Course curve(const std::array<Vec2, 4>& controls, const CourseStyle& style, Seed seed)
{
    const auto pointAt = [&](float t) { return kit::bezier(controls[0], controls[1], controls[2], controls[3], t); };
    const float span = distance(controls[0], controls[3]);
    Course course;
    for (int step = 0; step <= kSteps; ++step) {
        const float t = static_cast<float>(step) / kSteps;
        // Zero at both ends and full from t = 0.3 to 0.7. Wander and swelling are scaled by it, so
        // a course keeps its exact place and half width where it must meet a neighbour or a
        // junction.
        const float slack = smoothStep(0, 0.3F, t) * smoothStep(1, 0.7F, t);
        const Vec2 sideways = kit::perpendicular(normalize(pointAt(t + 0.01F) - pointAt(t - 0.01F)));
        // Sampled by distance rather than by t, so that long and short courses bend at the same
        // scale.
        const float stray = kit::layeredNoise(Vec2{t * span * 2.8F, 0}, seed, 2, 0.4F);
        const float swell = kit::noise(Vec2{t * span * 5, 0}, seed + 1);
        course.points.push_back({pointAt(t) + sideways * (style.wander * slack * stray * span),
                                 style.halfWidth * (1 + style.swelling * slack * swell)});
    }
    return course;
}

/// Moves the two gates that face each other most squarely to the front.
void putMostOppositeFirst(std::vector<Gate>& gates, Seed seed)
{
    // The turn lets the seed choose among pairs that are equally opposite. The remainder needs at
    // least one gate, and the pair below needs two.
    std::rotate(gates.begin(), gates.begin() + seed % gates.size(), gates.end());
    std::pair<std::size_t, std::size_t> best{0, 1};
    // Places count from the tile's centre, so this is -1 for gates straight across from each other
    // and 0 for gates a quarter turn apart.
    const auto alignment = [&](std::size_t a, std::size_t b) {
        return dot(normalize(gates[a].place), normalize(gates[b].place));
    };
    for (std::size_t a = 0; a < gates.size(); ++a) {
        for (std::size_t b = a + 1; b < gates.size(); ++b) {
            // The small margin keeps rounding from deciding between equal pairs: the first one
            // found stays.
            if (alignment(a, b) < alignment(best.first, best.second) - 0.01F)
                best = {a, b};
        }
    }
    // `best.first` is less than `best.second`, so this swap cannot move the second gate before its
    // own turn.
    std::swap(gates[0], gates[best.first]);
    std::swap(gates[1], gates[best.second]);
}

Vec2 placeOfSample(int x, int y)
{
    return scene::groundUnder((Vec2(x, y) + 0.5F) / float{kSamples} - centreOf());
}

/// Enters one straight piece of a course wherever it is the nearest so far.
void survey(kit::Grid<Bearing>& bearings, const Course::Point& from, const Course::Point& to, float along, float margin)
{
    // Samples further off than this would not be painted, so the search is confined to a box
    // around the piece.
    const float reach = std::max(from.halfWidth, to.halfWidth) + margin;
    const Vec2 border = Vec2{1, 0.5F} * (reach * scene::kMapPixelsPerUnit) + 1.0F;
    const Vec2 a = scene::pixelsOf(from.place) + centreOf();
    const Vec2 b = scene::pixelsOf(to.place) + centreOf();
    const glm::ivec2 low = (min(a, b) - border) * float{kSamples};
    const glm::ivec2 high = (max(a, b) + border) * float{kSamples};
    const base::Rect area = bearings.bounds().intersected({low.x, low.y, high.x, high.y});

    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const Vec2 place = placeOfSample(x, y);
            const float t = kit::nearestAlong(place, from.place, to.place);
            const Vec2 fromMiddle = place - mix(from.place, to.place, t);
            const float outside = length(fromMiddle) - mix(from.halfWidth, to.halfWidth, t);
            // Compares distances to the edge, not to the middle, so a wide course wins over a
            // narrow one whose middle is equally near.
            if (outside < bearings(x, y).outside)
                bearings(x, y) = {outside, fromMiddle, along + t * distance(from.place, to.place)};
        }
    }
}

} // namespace

Gate gateAt(Vec2 place, float slant)
{
    // The same slant turns the headings of opposite gates alike, so they remain exactly opposed.
    return {place, kit::heading(std::atan2(-place.y, -place.x) + slant)};
}

Course courseBetween(const Gate& from, const Gate& to, const CourseStyle& style, Seed seed)
{
    const float handle = 0.4F * distance(from.place, to.place);
    // The outer and inner controls at a gate lie on its inward line, so the course crosses the rim
    // in that direction.
    return curve({from.place - from.inward * kOvershoot, from.place + from.inward * handle,
                  to.place + to.inward * handle, to.place - to.inward * kOvershoot},
                 style, seed);
}

Course courseRound(const Gate& from, Vec2 corner, const Gate& to, const CourseStyle& style, Seed seed)
{
    // The course sets off toward `corner`; a gate's `inward` moves only the end point here.
    return curve({from.place - from.inward * kOvershoot, corner, corner, to.place - to.inward * kOvershoot}, style,
                 seed);
}

Course courseThrough(const Gate& from, Vec2 middle, const Gate& to, const CourseStyle& style, Seed seed)
{
    // A cubic whose two inner controls coincide is halfway along at an eighth of each end and three quarters of them.
    const Vec2 start = from.place - from.inward * kOvershoot;
    const Vec2 end = to.place - to.inward * kOvershoot;
    // Solves middle = (start + end) / 8 + 6 * corner / 8. Slack is full at the halfway point, so a
    // style with wander can still carry the course off `middle`.
    const Vec2 corner = (8.0F * middle - start - end) / 6.0F;
    return curve({start, corner, corner, end}, style, seed);
}

Course courseTo(const Gate& from, Vec2 end, const CourseStyle& style, Seed seed)
{
    const Vec2 handle = from.place + from.inward * (0.4F * distance(from.place, end));
    return curve({from.place - from.inward * kOvershoot, handle, mix(handle, end, 0.6F), end}, style, seed);
}

std::vector<Course> network(std::vector<Gate> gates, const CourseStyle& style, Seed seed)
{
    if (gates.empty())
        return {};
    if (gates.size() == 1)
        return {courseTo(gates[0], {0, 0}, style, seed)};

    Random random(seed);
    putMostOppositeFirst(gates, random.seed());
    std::vector<Course> courses{courseBetween(gates[0], gates[1], style, random.seed())};
    for (std::size_t branch = 2; branch < gates.size(); ++branch) {
        // Picks one of points 10 to 14 of 0 to 24, near the middle of the first course. Its
        // strayed place is used, so the branch ends on the line as drawn.
        const Vec2 junction = courses[0].points[kSteps / 2 - 2 + random.below(5)].place;
        courses.push_back(courseTo(gates[branch], junction, style, random.seed()));
    }
    return courses;
}

Image paintCourses(const std::vector<Course>& courses, float margin,
                   const std::function<Pixel(Vec2, const Bearing&)>& pixelAt)
{
    kit::Grid<Bearing> bearings({core::kTileBox.width * kSamples, core::kTileBox.height * kSamples});
    for (const Course& course : courses) {
        float along = 0;
        for (std::size_t i = 1; i < course.points.size(); ++i) {
            survey(bearings, course.points[i - 1], course.points[i], along, margin);
            along += distance(course.points[i - 1].place, course.points[i].place);
        }
    }
    const auto sampleAt = [&](int x, int y) {
        // Samples that no piece reached still have `outside` at 1, so `margin` must not exceed 1.
        return bearings(x, y).outside < margin ? pixelAt(placeOfSample(x, y), bearings(x, y)) : Pixel{};
    };
    return kit::shrunk(Image::from(bearings.size(), sampleAt), kSamples);
}

} // namespace terrain
