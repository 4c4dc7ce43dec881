// The palace view: its grounds, every part of the palace in each of the five styles, the buttons of the styles, and
// the text file that says where each part stands and what it rests on.
#include "assets/kit/family.h"
#include "assets/kit/noise.h"
#include "assets/kit/palette.h"
#include "assets/kit/parallel.h"
#include "assets/models/trees.h"
#include "assets/palace/styles.h"
#include "assets/scene/render.h"
#include "assets/ui/sheet.h"
#include "screens/rewards/reward_sheets.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace palace {
namespace {

using namespace scene;
using base::Rect;

constexpr base::Size kScreen = screens::kPalaceBackgroundSize;
// High enough that the forecourt's gate and hedge close the picture above the row of style buttons.
constexpr Vec2 kOrigin{512, 430};
constexpr float kPixelsPerUnit = 135;
constexpr float kElevation = 27;
constexpr float kTerraceDepth = 0.32F;

Camera camera()
{
    return Camera::orthographic(kScreen, kOrigin, kPixelsPerUnit, 0, kElevation);
}

/// A place of the plan.
struct Slot {
    std::string_view name;
    Kind kind;
    Vec3 centre; ///< Of the footprint, on whatever it stands.
    Room room;
    std::vector<std::string_view> restsOn;
};

/// The whole palace, from its foundations out. The files number the parts from the back, so that each is drawn over
/// those behind it.
const std::vector<Slot>& plan()
{
    static const std::vector<Slot> slots{
        {"hall", Kind::MainHall, {0, 0.4F, 0}, {{2.0F, 1.4F}, 0.62F}, {}},
        {"hall storey", Kind::HallStorey, {0, 0.45F, 0.62F}, {{1.5F, 1.0F}, 0.75F}, {"hall"}},
        {"crown", Kind::Crown, {0, 0.45F, 1.55F}, {{0.8F, 0.8F}, 0.85F}, {"hall storey"}},
        {"rear hall", Kind::RearHall, {0, 1.55F, 0}, {{3.1F, 0.6F}, 1.35F}, {"hall storey"}},
        {"west rear tower", Kind::Tower, {-2.6F, 1.65F, 0}, {{0.56F, 0.56F}, 1.9F}, {"rear hall"}},
        {"east rear tower", Kind::Tower, {2.6F, 1.65F, 0}, {{0.56F, 0.56F}, 1.9F}, {"rear hall"}},
        {"west wing", Kind::Wing, {-1.75F, 0.4F, 0}, {{1.5F, 1.0F}, 0.5F}, {"hall"}},
        {"east wing", Kind::Wing, {1.75F, 0.4F, 0}, {{1.5F, 1.0F}, 0.5F}, {"hall"}},
        {"west wing roof", Kind::WingStorey, {-1.75F, 0.4F, 0.5F}, {{1.5F, 1.0F}, 0.4F}, {"west wing"}},
        {"east wing roof", Kind::WingStorey, {1.75F, 0.4F, 0.5F}, {{1.5F, 1.0F}, 0.4F}, {"east wing"}},
        {"west tower", Kind::Tower, {-2.85F, 0.4F, 0}, {{0.6F, 0.6F}, 1.3F}, {"west wing"}},
        {"east tower", Kind::Tower, {2.85F, 0.4F, 0}, {{0.6F, 0.6F}, 1.3F}, {"east wing"}},
        {"portico", Kind::Portico, {0, -0.55F, 0}, {{1.2F, 0.5F}, 0.5F}, {"hall"}},
        {"west pavilion", Kind::Pavilion, {-1.9F, -1.0F, 0}, {{0.72F, 0.55F}, 0.6F}, {"portico"}},
        {"east pavilion", Kind::Pavilion, {1.9F, -1.0F, 0}, {{0.72F, 0.55F}, 0.6F}, {"portico"}},
        {"west garden", Kind::Garden, {-0.95F, -1.25F, 0}, {{0.62F, 0.62F}, 0.4F}, {"portico"}},
        {"east garden", Kind::Garden, {0.95F, -1.25F, 0}, {{0.62F, 0.62F}, 0.4F}, {"portico"}},
        {"west monument", Kind::Monument, {-3.0F, -0.75F, 0}, {{0.3F, 0.3F}, 0.75F}, {"west tower"}},
        {"east monument", Kind::Monument, {3.0F, -0.75F, 0}, {{0.3F, 0.3F}, 0.75F}, {"east tower"}},
        {"west wall", Kind::Wall, {-1.7F, -1.85F, 0}, {{2.3F, 0.14F}, 0.28F}, {"west pavilion"}},
        {"east wall", Kind::Wall, {1.7F, -1.85F, 0}, {{2.3F, 0.14F}, 0.28F}, {"east pavilion"}},
        {"gate", Kind::Gate, {0, -1.85F, 0}, {{1.1F, 0.22F}, 0.62F}, {"west wall", "east wall"}},
        {"west corner tower", Kind::Tower, {-3.05F, -1.85F, 0}, {{0.42F, 0.42F}, 0.85F}, {"west wall"}},
        {"east corner tower", Kind::Tower, {3.05F, -1.85F, 0}, {{0.42F, 0.42F}, 0.85F}, {"east wall"}},
    };
    return slots;
}

/// The slots in the order of the files: what stands on the terrace from the back to the front, then what stands on
/// other parts.
std::vector<const Slot*> drawingOrder()
{
    std::vector<const Slot*> order;
    for (const Slot& slot : plan())
        order.push_back(&slot);
    std::ranges::stable_sort(order, [](const Slot* a, const Slot* b) {
        if (a->centre.z != b->centre.z)
            return a->centre.z < b->centre.z;
        return a->centre.y > b->centre.y;
    });
    return order;
}

std::string lowerName(std::string_view name)
{
    std::string lower(name);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string partName(int style, int part)
{
    return fmt::format("{}_{:02}.pcx", lowerName(screens::kPalaceStyleNames[style]), part);
}

std::string iconName(int style, int look)
{
    return fmt::format("{}_style_{}.pcx", lowerName(screens::kPalaceStyleNames[style]), look);
}

std::string artFile(std::string_view name)
{
    return "Art/PalaceView/" + std::string(name);
}

// The grounds.

Colour skyAt(Vec2 pixel)
{
    const float height = kit::clamp01(pixel.y / 260);
    Colour sky = mix(kit::rgb(0x86b4dc), kit::rgb(0xe6ecea), kit::smoothStep(0.0F, 1.0F, height));
    const float cloud = kit::layeredNoise(Vec2{pixel.x / 240, pixel.y / 70}, 71, 4);
    sky = mix(sky, kit::rgb(0xf6f4ee), kit::smoothStep(0.05F, 0.45F, cloud) * 0.55F * (1 - height * 0.6F));
    return sky;
}

/// Two ranges of hills far off, paler with distance.
Colour distanceAt(Vec2 pixel, Colour sky)
{
    const float farRidge = 150 - 50 * kit::ridgedNoise(Vec2{pixel.x / 300, 0.3F}, 5, 4);
    const float nearRidge = 190 - 40 * kit::ridgedNoise(Vec2{pixel.x / 200, 0.7F}, 9, 4);
    Colour colour = sky;
    if (pixel.y > farRidge) {
        // The far range shows its lit and shaded slopes, and the haze thickens toward its foot.
        const float facet = kit::ridgedNoise(Vec2{pixel.x / 70, pixel.y / 28}, 17, 3);
        const Colour rock = mix(kit::rgb(0x647a92), kit::rgb(0x9aacbc), kit::clamp01(0.3F + 0.5F * facet));
        const float haze = kit::clamp01((pixel.y - farRidge) / 45);
        colour = mix(sky, rock, 0.62F - 0.22F * haze);
    }
    if (pixel.y > nearRidge) {
        const float haze = kit::clamp01((pixel.y - nearRidge) / 40);
        colour = mix(kit::rgb(0x6c8a70), kit::rgb(0x8ca4a0), 0.4F + 0.2F * kit::noise(pixel / 30.0F, 13));
        colour = mix(colour * (0.92F + 0.12F * kit::noise(pixel / Vec2{50, 18}, 19)), sky, 0.12F * haze);
    }
    return colour;
}

/// Square flags laid straight in rows both ways, each of its own tone, with dark joints: it reads as a floor where
/// bricks in a running bond would read as a wall.
Pattern flagstones(float size, float contrast)
{
    return [=](Surface& surface) {
        // Wider from front to back, where the view foreshortens them, so that both ways they look alike.
        constexpr Vec2 kJoint{0.012F, 0.026F};
        const Vec2 place = facePosition(surface) / size;
        const glm::ivec2 flag = glm::floor(place);
        const Vec2 within = glm::fract(place) * size;
        const bool isJoint = within.x < kJoint.x || within.y < kJoint.y;
        surface.colour *= 1 + contrast * (isJoint ? -1.6F : kit::fraction(kit::hash(flag.x, flag.y)) - 0.5F);
    };
}

/// Old flags, worn and weathered: each stands a little proud of its joints, its sunward edges catching the light
/// and its far ones in shade, with moss in the joints and the stone darkened in broad stains and pale where it is
/// trodden most.
Pattern wornFlagstones(float size, float contrast)
{
    return [=](Surface& surface) {
        constexpr Vec2 kJoint{0.012F, 0.026F};
        constexpr Vec2 kBevel{0.02F, 0.03F};
        const Vec2 position = facePosition(surface);
        const Vec2 place = position / size;
        const glm::ivec2 flag = glm::floor(place);
        const Vec2 within = glm::fract(place) * size;
        const float tone = kit::fraction(kit::hash(flag.x, flag.y, 7)) - 0.5F;
        float shade = 1 + contrast * tone;
        if (within.x < kJoint.x || within.y < kJoint.y) {
            surface.colour = mix(surface.colour * (1 - 1.6F * contrast), kit::rgb(0x5c6a3c), 0.35F);
            return;
        }
        // The light comes from the left and from the front.
        if (within.x < kJoint.x + kBevel.x || within.y > size - kBevel.y)
            shade *= 1.12F;
        else if (within.x > size - kBevel.x || within.y < kJoint.y + kBevel.y)
            shade *= 0.86F;
        // Chips and hollows worn into single flags.
        const float pitting = kit::noise(position * 9.0F, kit::hash(flag.x, flag.y, 11));
        shade *= 1 - 0.14F * kit::smoothStep(0.3F, 0.8F, pitting);
        const float stain = kit::layeredNoise(position * 0.7F, 41, 3);
        shade *= 1 - 0.24F * kit::smoothStep(-0.1F, 0.6F, stain);
        // Warmer and brighter towards the sun, and darker where the stone meets the kerb.
        shade *= 1.06F - 0.04F * position.x / 3.5F;
        const float fromKerb =
            std::min({position.x + 3.34F, 3.34F - position.x, position.y + 2.04F, 2.14F - position.y});
        shade *= 0.86F + 0.14F * kit::smoothStep(0.0F, 0.3F, fromKerb);
        surface.colour *= shade;
        const float lichen = kit::smoothStep(0.45F, 0.8F, kit::layeredNoise(position * 1.6F, 43, 3));
        surface.colour = mix(surface.colour, kit::rgb(0x8e9468), 0.3F * lichen);
    };
}

/// A stone-kerbed bed planted with clipped box, and flowers between the bushes.
void addBed(Model& grounds, Vec2 low, Vec2 high, kit::Random& random)
{
    const Material kerb = matte(0xa49a80).with(masonry({0.12F, 0.05F}, 0.14F));
    const Material soil = matte(0x5a4632).with(mottled(0.03F, 0.2F));
    const Material boxwood = matte(0x3e6e2e).with(bumpy(0.02F, 0.5F)).with(mottled(0.05F, 0.16F));
    constexpr std::array<std::uint32_t, 4> kFlowers{0xc8404a, 0xe8c040, 0xf0ece0, 0x9060b0};
    constexpr float kRim = 0.035F;
    grounds.add(box({low.x, low.y, 0}, {high.x, high.y, 0.045F}), kerb);
    grounds.add(box({low.x + kRim, low.y + kRim, 0}, {high.x - kRim, high.y - kRim, 0.05F}), soil);
    // Box bushes in two rows along the bed, flowers between them.
    const bool alongX = high.x - low.x >= high.y - low.y;
    const auto point = [&](float along, float across) { return alongX ? Vec2{along, across} : Vec2{across, along}; };
    const Vec2 from = low + kRim;
    const Vec2 to = high - kRim;
    const float start = alongX ? from.x : from.y;
    const float length = alongX ? to.x - from.x : to.y - from.y;
    const float nearSide = alongX ? from.y : from.x;
    const float farSide = alongX ? to.y : to.x;
    const int bushes = std::max(2, static_cast<int>(length / 0.16F));
    for (int bush = 0; bush < bushes; ++bush) {
        const float along = start + length * (bush + 0.5F) / bushes;
        for (const float across : {nearSide + 0.05F, farSide - 0.05F}) {
            const Vec2 spot = point(along, across);
            grounds.add(lump({0.05F, 0.045F, 0.05F}, 0.3F, random.seed()), boxwood, at(spot.x, spot.y, 0.05F));
        }
        for (int flower = 0; flower < 3; ++flower) {
            const Vec2 spot =
                point(along + random.between(-0.06F, 0.06F), (nearSide + farSide) / 2 + random.between(-0.03F, 0.03F));
            const std::uint32_t colour = kFlowers[static_cast<std::size_t>(random.seed() % kFlowers.size())];
            grounds.add(sphere(0.022F, 8), matte(colour).with(mottled(0.01F, 0.2F)), at(spot.x, spot.y, 0.06F));
        }
    }
}

/// A round basin with a single jet, standing on the ground at `foot`.
void addFountain(Model& grounds, Vec3 foot, float scale)
{
    const Material stone = matte(0xc4b898).with(mottled(0.05F, 0.08F));
    Material water = glossy(0x3c7ea0, 0.8F);
    water.finish.mirror = 0.35F;
    Model fountain;
    fountain.add(cylinder(0.3F, 0.02F, 40), matte(0x9c9480));
    fountain.add(cylinder(0.27F, 0.075F, 40), stone);
    fountain.add(cylinder(0.235F, 0.077F, 40), water);
    fountain.add(cylinder(0.04F, 0.16F, 12), stone, at(0, 0, 0.07F));
    fountain.add(cylinder(0.1F, 0.025F, 20), stone, at(0, 0, 0.21F));
    fountain.add(cylinder(0.085F, 0.027F, 20), water, at(0, 0, 0.21F));
    fountain.add(ellipsoid({0.025F, 0.025F, 0.1F}), translucent(0xd8ecf4, 0.5F), at(0, 0, 0.29F));
    grounds.add(fountain, at(foot) * scaled(scale));
}

Model groundsModel(bool withPlots)
{
    Model grounds;
    kit::Random random(2024);
    // Flags worn and weathered unevenly: broad patches of darker, damper stone and a fine grain over each flag.
    const Material paving = matte(0xb2ab94)
                                .with(wornFlagstones(0.34F, 0.16F))
                                .with(mottled(1.4F, 0.18F))
                                .with(mottled(0.6F, 0.12F))
                                .with(mottled(0.04F, 0.1F));
    const Material edge = matte(0x9c9482).with(masonry({0.18F, 0.08F}, 0.18F));
    grounds.add(box({-3.55F, -2.25F, -kTerraceDepth}, {3.55F, 2.35F, 0}), edge);
    grounds.add(box({-3.5F, -2.2F, -0.01F}, {3.5F, 2.3F, 0.001F}), paving);
    // A pale coping stone, a little proud of the wall, catches the light along the terrace's edges.
    const Material coping = matte(0xc8bea2).with(masonry({0.4F, 0.05F}, 0.1F)).with(mottled(0.2F, 0.06F));
    for (const float side : {-1.0F, 1.0F}) {
        const float inner = side * 0.75F;
        const float outer = side * 3.58F;
        grounds.add(box({std::min(inner, outer), -2.3F, -0.035F}, {std::max(inner, outer), -2.2F, 0.004F}), coping);
        grounds.add(box({std::min(side * 3.5F, outer), -2.3F, -0.035F}, {std::max(side * 3.5F, outer), 2.38F, 0.004F}),
                    coping);
    }
    grounds.add(box({-3.58F, 2.3F, -0.035F}, {3.58F, 2.38F, 0.004F}), coping);
    // A kerb of darker flags frames the terrace.
    const Material kerb = matte(0x8e8672).with(masonry({0.3F, 0.12F}, 0.1F)).with(mottled(0.3F, 0.06F));
    constexpr float kKerb = 0.16F;
    grounds.add(box({-3.5F, -2.2F, 0}, {3.5F, -2.2F + kKerb, 0.002F}), kerb);
    grounds.add(box({-3.5F, 2.3F - kKerb, 0}, {3.5F, 2.3F, 0.002F}), kerb);
    grounds.add(box({-3.5F, -2.2F, 0}, {-3.5F + kKerb, 2.3F, 0.002F}), kerb);
    grounds.add(box({3.5F - kKerb, -2.2F, 0}, {3.5F, 2.3F, 0.002F}), kerb);
    grounds.add(box({-0.45F, -2.2F, -0.01F}, {0.45F, 0.0F, 0.003F}),
                matte(0xc8bea4).with(masonry({0.15F, 0.3F}, 0.08F)));
    constexpr int kSteps = 5;
    for (int step = 0; step < kSteps; ++step) {
        const float z = -kTerraceDepth + (step + 1) * kTerraceDepth / kSteps;
        const float out = 0.08F * (kSteps - step);
        grounds.add(box({-0.75F, -2.25F - out, -kTerraceDepth}, {0.75F, -2.25F, z}), edge);
    }

    // Bands of darker flags divide the terrace into panels: a border inside the kerb and one across the middle.
    const Material band = matte(0x9e9680).with(flagstones(0.17F, 0.16F)).with(mottled(0.3F, 0.06F));
    constexpr float kBand = 0.09F;
    constexpr float kInset = 0.34F;
    const Vec2 low{-3.5F + kInset, -2.2F + kInset};
    const Vec2 high{3.5F - kInset, 2.3F - kInset};
    grounds.add(box({low.x, low.y, 0}, {high.x, low.y + kBand, 0.0025F}), band);
    grounds.add(box({low.x, high.y - kBand, 0}, {high.x, high.y, 0.0025F}), band);
    grounds.add(box({low.x, low.y, 0}, {low.x + kBand, high.y, 0.0025F}), band);
    grounds.add(box({high.x - kBand, low.y, 0}, {high.x, high.y, 0.0025F}), band);
    grounds.add(box({low.x, 0.95F - kBand / 2, 0}, {high.x, 0.95F + kBand / 2, 0.0025F}), band);
    for (const float x : {-2.2F, 2.2F})
        grounds.add(box({x - kBand / 2, low.y, 0}, {x + kBand / 2, high.y, 0.0025F}), band);

    // Until a part stands on it, its plot is laid out as a garden: a lawn edged in clipped box, round for what rises
    // round, so that the bare terrace already shows where the palace will rise. A part hides its plot once it stands.
    if (withPlots) {
        const Material lawn = matte(0x5f8f35)
                                  .with(bumpy(0.01F, 0.5F))
                                  .with(mottled(0.25F, 0.14F))
                                  .with(mottled(0.05F, 0.12F))
                                  .with(striped({0, 1, 0}, 0.12F, matte(0x67953a), 0.5F));
        const Material edging = matte(0x355e26).with(bumpy(0.015F, 0.6F)).with(mottled(0.04F, 0.16F));
        const Material gravel = matte(0xcfc3a2).with(mottled(0.02F, 0.16F)).with(mottled(0.3F, 0.06F));
        // Box edging stands proud of the lawn, low enough that a part's picture still covers it when it stands.
        constexpr float kEdge = 0.06F;
        constexpr float kHedge = 0.06F;
        constexpr float kPath = 0.05F;
        for (const Slot& slot : plan()) {
            if (slot.centre.z != 0 || slot.kind == Kind::Gate)
                continue;
            const Vec2 centre(slot.centre);
            if (slot.kind == Kind::Tower || slot.kind == Kind::Monument) {
                const float radius = std::min(slot.room.size.x, slot.room.size.y) * 0.45F;
                grounds.add(cylinder(radius + kPath, 0.003F, 40), gravel, at(centre.x, centre.y));
                grounds.add(cylinder(radius, 0.005F, 40), lawn, at(centre.x, centre.y));
                grounds.add(torus(radius, kEdge * 0.5F), edging, at(centre.x, centre.y, kHedge * 0.5F));
                continue;
            }
            const Vec2 from = centre - slot.room.size / 2.0F + 0.03F;
            const Vec2 to = centre + slot.room.size / 2.0F - 0.03F;
            grounds.add(box({from.x - kPath, from.y - kPath, 0}, {to.x + kPath, to.y + kPath, 0.003F}), gravel);
            grounds.add(box({from.x, from.y, 0}, {to.x, to.y, 0.005F}), lawn);
            grounds.add(box({from.x, from.y, 0}, {to.x, from.y + kEdge, kHedge}), edging);
            grounds.add(box({from.x, to.y - kEdge, 0}, {to.x, to.y, kHedge}), edging);
            grounds.add(box({from.x, from.y, 0}, {from.x + kEdge, to.y, kHedge}), edging);
            grounds.add(box({to.x - kEdge, from.y, 0}, {to.x, to.y, kHedge}), edging);
        }
    }
    // The court before the hall has beds between the pavilions and the front walls; its middle is left open, for the
    // gatehouse stands over it from this side.
    kit::Random planting(2031);
    for (const float side : {-1.0F, 1.0F})
        addBed(grounds, {side > 0 ? 1.45F : -2.35F, -1.68F}, {side > 0 ? 2.35F : -1.45F, -1.4F}, planting);

    // A lawn in the greens of a summer meadow, mown in broad stripes, varying in soft patches and a fine grain of
    // blades, with paler dry patches and darker clover here and there.
    const Material mown = matte(0x5c8634).with(bumpy(0.02F, 0.5F)).with(mottled(0.08F, 0.12F));
    const Material grass = matte(0x6a943c)
                               .with(striped({1, 0, 0}, 0.9F, mown, 0.5F))
                               .with(patched(kit::rgb(0x88a04a), 0.6F, 0.18F))
                               .with(patched(kit::rgb(0x4e7a2c), 0.3F, 0.14F))
                               .with(mottled(2.2F, 0.16F))
                               .with(mottled(0.5F, 0.12F))
                               .with(bumpy(0.02F, 0.6F))
                               .with(mottled(0.02F, 0.14F));
    grounds.add(box({-9, -6, -kTerraceDepth - 0.2F}, {9, 5.2F, -kTerraceDepth}), grass);
    // A forecourt below the terrace, paved in small setts and kerbed in stone, and a drive from it down the lawn.
    const Material gravel = matte(0xb8aa88).with(flagstones(0.09F, 0.22F)).with(mottled(0.25F, 0.08F));
    const Material stone = matte(0xa89e86).with(masonry({0.3F, 0.06F}, 0.12F));
    constexpr float kLawn = -kTerraceDepth;
    constexpr float kForecourtEnd = -3.3F;
    grounds.add(box({-4.3F, kForecourtEnd, kLawn}, {4.3F, -2.62F, kLawn + 0.004F}), gravel);
    grounds.add(box({-0.55F, -6, kLawn}, {0.55F, kForecourtEnd, kLawn + 0.004F}), gravel);
    for (const float side : {-1.0F, 1.0F}) {
        grounds.add(
            box({side * 4.3F - 0.06F, kForecourtEnd - 0.06F, kLawn}, {side * 4.3F + 0.06F, -2.62F, kLawn + 0.012F}),
            stone);
        grounds.add(box({side * 0.55F - 0.05F, -6, kLawn}, {side * 0.55F + 0.05F, kForecourtEnd, kLawn + 0.012F}),
                    stone);
        const float inner = side * 0.55F;
        const float outer = side * 4.36F;
        grounds.add(box({std::min(inner, outer), kForecourtEnd - 0.06F, kLawn},
                        {std::max(inner, outer), kForecourtEnd + 0.06F, kLawn + 0.012F}),
                    stone);
    }
    // The forecourt is closed toward the viewer by a clipped hedge either side of the drive, where the drive passes
    // between stone gate piers carrying urns.
    const Material outerHedge = matte(0x35602a).with(bumpy(0.05F, 0.5F)).with(mottled(0.1F, 0.2F));
    const Material pier = matte(0xbcb296).with(masonry({0.1F, 0.06F}, 0.12F)).with(mottled(0.1F, 0.06F));
    for (const float side : {-1.0F, 1.0F}) {
        const float inner = side * 0.85F;
        const float outer = side * 6.5F;
        grounds.add(box({std::min(inner, outer), kForecourtEnd - 0.5F, kLawn},
                        {std::max(inner, outer), kForecourtEnd - 0.2F, kLawn + 0.22F}),
                    outerHedge);
        const Vec3 foot{side * 0.72F, kForecourtEnd - 0.35F, kLawn};
        grounds.add(block({0.2F, 0.2F, 0.42F}), pier, at(foot));
        grounds.add(block({0.25F, 0.25F, 0.04F}), pier, at(foot + Vec3{0, 0, 0.42F}));
        grounds.add(lathe({{0.05F, 0}, {0.08F, 0.06F}, {0.06F, 0.11F}, {0.03F, 0.13F}, {0.001F, 0.15F}}, 16),
                    matte(0xb0a688).with(mottled(0.05F, 0.08F)), at(foot + Vec3{0, 0, 0.46F}));
    }
    // The fountain stands in the forecourt at the foot of the steps, on the palace's axis, clear of the gatehouse.
    addFountain(grounds, {0, -2.97F, kLawn}, 0.85F);
    // Clipped hedges along the foot of the terrace, either side of the steps.
    const Material hedge = matte(0x3c6a2c).with(bumpy(0.04F, 0.5F)).with(mottled(0.08F, 0.18F));
    for (const float side : {-1.0F, 1.0F}) {
        const float inner = side * 0.9F;
        const float outer = side * 3.45F;
        grounds.add(box({std::min(inner, outer), -2.55F, kLawn}, {std::max(inner, outer), -2.33F, kLawn + 0.13F}),
                    hedge);
    }
    // Clipped bays in stone tubs stand in a row before the hedges, and lanterns on iron posts flank the steps, so that
    // the forecourt catches light and throws shadow.
    const Material bay = matte(0x2f5a26).with(bumpy(0.03F, 0.6F)).with(mottled(0.05F, 0.15F));
    const Material tub = matte(0xb8ae96).with(mottled(0.05F, 0.08F));
    const Material iron = metal(0x3c3c40);
    Material flame = glowing(0xf6e0a0);
    for (const float side : {-1.0F, 1.0F}) {
        for (const float x : {1.35F, 2.05F, 2.75F, 3.45F}) {
            grounds.add(frustum({0.16F, 0.16F}, {0.2F, 0.2F}, 0.12F), tub, at(side * x, -2.78F, kLawn));
            grounds.add(cone(0.1F, 0.34F, 16), bay, at(side * x, -2.78F, kLawn + 0.12F));
        }
        const Vec3 post{side * 0.9F, -2.75F, kLawn};
        grounds.add(cylinder(0.018F, 0.5F, 8), iron, at(post));
        grounds.add(box({-0.04F, -0.04F, 0}, {0.04F, 0.04F, 0.09F}), flame, at(post + Vec3{0, 0, 0.5F}));
        grounds.add(cone(0.06F, 0.06F, 4), iron, at(post + Vec3{0, 0, 0.59F}) * turned(45));
    }
    // A long canal behind the terrace, kerbed in stone with a gravel walk round it, fills the middle distance while
    // leaving the sky behind the palace's crown open.
    Material canal = glossy(0x3c7ea0, 0.8F).with(mottled(0.4F, 0.08F));
    canal.finish.mirror = 0.4F;
    grounds.add(box({-1.75F, 2.75F, kLawn}, {1.75F, 3.6F, kLawn + 0.004F}), gravel);
    grounds.add(box({-1.45F, 2.92F, kLawn}, {1.45F, 3.43F, kLawn + 0.03F}), stone);
    grounds.add(box({-1.38F, 2.99F, kLawn}, {1.38F, 3.36F, kLawn + 0.032F}), canal);
    for (const float side : {-1.0F, 1.0F}) {
        for (const float y : {2.83F, 3.52F})
            grounds.add(cone(0.07F, 0.3F, 16), bay, at(side * 1.62F, y, kLawn));
    }
    // Groves at the sides and a wood behind, each of mixed kinds and sizes of tree about a centre, and the view
    // behind the middle of the palace left open so that nothing stands against its crown.
    constexpr std::array<Vec2, 9> kGroves{{{-6.0F, 3.6F},
                                           {-4.2F, 4.6F},
                                           {-2.6F, 3.8F},
                                           {2.7F, 4.0F},
                                           {4.4F, 4.7F},
                                           {6.2F, 3.4F},
                                           {-5.6F, 0.6F},
                                           {5.7F, 0.2F},
                                           {-6.2F, -2.2F}}};
    for (int tree = 0; tree < 240; ++tree) {
        const Vec2 grove = kGroves[static_cast<std::size_t>(tree) % kGroves.size()];
        const float x = grove.x + random.between(-1.1F, 1.1F);
        const float y = grove.y + random.between(-0.9F, 0.9F);
        const bool beyondTerrace = std::abs(x) > 3.9F || y > 2.8F;
        // The groves at the back corners keep inside the picture, clear of its top corners.
        const bool pastCorner = std::abs(x) > 5.9F && y > -0.6F;
        if (!beyondTerrace || pastCorner || (y < -2.6F && std::abs(x) < 5.0F) || std::abs(x) < 0.9F)
            continue;
        const float pick = random.between(0, 1);
        const models::Tree kind = pick < 0.22F  ? models::Tree::Poplar
                                  : pick < 0.4F ? models::Tree::Pine
                                                : models::Tree::Broadleaf;
        const Colour tint = mix(Colour{0.7F, 0.82F, 0.7F}, Colour{1.0F, 0.98F, 0.78F}, random.between(0, 1));
        models::plant(grounds, kind, {x, y, -kTerraceDepth}, random.between(1.4F, 3.8F), random, tint);
    }
    return grounds;
}

/// The sun stands low on the left and a little in front, so that towers and wings throw their shadows across the
/// terrace to the right and behind.
constexpr Vec3 kSunward{-0.62F, -0.5F, 0.6F};

Light partLight()
{
    Light light;
    light.sunDirection = normalize(kSunward);
    return light;
}

/// The grounds seen from the camera, with the plots of the parts laid out on the terrace, or without them.
kit::Image paintGrounds(bool withPlots)
{
    Light light = townLight();
    light.sunDirection = normalize(kSunward);
    const Render seen = render(groundsModel(withPlots), camera(), {.light = light, .hasGround = false, .samples = 3});
    return kit::Image::from(kScreen, [&](int x, int y) {
        const Texel& texel = seen(x, y);
        const Vec2 pixel{static_cast<float>(x), static_cast<float>(y)};
        const Colour behind = distanceAt(pixel, skyAt(pixel));
        return kit::Pixel{mix(behind, texel.colour, texel.coverage), 1};
    });
}

// The parts.

/// A part as it is drawn over the palace beneath it: opaque where it stands or its shadow falls on open ground.
struct Piece {
    Rect area; ///< On the screen.
    kit::Image picture;
};

/// Where a pixel's ray meets the terrace.
Vec2 groundAt(const Camera& view, int x, int y)
{
    const Ray ray = view.rayThrough({x + 0.5F, y + 0.5F});
    const float along = -ray.origin.z / ray.direction.z;
    return Vec2(ray.origin + ray.direction * along);
}

bool isWithin(Vec2 point, Vec2 low, Vec2 high)
{
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
}

/// Renders every part of one style in order, each over the palace that the earlier ones make. A part standing on
/// the terrace also covers its own plot with bare paving, and throws its shadow over the open terrace around it.
std::vector<Piece> paintStyle(Style style, const kit::Image& grounds, const kit::Image& bare)
{
    const Camera view = camera();
    kit::Image palace = grounds;
    // Where earlier parts stand, and how much of the light their shadows leave on the terrace elsewhere.
    kit::Grid<std::uint8_t> built(kScreen, 0);
    kit::Grid<float> light(kScreen, 1);
    std::vector<Piece> pieces;
    const Vec2 sunward = Vec2(kSunward) / kSunward.z;
    for (const Slot* slot : drawingOrder()) {
        Model part;
        part.add(buildPart(style, slot->kind, slot->room, slot->centre.x < 0), at(slot->centre));
        const bool standsOnTerrace = slot->centre.z == 0;
        const Render seen = render(part, view, {.light = partLight(), .hasGround = standsOnTerrace, .samples = 3});

        const Vec2 low = Vec2(slot->centre) - slot->room.size / 2.0F - 0.12F;
        const Vec2 high = Vec2(slot->centre) + slot->room.size / 2.0F + 0.12F;
        const Vec2 shadeHigh = high - sunward * slot->room.height * 1.1F;
        constexpr Vec2 kTerraceLow{-3.5F, -2.2F};
        constexpr Vec2 kTerraceHigh{3.5F, 2.3F};
        kit::Image picture(kScreen);
        kit::Grid<float> lit(kScreen, 1);
        for (int y = 0; y < kScreen.height; ++y) {
            for (int x = 0; x < kScreen.width; ++x) {
                const Texel& texel = seen(x, y);
                const bool isBuilt = built(x, y) != 0;
                const Vec2 ground = groundAt(view, x, y);
                const bool onPlot = standsOnTerrace && !isBuilt && isWithin(ground, low, high) &&
                                    bare(x, y).colour != grounds(x, y).colour;
                const Colour under = onPlot ? bare(x, y).colour * light(x, y) : palace(x, y).colour;
                if (texel.coverage >= 0.5F) {
                    picture(x, y) = {mix(under, texel.colour, texel.coverage), 1};
                    continue;
                }
                const bool inShade = texel.shadow >= 0.08F && !isBuilt && isWithin(ground, low, shadeHigh) &&
                                     isWithin(ground, kTerraceLow, kTerraceHigh);
                if (!inShade && !onPlot)
                    continue;
                const float shade = 1 - 0.55F * (inShade ? texel.shadow : 0.0F);
                lit(x, y) = shade;
                picture(x, y) = {mix(under * shade, texel.colour, texel.coverage), 1};
            }
        }
        const Rect area = kit::visibleBounds(picture);
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (picture(x, y).alpha > 0) {
                    palace(x, y) = picture(x, y);
                    if (seen(x, y).coverage >= 0.5F)
                        built(x, y) = 1;
                    light(x, y) *= lit(x, y);
                }
            }
        }
        pieces.push_back(
            {area, kit::Image::from(area.size(), [&](int x, int y) { return picture(area.left + x, area.top + y); })});
    }
    return pieces;
}

kit::Image placedIn(const Piece& piece, const Rect& box)
{
    kit::Image picture(box.size());
    kit::draw(picture, piece.picture, piece.area.topLeft() - box.topLeft());
    return picture;
}

std::string planText(const std::vector<Rect>& boxes)
{
    const std::vector<const Slot*> order = drawingOrder();
    std::map<std::string_view, int, std::less<>> index;
    for (int part = 0; part < std::ssize(order); ++part)
        index[order[part]->name] = part;

    std::string text = "; Written by the asset builder from the plan of the palace.\n";
    for (int style = 0; style < kStyleCount; ++style) {
        const std::string name(screens::kPalaceStyleNames[style]);
        text += fmt::format("#PVFNAME_{}\n{}\n", name, order.size());
        for (int part = 0; part < std::ssize(order); ++part)
            text += partName(style, part) + "\n";
        text += fmt::format("\n#PVRULES_{}\n", name);
        for (const Slot* slot : order) {
            std::string rule(order.size(), '0');
            for (const std::string_view below : slot->restsOn)
                rule[index.at(below)] = '1';
            text += rule + "\n";
        }
        text += fmt::format("\n#PVICONS_{}\n", name);
        for (int look = 0; look < 3; ++look)
            text += iconName(style, look) + "\n";
        text += "\n";
    }
    text += "#PV_SPRITE_XLOCS\n";
    for (const Rect& box : boxes)
        text += fmt::format("{}\n", box.left);
    text += "\n#PV_SPRITE_YLOCS\n";
    for (const Rect& box : boxes)
        text += fmt::format("{}\n", box.top);
    return text;
}

void makePalace(const kit::Workshop& workshop)
{
    const std::vector<kit::Image> backgrounds = kit::parallelMap(2, [](int plots) { return paintGrounds(plots == 1); });
    const kit::Image& grounds = backgrounds[1];
    workshop.writePcx(artFile(screens::kPalaceBackgroundName), kit::quantised(grounds));

    const std::vector<std::vector<Piece>> styles = kit::parallelMap(
        kStyleCount, [&](int style) { return paintStyle(static_cast<Style>(style), grounds, backgrounds[0]); });

    const std::size_t parts = styles[0].size();
    std::vector<Rect> boxes(parts);
    for (std::size_t part = 0; part < parts; ++part) {
        Rect box = styles[0][part].area;
        for (const std::vector<Piece>& pieces : styles)
            box = box.united(pieces[part].area);
        boxes[part] = box;
    }
    kit::parallelFor(kStyleCount * static_cast<int>(parts), [&](int job) {
        const int style = job / static_cast<int>(parts);
        const int part = job % static_cast<int>(parts);
        workshop.writePcx(artFile(partName(style, part)), kit::quantised(placedIn(styles[style][part], boxes[part])));
    });
    const std::string text = planText(boxes);
    workshop.write("Text/PalaceView.txt", base::asBytes(text));

    if (workshop.wantsContactSheets()) {
        for (int style = 0; style < kStyleCount; ++style) {
            kit::Image whole = grounds;
            for (std::size_t part = 0; part < parts; ++part)
                kit::draw(whole, styles[style][part].picture, styles[style][part].area.topLeft());
            workshop.writeContactSheet(lowerName(screens::kPalaceStyleNames[style]), whole);
        }
    }
}

/// The emblem on each style's button.
constexpr std::array<std::string_view, kStyleCount> kStyleEmblems{"mayan-pyramid", "white-tower", "greek-temple",
                                                                  "samara-mosque", "pagoda"};

/// Each style's emblem is enamelled in its own colour: jade, slate, terracotta, glazed blue and lacquer red.
constexpr std::array<ui::Tones, kStyleCount> kStyleColours{
    {{0x5cc0a4, 0x17564a}, {0x8fa6cc, 0x27375a}, {0xec9a64, 0x7a2c12}, {0x6aa8f0, 0x163a7c}, {0xe46a58, 0x6a1410}}};

void makeStyleButtons(const kit::Workshop& workshop)
{
    constexpr base::Size size = screens::kPalaceIconSize;
    constexpr float kEmblem = 28;
    for (int style = 0; style < kStyleCount; ++style) {
        for (int look = 0; look < 3; ++look) {
            const ui::Look shown = std::array{ui::Look::Normal, ui::Look::Hovered, ui::Look::Pressed}[look];
            const bool isChosen = look == 2;
            ui::writePicture(workshop, artFile(iconName(style, look)), size, [&](ui::Drawing& drawing) {
                // The chosen style stands pressed, its face gilded in a bright gold rim, so that it reads as chosen
                // and not as greyed out; the others are ivory rimmed in bronze.
                const ui::Box face = ui::button(drawing, ui::Box::at(0, 0, size.width, size.height), shown,
                                                {.face = isChosen ? ui::kBrightGold : ui::kIvory,
                                                 .radius = 8,
                                                 .rim = isChosen ? ui::kGold : ui::kBronze});
                if (isChosen)
                    drawing.stroke(ui::rounded(face, 6), ui::kBrightGold.dark, 1.5F);
                ui::relief(drawing,
                           ui::Emblem(kStyleEmblems[style],
                                      ui::Box::at(face.centre().x - kEmblem / 2, face.top, kEmblem, kEmblem)),
                           kStyleColours[style]);
            });
        }
    }
}

} // namespace
} // namespace palace

int main(int argc, char** argv)
{
    return kit::runFamily(argc, argv, "Makes the palace and its grounds.",
                          {{"palace", palace::makePalace}, {"buttons", palace::makeStyleButtons}});
}
