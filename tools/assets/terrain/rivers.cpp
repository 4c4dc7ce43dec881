#include "assets/terrain/courses.h"
#include "assets/terrain/painters.h"
#include "assets/terrain/soils.h"

namespace terrain {
namespace {

constexpr CourseStyle kRiver{.halfWidth = 0.05F, .wander = 0.15F, .swelling = 0.4F};
/// Rivers cross a cell's rim at a slant, which makes even a straight run meander.
constexpr float kSlant = 0.55F;
constexpr float kBankWidth = 0.02F;

std::vector<Gate> gatesOf(int joins)
{
    std::vector<Gate> gates;
    for (const Vec2 side : sidesOf(joins))
        gates.push_back(gateAt(side * 0.5F, kSlant));
    return gates;
}

/// Scales a course's width by a factor that runs from `first` at its start to `last` at its end.
Course tapered(Course course, float first, float last)
{
    const auto steps = static_cast<float>(course.points.size() - 1);
    for (std::size_t i = 0; i < course.points.size(); ++i)
        course.points[i].halfWidth *= mix(first, last, kit::square(static_cast<float>(i) / steps));
    return course;
}

/// Widens toward the sea, and sends a channel to either side.
std::vector<Course> mouth(const Gate& gate, Seed seed)
{
    const Vec2 seaward = -normalize(gate.place);
    const Course stem = courseTo(gate, seaward * 0.24F, {kRiver.halfWidth, 0.06F}, seed);
    std::vector<Course> courses{tapered(stem, 1, 1.9F)};
    for (const float side : {-1.0F, 1.0F}) {
        const Gate fork{stem.points[side < 0 ? 8 : 11].place, normalize(seaward + kit::perpendicular(seaward) * side)};
        const Vec2 end = seaward * 0.22F + kit::perpendicular(seaward) * (0.21F * side);
        courses.push_back(tapered(courseTo(fork, end, {0.018F, 0.12F}, seed + 2), 1, 2));
    }
    return courses;
}

/// Dwindles into two brooks.
std::vector<Course> spring(const Gate& gate, Seed seed)
{
    const Vec2 upstream = -normalize(gate.place);
    const Vec2 sideways = kit::perpendicular(upstream);
    const Course stem = courseTo(gate, upstream * 0.14F + sideways * 0.08F, kRiver, seed);
    const Gate fork{stem.points[12].place, normalize(upstream - sideways)};
    return {tapered(stem, 1, 0.15F), tapered(courseTo(fork, sideways * -0.17F, {0.02F, 0.2F}, seed + 2), 1, 0.3F)};
}

std::vector<Course> pool()
{
    return {Course{{{{-0.04F, -0.02F}, 0.07F}, {{0.05F, 0.03F}, 0.05F}}}};
}

Pixel riverPixel(const Spot& spot, const Bearing& bearing)
{
    const float outside = bearing.outside + 0.007F * spot.noise(16, 1);
    // The far bank is the one whose face shows.
    const bool isFarBank = scene::pixelsOf(bearing.fromMiddle).y < 0;
    if (outside > kBankWidth * 0.7F)
        return {};
    if (outside > 0)
        return {isFarBank ? rgb(0x4e5e2c) : rgb(0xa8ac6c), 1};
    const Colour water = mix(rgb(0x62b6c8), rgb(0x3a8eba), smoothStep(0, -0.035F, outside));
    const float shade = isFarBank ? mix(0.62F, 1.0F, smoothStep(-0.006F, -0.022F, outside)) : 1;
    return {water * shade * (1 + 0.16F * spot.noise(24, 2)), 1};
}

/// Past the shore the banks end, and the water takes on the colour of the shallows and melts into them.
Pixel intoSea(Pixel pixel, const Bearing& bearing, float pastCentre)
{
    if (bearing.outside > -0.004F && pastCentre > -0.06F)
        pixel.colour = shallowsColour();
    return {mix(pixel.colour, shallowsColour(), smoothStep(-0.16F, 0.1F, pastCentre)),
            pixel.alpha * smoothStep(0.27F, 0.15F, pastCentre)};
}

/// Firm along the banks, but scattered where the water fades out.
Image finished(const Image& soft)
{
    return kit::hardened(soft, rgb(0x7c9a4c), 0.4F);
}

} // namespace

Image paintRiver(core::ArtPiece piece)
{
    const Seed seed = seedOf(piece);
    const std::vector<Gate> gates = gatesOf(piece.cell);
    const auto pixelAt = [&](Vec2 place, const Bearing& bearing) {
        return depthInTile(place) < -0.02F ? Pixel{} : riverPixel({place, seed}, bearing);
    };
    if (gates.size() != 1)
        return finished(paintCourses(gates.empty() ? pool() : network(gates, kRiver, seed), kBankWidth, pixelAt));
    if (piece.kind != 0)
        return finished(paintCourses(spring(gates[0], seed), kBankWidth, pixelAt));

    const Vec2 seaward = -normalize(gates[0].place);
    return dissolved(paintCourses(mouth(gates[0], seed), kBankWidth, [&](Vec2 place, const Bearing& bearing) {
        return intoSea(pixelAt(place, bearing), bearing, dot(place, seaward));
    }));
}

Image paintFloodplain(core::ArtPiece piece)
{
    constexpr float kWidth = 0.3F;
    // The same seed as the river that runs through it.
    const Seed seed = seedOf({core::ArtSet::Rivers, 0, piece.cell});
    const std::vector<Gate> gates = gatesOf(piece.cell);
    const std::vector<Course> courses = gates.empty() ? pool() : network(gates, kRiver, seed);
    return dissolved(paintCourses(courses, kWidth, [&](Vec2 place, const Bearing& bearing) -> Pixel {
        if (depthInTile(place) < -0.02F)
            return {};
        const Spot spot(place, seed);
        // Where a lone arm ends there may be sea.
        const float ending = gates.size() == 1 ? smoothStep(0.75F, 0.1F, 2 * dot(place, normalize(gates[0].place))) : 0;
        const float dryness = bearing.outside / kWidth + 0.3F * spot.noise(7, 5, 3, 0.7F) + ending;
        const Colour lush = landColour(Soil::Grassland, spot) * Colour{0.85F, 1.08F, 0.9F};
        return {mix(lush, rgb(0xbcba6c), smoothStep(0.15F, 0.75F, dryness)), smoothStep(0.85F, 0.6F, dryness)};
    }));
}

Image paintWaterfall(core::ArtPiece piece)
{
    const Seed seed = seedOf(piece);
    const Vec2 side = kSides[piece.cell];
    const Course course = courseBetween(gateAt(side * 0.5F, kSlant), gateAt(side * -0.5F, kSlant), kRiver, seed);
    return finished(paintCourses({course}, kBankWidth, [&](Vec2 place, const Bearing& bearing) {
        const Spot spot(place, seed);
        Pixel pixel = riverPixel(spot, bearing);
        // A dark ledge, and below it white water that calms downstream.
        const float belowLedge = -dot(place, side);
        const float spray = smoothStep(0.24F, 0, belowLedge + 0.1F * spot.noise(30, 3));
        if (std::abs(belowLedge) < 0.02F || (bearing.outside > 0 && std::abs(belowLedge) < 0.1F))
            pixel.colour = rgb(0x625a52);
        else if (belowLedge > 0)
            pixel.colour = mix(pixel.colour, rgb(0xf4fafa), spray);
        return pixel;
    }));
}

} // namespace terrain
