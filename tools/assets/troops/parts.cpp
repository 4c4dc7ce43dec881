/*
 * Builds the common materials and shapes, and works out where joints and feet go. Each result is
 * made afresh from the arguments, and nothing is kept between calls. Slabs, spindles and wheels
 * are first built flat or upright, as prism and lathe give them, and then turned into place.
 */
#include "assets/troops/parts.h"

namespace troops {

Material livery(float brightness)
{
    return playerCloth(brightness);
}

Material steel()
{
    return metal(0xd0d6dc);
}

Material gunmetal()
{
    return glossy(0x484c54, 0.6F);
}

Material bronze()
{
    return metal(0xdc9e48);
}

Material gold()
{
    return metal(0xffd050);
}

Material chainMail()
{
    return glossy(0x949ca6, 0.5F).with(bumpy(2, 0.5F));
}

Material wood()
{
    return matte(0xb07c44).with(mottled(9, 0.2F));
}

Material ash()
{
    return matte(0xe4bc80);
}

Material darkWood()
{
    return matte(0x6a4226).with(mottled(9, 0.2F));
}

Material leather()
{
    return glossy(0x7c4c28, 0.1F);
}

Material linen()
{
    return matte(0xf0e8d4);
}

Material blackened()
{
    return glossy(0x2a282c, 0.2F);
}

Material glass()
{
    return glossy(0x4c88b0, 1);
}

Model piece(Mesh mesh, Material material, const Transform& transform)
{
    return Model().add(std::move(mesh), std::move(material), transform);
}

Model paired(const Model& side)
{
    // A point at y = 60 gets a twin at y = -60; a side that crosses y = 0 overlaps its own image.
    return Model(side).add(side, scaled({1, -1, 1}));
}

Mesh slab(const std::vector<Vec2>& outline, float thickness)
{
    Mesh mesh;
    // The roll turns the prism's height toward -y, and the shift centres it: a thickness of 3 runs
    // from -1.5 to 1.5.
    mesh.append(prism(outline, thickness), at(0, thickness / 2) * rolled(90));
    return mesh;
}

Mesh spindle(const std::vector<Vec2>& profile, int sides)
{
    std::vector<Vec2> upright;
    // lathe takes (radius, height), so the coordinates are swapped here, and the pitch below lays
    // the upright axis along x.
    for (const Vec2 point : profile)
        upright.emplace_back(point.y, point.x);
    Mesh mesh;
    mesh.append(lathe(upright, sides), pitched(90));
    return mesh;
}

Model wheel(float radius, int spokes, const Material& material)
{
    Model flat;
    if (spokes == 0) {
        flat.add(torus(radius * 0.7F, radius * 0.3F, 14), matte(0x2c2c2e), scaled({1, 1, 1.2F}));
        flat.add(cylinder(radius * 0.5F, radius * 0.6F), material, at(0, 0, -radius * 0.3F));
        flat.add(block({radius * 0.8F, radius * 0.2F, radius * 0.7F}), gunmetal(), at(0, 0, -radius * 0.35F));
    } else {
        // The first point is repeated to close the ring. Its inner face is at radius - 7, so the
        // radius must be greater than that.
        flat.add(lathe({{radius - 7, -3}, {radius - 2, -3}, {radius - 2, 3}, {radius - 7, 3}, {radius - 7, -3}}, 18),
                 material);
        flat.add(lathe({{radius - 2, -3}, {radius, -3}, {radius, 3}, {radius - 2, 3}}, 18), gunmetal());
        flat.add(cylinder(6, 14, 8), gunmetal(), at(0, 0, -7));
        for (int spoke = 0; spoke < spokes; ++spoke)
            flat.add(rod({0, 0, 0}, {radius - 4, 0, 0}, 2.4F, 2, 5), material, turned(360.0F * spoke / spokes));
    }
    return Model().add(flat, rolled(90));
}

Model rocket(float length, float radius, const Material& trim)
{
    // With a length of 196 and a radius of 15 the nose begins at 136. The length must exceed five
    // radii, or the shoulder sinks into the flare of the base.
    const float shoulder = length - 4 * radius;
    Model model = piece(lathe({{0, 0}, {0.8F * radius, 0}, {radius, radius}, {radius, shoulder}}), glossy(0xf0f0ec));
    model.add(lathe({{radius, shoulder}, {0.75F * radius, length - 2 * radius}, {0, length}}), trim);
    model.add(cylinder(1.04F * radius, 0.16F * length), trim, at(0, 0, 0.36F * length));
    const Mesh fin = slab({{0, 0}, {2.2F * radius, -0.3F * radius}, {2.2F * radius, radius}, {0, 4 * radius}}, 3);
    for (int quarter = 0; quarter < 4; ++quarter)
        model.add(fin, trim, turned(45 + 90.0F * quarter));
    return model;
}

Mesh flag(Vec3 top, Vec3 bottom, Vec3 fly, float time, float taper)
{
    const Vec3 across = normalize(cross(top - bottom, fly)) * (0.13F * length(fly));
    return surface(10, 3, [=](float out, float down) {
        const Vec3 hoist = mix(top, bottom, 0.5F + (down - 0.5F) * mix(1.0F, taper, out));
        // The square root is 0 at the hoist, which pins the cloth there while the far end swings
        // fully.
        const float ripple = wave(1.2F * out + 0.25F * down - time) * std::sqrt(out);
        return hoist + fly * out + across * ripple + Vec3{0, 0, 0.2F * ripple * length(across)};
    });
}

Vec3 jointBetween(Vec3 root, Vec3 tip, float upper, float lower, Vec3 hint)
{
    const Vec3 along = normalize(tip - root);
    const float span = distance(root, tip);
    if (span >= upper + lower)
        return mix(root, tip, upper / (upper + lower));
    // By the law of cosines, two bones of 30 across a span of 48 meet 24 along the line and 18 off
    // it. The clamp keeps the square root real when the tip is too near for the bones to fold. The
    // root and the tip must differ, and the hint must not lie along the line between them.
    const float ahead = std::clamp((span * span + upper * upper - lower * lower) / (2 * span), -upper, upper);
    return root + along * ahead + normalize(hint - along * dot(hint, along)) * std::sqrt(upper * upper - ahead * ahead);
}

Vec3 footfall(float time, float stride, float contact, float lift)
{
    time = glm::fract(time);
    // With a stride of 100 and a contact of 0.4 the foot goes back from 20 to -20 at the ground's
    // pace. The curve takes over at -20 and ends at 20, so the cycle has no jump.
    const float reach = stride * contact / 2;
    if (time < contact)
        return {reach - stride * time, 0, 0};
    return kit::bezier(Vec3{-reach, 0, 0}, Vec3{-2.4F * reach, 0, 1.7F * lift}, Vec3{2 * reach, 0, lift},
                       Vec3{reach, 0, 0}, progress(contact, 1, time));
}

} // namespace troops
