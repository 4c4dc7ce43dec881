/*
 * Works out repeatable noise and scattered cells from hashes of whole-numbered lattice points,
 * with no stored tables. A point is split into its lattice square and its place within that; the
 * corners' hashes supply gradients, or the sites' positions. Layered and ridged noise add up calls
 * at doubling scales, and the period grows with the scale so that the sum still repeats.
 */
#include "assets/kit/noise.h"

#include <array>

namespace kit {
namespace {

int floorOf(float value)
{
    // The cast rounds toward 0, so -1.5 becomes -1 and needs one taken off to reach -2, while -2.0
    // stays as it is.
    const int truncated = static_cast<int>(value);
    return truncated - (value < static_cast<float>(truncated) ? 1 : 0);
}

int wrapped(int value, int period)
{
    if (period == 0)
        return value;
    // The remainder takes the sign of `value`: with a period of 8, -1 leaves -1 and must become 7.
    const int rest = value % period;
    return rest < 0 ? rest + period : rest;
}

Seed latticeHash(int x, int y, Seed seed)
{
    return hash(static_cast<Seed>(x) * 0x8DA6B343U ^ static_cast<Seed>(y) * 0xD8163841U ^ seed * 0xCB1AB31FU);
}

/// A component of a lattice point's gradient, -1..1, from one byte of its hash.
float slopeOf(Seed hashed, int byte)
{
    return static_cast<float>(hashed >> (8 * byte) & 0xFF) / 127.5F - 1;
}

float fade(float t)
{
    // Its slope and curvature are 0 at both 0 and 1, so neighbouring lattice squares join without
    // a crease.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

/// Adds up `layerAt(scale, seed)` so that the sum varies as much as one layer does.
template <typename Function>
float sumOfLayers(Seed seed, int layers, float gain, const Function& layerAt)
{
    float sum = 0;
    float variance = 0;
    float strength = 1;
    for (int layer = 0; layer < layers; ++layer, strength *= gain) {
        sum += strength * layerAt(1 << layer, seed + 7919 * layer);
        variance += square(strength);
    }
    // The variances of independent layers add up: two layers at a gain of 0.5 give 1.25, so the
    // sum is divided by about 1.12. There must be at least one layer.
    return sum / std::sqrt(variance);
}

} // namespace

Vec2 Random::inDisc(float radius)
{
    const float angle = between(0, kTurn);
    // Area grows with the square of the distance, so without the root the points would crowd at
    // the centre. A draw of 0.25 lands at half the radius.
    return heading(angle) * (radius * std::sqrt(between(0, 1)));
}

Vec3 Random::inBall(float radius)
{
    // Points in the cube's corners are thrown away to keep the ball evenly filled, so the number
    // of draws varies.
    for (;;) {
        const Vec3 point{spread(1), spread(1), spread(1)};
        if (dot(point, point) <= 1)
            return point * radius;
    }
}

float noise(Vec2 point, Seed seed, int period)
{
    // Noise is 0 at every lattice point, so each seed shifts the lattice lest they line up.
    const Seed shift = hash(seed);
    point += Vec2{slopeOf(shift, 0), slopeOf(shift, 1)};

    const int left = floorOf(point.x);
    const int top = floorOf(point.y);
    const Vec2 within = point - Vec2(left, top);
    // With a period of 4, the right corner of column 3 is column 0 again, which makes the edges
    // meet.
    const std::array xs{wrapped(left, period), wrapped(left + 1, period)};
    const std::array ys{wrapped(top, period), wrapped(top + 1, period)};
    const auto corner = [&](int dx, int dy) {
        const Seed hashed = latticeHash(xs[dx], ys[dy], seed);
        return slopeOf(hashed, 0) * (within.x - dx) + slopeOf(hashed, 1) * (within.y - dy);
    };
    const float across = fade(within.x);
    return 2 * mix(mix(corner(0, 0), corner(1, 0), across), mix(corner(0, 1), corner(1, 1), across), fade(within.y));
}

float noise(Vec3 point, Seed seed)
{
    const glm::ivec3 low{floorOf(point.x), floorOf(point.y), floorOf(point.z)};
    const Vec3 within = point - Vec3(low);
    const auto corner = [&](int dx, int dy, int dz) {
        // The third coordinate goes in through the seed, because latticeHash takes only two.
        const Seed hashed = latticeHash(low.x + dx, low.y + dy, seed + static_cast<Seed>(low.z + dz) * 0x632BE5ABU);
        return dot(Vec3{slopeOf(hashed, 0), slopeOf(hashed, 1), slopeOf(hashed, 2)}, within - Vec3(dx, dy, dz));
    };
    const float across = fade(within.x);
    const auto face = [&](int dz) {
        return mix(mix(corner(0, 0, dz), corner(1, 0, dz), across), mix(corner(0, 1, dz), corner(1, 1, dz), across),
                   fade(within.y));
    };
    return 1.9F * mix(face(0), face(1), fade(within.z));
}

float layeredNoise(Vec2 point, Seed seed, int layers, float gain, int period)
{
    return sumOfLayers(seed, layers, gain, [&](int scale, Seed layerSeed) {
        return noise(point * static_cast<float>(scale), layerSeed, period * scale);
    });
}

float layeredNoise(Vec3 point, Seed seed, int layers, float gain)
{
    return sumOfLayers(seed, layers, gain,
                       [&](int scale, Seed layerSeed) { return noise(point * static_cast<float>(scale), layerSeed); });
}

float ridgedNoise(Vec2 point, Seed seed, int layers, int period)
{
    float sum = 0;
    float total = 0;
    for (int layer = 0; layer < layers; ++layer) {
        const int scale = 1 << layer;
        const float strength = 1.0F / static_cast<float>(scale);
        const float wave = noise(point * static_cast<float>(scale), seed + 7919 * layer, period * scale);
        // Noise near 0 makes the crest: a wave of 0 gives 1, 0.5 gives 0.25, and anything beyond 1
        // either way is held at 0.
        sum += strength * square(1 - std::min(std::abs(wave), 1.0F));
        total += strength;
    }
    return sum / total;
}

Cell cellAt(Vec2 point, Seed seed, int period)
{
    const int column = floorOf(point.x);
    const int row = floorOf(point.y);
    Cell cell;
    float nearest = 9;
    float second = 9;
    for (int y = row - 1; y <= row + 1; ++y) {
        for (int x = column - 1; x <= column + 1; ++x) {
            const Seed hashed = latticeHash(wrapped(x, period), wrapped(y, period), seed);
            // A site keeps within 0.45 of the middle of its own square, so the nearest one is
            // always among the nine squares searched.
            const Vec2 offset = point - Vec2(x, y) - 0.5F - Vec2{slopeOf(hashed, 0), slopeOf(hashed, 1)} * 0.45F;
            const float squared = dot(offset, offset);
            // This must come before `nearest` changes: if 0.1 beats a nearest of 0.4, the 0.4
            // becomes the second.
            second = std::min(second, std::max(squared, nearest));
            if (squared < nearest) {
                nearest = squared;
                cell.offset = offset;
                cell.id = hash(hashed);
            }
        }
    }
    cell.edge = std::sqrt(second) - std::sqrt(nearest);
    return cell;
}

} // namespace kit
