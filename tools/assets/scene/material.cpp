/*
 * Makes materials out of a plain finish and an optional chain of patterns that rewrite a struck
 * surface. Each pattern is a closure that holds its settings by value and works from the surface's
 * local position, so it keeps no state between calls. `striped` and `windows` lay a whole second
 * material over part of the surface, while the others adjust the colour or normal already there.
 */
#include "assets/scene/material.h"

#include "assets/kit/noise.h"

namespace scene {
namespace {

bool isUpright(const Surface& surface)
{
    // Allows a lean of about 17 degrees from the vertical, given a normal of length 1.
    return std::abs(surface.localNormal.z) < 0.3F;
}

void cover(Surface& surface, const Material& material)
{
    // The cast replaces the finish alone. Position and normals stay, so the new material's pattern
    // still finds its place.
    static_cast<Finish&>(surface) = material.finish;
    if (material.pattern)
        material.pattern(surface);
}

} // namespace

Material Material::with(Pattern next) const
{
    if (!pattern)
        return {finish, std::move(next)};
    // Both patterns are held by value, so the result does not depend on this material living on.
    return {finish, [first = pattern, next = std::move(next)](Surface& surface) {
                first(surface);
                next(surface);
            }};
}

Material matte(Colour colour)
{
    return {{.colour = colour}};
}

Material matte(std::uint32_t hex)
{
    return matte(kit::rgb(hex));
}

Material glossy(std::uint32_t hex, float gloss)
{
    return {{.colour = kit::rgb(hex), .gloss = gloss}};
}

Material metal(std::uint32_t hex)
{
    return {{.colour = kit::rgb(hex), .gloss = 1, .metal = 0.6F}};
}

Material glowing(std::uint32_t hex, float opacity)
{
    return {{.colour = kit::rgb(hex), .glow = 1, .opacity = opacity}};
}

Material translucent(std::uint32_t hex, float opacity)
{
    return {{.colour = kit::rgb(hex), .opacity = opacity}};
}

Material playerCloth(float brightness)
{
    return {{.colour = Colour{brightness}, .isPlayer = true}};
}

Pattern mottled(float size, float strength)
{
    return [=](Surface& surface) {
        // A strength above 1 could otherwise turn the colour negative.
        surface.colour *= std::max(1 + strength * kit::layeredNoise(surface.local / size + 0.37F, 11, 2), 0.0F);
    };
}

Pattern patched(Colour colour, float size, float share)
{
    // A larger share lowers the threshold: 0.25 gives 0.3, 0.5 gives 0 and 1 gives -0.6. The blend
    // reaches 0.08 either side of it, which softens the edges.
    const float level = 0.6F - 1.2F * share;
    return [=](Surface& surface) {
        const float blotch = kit::layeredNoise(surface.local / size + 0.37F, 23, 2);
        surface.colour = mix(surface.colour, colour, kit::smoothStep(level - 0.08F, level + 0.08F, blotch));
    };
}

Pattern bumpy(float size, float strength)
{
    return [=](Surface& surface) {
        const Vec3 place = surface.local / size + 0.37F;
        const Vec3 tilt{kit::noise(place, 31), kit::noise(place, 37), kit::noise(place, 41)};
        surface.normal = normalize(surface.normal + tilt * strength);
    };
}

Pattern striped(Vec3 axis, float period, const Material& other, float share)
{
    return [=](Surface& surface) {
        // `axis` should have length 1 for `period` to be in mesh units. A period of 2 and a share
        // of 0.25 cover 0 to 0.5, then 2 to 2.5.
        if (glm::fract(dot(surface.local, axis) / period) < share)
            cover(surface, other);
    };
}

Pattern masonry(Vec2 blockSize, float contrast)
{
    return [=](Surface& surface) {
        constexpr float kJoint = 0.16F;
        Vec2 place = facePosition(surface) / blockSize;
        // Each course shifts half a block against the one below, so upright joints do not line up.
        place.x += std::floor(place.y) / 2;
        const glm::ivec2 block = floor(place);
        const Vec2 within = fract(place);
        // Upright joints are measured against the block's height to match the level ones: blocks
        // of 2 x 1 have joints 0.16 thick both ways.
        const bool isJoint = within.y < kJoint || within.x * blockSize.x < kJoint * blockSize.y;
        surface.colour *= 1 + contrast * (isJoint ? -1.2F : kit::fraction(kit::hash(block.x, block.y)) - 0.3F);
    };
}

Pattern windows(Vec2 bay, Vec2 share, const Material& pane)
{
    return [=](Surface& surface) {
        // Runs from 0 in the middle of a bay to 1 at its edge, so a share of 0.5 opens the middle
        // half.
        const Vec2 offCentre = abs(fract(facePosition(surface) / bay) - 0.5F) * 2.0F;
        if (isUpright(surface) && offCentre.x < share.x && offCentre.y < share.y)
            cover(surface, pane);
    };
}

Vec2 facePosition(const Surface& surface)
{
    const Vec3 facing = abs(surface.localNormal);
    // Sloping roofs fall below this limit and are measured like walls, by height.
    if (facing.z > 0.95F)
        return surface.local;
    return {facing.x > facing.y ? surface.local.y : surface.local.x, surface.local.z};
}

} // namespace scene
