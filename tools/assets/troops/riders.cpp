/*
 * Puts together ten mounted units, each from a mount, an outfit and a weapon handed to cavalry();
 * an outfit's field that is not named keeps its default. The two chariots share a mount of their
 * own: chariotBehind() builds the car once and returns a function that poses car, wheels and two
 * horses for a given gait, and tells where the rider stands. riders() lists the functions under
 * their names without calling them, so a design is built when its entry is used.
 */
#include "assets/troops/mounted.h"
#include "assets/troops/roster.h"
#include "assets/troops/wardrobe.h"

namespace troops {
namespace {

constexpr std::uint32_t kBay = 0xa05828;
constexpr std::uint32_t kChestnut = 0xc07838;
constexpr std::uint32_t kDun = 0xd0ac70;
constexpr std::uint32_t kGrey = 0xc8c8c8;
constexpr std::uint32_t kSeal = 0x58382a;
constexpr std::uint32_t kRaven = 0x38343a;

Mount chariotBehind(const Beast& horse, const Material& trim)
{
    // A rail that sweeps 3.9 radians and leaves a gap. It is highest in the middle; at the ends,
    // 1.95 to either side, it sinks to 1 - 0.07 * 3.8 = 0.73 of its height.
    const auto rim = [](float from, float to, float radius) {
        return surface(10, 1, [=](float round, float up) {
            const float angle = 3.9F * (round - 0.5F);
            return Vec3{kit::heading(angle) * radius, mix(from, to, up) * (1 - 0.07F * angle * angle)};
        });
    };
    Model car =
        piece(rim(0, 58, 36), livery()).add(rim(56, 64, 37), trim).add(box({-30, -32, -5}, {24, 32, 1}), wood());
    car.add(sweep({{{20, 0, -2}, 3.5F}, {{70, 0, 14}, 3.5F}, {{150, 0, 62}, 3}}, 6), wood());

    // Holds copies of the car, the horse and the trim, because it is called after this function
    // has returned.
    const auto carrying = [=](const Gait& gait) {
        constexpr float kAxle = 38;
        constexpr float kHorseSize = 0.82F;
        // The jolt goes into the car and the rider's place alike, so the feet stay on the floor.
        // The wheels do not get it and keep to the ground.
        const float jolt = gait.isRunning() ? 2 * wave(2 * gait.time) : 0;
        // The car is modelled with its axle at 0, and kAxle is also the radius of the wheels, so
        // lifting by it sets them on the ground. The lift is applied before the toppling, which
        // thus acts on a car at its full height.
        const Transform frame = at(-88, 0) * toppled(gait.fall, 46, 60) * at(0, 0, kAxle);
        const Model wheels =
            piece(rod({0, 0, 0}, {0, 46, 0}, 3, 3), wood())
                .add(wheel(kAxle, 6, trim), at(0, 46) * pitched(gait.isRunning() ? 180 * gait.time : 0));
        Model model;
        model.add(car, frame * at(4, 0, 4 + jolt)).add(paired(wheels), frame);
        for (const float side : kBothSides) {
            Gait own = gait;
            // Sets the two horses 0.16 of a cycle apart, so that they do not run in step.
            own.time += 0.08F * side;
            // The horse is drawn at 0.82 of its size, so its stride is lengthened beforehand: 100
            // becomes 122, and is 100 again on the ground.
            own.stride /= kHorseSize;
            own.rear *= 0.7F;
            // The horses stand outside the car's frame and do not topple with it; their own fall
            // comes with the copied gait.
            model.add(horse(own).model, at(52, 26 * side) * scaled(kHorseSize));
        }
        return Carrying{model, frame * at(0, 0, 90 + jolt)};
    };
    return {.carrying = carrying, .posture = Mount::Standing, .size = 0.74F, .closeUp = {{-8, 0, 100}, 240}};
}

Design chariot()
{
    return cavalry(
        chariotBehind(horse(kSeal, kBlackHair), wood()),
        {.headgear = helmet(bronze()).add(beard(kBlackHair)), .chest = leather(), .skirt = livery(), .cape = livery()},
        horseSpear(150, bronze()));
}

Design chariotArcher()
{
    Beast plumed = horse(0xf0ece4, 0xd8d0c0);
    // The plume goes on before chariotBehind() copies the horse, so both of the team wear it.
    plumed.head.add(tuft(0), at(36, 0, 68) * scaled(1.4F));
    const Model headcloth = helmet(livery()).add(neckGuard(linen().with(striped({0, 0, 1}, 9, livery()))));
    return cavalry(chariotBehind(plumed, gold()),
                   {.skin = brownSkin(),
                    .headgear = headcloth,
                    .belt = gold(),
                    .skirt = linen(),
                    .gear = collar(gold()).add(quiver())},
                   bow(124, 6));
}

Design horseman()
{
    return cavalry({horse(kBay, kBlackHair)},
                   {.headgear = headband(kBrownHair, linen()),
                    .chest = livery(),
                    .sleeves = livery(),
                    .skirt = linen(),
                    .skirtLength = 26,
                    .cape = livery()},
                   horseSpear(190, bronze()).with(roundShield(19, leather())));
}

Design knight()
{
    return cavalry({barded(horse(kGrey, 0x787878), livery(), linen(), 56)},
                   {.headgear = greatHelm(),
                    .chest = linen(),
                    .sleeves = steel(),
                    .forearms = steel(),
                    .thighs = steel(),
                    .shins = steel(),
                    .shoes = steel(),
                    .gear = shoulderPlates(steel()).add(sash(livery()))},
                   lance().with(kiteShield()));
}

Design dragoon()
{
    return cavalry({horse(kRaven, kBlackHair)},
                   {.skin = fairSkin(),
                    .headgear = crestedHelmet(gold(), 9, 0),
                    .chest = livery(),
                    .sleeves = livery(),
                    .forearms = livery(),
                    .thighs = linen(),
                    .shins = blackened(),
                    .shoes = blackened(),
                    .belt = linen(),
                    .gear = crossBelts().add(limb({-32, -20, 2}, {-32, 20, 2}, 9, 9), linen())},
                   carbine());
}

Design warElephant()
{
    // The fields are given by position, so they have to follow the order in Mount.
    const Mount mount{elephant(), Mount::Standing, 0.86F, 0.8F, "Hooves", "Elephant", {{30, 0, 142}, 250}};
    return cavalry(mount,
                   {.headgear = pointedHelmet(bronze(), 12), .chest = linen(), .sleeves = livery(), .cape = livery()},
                   horseSpear(215, steel()));
}

Design cataphract()
{
    const Material scales = lamellar(steel());
    return cavalry({barded(horse(kSeal, kBlackHair), lamellar(bronze()), livery(), 40)},
                   {.headgear = pointedHelmet(steel(), 18).add(neckGuard(chainMail())).add(tuft(28)),
                    .chest = scales,
                    .sleeves = livery(),
                    .forearms = scales,
                    .thighs = livery(),
                    .shins = scales,
                    .cape = livery()},
                   horseSpear(228, steel()));
}

Design farari()
{
    const Material quilt = livery().with([](Surface& surface) {
        // Lines of equal x + z and x - z cut the cloth into diamonds. The point (20, 10) falls in
        // 1 and 0, an odd sum, and stays livery; (10, 5) falls in 0 and 0 and takes the pale
        // finish.
        const glm::ivec2 diamond =
            floor(Vec2{surface.local.x + surface.local.z, surface.local.x - surface.local.z} / 26.0F);
        // Comparing with 0 also suits negative sums, where an odd one leaves -1. Assigning to the
        // Finish part alone keeps the rest of the surface, such as its position.
        if ((diamond.x + diamond.y) % 2 == 0)
            static_cast<Finish&>(surface) = matte(0xf4d878).finish;
    });
    return cavalry({barded(horse(kChestnut, kBrownHair), quilt, blackened(), 38)},
                   {.skin = darkSkin(),
                    .headgear = turban(linen()).add(tuft(19)),
                    .chest = livery(),
                    .sleeves = livery(),
                    .forearms = linen(),
                    .thighs = linen(),
                    .shins = leather(),
                    .belt = gold(),
                    .gear = collar(gold())},
                   sabre().with(ovalShield(matte(0xe8dcc0))));
}

Design horseArcher()
{
    return cavalry({.carrying = horse(kDun, kBlackHair), .size = 0.86F, .riderSize = 1.05F},
                   {.headgear = furHat(),
                    .chest = livery(),
                    .sleeves = livery(),
                    .forearms = livery(),
                    .thighs = livery(),
                    .shins = leather(),
                    .belt = gold(),
                    .gear = quiver()},
                   bow(108, 9));
}

Design wingedHussar()
{
    Model wing = piece(sweep({{{-17, 0, 14}, 2.4F}, {{-24, 0, 70}, 2.4F}, {{-10, 0, 116}, 2}}, 5), gold());
    for (int quill = 0; quill < 8; ++quill) {
        // The roots follow the bend of the gold frame: from the first quill to the eighth, x goes
        // from -23 to -23 + 0.27 * 49 = -9.8 and z from 44 to 114.
        const Vec3 root{-23 + 0.27F * quill * quill, 0, 44 + 10 * quill};
        // The shift by -17 is applied before the tilt, so a quill turns about its root and not its
        // middle. The tilts fan out from 0 to 56 degrees.
        wing.add(ellipsoid({19, 2, 5.4F}, 8), linen(), at(root) * pitched(8.0F * quill) * at(-17, 0));
    }
    return cavalry(
        {horse(kChestnut, kFairHair)},
        {.skin = fairSkin(),
         .headgear = helmet(steel()).add(neckGuard(lamellar(steel()))),
         .chest = steel(),
         .sleeves = livery(),
         .forearms = steel(),
         .thighs = livery(),
         .shins = matte(0xe0b040),
         .gear = paired(Model().add(wing, at(0, 7) * rolled(-7) * turned(-14))).add(shoulderPlates(steel()))},
        lance());
}

} // namespace

Roster riders()
{
    return {{"Chariot", chariot},
            {"Horseman", horseman},
            {"Knight", knight},
            {"Dragoon", dragoon},
            {"War Elephant", warElephant},
            {"Chariot Archer", chariotArcher},
            {"Cataphract", cataphract},
            {"Farari", farari},
            {"Horse Archer", horseArcher},
            {"Winged Hussar", wingedHussar}};
}

} // namespace troops
