/*
 * Builds small props out of primitives, each placed by formula with a little randomness. The
 * sheaf's generator has a fixed seed and the heap's seed comes from its caller, so the same
 * arguments give the same model. The cart calls the heap for its load and stretches it to fit.
 */
#include "assets/models/produce.h"

#include "assets/models/houses.h"

namespace models {

using namespace scene;

Model sheaf()
{
    constexpr float kWaist = 0.11F;
    kit::Random random(5);
    Model model;
    for (int stalk = 0; stalk < 46; ++stalk) {
        const Vec2 out = random.inDisc(1);
        const Colour straw = mix(kit::rgb(0xdca830), kit::rgb(0xfae080), random.between(0, 1));
        // Stalks are pinched at the band: for the outermost, the foot is 0.062 out, the waist
        // 0.026 and the neck 0.075, and its neck ends 0.045 lower than the middle one's.
        const Vec3 neck{out * 0.075F, 0.245F - 0.045F * dot(out, out)};
        model.add(sweep({{{out * 0.062F, 0}, 0.007F}, {{out * 0.026F, kWaist}, 0.007F}, {neck, 0.005F}}, 5),
                  matte(straw * 0.85F));
        model.add(limb(neck, neck + Vec3{out * 0.042F, 0.05F - 0.025F * dot(out, out)}, 0.012F, 0.006F, 6),
                  matte(straw));
    }
    return model.add(torus(0.034F, 0.011F), matte(0x8c4420), at(0, 0, kWaist));
}

Model heap(float radius, int count, const Material& material, kit::Seed seed)
{
    kit::Random random(seed);
    // Stones shrink with the root of their number, so that any count covers the disc about
    // equally: 20 stones in a radius of 0.085 measure 1.35 * 0.085 / 4.47, or about 0.026.
    const float stone = 1.35F * radius / std::sqrt(static_cast<float>(count));
    Model model;
    for (int index = 0; index < count; ++index) {
        // A sunflower's spiral covers the disc evenly.
        const float out = std::sqrt(static_cast<float>(index) / static_cast<float>(count));
        const float size = stone * random.between(0.75F, 1.15F);
        const Vec3 place{kit::heading(2.4F * index) * out * radius * 0.9F, 0.6F * radius * (1 - out) + size * 0.3F};
        const float turn = random.between(0, 360);
        model.add(rock({size, size * 0.85F, size * 0.9F}, random.seed()), material, at(place) * turned(turn));
    }
    return model;
}

Model oreCart(const Material& load)
{
    const Material iron = metal(0x8c9096);
    Model model;
    for (const float y : {-0.062F, 0.062F}) {
        model.add(block({0.36F, 0.012F, 0.016F}), iron, at(0, y));
        for (const float x : {-0.06F, 0.06F})
            model.add(rod({x, y - 0.012F, 0.048F}, {x, y + 0.012F, 0.048F}, 0.034F, 0.034F, 12), iron);
    }
    model.add(frustum({0.2F, 0.11F}, {0.26F, 0.16F}, 0.11F),
              matte(0xa87444).with(striped({0, 0, 1}, 0.037F, timber(), 0.3F)), at(0, 0, 0.06F));
    // The load rests at the rim of the box, which starts at 0.06 and is 0.11 high.
    return model.add(heap(0.085F, 20, load, 1), at(0, 0, 0.17F) * scaled({1.4F, 0.85F, 1.2F}));
}

} // namespace models
