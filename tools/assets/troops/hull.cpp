/*
 * Shapes a ship's hull from two curves along its length, the half width and the height of the
 * rail, and builds one side of it as strips that paired() mirrors.
 */
#include "assets/troops/hull.h"

namespace troops {

float Hull::halfBeamAt(float x) const
{
    // Clamped so that a point past the end keeps the width of the end instead of a negative one.
    const float along = std::min(std::abs(2 * x / length), 1.0F);
    // Reaches 1 at the stem, so the bow closes to a point. With a beam of 40 and a transom of 0.6,
    // the stern keeps a half width of 12.
    const float narrowing = x > 0 ? std::pow(along, bluffness) : (1 - transom) * std::pow(along, 3.0F);
    return beam / 2 * (1 - narrowing);
}

float Hull::deckAt(float x) const
{
    return freeboard + (x > 0 ? bowRise : sternRise) * kit::square(2 * x / length);
}

Model Hull::built(const Material& sides, const Material& deck) const
{
    constexpr int kStations = 16;
    constexpr float kDraught = 22;
    constexpr float kStrake = 9;
    // `down` is from the rail. Toward the keel the hull draws in from the sides and from the ends.
    const auto pointAt = [this](float along, float down) {
        const float x = length * (along - 0.5F);
        const float depth = down / (deckAt(x) + kDraught);
        return Vec3{x * (1 - 0.14F * depth), halfBeamAt(x) * (1 - 0.6F * std::pow(depth, 3.0F)), deckAt(x) - down};
    };
    // Makes the keel level at z = -22 however the rail rises.
    const auto keelBelow = [this](float along) { return deckAt(length * (along - 0.5F)) + kDraught; };
    const auto inboard = [](Vec3 point, float share) { return point * Vec3{1, share, 1}; };

    Model side;
    // Neighbouring strips start where the last one ends; a gap would open if one changed alone.
    side.add(surface(kStations, 1, [&](float along, float down) { return pointAt(along, kStrake * down); }), livery());
    side.add(surface(kStations, 3,
                     [&](float along, float down) { return pointAt(along, mix(kStrake, keelBelow(along), down)); }),
             sides);
    side.add(surface(kStations, 1, [&](float along, float in) { return inboard(pointAt(along, 0), 1 - 0.16F * in); }),
             livery());
    side.add(surface(kStations, 1, [&](float along, float in) { return inboard(pointAt(along, 2), in); }), deck);
    side.add(surface(1, 4, [&](float in, float down) { return inboard(pointAt(0, keelBelow(0) * down), in); }), sides);
    return paired(side);
}

Model ensign(Vec3 foot, float height, const Working& working)
{
    const Vec3 top = foot + Vec3{0, 0, height};
    // Two whole waves per clip let the flag loop.
    return piece(rod(foot, top, 1.8F, 1.5F, 4), linen())
        .add(flag(top, top - Vec3{0, 0, 20}, {-32, -16, -2}, 2 * working.time), livery());
}

} // namespace troops
