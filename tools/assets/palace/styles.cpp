#include "assets/palace/styles.h"

#include <cmath>
#include <tuple>

#include "assets/models/landmarks.h"
#include "assets/models/trees.h"

namespace palace {
namespace {

using namespace scene;

enum class RoofShape { Flat, Steep, Hipped, Swept, Stepped };
enum class TowerShape { StepPyramid, Round, Campanile, Minaret, Pagoda };
enum class CrownShape { Shrine, Spire, Dome, OnionDome, Tiers };

/// How a style builds: its colours and its shapes.
struct Look {
    std::uint32_t wall;
    std::uint32_t trim; ///< Plinths, cornices, columns.
    std::uint32_t roof;
    std::uint32_t accent; ///< Domes, banners, glazed tiles.
    std::uint32_t glass;
    RoofShape roofShape;
    TowerShape towerShape;
    CrownShape crownShape;
    models::Tree tree;
    /// Openings on the walls, as a share of a bay.
    Vec2 windowShare;
};

/// By `Style`.
constexpr std::array<Look, kStyleCount> kLooks{{
    {0xe6dcc2,
     0xb4432c,
     0x9c8c70,
     0x2f9a8a,
     0x3a2a22,
     RoofShape::Stepped,
     TowerShape::StepPyramid,
     CrownShape::Shrine,
     models::Tree::Rainforest,
     {0.3F, 0.45F}},
    {0xd8ccb0,
     0x8c8474,
     0x566278,
     0xc8a040,
     0x40506a,
     RoofShape::Steep,
     TowerShape::Round,
     CrownShape::Spire,
     models::Tree::Broadleaf,
     {0.35F, 0.55F}},
    {0xf2eee4,
     0xd8d0bc,
     0xc2643a,
     0xd89c48,
     0x3c4a58,
     RoofShape::Hipped,
     TowerShape::Campanile,
     CrownShape::Dome,
     models::Tree::Poplar,
     {0.4F, 0.6F}},
    {0xead6aa,
     0xd0b080,
     0xd8c49c,
     0x2a6cc4,
     0x1e3050,
     RoofShape::Flat,
     TowerShape::Minaret,
     CrownShape::OnionDome,
     models::Tree::Palm,
     {0.3F, 0.6F}},
    {0xf0e6d2,
     0xa8302a,
     0x3e7a5e,
     0xd8a230,
     0x4a2418,
     RoofShape::Swept,
     TowerShape::Pagoda,
     CrownShape::Tiers,
     models::Tree::Pine,
     {0.62F, 0.78F}},
}};

const Look& lookOf(Style style)
{
    return kLooks[static_cast<std::size_t>(style)];
}

/// The width of a bay such that a front of `width`, centred on the origin, holds a whole even number of them, and
/// no window is cut by a corner.
float fittedBay(float width, float bay)
{
    return width / (2.0F * std::max(1.0F, std::round(width / (2 * bay))));
}

Material wallMaterial(const Look& look, Vec2 bay)
{
    return matte(look.wall)
        .with(masonry({0.09F, 0.045F}, 0.12F))
        .with(windows(bay, look.windowShare, glossy(look.glass, 0.3F)));
}

Material plainWall(const Look& look)
{
    return matte(look.wall).with(masonry({0.09F, 0.045F}, 0.12F));
}

Material trimMaterial(const Look& look)
{
    return matte(look.trim).with(mottled(0.05F, 0.08F));
}

/// Rows of tiles that lie level on every slope, and run across a flat top from side to side; `share` of each row is
/// in the shadow that the row above throws, at `shade` of its light.
Pattern tileCourses(float spacing, float shade, float share)
{
    return [=](Surface& surface) {
        const bool isFlat = std::abs(surface.localNormal.z) > 0.98F;
        if (glm::fract((isFlat ? surface.local.y : surface.local.z) / spacing) < share)
            surface.colour *= shade;
    };
}

Material roofMaterial(const Look& look)
{
    constexpr float kCourse = 0.03F;
    constexpr float kShadowShare = 0.22F;
    constexpr float kShadowTone = 0.62F;
    const Colour tile = kit::rgb(look.roof);
    return matte(tile)
        .with(striped({1, 0, 0}, 0.035F, matte(tile).with(mottled(0.02F, 0.2F)), 0.35F))
        .with(tileCourses(kCourse, kShadowTone, kShadowShare));
}

Material accentMaterial(const Look& look)
{
    return glossy(look.accent, 0.6F);
}

Material goldMaterial()
{
    return metal(0xe0b44c);
}

Material waterMaterial()
{
    Material water = glossy(0x3c86a8, 0.8F);
    water.finish.mirror = 0.35F;
    return water;
}

/// The flags that pave a flat roof.
constexpr Vec2 kRoofFlag{0.15F, 0.09F};

/// A roof over a block of `size`, standing on the block's top; returns how high it rises.
float addRoof(Model& model, const Look& look, Vec3 size, float base, bool isDomed = true)
{
    const Material roofing = roofMaterial(look);
    const Material trim = trimMaterial(look);
    switch (look.roofShape) {
    case RoofShape::Flat: {
        // A paved roof behind a parapet with little battlements, and a glazed band below it.
        model.add(box({-size.x / 2, -size.y / 2, base - 0.05F}, {size.x / 2, size.y / 2, base}), accentMaterial(look));
        model.add(box({-size.x / 2 - 0.01F, -size.y / 2 - 0.01F, base},
                      {size.x / 2 + 0.01F, size.y / 2 + 0.01F, base + 0.03F}),
                  trim.with(masonry(kRoofFlag, 0.1F)));
        const int merlons = std::max(3, static_cast<int>(size.x / 0.09F));
        for (int index = 0; index < merlons; ++index) {
            const float x = -size.x / 2 + (index + 0.5F) * size.x / merlons;
            model.add(block({0.045F, 0.02F, 0.05F}), trim, at(x, -size.y / 2, base + 0.03F));
        }
        // Only the great halls carry domes: one over a hall, two over the long rear hall, each raised on a pierced
        // drum above the parapet.
        if (isDomed && size.x >= 1.4F) {
            const float radius = std::min(size.y * 0.22F, 0.2F);
            const float drum = radius * 0.75F;
            const std::vector<float> places =
                size.x > 2.5F ? std::vector<float>{-size.x / 3, size.x / 3} : std::vector<float>{0};
            for (const float x : places) {
                const Vec3 place{x, size.y * 0.08F, base + 0.03F};
                model.add(cylinder(radius * 1.12F, 0.03F, 24), trim, at(place));
                model.add(cylinder(radius, drum, 24),
                          matte(look.wall).with(windows({0.05F, drum}, {0.35F, 0.55F}, matte(look.glass))),
                          at(place + Vec3{0, 0, 0.03F}));
                model.add(cylinder(radius * 1.06F, 0.02F, 24), trim, at(place + Vec3{0, 0, 0.03F + drum}));
                model.add(lathe({{radius * 1.02F, 0},
                                 {radius * 1.06F, radius * 0.45F},
                                 {radius * 0.8F, radius * 0.95F},
                                 {radius * 0.25F, radius * 1.3F},
                                 {0.004F, radius * 1.45F}},
                                24),
                          accentMaterial(look), at(place + Vec3{0, 0, 0.05F + drum}));
                model.add(rod(place + Vec3{0, 0, 0.05F + drum + radius * 1.42F},
                              place + Vec3{0, 0, 0.05F + drum + radius * 1.75F}, 0.005F, 0.003F),
                          goldMaterial());
            }
        }
        // A parapet of stepped merlons all round the roof.
        for (const float side : {-1.0F, 1.0F}) {
            const int rows = std::max(2, static_cast<int>(size.y / 0.09F));
            for (int index = 0; index < rows; ++index) {
                const float y = -size.y / 2 + (index + 0.5F) * size.y / rows;
                model.add(block({0.02F, 0.045F, 0.05F}), trim, at(side * size.x / 2, y, base + 0.03F));
            }
        }
        return 0.08F;
    }
    case RoofShape::Steep: {
        const float rise = size.y * 0.75F;
        model.add(roof({size.x + 0.04F, size.y + 0.04F, rise}), roofing, at(0, 0, base));
        // Dormers light the attics from the front slope and chimneys of brick rise by the ridge, so that a long
        // roof never reads as one bare plane.
        const int dormers = std::max(1, static_cast<int>(size.x / 0.2F));
        const float lift = base + rise * 0.25F;
        const float height = rise * 0.3F + 0.02F;
        for (int dormer = 0; dormer < dormers; ++dormer) {
            const float x = size.x * 0.8F * ((static_cast<float>(dormer) + 0.5F) / static_cast<float>(dormers) - 0.5F);
            model.add(block({0.06F, size.y * 0.2F, height}), plainWall(look), at(x, -size.y * 0.2F, lift));
            model.add(block({0.03F, 0.004F, height * 0.45F}), matte(0x2a2c34),
                      at(x, -size.y * 0.3F - 0.002F, lift + height * 0.4F));
            model.add(roof({size.y * 0.2F, 0.075F, 0.04F}), roofing, at(x, -size.y * 0.2F, lift + height) * turned(90));
        }
        for (const float side : {-1.0F, 1.0F})
            model.add(block({0.04F, 0.04F, 0.06F}), matte(0x9c5a40).with(mottled(0.01F, 0.15F)),
                      at(side * size.x * 0.36F, size.y * 0.08F, base + rise * 0.85F));
        // A capped ridge, so that each roof ends against the sky or the roof behind it in a lit line.
        model.add(box({-size.x / 2 - 0.025F, -0.018F, base + rise - 0.012F},
                      {size.x / 2 + 0.025F, 0.018F, base + rise + 0.014F}),
                  trim);
        model.add(box({-size.x / 2 - 0.02F, -size.y / 2 - 0.02F, base - 0.03F},
                      {size.x / 2 + 0.02F, size.y / 2 + 0.02F, base}),
                  trim);
        return rise;
    }
    case RoofShape::Hipped: {
        const float rise = size.y * 0.3F;
        model.add(frustum({size.x + 0.08F, size.y + 0.08F}, {size.x * 0.55F, 0.02F}, rise), roofing, at(0, 0, base));
        // Ridge tiles, a shade lighter than the slopes, along the top.
        model.add(box({-size.x * 0.28F, -0.016F, base + rise - 0.01F}, {size.x * 0.28F, 0.016F, base + rise + 0.012F}),
                  matte(kit::rgb(look.roof) * 1.12F).with(mottled(0.02F, 0.1F)));
        model.add(box({-size.x / 2 - 0.03F, -size.y / 2 - 0.03F, base - 0.04F},
                      {size.x / 2 + 0.03F, size.y / 2 + 0.03F, base}),
                  trim);
        return rise;
    }
    case RoofShape::Swept: {
        // Eaves that reach far out and turn up, under a hipped roof with a gilt ridge.
        const float eave = 0.12F;
        model.add(frustum({size.x + 2 * eave, size.y + 2 * eave}, {size.x + eave, size.y + eave}, 0.03F), roofing,
                  at(0, 0, base));
        model.add(frustum({size.x + eave, size.y + eave}, {size.x * 0.6F, 0.04F}, size.y * 0.42F), roofing,
                  at(0, 0, base + 0.03F));
        model.add(box({-size.x * 0.32F, -0.025F, base + 0.03F + size.y * 0.42F},
                      {size.x * 0.32F, 0.025F, base + 0.08F + size.y * 0.42F}),
                  goldMaterial());
        for (const float side : {-1.0F, 1.0F})
            model.add(limb({side * (size.x / 2 + eave), -size.y / 2 - eave, base + 0.02F},
                           {side * (size.x / 2 + eave + 0.05F), -size.y / 2 - eave - 0.05F, base + 0.09F}, 0.012F,
                           0.006F),
                      roofing);
        return size.y * 0.42F + 0.08F;
    }
    case RoofShape::Stepped: {
        // A flat roof paved in broad flags behind a painted frieze, and a pierced crest along the ridge.
        model.add(box({-size.x / 2 - 0.015F, -size.y / 2 - 0.015F, base - 0.06F},
                      {size.x / 2 + 0.015F, size.y / 2 + 0.015F, base - 0.02F}),
                  matte(look.accent).with(windows({0.05F, 0.04F}, {0.5F, 0.5F}, matte(look.trim))));
        model.add(box({-size.x / 2 - 0.02F, -size.y / 2 - 0.02F, base - 0.02F},
                      {size.x / 2 + 0.02F, size.y / 2 + 0.02F, base + 0.03F}),
                  matte(look.wall).with(mottled(0.1F, 0.08F)).with(masonry(kRoofFlag, 0.1F)));
        // A roof comb of stepped merlons along the ridge, painted, on a low plinth.
        const float reach = size.x * 0.38F;
        model.add(box({-reach, -0.03F, base + 0.03F}, {reach, 0.03F, base + 0.05F}), matte(look.wall));
        const int merlons = std::max(3, static_cast<int>(2 * reach / 0.11F));
        const Material paint = matte(look.trim).with(mottled(0.04F, 0.1F));
        for (int index = 0; index < merlons; ++index) {
            const float x = -reach + (index + 0.5F) * 2 * reach / merlons;
            model.add(box({x - 0.038F, -0.022F, base + 0.05F}, {x + 0.038F, 0.022F, base + 0.1F}), paint);
            model.add(box({x - 0.018F, -0.022F, base + 0.1F}, {x + 0.018F, 0.022F, base + 0.15F}), paint);
        }
        return 0.15F;
    }
    }
    return 0;
}

/// The faces of an upper terrace of the Americas, on all four sides: deep doorways under painted lintels, few and
/// far apart, with a row of carved studs between them under the frieze.
void addTerraceNiches(Model& model, const Look& look, Vec3 low, Vec3 high)
{
    constexpr float kSpacing = 0.24F;
    constexpr float kWidth = 0.045F;
    constexpr float kProud = 0.006F;
    const float tall = high.z - low.z;
    const Material shadow = matte(0x2a2018);
    const Material lintel = matte(look.trim).with(mottled(0.04F, 0.1F));
    const Material stud = matte(look.accent);
    // Each face as a run along one axis at a fixed place on the other, with the side it faces.
    struct Face {
        bool alongX;
        float fixed;
        float outward;
    };
    const std::array<Face, 4> faces{{{true, low.y, -1}, {true, high.y, 1}, {false, low.x, -1}, {false, high.x, 1}}};
    for (const Face& face : faces) {
        const float from = face.alongX ? low.x : low.y;
        const float to = face.alongX ? high.x : high.y;
        const int count = std::max(1, static_cast<int>(std::round((to - from) / kSpacing)));
        const auto put = [&](float along, float halfWidth, float bottom, float top, float depth, const Material& m) {
            const float inner = face.fixed - face.outward * 0.002F;
            const float outer = face.fixed + face.outward * depth;
            const Vec3 a = face.alongX ? Vec3{along - halfWidth, std::min(inner, outer), bottom}
                                       : Vec3{std::min(inner, outer), along - halfWidth, bottom};
            const Vec3 b = face.alongX ? Vec3{along + halfWidth, std::max(inner, outer), top}
                                       : Vec3{std::max(inner, outer), along + halfWidth, top};
            model.add(box(a, b), m);
        };
        for (int index = 0; index < count; ++index) {
            const float along = from + (to - from) * (static_cast<float>(index) + 0.5F) / static_cast<float>(count);
            put(along, kWidth / 2 + 0.012F, low.z + tall * 0.52F, low.z + tall * 0.62F, kProud * 2, lintel);
            put(along, kWidth / 2, low.z, low.z + tall * 0.52F, kProud, shadow);
            if (index + 1 < count) {
                const float between = along + (to - from) / static_cast<float>(count) / 2;
                for (const float offset : {-0.04F, 0.0F, 0.04F})
                    put(between + offset, 0.01F, high.z - tall * 0.3F, high.z - tall * 0.3F + 0.02F, kProud, stud);
            }
        }
    }
}

/// Walls with their plinth and openings.
void addBody(Model& model, const Look& look, Vec3 size, bool hasDoor = true)
{
    constexpr float base = 0;
    const Material trim = trimMaterial(look);
    switch (look.towerShape) {
    case TowerShape::StepPyramid: {
        // The halls of the Americas rise in three stepped terraces, each set back from the one below and banded
        // with a painted frieze, the openings few and deep.
        constexpr int kTiers = 3;
        const float tall = size.z / kTiers;
        for (int tier = 0; tier < kTiers; ++tier) {
            const float inset = 0.05F * static_cast<float>(tier);
            const Vec3 low{-size.x / 2 + inset, -size.y / 2 + inset, base + tall * static_cast<float>(tier)};
            const Vec3 high{size.x / 2 - inset, size.y / 2 - inset, low.z + tall};
            model.add(box(low, {high.x, high.y, high.z - 0.025F}),
                      tier == 0 ? wallMaterial(look, {fittedBay(high.x - low.x, 0.22F), 0.2F}) : plainWall(look));
            if (tier > 0)
                addTerraceNiches(model, look, low, {high.x, high.y, high.z - 0.025F});
            model.add(box({low.x - 0.01F, low.y - 0.01F, high.z - 0.025F}, {high.x + 0.01F, high.y + 0.01F, high.z}),
                      matte(look.accent).with(windows({0.05F, 0.03F}, {0.5F, 0.6F}, matte(look.trim))));
        }
        break;
    }
    case TowerShape::Pagoda:
        // The halls of Asia stand on a raised platform of stone, with a stair up its front.
        model.add(box({-size.x / 2 - 0.06F, -size.y / 2 - 0.06F, base}, {size.x / 2 + 0.06F, size.y / 2 + 0.06F, 0.1F}),
                  matte(0xb8b2a4).with(masonry({0.12F, 0.05F}, 0.12F)));
        model.add(
            box({-size.x / 2 - 0.07F, -size.y / 2 - 0.07F, 0.1F}, {size.x / 2 + 0.07F, size.y / 2 + 0.07F, 0.115F}),
            matte(0xd0cabc));
        for (int step = 0; step < 4; ++step)
            model.add(box({-0.12F, -size.y / 2 - 0.06F - 0.03F * static_cast<float>(4 - step), 0.025F * step},
                          {0.12F, -size.y / 2 - 0.06F, 0.025F * static_cast<float>(step + 1)}),
                      matte(0xc4beb0));
        model.add(box({-size.x / 2, -size.y / 2, 0.115F}, {size.x / 2, size.y / 2, base + size.z}),
                  wallMaterial(look, {fittedBay(size.x, 0.16F), 0.2F}));
        break;
    default:
        model.add(box({-size.x / 2 - 0.02F, -size.y / 2 - 0.02F, base},
                      {size.x / 2 + 0.02F, size.y / 2 + 0.02F, base + 0.05F}),
                  trim);
        model.add(box({-size.x / 2, -size.y / 2, base + 0.05F}, {size.x / 2, size.y / 2, base + size.z}),
                  wallMaterial(look, {fittedBay(size.x, 0.16F), 0.2F}));
        break;
    }
    if (look.towerShape == TowerShape::Campanile && size.x >= 1.0F && size.z >= 0.3F) {
        // A villa's long fronts open in a loggia of columns under a lean-to roof along the ground floor.
        const float depth = 0.09F;
        const float height = std::min(0.26F, size.z * 0.55F);
        const int columns = static_cast<int>(size.x / 0.13F);
        for (int column = 0; column <= columns; ++column) {
            const float x = -size.x / 2 + 0.03F + (size.x - 0.06F) * static_cast<float>(column) / columns;
            model.add(cylinder(0.014F, height, 10), matte(look.wall).with(mottled(0.03F, 0.05F)),
                      at(x, -size.y / 2 - depth, base + 0.05F));
        }
        model.add(box({-size.x / 2, -size.y / 2 - depth - 0.02F, base + 0.05F + height},
                      {size.x / 2, -size.y / 2, base + 0.08F + height}),
                  trim);
        model.add(box({-size.x / 2, -size.y / 2 - depth - 0.02F, base}, {size.x / 2, -size.y / 2, base + 0.05F}), trim);
        model.add(frustum({size.x + 0.02F, depth + 0.04F}, {size.x + 0.02F, 0.01F}, 0.05F), roofMaterial(look),
                  at(0, -size.y / 2 - depth / 2 - 0.01F, base + 0.08F + height));
    }
    // A door in the middle of the front, framed in the trim, and on long fronts a balcony either side over the
    // ground floor, so that the front is more than rows of like windows.
    const float front = -size.y / 2;
    const float floorLevel = look.towerShape == TowerShape::Pagoda ? 0.115F : base + 0.05F;
    const float doorWidth = std::min(0.12F, size.x * 0.2F);
    const float doorHeight = std::min(0.16F, size.z * 0.55F);
    if (hasDoor) {
        model.add(box({-doorWidth / 2 - 0.015F, front - 0.012F, floorLevel},
                      {doorWidth / 2 + 0.015F, front, floorLevel + doorHeight + 0.02F}),
                  trim);
        model.add(
            box({-doorWidth / 2, front - 0.016F, floorLevel}, {doorWidth / 2, front - 0.004F, floorLevel + doorHeight}),
            matte(0x4a3020).with(striped({1, 0, 0}, 0.02F, matte(0x2c1c12), 0.2F)));
    }
    if (size.x >= 1.0F && size.z >= 0.3F) {
        const float floor = floorLevel + doorHeight + 0.03F;
        for (const float side : {-1.0F, 1.0F}) {
            const float x = side * size.x * 0.28F;
            model.add(box({x - 0.1F, front - 0.06F, floor}, {x + 0.1F, front, floor + 0.015F}), trim);
            for (int post = 0; post <= 8; ++post)
                model.add(block({0.006F, 0.006F, 0.04F}), trim,
                          at(x - 0.095F + 0.19F * static_cast<float>(post) / 8, front - 0.055F, floor + 0.015F));
            model.add(box({x - 0.1F, front - 0.06F, floor + 0.05F}, {x + 0.1F, front - 0.05F, floor + 0.058F}), trim);
        }
    }
    if (look.towerShape == TowerShape::Pagoda) {
        // Red posts along the front.
        const int posts = std::max(2, static_cast<int>(size.x / 0.16F));
        for (int index = 0; index <= posts; ++index) {
            const float x = -size.x / 2 + index * size.x / posts;
            model.add(cylinder(0.018F, size.z - 0.115F, 8), trim, at(x, -size.y / 2 - 0.03F, 0.115F));
        }
    }
}

/// A flat roof until a storey is raised on it: a cornice, a tiled top and a low parapet at its edge.
void addRoofTerrace(Model& model, const Look& look, Vec3 size)
{
    const Material trim = trimMaterial(look);
    constexpr float kCornice = 0.035F;
    constexpr float kParapet = 0.04F;
    constexpr float kThickness = 0.025F;
    model.add(box({-size.x / 2 - 0.03F, -size.y / 2 - 0.03F, size.z - kCornice},
                  {size.x / 2 + 0.03F, size.y / 2 + 0.03F, size.z}),
              trim);
    if (look.roofShape != RoofShape::Flat && look.roofShape != RoofShape::Stepped) {
        // Where roofs slope, the hall is roofed whole under one hipped roof, pitched alike on all four sides, with
        // ridge tiles along its hips and its ridge, so that it reads as roofed before any storey is raised. A storey
        // built later stands over the upper roof and hides it.
        const float rise = size.y * 0.28F;
        const float ridgeLength = std::max(0.05F, size.x - size.y * 0.9F);
        constexpr float kRidgeWidth = 0.02F;
        const Material roofing = roofMaterial(look);
        model.add(frustum({size.x, size.y}, {ridgeLength, kRidgeWidth}, rise), roofing, at(0, 0, size.z));
        const Material ridgeTiles = matte(kit::rgb(look.roof) * 1.12F).with(mottled(0.02F, 0.1F));
        for (const float x : {-1.0F, 1.0F}) {
            for (const float y : {-1.0F, 1.0F})
                model.add(rod({x * size.x / 2, y * size.y / 2, size.z + 0.004F},
                              {x * ridgeLength / 2, y * kRidgeWidth / 2, size.z + rise + 0.004F}, 0.014F, 0.012F),
                          ridgeTiles);
        }
        model.add(block({ridgeLength + 0.03F, 0.03F, 0.018F}),
                  look.roofShape == RoofShape::Swept ? goldMaterial() : trim, at(0, 0, size.z + rise - 0.006F));
        return;
    }
    model.add(box({-size.x / 2, -size.y / 2, size.z}, {size.x / 2, size.y / 2, size.z + 0.004F}), roofMaterial(look));
    const float x = size.x / 2;
    const float y = size.y / 2;
    for (const float side : {-1.0F, 1.0F}) {
        const float outer = side * x;
        const float inner = side * (x - kThickness);
        model.add(box({std::min(outer, inner), -y, size.z}, {std::max(outer, inner), y, size.z + kParapet}),
                  plainWall(look));
    }
    for (const float side : {-1.0F, 1.0F}) {
        const float outer = side * y;
        const float inner = side * (y - kThickness);
        model.add(box({-x, std::min(outer, inner), size.z}, {x, std::max(outer, inner), size.z + kParapet}),
                  plainWall(look));
    }
}

/// An upper storey has no door, and carries no dome, for the crown rises over its middle.
Model hallPart(const Look& look, const Room& room, bool withRoof, bool terraced = false, bool isUpper = false)
{
    Model model;
    const Vec3 size{room.size, withRoof ? room.height * 0.6F : room.height};
    addBody(model, look, size, !isUpper);
    if (withRoof)
        addRoof(model, look, size, size.z, !isUpper);
    else if (terraced)
        addRoofTerrace(model, look, size);
    return model;
}

Model towerPart(const Look& look, const Room& room)
{
    Model model;
    const float radius = std::min(room.size.x, room.size.y) / 2;
    const float height = room.height;
    const Material trim = trimMaterial(look);
    switch (look.towerShape) {
    case TowerShape::StepPyramid: {
        // A broad pyramid of terraces, a red stair up its face, and a shrine with a crest on top.
        constexpr int kSteps = 6;
        const float rise = height * 0.55F / kSteps;
        for (int step = 0; step < kSteps; ++step) {
            const float width = 2 * radius * (1.05F - 0.13F * step);
            model.add(frustum({width, width}, {width - 0.025F, width - 0.025F}, rise), plainWall(look),
                      at(0, 0, rise * step));
        }
        const float top = rise * kSteps;
        const float reach = radius * 1.05F;
        model.add(prism({{-radius * 0.22F, 0}, {radius * 0.22F, 0}, {radius * 0.22F, 0.01F}, {-radius * 0.22F, 0.01F}},
                        0.01F),
                  trim);
        // The stair climbs the front in treads of pale stone between balustrades in the trim's colour.
        constexpr int kTreads = 14;
        const float tread = (reach - radius * 0.3F) / kTreads;
        const float half = radius * 0.17F;
        const float cheek = radius * 0.045F;
        const Material treads = matte(0xf2ecdc).with(mottled(0.03F, 0.08F));
        for (int step = 0; step < kTreads; ++step) {
            const float front = -reach + tread * static_cast<float>(step);
            model.add(box({-half, front, 0}, {half, front + tread, top * static_cast<float>(step + 1) / kTreads}),
                      treads);
        }
        // The balustrades run along the treads' noses, standing a little proud of them.
        const float riser = top / kTreads + cheek * 0.6F;
        for (const float side : {-1.0F, 1.0F})
            model.add(rod({side * (half + cheek), -reach, riser}, {side * (half + cheek), -radius * 0.3F, top + riser},
                          cheek, cheek, 4),
                      trim);
        model.add(block({radius * 0.8F, radius * 0.7F, height * 0.16F}),
                  matte(look.wall).with(windows({radius * 0.8F, height * 0.16F}, {0.3F, 0.6F}, matte(0x2a1c16))),
                  at(0, 0, top));
        model.add(block({radius * 0.9F, radius * 0.8F, 0.03F}), matte(look.accent), at(0, 0, top + height * 0.16F));
        model.add(block({radius * 0.6F, radius * 0.12F, height * 0.12F}),
                  matte(look.trim).with(windows({0.05F, 0.05F}, {0.45F, 0.45F}, matte(0x2a1c16))),
                  at(0, radius * 0.2F, top + height * 0.16F + 0.03F));
        break;
    }
    case TowerShape::Round:
        model.add(cylinder(radius * 0.85F, height * 0.68F, 20),
                  plainWall(look).with(windows({0.14F, 0.22F}, {0.25F, 0.4F}, glossy(look.glass, 0.3F))));
        model.add(cylinder(radius, 0.06F, 20), trim, at(0, 0, height * 0.66F));
        model.add(cone(radius * 1.02F, height * 0.32F, 20), roofMaterial(look), at(0, 0, height * 0.68F));
        model.add(rod({0, 0, height * 0.98F}, {0, 0, height * 1.05F}, 0.006F, 0.004F), goldMaterial());
        break;
    case TowerShape::Campanile:
        model.add(
            block({radius * 1.5F, radius * 1.5F, height * 0.78F}),
            plainWall(look).with(windows({fittedBay(radius * 1.5F, 0.1F), 0.25F}, {0.35F, 0.35F}, matte(0x30302c))));
        model.add(block({radius * 1.62F, radius * 1.62F, 0.04F}), trim, at(0, 0, height * 0.78F));
        model.add(frustum({radius * 1.6F, radius * 1.6F}, {0.01F, 0.01F}, height * 0.22F), roofMaterial(look),
                  at(0, 0, height * 0.8F));
        break;
    case TowerShape::Minaret:
        model.add(cylinder(radius * 0.55F, height * 0.72F, 16), plainWall(look));
        model.add(cylinder(radius * 0.78F, 0.035F, 16), trim, at(0, 0, height * 0.55F));
        model.add(cylinder(radius * 0.45F, height * 0.14F, 16),
                  matte(look.wall).with(windows({0.06F, 0.1F}, {0.4F, 0.5F}, matte(0x202838))),
                  at(0, 0, height * 0.72F));
        model.add(lathe({{radius * 0.5F, 0},
                         {radius * 0.62F, height * 0.04F},
                         {radius * 0.45F, height * 0.09F},
                         {0.005F, height * 0.14F}},
                        16),
                  accentMaterial(look), at(0, 0, height * 0.86F));
        break;
    case TowerShape::Pagoda: {
        const int storeys = 5;
        float z = 0;
        for (int storey = 0; storey < storeys; ++storey) {
            const float width = 2 * radius * (0.82F - 0.1F * storey);
            const float tall = height * 0.8F / storeys;
            model.add(block({width * 0.75F, width * 0.75F, tall * 0.6F}), matte(storey == 0 ? look.trim : look.wall),
                      at(0, 0, z));
            model.add(frustum({width * 1.25F, width * 1.25F}, {width * 0.7F, width * 0.7F}, tall * 0.4F),
                      roofMaterial(look), at(0, 0, z + tall * 0.6F));
            z += tall;
        }
        model.add(rod({0, 0, z}, {0, 0, z + height * 0.2F}, 0.012F, 0.004F), goldMaterial());
        break;
    }
    }
    return model;
}

Model crownPart(const Look& look, const Room& room)
{
    Model model;
    const float radius = std::min(room.size.x, room.size.y) / 2;
    const float height = room.height;
    switch (look.crownShape) {
    case CrownShape::Shrine:
        // Three terraces, and a temple with a crest.
        for (int step = 0; step < 3; ++step) {
            const float width = 2 * radius * (0.95F - 0.15F * step);
            model.add(block({width, width * 0.85F, height * 0.1F}), plainWall(look), at(0, 0, step * height * 0.1F));
        }
        model.add(block({radius * 0.9F, radius * 0.7F, height * 0.25F}),
                  matte(look.wall).with(windows({radius * 0.3F, height * 0.25F}, {0.35F, 0.6F}, matte(0x2a1c16))),
                  at(0, 0, height * 0.3F));
        model.add(block({radius * 1.0F, radius * 0.8F, 0.03F}), matte(look.accent), at(0, 0, height * 0.55F));
        model.add(block({radius * 0.7F, radius * 0.12F, height * 0.3F}),
                  matte(look.trim).with(windows({0.05F, 0.06F}, {0.45F, 0.45F}, matte(0x2a1c16))),
                  at(0, radius * 0.15F, height * 0.58F));
        break;
    case CrownShape::Spire:
        // A clock tower over the middle of the hall, under a tall slated spire.
        model.add(block({radius * 1.3F, radius * 1.1F, height * 0.38F}),
                  plainWall(look).with(windows({0.1F, 0.14F}, {0.35F, 0.5F}, glossy(look.glass, 0.3F))));
        model.add(cylinder(radius * 0.28F, 0.01F, 20), matte(0xf4f0e4),
                  at(0, -radius * 0.55F - 0.006F, height * 0.26F) * rolled(90));
        model.add(cylinder(radius * 0.3F, 0.008F, 20), goldMaterial(),
                  at(0, -radius * 0.55F - 0.002F, height * 0.26F) * rolled(90));
        {
            // The dial: a mark for each hour, heavier at the quarters, and the hands at ten past ten.
            const float dial = radius * 0.28F;
            const float front = -radius * 0.55F - 0.014F;
            const float middle = height * 0.26F;
            const Material ink = matte(0x2a2420);
            for (int hour = 0; hour < 12; ++hour) {
                const float angle = static_cast<float>(hour) * 0.5235988F;
                const float mark = dial * (hour % 3 == 0 ? 0.16F : 0.1F);
                model.add(block({mark, 0.004F, mark}), ink,
                          at(0.8F * dial * std::cos(angle), front, middle + 0.8F * dial * std::sin(angle) - mark / 2));
            }
            for (const auto& [length, width, angle] :
                 {std::tuple{0.7F, 0.07F, 0.5236F}, std::tuple{0.5F, 0.1F, 2.618F}}) {
                // A hand as a row of small squares from the middle outward, so that it may point any way.
                for (float along = 0; along < length; along += width * 0.6F)
                    model.add(block({dial * width, 0.004F, dial * width}), ink,
                              at(along * dial * std::cos(angle), front - 0.001F,
                                 middle + along * dial * std::sin(angle) - dial * width / 2));
            }
            model.add(cylinder(dial * 0.08F, 0.006F, 12), goldMaterial(), at(0, front - 0.002F, middle) * rolled(90));
        }
        model.add(block({radius * 1.42F, radius * 1.22F, 0.03F}), trimMaterial(look), at(0, 0, height * 0.38F));
        model.add(frustum({radius * 1.35F, radius * 1.15F}, {0.01F, 0.01F}, height * 0.6F), roofMaterial(look),
                  at(0, 0, height * 0.4F));
        model.add(sphere(0.022F), goldMaterial(), at(0, 0, height * 1.0F));
        break;
    case CrownShape::Dome:
        model.add(cylinder(radius * 0.75F, height * 0.3F, 24),
                  matte(look.wall).with(windows({0.1F, 0.15F}, {0.35F, 0.5F}, matte(0x30302c))));
        model.add(cylinder(radius * 0.8F, 0.03F, 24), trimMaterial(look), at(0, 0, height * 0.3F));
        model.add(dome(radius * 0.78F, height * 0.5F, 24),
                  matte(look.accent).with(striped({0, 0, 1}, 0.05F, matte(look.roof), 0.2F)), at(0, 0, height * 0.33F));
        model.add(cylinder(radius * 0.12F, height * 0.12F, 12), matte(look.wall), at(0, 0, height * 0.8F));
        model.add(sphere(0.02F), goldMaterial(), at(0, 0, height * 0.95F));
        break;
    case CrownShape::OnionDome:
        model.add(cylinder(radius * 0.7F, height * 0.22F, 24),
                  matte(look.wall).with(windows({0.08F, 0.12F}, {0.4F, 0.55F}, matte(0x202838))));
        model.add(lathe({{radius * 0.72F, 0},
                         {radius * 0.9F, height * 0.18F},
                         {radius * 0.78F, height * 0.38F},
                         {radius * 0.3F, height * 0.56F},
                         {0.01F, height * 0.7F}},
                        24),
                  accentMaterial(look), at(0, 0, height * 0.22F));
        model.add(rod({0, 0, height * 0.9F}, {0, 0, height}, 0.006F, 0.003F), goldMaterial());
        break;
    case CrownShape::Tiers:
        for (int tier = 0; tier < 3; ++tier) {
            const float width = 2 * radius * (0.9F - 0.22F * tier);
            const float z = tier * height * 0.28F;
            model.add(block({width * 0.7F, width * 0.6F, height * 0.16F}), matte(look.trim), at(0, 0, z));
            model.add(frustum({width * 1.2F, width * 1.05F}, {width * 0.5F, width * 0.3F}, height * 0.12F),
                      roofMaterial(look), at(0, 0, z + height * 0.16F));
        }
        model.add(rod({0, 0, height * 0.84F}, {0, 0, height}, 0.014F, 0.004F), goldMaterial());
        break;
    }
    return model;
}

/// The great portal of a court of the Middle East: a tall, flat-fronted frame round a deep pointed arch, glazed in
/// bands of tile, with a slender finial at either corner.
Model iwanPart(const Look& look, const Room& room)
{
    Model model;
    const Material trim = trimMaterial(look);
    const float width = room.size.x * 0.85F;
    const float height = room.height * 1.5F;
    const float front = -room.size.y * 0.3F;
    for (int step = 0; step < 3; ++step)
        model.add(box({-room.size.x / 2, room.size.y / 2 - room.size.y * (1 - step / 3.0F), step * 0.02F},
                      {room.size.x / 2, room.size.y / 2, (step + 1) * 0.02F}),
                  trim);
    const Material face = matte(look.wall).with(masonry({0.05F, 0.025F}, 0.1F));
    const float arch = width * 0.55F;
    for (const float side : {-1.0F, 1.0F})
        model.add(box({side > 0 ? arch / 2 : -width / 2, front, 0.06F},
                      {side > 0 ? width / 2 : -arch / 2, room.size.y / 2, height}),
                  face);
    // Above the arch the frame closes in a panel of glazed tile; the arch itself is a dark recess rising to a point.
    const float springing = height * 0.55F;
    model.add(box({-arch / 2, front, springing + arch * 0.45F}, {arch / 2, room.size.y / 2, height}),
              accentMaterial(look).with(windows({0.04F, 0.04F}, {0.6F, 0.6F}, matte(look.trim))));
    // The vault inside the arch is in shade but lit from the court, its back wall set with tiers of small tiled niches
    // over a tall door of studded wood.
    const Material vault =
        matte(kit::rgb(look.wall) * 0.62F).with(windows({0.035F, 0.03F}, {0.55F, 0.5F}, accentMaterial(look)));
    const float recess = room.size.y / 2 - front - 0.08F;
    model.add(box({-arch / 2, front + 0.08F, 0.06F}, {arch / 2, room.size.y / 2, springing}), vault);
    model.add(prism({{-arch / 2, 0}, {arch / 2, 0}, {0, arch * 0.45F}}, recess), vault,
              at(0, room.size.y / 2, springing) * rolled(90));
    const float door = arch * 0.42F;
    model.add(box({-door / 2, front + 0.07F, 0.06F}, {door / 2, front + 0.08F, springing * 0.72F}),
              matte(0x5c3a22).with(striped({0, 0, 1}, 0.03F, metal(0x8c7c5c), 0.12F)));
    model.add(box({-door / 2 - 0.012F, front + 0.072F, springing * 0.72F},
                  {door / 2 + 0.012F, front + 0.08F, springing * 0.72F + 0.014F}),
              trim);
    // The face of the frame closes over the arch's shoulders, so that the opening rises to a point.
    constexpr float kFrameDepth = 0.06F;
    for (const float side : {-1.0F, 1.0F})
        model.add(prism({{side * arch / 2, 0}, {side * arch / 2, arch * 0.45F + 0.002F}, {0, arch * 0.45F + 0.002F}},
                        kFrameDepth),
                  face, at(0, front + kFrameDepth, springing) * rolled(90));
    model.add(box({-width / 2 - 0.01F, front - 0.015F, height - 0.03F}, {width / 2 + 0.01F, room.size.y / 2, height}),
              accentMaterial(look));
    for (const float side : {-1.0F, 1.0F}) {
        model.add(cylinder(0.02F, 0.12F, 12), face, at(side * width / 2, front + 0.02F, height));
        model.add(lathe({{0.024F, 0}, {0.028F, 0.02F}, {0.015F, 0.04F}, {0.002F, 0.06F}}, 12), accentMaterial(look),
                  at(side * width / 2, front + 0.02F, height + 0.12F));
    }
    return model;
}

Model porticoPart(const Look& look, const Room& room)
{
    if (look.towerShape == TowerShape::Minaret)
        return iwanPart(look, room);
    Model model;
    const Material trim = trimMaterial(look);
    // Broad steps up to the hall, and columns carrying a lintel. Lacquer is for timber: under a pagoda's porch the
    // steps are of dressed granite.
    const Material treads =
        look.towerShape == TowerShape::Pagoda ? matte(0xb4ada0).with(masonry({0.16F, 0.02F}, 0.12F)) : trim;
    const int steps = 4;
    for (int step = 0; step < steps; ++step) {
        const float depth = room.size.y * (1 - static_cast<float>(step) / steps);
        model.add(box({-room.size.x / 2, room.size.y / 2 - depth, step * 0.02F},
                      {room.size.x / 2, room.size.y / 2, (step + 1) * 0.02F}),
                  treads);
    }
    const int columns = 6;
    const float height = room.height * 0.75F;
    for (int column = 0; column < columns; ++column) {
        const float x = -room.size.x * 0.42F + column * room.size.x * 0.84F / (columns - 1);
        if (look.towerShape == TowerShape::Pagoda)
            model.add(cylinder(0.022F, height, 10), trim, at(x, -room.size.y * 0.25F, 0.08F));
        else
            model.add(cylinder(0.028F, height, 12), matte(look.wall).with(mottled(0.03F, 0.05F)),
                      at(x, -room.size.y * 0.25F, 0.08F));
    }
    const Vec3 top{room.size.x * 0.95F, room.size.y * 0.6F, 0.05F};
    model.add(box({-top.x / 2, -room.size.y * 0.35F, 0.08F + height}, {top.x / 2, room.size.y * 0.35F, 0.13F + height}),
              trim);
    if (look.roofShape == RoofShape::Hipped || look.roofShape == RoofShape::Steep)
        model.add(roof({top.x, room.size.y * 0.7F, 0.12F}), roofMaterial(look), at(0, 0, 0.13F + height) * turned(0));
    else
        addRoof(model, look, {top.x * 0.9F, room.size.y * 0.6F, 0}, 0.13F + height);
    return model;
}

Model gardenPart(const Look& look, const Room& room, kit::Seed seed)
{
    Model model;
    kit::Random random(seed);
    const float radius = std::min(room.size.x, room.size.y) / 2;
    const Material trim = trimMaterial(look);
    // Both stand toward the back of their plot, so that the terrace's front wall hides none of the water.
    const Transform back = at(0, radius * 0.25F, 0);
    if (look.towerShape == TowerShape::Pagoda) {
        // A pond with a rock set on its bank, a lantern on a stone base, and a bent pine leaning over the water.
        const float pond = radius * 0.7F;
        model.add(cylinder(pond, 0.015F, 24), waterMaterial(), back);
        model.add(torus(pond, 0.02F), matte(0x8c8878), back * at(0, 0, 0.01F));
        model.add(rock({0.07F, 0.05F, 0.08F}, seed), matte(0x8a8878), back * at(pond * 0.8F, pond * 0.75F, 0));
        const Material granite = matte(0x9c9a90).with(mottled(0.02F, 0.1F));
        const Transform lantern = back * at(-pond * 0.95F, -pond * 0.45F, 0);
        model.add(block({0.05F, 0.05F, 0.02F}), granite, lantern);
        model.add(cylinder(0.012F, 0.06F, 8), granite, lantern * at(0, 0, 0.02F));
        model.add(block({0.04F, 0.04F, 0.03F}), glowing(0xf0d8a0), lantern * at(0, 0, 0.08F));
        model.add(frustum({0.07F, 0.07F}, {0.01F, 0.01F}, 0.03F), granite, lantern * at(0, 0, 0.11F));
        models::plant(model, models::Tree::Pine, {-pond * 0.75F, radius * 0.25F + pond * 0.8F, 0}, 1.4F, random);
    } else {
        // A round basin with a fountain, and trees behind it.
        const float basin = radius * 0.62F;
        model.add(cylinder(basin + 0.025F, 0.05F, 24), trim, back);
        model.add(cylinder(basin, 0.052F, 24), waterMaterial(), back);
        model.add(cylinder(0.03F, 0.14F, 10), trim, back * at(0, 0, 0.05F));
        model.add(cylinder(0.08F, 0.02F, 14), trim, back * at(0, 0, 0.19F));
        model.add(ellipsoid({0.02F, 0.02F, 0.08F}), translucent(0xd8ecf4, 0.5F), back * at(0, 0, 0.25F));
        for (const float side : {-1.0F, 1.0F})
            models::plant(model, look.tree, {side * radius * 0.85F, radius * 0.75F, 0}, 1.6F, random);
    }
    return model;
}

Model wallPart(const Look& look, const Room& room)
{
    Model model;
    const float height = room.height;
    const Material trim = trimMaterial(look);
    if (look.roofShape == RoofShape::Swept || look.roofShape == RoofShape::Hipped) {
        model.add(box({-room.size.x / 2, -room.size.y / 2, 0}, {room.size.x / 2, room.size.y / 2, height}),
                  plainWall(look));
        model.add(roof({room.size.x + 0.04F, room.size.y + 0.1F, 0.06F}), roofMaterial(look), at(0, 0, height));
    } else if (look.roofShape == RoofShape::Steep) {
        // A curtain wall of rough stone, pierced by arrow slits, its wall walk behind battlements.
        const Material stone = matte(look.wall).with(masonry({0.07F, 0.035F}, 0.16F)).with(mottled(0.2F, 0.08F));
        model.add(box({-room.size.x / 2, -room.size.y / 2, 0}, {room.size.x / 2, room.size.y / 2, height}),
                  stone.with(windows({0.16F, height}, {0.05F, 0.35F}, matte(0x1c1a18))));
        model.add(box({-room.size.x / 2 - 0.012F, -room.size.y / 2 - 0.012F, height - 0.02F},
                      {room.size.x / 2 + 0.012F, room.size.y / 2 + 0.012F, height}),
                  trim);
        const int merlons = static_cast<int>(room.size.x / 0.05F);
        for (int index = 0; index < merlons; index += 2) {
            const float x = -room.size.x / 2 + (index + 0.5F) * room.size.x / merlons;
            model.add(block({room.size.x / merlons, 0.04F, 0.05F}), stone, at(x, -room.size.y / 2 + 0.02F, height));
        }
    } else {
        // A low wall under an open balustrade, so that the court and the ground floors behind show through it.
        const float plinth = height * 0.5F;
        model.add(box({-room.size.x / 2, -room.size.y / 2, 0}, {room.size.x / 2, room.size.y / 2, plinth}),
                  plainWall(look));
        model.add(box({-room.size.x / 2 - 0.008F, -room.size.y / 2 - 0.008F, plinth},
                      {room.size.x / 2 + 0.008F, room.size.y / 2 + 0.008F, plinth + 0.015F}),
                  trim);
        const int balusters = static_cast<int>(room.size.x / 0.045F);
        for (int index = 0; index <= balusters; ++index) {
            const float x = -room.size.x / 2 + static_cast<float>(index) * room.size.x / static_cast<float>(balusters);
            const bool pier = index % 8 == 0;
            model.add(block({pier ? 0.03F : 0.012F, room.size.y * (pier ? 0.9F : 0.5F), height - plinth - 0.015F}),
                      pier ? plainWall(look) : trim, at(x, 0, plinth + 0.015F));
        }
        model.add(
            box({-room.size.x / 2, -room.size.y / 2, height - 0.018F}, {room.size.x / 2, room.size.y / 2, height}),
            plainWall(look));
        model.add(box({-room.size.x / 2 - 0.01F, -room.size.y / 2 - 0.01F, height},
                      {room.size.x / 2 + 0.01F, room.size.y / 2 + 0.01F, height + 0.02F}),
                  trim);
        const int merlons = static_cast<int>(room.size.x / 0.08F);
        for (int index = 0; index < merlons; index += 1) {
            const float x = -room.size.x / 2 + (index + 0.5F) * room.size.x / merlons;
            if (look.towerShape == TowerShape::Minaret)
                model.add(frustum({0.04F, room.size.y}, {0.005F, room.size.y}, 0.05F), trim, at(x, 0, height + 0.02F));
            else if (index % 2 == 0)
                model.add(block({0.04F, room.size.y, 0.04F}), trim, at(x, 0, height + 0.02F));
        }
    }
    return model;
}

Model gatePart(const Look& look, const Room& room)
{
    Model model;
    const float height = room.height;
    const Material trim = trimMaterial(look);
    const float post = room.size.x * 0.18F;
    for (const float side : {-1.0F, 1.0F}) {
        model.add(box({side * room.size.x / 2 - (side > 0 ? post : 0), -room.size.y / 2, 0},
                      {side * room.size.x / 2 + (side < 0 ? post : 0), room.size.y / 2, height * 0.75F}),
                  plainWall(look));
        model.add(sphere(0.03F), goldMaterial(),
                  at(side * (room.size.x / 2 - post / 2), 0, height * 0.75F + 0.25F * height));
        model.add(block({post, room.size.y, 0.03F}), trim, at(side * (room.size.x / 2 - post / 2), 0, height * 0.75F));
        model.add(cylinder(0.012F, height * 0.2F, 6), trim, at(side * (room.size.x / 2 - post / 2), 0, height * 0.78F));
    }
    // The lintel, and the doors standing open.
    model.add(box({-room.size.x / 2 + post, -room.size.y / 2, height * 0.55F},
                  {room.size.x / 2 - post, room.size.y / 2, height * 0.72F}),
              matte(look.trim).with(windows({0.08F, 0.08F}, {0.6F, 0.5F}, accentMaterial(look))));
    addRoof(model, look, {room.size.x, room.size.y, 0}, height * 0.72F);
    // Each leaf hangs on its pier and stands swung half open toward the forecourt, so that its boarded, iron-banded
    // face is seen and not only its edge.
    const float leaf = room.size.x / 2 - post;
    constexpr float kSwing = 62;
    const Material boards = matte(0x6c4428).with(striped({0, 0, 1}, 0.04F, metal(0x8c7c5c), 0.15F));
    for (const float side : {-1.0F, 1.0F})
        model.add(box({0, -0.012F, 0}, {leaf * 0.92F, 0.012F, height * 0.52F}), boards,
                  at(side * leaf, -room.size.y / 2, 0) * turned(side < 0 ? -kSwing : 180 + kSwing));
    return model;
}

Model monumentPart(const Look& look, const Room& room)
{
    Model model;
    const float height = room.height;
    const Material trim = trimMaterial(look);
    model.add(block({room.size.x * 0.7F, room.size.y * 0.7F, height * 0.12F}), trim);
    switch (look.towerShape) {
    case TowerShape::StepPyramid:
        model.add(block({0.08F, 0.05F, height * 0.7F}),
                  matte(look.wall).with(windows({0.05F, 0.05F}, {0.6F, 0.6F}, matte(look.trim))),
                  at(0, 0, height * 0.12F));
        model.add(block({0.1F, 0.06F, 0.04F}), accentMaterial(look), at(0, 0, height * 0.82F));
        break;
    case TowerShape::Round:
        model.add(cylinder(0.035F, height * 0.6F, 14), matte(look.wall), at(0, 0, height * 0.12F));
        model.add(limb({0, 0, height * 0.74F}, {0, 0, height * 0.9F}, 0.025F, 0.018F), metal(0x6c8c7c));
        model.add(sphere(0.018F), metal(0x6c8c7c), at(0, 0, height * 0.93F));
        break;
    case TowerShape::Campanile:
        model.add(cylinder(0.032F, height * 0.7F, 14),
                  matte(look.wall).with(striped({0, 0, 1}, 0.03F, matte(look.trim), 0.3F)), at(0, 0, height * 0.12F));
        model.add(block({0.08F, 0.08F, 0.03F}), trim, at(0, 0, height * 0.82F));
        model.add(limb({0, 0, height * 0.85F}, {0, 0, height * 0.98F}, 0.02F, 0.014F), goldMaterial());
        break;
    case TowerShape::Minaret:
        model.add(frustum({0.07F, 0.07F}, {0.035F, 0.035F}, height * 0.78F),
                  matte(look.trim).with(mottled(0.04F, 0.06F)), at(0, 0, height * 0.12F));
        model.add(frustum({0.035F, 0.035F}, {0.001F, 0.001F}, height * 0.1F), goldMaterial(), at(0, 0, height * 0.9F));
        break;
    case TowerShape::Pagoda:
        model.add(cylinder(0.04F, height * 0.3F, 8), matte(0x9c9888), at(0, 0, height * 0.12F));
        model.add(block({0.12F, 0.12F, height * 0.15F}), matte(0xb0ac9c), at(0, 0, height * 0.42F));
        model.add(frustum({0.18F, 0.18F}, {0.02F, 0.02F}, height * 0.12F), matte(0x8c887c), at(0, 0, height * 0.57F));
        break;
    }
    return model;
}

} // namespace

Model buildPart(Style style, Kind kind, const Room& room, bool mirrored)
{
    const Look& look = lookOf(style);
    const auto seed =
        static_cast<kit::Seed>(static_cast<int>(style) * 31 + static_cast<int>(kind) * 7 + (mirrored ? 1 : 0));
    switch (kind) {
    case Kind::MainHall: return hallPart(look, room, false, true);
    case Kind::HallStorey: return hallPart(look, room, true, false, true);
    case Kind::RearHall:
    case Kind::Pavilion: return hallPart(look, room, true);
    case Kind::Wing: return hallPart(look, room, false);
    case Kind::WingStorey: {
        Model model;
        addRoof(model, look, {room.size, 0}, 0);
        return model;
    }
    case Kind::Crown: return crownPart(look, room);
    case Kind::Tower: return towerPart(look, room);
    case Kind::Portico: return porticoPart(look, room);
    case Kind::Garden: return gardenPart(look, room, seed);
    case Kind::Wall: return wallPart(look, room);
    case Kind::Gate: return gatePart(look, room);
    case Kind::Monument: return monumentPart(look, room);
    }
    return {};
}

} // namespace palace
