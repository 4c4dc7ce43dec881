/*
 * Renders small models with known geometry and compares the pixels with values worked out by hand.
 * Each test builds a Model, renders it through a camera, and then sums the coverage of the whole
 * picture or looks up the texel under a chosen world point. The checks run from plain outlines
 * through instances, palette indices and translucency to a lit perspective view. Tolerances leave
 * room for edge pixels that a shape covers only in part.
 */
#include "assets/scene/sprites.h"

#include <gmock/gmock.h>

namespace scene {
namespace {

const Camera kMap = Camera::map({160, 120}, {80, 80});

// The projected point is cut to whole pixels, so choose points well inside a shape. The point must
// also fall inside the picture.
const Texel& texelAt(const Render& render, const Camera& camera, Vec3 point)
{
    const glm::ivec2 pixel = camera.project(point);
    return render(pixel.x, pixel.y);
}

// The result is in pixels. A texel on an edge adds only its covered fraction, which brings the sum
// close to the true area of the outline.
float areaOf(const Render& render)
{
    float area = 0;
    for (const Texel& texel : render)
        area += texel.coverage;
    return area;
}

TEST(Scene, AUnitSquareIsTheMapsDiamondInItsOwnColour)
{
    const Colour grass = kit::rgb(0x5f8f35);
    const Render seen = render(Model().add(block({1, 1, 0.001F}), matte(grass)), kMap);
    // The diamond is 128 pixels wide and 64 high, and its area is half the product of its
    // diagonals: 4096.
    EXPECT_NEAR(areaOf(seen), 128 * 64 / 2, 15);
    EXPECT_LT(distance(kit::toScreen(seen(80, 80).colour), kit::toScreen(grass)), 5);
    // Half a unit along x moves 32 pixels right and 16 down from the centre at (80, 80).
    EXPECT_LT(distance(kMap.project({0.5F, 0, 0}), Vec2{112, 96}), 0.01F);
    EXPECT_LT(distance(kMap.project({groundUnder({13, -7}), 1}), Vec2{93, 73 - kMapPixelsPerHeight}), 0.01F);
}

TEST(Scene, ShapesHaveTheirOutlineAndSoundNormals)
{
    const std::vector<Vec2> letterL{{0, 0}, {0, 1}, {0.25F, 1}, {0.25F, 0.25F}, {1, 0.25F}, {1, 0}};
    // Expected areas are those of the outline seen from above. The L is 0.25 * 1 + 0.75 * 0.25 =
    // 0.4375, the torus a ring of pi * (0.6² - 0.4²), and the limb a strip of 0.8 * 0.2 with a
    // half disc at either end. The sweep's 0.216 is a strip of 1 * 0.2 plus about 0.008 at each
    // end, where the tilted end disc juts out.
    const std::pair<Mesh, float> areasFromAbove[] = {
        {prism(letterL, 0.2F), 0.4375F},
        {sphere(0.5F, 48), kit::kPi / 4},
        {lump(Vec3{0.5F}, 0, 1, 48), kit::kPi / 4},
        {torus(0.5F, 0.1F, 48), kit::kPi * 0.2F},
        {roof({1, 0.5F, 0.3F}, 0.25F), 0.5F},
        {limb({-0.4F, 0, 0}, {0.4F, 0, 0}, 0.1F, 0.1F, 24), 0.16F + kit::kPi / 100},
        {sweep({{{-0.5F, 0, 0}, 0.1F}, {{0, 0, 0.3F}, 0.1F}, {{0.5F, 0, 0}, 0.1F}}, 24), 0.216F},
    };
    const Camera above = Camera::orthographic({100, 100}, {50, 50}, 40, 0, 90);
    for (const auto& [mesh, area] : areasFromAbove) {
        // At 40 pixels per unit, a unit square covers 40 * 40 = 1600 pixels.
        EXPECT_NEAR(areaOf(render(Model().add(mesh, matte(0xffffff)), above, {.hasGround = false})) / 1600, area,
                    0.015);
        for (const Vec3 normal : mesh.normals)
            ASSERT_NEAR(length(normal), 1, 1e-3);
    }
}

TEST(Scene, AnInstanceLooksLikeACopyEvenWithinAnother)
{
    const SharedModel egg =
        shared(Model().add(sphere(0.2F), matte(0xc08040).with(mottled(0.1F, 0.5F)), at(0, 0, 0.2F)));
    const Transform inner = turned(40) * scaled({1.5F, 1, 0.8F});
    const Transform outer = at(0.2F, -0.1F) * rolled(10);
    // The product applies inner first and outer second, the same order in which the nested
    // instances place the egg.
    const Render copied = render(Model().add(*egg, outer * inner), kMap);
    const Render nested = render(Model().instance(shared(Model().instance(egg, inner)), outer), kMap);
    float difference = 0;
    for (std::size_t i = 0; i < copied.cells().size(); ++i)
        difference += distance(copied.cells()[i].colour, nested.cells()[i].colour);
    // Two empty pictures would also be equal, so the egg must first be seen to cover something.
    EXPECT_GT(areaOf(nested), 500);
    EXPECT_LT(difference, 1);
}

TEST(Scene, ShadowsAndThePlayersColourTakeTheReservedIndices)
{
    Model figure;
    figure.add(block({0.2F, 0.2F, 0.3F}), matte(0x808080)).add(sphere(0.1F), playerCloth(), at(0, 0, 0.4F));
    // With radius 0.1 around a height of -0.15, this sphere lies wholly below the ground and must
    // leave its pixel at 255.
    figure.add(sphere(0.1F), matte(0x808080), at(-0.5F, -0.5F, -0.15F));
    const Render seen = render(figure, kMap);
    const kit::Indices frame = unitSprites({&seen, 1}).frames.at(0);
    const auto indexAt = [&](const kit::Indices& indices, Vec3 point) {
        const glm::ivec2 pixel = kMap.project(point);
        return int{indices(pixel.x, pixel.y)};
    };

    EXPECT_LT(indexAt(frame, {0, 0, 0.42F}), 64);
    EXPECT_THAT(indexAt(frame, {0, -0.1F, 0.1F}), testing::AllOf(testing::Ge(64), testing::Le(223)));
    // Sky alone leaves about a third of the light, which looks like ten sixteenths.
    constexpr Vec3 kInShadow{0.17F, 0.24F, 0};
    // In the frame a shadow on the ground is 240 plus its level, so 248 to 250 pass here. The
    // Darkness mode gives the bare level instead.
    EXPECT_NEAR(indexAt(frame, kInShadow), 240 + 9, 1);
    EXPECT_NEAR(indexAt(shadowOf(seen, ShadowMode::Darkness), kInShadow), 10, 1);
    EXPECT_EQ(indexAt(shadowOf(seen, ShadowMode::Shaded), kInShadow), 249);
    EXPECT_EQ(indexAt(frame, {-0.5F, -0.5F, -0.15F}), 255) << "the ground hides what is beneath it";
}

TEST(Scene, SmokeLetsLightThroughAndCastsNoShadow)
{
    Mesh sheet;
    sheet.addFace({{-0.2F, -0.2F, 0.5F}, {0.2F, -0.2F, 0.5F}, {0.2F, 0.2F, 0.5F}, {-0.2F, 0.2F, 0.5F}});
    const Render seen = render(Model().add(sheet, translucent(0xffffff, 0.25F)), kMap);
    EXPECT_NEAR(texelAt(seen, kMap, {0, 0, 0.5F}).coverage, 0.25, 1e-3);
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](const Texel& texel) { return texel.shadow < 1e-3F; }));
    // The ground takes part in this render but adds no coverage of its own, so an empty model has
    // no area.
    EXPECT_EQ(areaOf(render(Model(), kMap)), 0);
}

TEST(Scene, AWideViewHasPerspectiveABackdropMirrorsAndLamps)
{
    const Camera camera = Camera::perspective({120, 90}, {0, -6, 1}, {0, 0, 1}, 40);
    // With sun, sky and bounce black, light can come only from the backdrop, the lamp and the
    // glowing sphere, so each colour below has a single source.
    Settings night{.light = {.sun = Colour{0}, .sky = Colour{0}, .bounce = Colour{0}}, .hasGround = false};
    night.light.backdrop = [](Vec3) { return Colour{0, 0, 1}; };
    night.light.lamps = {{{2, -2, 1}, {0, 4, 0}, 0.001F}};
    Model model;
    // The mirror's top is at height 0, so the sphere at 0.6 is reflected as if it stood at -0.6.
    model.add(box({-50, -50, -1}, {50, 50, 0}), {{.mirror = 1}});
    model.add(sphere(0.4F), glowing(0xff0000), at(-1, 0, 0.6F))
        .add(box({1.5F, 0, 0.5F}, {2.5F, 1, 1.5F}), matte(0xffffff));
    const Render seen = render(model, camera, night);

    EXPECT_EQ(seen(60, 2).colour, (Colour{0, 0, 1}));
    EXPECT_EQ(texelAt(seen, camera, {-1, 0, 0.6F}).colour, (Colour{1, 0, 0}));
    EXPECT_EQ(texelAt(seen, camera, {-1, 0, -0.6F}).colour, (Colour{1, 0, 0}));
    // The lamp is 2 units in front of the box's face, so its strength of 4 falls to 4 / 2² = 1.
    EXPECT_NEAR(texelAt(seen, camera, {2, 0, 1}).colour.g, 1, 0.02);
    // The eye is at y = -6. A point at y = 6 is 12 away and one at y = 0 only 6, so the farther
    // one lies half as far from the middle column, 60.
    EXPECT_NEAR(camera.project({1, 6, 1}).x - 60, (camera.project({1, 0, 1}).x - 60) / 2, 1e-3);
}

} // namespace
} // namespace scene
