#include "assets/terrain/courses.h"
#include "assets/terrain/painters.h"
#include "core/map/spiral.h"

// Where all tiles have roads, eight ways from each would bury the land. A way across a corner is therefore played down
// when one of the two tiles beside that corner is linked too. The tile at its far end sees the same neighbour, so the
// two halves always agree.

namespace terrain {
namespace {

constexpr CourseStyle kRoad{.halfWidth = 0.021F, .wander = 0.075F, .swelling = 0.25F};
constexpr CourseStyle kFootpath{.halfWidth = 0.007F, .wander = 0.07F};
constexpr CourseStyle kRailBed{.halfWidth = 0.047F};
constexpr float kRoadSlant = -0.2F;

bool leads(int ways, int direction)
{
    return (ways >> (direction - 1) & 1) != 0;
}

bool isShortcut(int ways, int direction)
{
    return !core::isEdgeDirection(direction) &&
           (leads(ways, core::previousDirection(direction)) || leads(ways, core::nextDirection(direction)));
}

std::vector<Gate> gatesOf(int ways, bool shortcuts, float slant)
{
    std::vector<Gate> gates;
    for (int direction = 1; direction <= core::kDirectionCount; ++direction) {
        if (!leads(ways, direction) || isShortcut(ways, direction) != shortcuts)
            continue;
        const core::TilePos step = core::tileSpiral[direction];
        gates.push_back(gateAt(scene::groundUnder(Vec2(step.x, step.y) * centreOf()) / 2.0F, slant));
    }
    return gates;
}

/// Where a way is cut off square, lest its round end show on the neighbour's. At the corners the box does that.
bool isPastEdge(Vec2 place)
{
    return depthInTile(place) < -0.014F && std::min(std::abs(place.x), std::abs(place.y)) < 0.2F;
}

/// For a tile that is linked to nothing.
Course stub(const CourseStyle& style, Seed seed)
{
    return courseBetween(gateAt({-0.2F, -0.08F}, 0), gateAt({0.2F, 0.08F}, 0), style, seed);
}

Pixel roadPixel(const Spot& spot, const Bearing& bearing)
{
    if (bearing.outside > 0)
        return {rgb(0x705838), 1};
    return {mix(rgb(0xc0a070), rgb(0xe0c898), smoothStep(0, -0.016F, bearing.outside)) *
                (1 + 0.12F * spot.noise(30, 1)),
            1};
}

Pixel railPixel(const Bearing& bearing)
{
    constexpr float kHalfGauge = 0.025F;
    constexpr float kSleeperPitch = 0.0555F;
    const float across = length(bearing.fromMiddle);
    if (std::abs(across - kHalfGauge) < 0.007F)
        return {scene::pixelsOf(bearing.fromMiddle).y < 0 ? rgb(0xc4c8cc) : rgb(0x34343a), 1};
    if (across < 0.041F && glm::fract(bearing.along / kSleeperPitch) < 0.45F)
        return {rgb(0x4a3828), 1};
    return {rgb(0x8c8274), 1};
}

/// Every line runs through the middle of the tile, so that a railroad reads from tile to tile: straight on where two
/// ways lie opposite, in a bend where a line turns, and as a spur into the middle from any other way.
std::vector<Course> railLines(const std::vector<Gate>& gates)
{
    std::vector<Course> lines;
    std::vector<bool> isServed(gates.size());
    std::vector<std::size_t> spurs;
    for (std::size_t from = 0; from < gates.size(); ++from) {
        if (isServed[from])
            continue;
        isServed[from] = true;
        const auto opposite = std::find_if(gates.begin(), gates.end(), [&](const Gate& gate) {
            return !isServed[&gate - gates.data()] && dot(gate.inward, gates[from].inward) < -0.99F;
        });
        if (opposite == gates.end()) {
            spurs.push_back(from);
            continue;
        }
        isServed[opposite - gates.begin()] = true;
        lines.push_back(courseBetween(gates[from], *opposite, kRailBed, 0));
    }
    if (lines.empty() && spurs.size() == 2) {
        lines.push_back(courseThrough(gates[spurs[0]], {0, 0}, gates[spurs[1]], kRailBed, 0));
        return lines;
    }
    for (const std::size_t spur : spurs)
        lines.push_back(courseTo(gates[spur], {0, 0}, kRailBed, 0));
    return lines;
}

/// Short curves that link the arms of a crossing in the middle of the tile; the bits of `choice` say which.
void addSidings(std::vector<Course>& lines, const std::vector<Gate>& gates, int choice)
{
    constexpr std::array<int, 17> kCorners{0, 1, 2, 4, 8, 0, 5, 10, 0, 3, 6, 12, 9, 0, 1, 4, 0};
    constexpr float kReach = 0.45F;
    for (std::size_t gate = 0; gate < gates.size(); ++gate) {
        if ((kCorners[choice] >> gate & 1) == 0)
            continue;
        const Gate& next = gates[(gate + 1) % gates.size()];
        const Gate from{gates[gate].place * kReach, gates[gate].inward};
        const Gate to{next.place * kReach, next.inward};
        lines.push_back(courseRound(from, {0, 0}, to, kRailBed, 0));
    }
}

} // namespace

Image paintRoad(core::ArtPiece piece)
{
    const Seed seed = seedOf(piece);
    std::vector<Course> courses = network(gatesOf(piece.cell, false, kRoadSlant), kRoad, seed);
    if (courses.empty())
        courses.push_back(stub(kRoad, seed));

    std::vector<Course> footpaths;
    const Vec2 hub = courses[0].points[courses[0].points.size() / 2].place;
    for (const Gate& gate : gatesOf(piece.cell, true, kRoadSlant))
        footpaths.push_back(courseTo(gate, hub, kFootpath, kit::hash(seed, footpaths.size())));

    Image image = paintCourses(footpaths, 0.004F, [](Vec2, const Bearing&) { return Pixel{rgb(0xa88c58), 1}; });
    kit::draw(image, paintCourses(courses, 0.013F, [&](Vec2 place, const Bearing& bearing) {
                  return isPastEdge(place) ? Pixel{} : roadPixel({place, seed}, bearing);
              }));
    return kit::hardened(image, rgb(0x8c9648), 0.42F);
}

Image paintRailroad(core::ArtPiece piece)
{
    const std::vector<Gate> gates = gatesOf(std::min(piece.cell, core::kAllWays), false, 0);
    std::vector<Course> lines = railLines(gates);
    if (lines.empty())
        lines.push_back(stub(kRailBed, 0));
    if (piece.cell >= core::kAllWays)
        addSidings(lines, gates, piece.cell - core::kAllWays);

    const Image image = paintCourses(
        lines, 0, [](Vec2 place, const Bearing& bearing) { return isPastEdge(place) ? Pixel{} : railPixel(bearing); });
    return kit::hardened(image, rgb(0x7c8448));
}

} // namespace terrain
