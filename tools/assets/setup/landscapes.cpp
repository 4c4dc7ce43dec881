#include "assets/scene/render.h"
#include "assets/scenery/land.h"
#include "assets/scenery/sky.h"
#include "assets/setup/pictures.h"

namespace setup {
namespace {

using namespace scene;
using kit::smoothStep;
using models::Tree;

struct Valley {
    scenery::Sky sky;
    scenery::Cover cover;
    scenery::Woods woods;
    /// Of the mountains at its head.
    float height = 2.3F;
    /// 1 for sharp crests, 0 for worn ones.
    float youth = 0.8F;
    float riverWidth = 0.22F;
    std::uint32_t water = 0x2a78a0;
    float hazeDistance = 55;
    bool hasVolcano = false;
};

/// Each characteristic is seen in a scene of its own, so that the three pictures side by side differ at a glance.
struct Composition {
    float eyeHeight = 1;
    float lookHeight = 0.85F;
    /// Where the river runs, across the middle of the picture.
    float riverShift = 0;
    /// How far away the mountains begin to rise.
    float rangeStart = 7;
    /// A lake in the middle distance, which the river fills.
    bool hasLake = false;
};

/// Climate: down a river valley. Temperature: from high ground over a lake. Age: up at a range close by.
constexpr std::array kCompositions{
    Composition{},
    Composition{.eyeHeight = 2.3F, .lookHeight = 0.1F, .riverShift = 0.5F, .rangeStart = 8.5F, .hasLake = true},
    Composition{.eyeHeight = 0.9F, .lookHeight = 1.0F, .riverShift = -0.7F, .rangeStart = 3.2F}};
constexpr Vec2 kLake{0.2F, 6.2F};

constexpr Vec2 kVolcano{1.6F, 12};
constexpr float kVolcanoHeight = 2.5F;

Valley climate(int choice)
{
    const Valley arid{.sky = {.horizon = 0xf4e4c4, .cloudiness = 0.05F},
                      .cover = {0xd4b070, 0xecd298, 0xb87848, 0xe8d8b0, 0.6F, 9},
                      .woods = {{Tree::Bush, Tree::Bush, Tree::Palm}, 900, 0, 0.2F},
                      .height = 1.9F,
                      .riverWidth = 0.03F};
    const Valley normal{.cover = {.treeLine = 1.4F, .snowLine = 9, .farmed = 0.8F},
                        .woods = {{Tree::Broadleaf, Tree::Broadleaf, Tree::Poplar}, 1400, 0.22F},
                        .height = 1.6F};
    // Low cloud after rain with the sun breaking through it, over deep green forest and a swollen river: as
    // bright as its neighbours, so that it reads as a climate and not as a choice that is closed.
    const Valley wet{.sky = {0x3468a0, 0x74a4cc, 0xb8d4d0, 0xfff0c4, 0xffffff, 0x7a8a9c, 0.6F},
                     .cover = {0x1c6c28, 0x3c9430, 0x4c6450, 0x8a9c50, 3, 9},
                     .woods = {{Tree::Rainforest, Tree::Rainforest, Tree::Palm}, 5000, 0.8F, 1.2F},
                     .riverWidth = 0.6F,
                     .water = 0x3a7c8c,
                     .hazeDistance = 60};
    return std::array{arid, normal, wet}[choice];
}

Valley temperature(int choice)
{
    const Valley warm{.sky = {0x4a8cd0, 0xe8c890, 0xffd890, 0xfff0b0, 0xfff0d0, 0xe0a888, 0.25F},
                      .cover = {0x8ca040, 0xd4bc60, 0xa87c54, 0xf0dca0, 1, 9},
                      .woods = {{Tree::Palm, Tree::Palm, Tree::Bush}, 1700, 0.3F, 0.4F},
                      .height = 1.7F,
                      .water = 0x28a0a8};
    // Seen from high ground, only the lower sky shows: it is kept a clear blue down to the hills.
    const Valley temperate{.sky = {.middle = 0x6aa2dc, .horizon = 0xa6c6e6, .cloudiness = 0.45F},
                           .cover = {.lush = 0x6c8c34, .dry = 0xb0ac50, .snowLine = 1.6F},
                           .woods = {{Tree::Broadleaf, Tree::Poplar}, 2600, 0.42F, 1, {3.4F, 0.95F, 0.5F}},
                           .riverWidth = 0.75F};
    const Valley cool{.sky = {0x5c80b4, 0xa8c0dc, 0xe4ecf4, 0xfff4ec, 0xffffff, 0xa0acc4, 0.5F},
                      .cover = {0x8c9884, 0xb4b8a4, 0x6c7078, 0xdce4ec, 0.7F, 0.04F},
                      .woods = {{Tree::SnowyPine}, 2200, 0.36F, 0.6F},
                      .water = 0x5c90b4};
    return std::array{warm, temperate, cool}[choice];
}

Valley age(int choice)
{
    const Valley young{.sky = {0x54486c, 0xb4807c, 0xf0b080, 0xffd8a0, 0xf8c8a0, 0x60505c, 0.5F},
                       .cover = {0x547034, 0x84804c, 0x5c4c48, 0x80746c, 0.45F, 9},
                       .woods = {{Tree::Pine}, 900, 0.25F, 0.4F},
                       .height = 2.6F,
                       .youth = 1,
                       .hasVolcano = true};
    const Valley mature{
        .cover = {.snowLine = 1.35F}, .woods = {{Tree::Pine}, 2400, 0.4F}, .height = 2.6F, .youth = 0.75F};
    const Valley old{.cover = {.treeLine = 9, .snowLine = 9},
                     .woods = {{Tree::Broadleaf, Tree::Poplar}, 1500, 0.22F},
                     .height = 0.8F,
                     .youth = 0,
                     .riverWidth = 0.36F};
    return std::array{young, mature, old}[choice];
}

scenery::Relief reliefOf(const Valley& valley, const Composition& composition, kit::Seed seed)
{
    return [=](Vec2 place) {
        const float course =
            0.55F * std::sin(place.y * 1.15F + static_cast<float>(seed)) - 0.1F + composition.riverShift;
        // The river rises in the hills behind the view; above a lake it closes off sooner and wholly, so that no
        // shallow half-drowned strip of its bed shows through the haze at the far shore.
        const float source = composition.hasLake ? 3 * smoothStep(7, 9.5F, place.y) : smoothStep(8, 12, place.y);
        const float fromRiver = std::abs(place.x - course) + source;
        const float rise = smoothStep(composition.rangeStart, composition.rangeStart + 7,
                                      place.y + 0.5F * std::abs(place.x - composition.riverShift));
        const float worn = 0.6F + 0.6F * kit::layeredNoise(place * 0.3F, seed, 2);
        const float crests = kit::mix(worn, kit::ridgedNoise(place * 0.24F, seed, 5), valley.youth);
        const float hills =
            0.12F + 0.13F * kit::layeredNoise(place * 0.8F, seed + 1, 3) + 0.05F * std::min(fromRiver, 3.0F);
        float height = std::max(hills, 0.04F) + rise * valley.height * crests;
        if (valley.hasVolcano) {
            const float out = distance(place, kVolcano) * (1 + 0.3F * kit::layeredNoise(place * 1.8F, seed, 3));
            height = std::max(height, std::min(1.25F * kVolcanoHeight * std::exp(-out / 1.7F), kVolcanoHeight));
        }
        // The banks open out where the ground rises, so that the river leaves the mountains by a sloping valley
        // and not a sheer cut.
        const float banks = valley.riverWidth + 0.45F + 2.5F * rise * valley.height;
        height = kit::mix(-0.1F, height, smoothStep(valley.riverWidth - 0.3F, banks, fromRiver));
        if (composition.hasLake) {
            const Vec2 off = (place - kLake) / Vec2{2.6F, 1.5F};
            const float shore = length(off) + 0.18F * kit::layeredNoise(place * 1.3F, seed + 2, 3);
            height = kit::mix(-0.15F, height, smoothStep(0.8F, 1.2F, shore));
        }
        return height;
    };
}

/// Lava down the near side, and a plume that leans with the wind.
Model eruption(const scenery::Relief& relief)
{
    Model model;
    kit::Random random(1);
    for (const float drift : {-0.45F, 0.05F, 0.4F}) {
        std::vector<Knot> flow;
        for (float out = 0.2F; out < 2.2F; out += 0.15F) {
            const Vec2 place = kVolcano + Vec2{drift * out + random.spread(0.05F), -out};
            flow.push_back({{place, relief(place)}, 0.06F - 0.02F * out});
        }
        model.add(sweep(flow), glowing(0xff6a18));
    }
    model.add(lump({0.3F, 0.3F, 0.2F}, 0.4F, 1), glowing(0xffb030), at({kVolcano, kVolcanoHeight}));
    for (int puff = 0; puff < 60; ++puff) {
        const float up = random.between(0.08F, 1);
        const Vec3 place =
            Vec3{kVolcano, kVolcanoHeight} + Vec3{2.2F * up * up, 0, 1.3F * up} + random.inBall(0.1F + 0.4F * up);
        model.add(lump(Vec3{0.12F + 0.3F * up}, 0.3F, random.seed()), matte(0x6c6064), at(place));
    }
    return model;
}

} // namespace

kit::Image landscape(Characteristic characteristic, int choice, base::Size size)
{
    const auto kind = static_cast<int>(characteristic);
    Valley valley = std::array{climate, temperature, age}[kind](choice);
    valley.sky.seed = kit::hash(kind, choice);
    const Composition& composition = kCompositions[static_cast<std::size_t>(kind)];
    const scenery::Relief relief = reliefOf(valley, composition, 3 + 2 * kind);

    Model model = scenery::land({1.6F, 22, 0.62F}, 220, relief, valley.cover);
    model.add(scenery::sea(relief, valley.water, valley.water));
    model.add(scenery::woods({2.2F, 11, 0.6F}, relief, valley.woods));
    if (valley.hasVolcano)
        model.add(eruption(relief));

    Light light = scenery::lightUnder(valley.sky, valley.hazeDistance);
    light.sunDirection = normalize(Vec3{-0.75F, -0.3F, 0.6F});
    light.sun *= 1.25F;
    const Camera camera = Camera::perspective(size, {0, 0, composition.eyeHeight}, {0, 10, composition.lookHeight}, 35);
    return figureOf(render(model, camera, {.light = light, .hasGround = false}));
}

} // namespace setup
