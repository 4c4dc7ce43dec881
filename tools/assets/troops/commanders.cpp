/*
 * Designs the leaders and armies of four eras. A leader is a dressed person joined by `mountedOn`
 * to a mount, which is a horse or a car; an army is a foot soldier with a tall standard. A mount
 * is something that takes a `Gait` and answers with its model and the seat at that moment, so the
 * rider follows whatever the mount does. The eras differ in dress, weapon, mount and flags, while
 * the shared builders keep their behaviour alike.
 */
#include "assets/troops/mounted.h"
#include "assets/troops/roster.h"
#include "assets/troops/wardrobe.h"

namespace troops {
namespace {

/// Every leader rides a white horse, until there are cars.
Beast charger()
{
    Beast beast = horse(0xf8f6f0, 0xe0d8c4);
    // Placed about the middle of the trunk, like the rest of it, so the ring moves with the horse.
    beast.trunk.add(torus(27, 3, 12), gold(), at(46, 0, 2) * pitched(62));
    return beast;
}

// Takes the place of a horse by answering the same `Gait`. The body is built once, and the lambda
// keeps a copy to place at each moment; the flag and the wheels are added anew as they move by
// themselves.
Mount staffCar()
{
    const Material paint = glossy(0xe8e0c8, 0.3F);
    Model body =
        piece(slab({{-88, 26}, {88, 26}, {88, 58}, {26, 64}, {18, 50}, {-30, 50}, {-38, 64}, {-88, 64}}, 76), livery());
    body.add(box({28, -26, 60}, {87, 26, 66}), paint).add(box({-82, -32, 50}, {16, 32, 65}), leather());
    body.add(box({22, -36, 62}, {26, 36, 92}), glass()).add(box({21, -38, 91}, {27, 38, 96}), paint);
    body.add(box({88, -24, 32}, {91, 24, 56}), gunmetal()).add(paired(piece(sphere(7, 8), linen(), at(87, 30, 52))));
    body.add(wheel(22, 0, paint), at(-96, 0, 52) * turned(90))
        .add(rod({80, 34, 58}, {80, 34, 128}, 2, 1.6F, 5), steel());

    const auto carrying = [=](const Gait& gait) {
        // Carries the whole car, wheels included, when it tips over.
        const Transform frame = toppled(gait.fall, 46, 70);
        // The springs move only what rests on them: a bob of up to 1.5 while running, and a tenth
        // of the angle at which a horse would rear, so 30 degrees become 3. The neck's `nod` has
        // no use here.
        const Transform sprung =
            frame * at(0, 0, gait.isRunning() ? 1.5F * wave(2 * gait.time) : 0) * pitched(-gait.rear / 10);
        Model model;
        model.add(body, sprung).add(flag({80, 34, 128}, {80, 34, 102}, {-36, 14, -2}, gait.time), gold(), sprung);
        for (const float axle : {-54, 56}) {
            // The hub is as high as the wheel's radius of 24, which sets the tyre on the ground.
            // It turns half round in one cycle of the run and stands still at rest.
            const Transform hub = at(axle, 40, 24) * pitched(gait.isRunning() ? 180 * gait.time : 0);
            // Placed by `frame` and not by `sprung`, so that the wheels keep to the ground while
            // the body bobs.
            model.add(paired(Model().add(wheel(24, 0, paint), hub)), frame);
        }
        // The seat goes with the springs, or the rider would slide against the bodywork.
        return Carrying{model, sprung * at(-26, 0, 112)};
    };
    return {carrying, Mount::Standing, 1, 0.92F, "Engine", "Collapse", {{0, 0, 105}, 210}};
}

// The person is shared and constant, so the clips made from it can use the one copy.
Design leader(const Mount& mount, Outfit outfit, Weapon weapon)
{
    return mountedOn(mount, std::make_shared<const Person>(std::move(outfit), std::move(weapon)));
}

Design ancientLeader()
{
    // A `Beast` can be called with a `Gait` just as the car's lambda can, so it fills the first
    // field of the mount and the others keep their defaults.
    return leader({charger()},
                  {.headgear = headband(kGreyHair, gold()),
                   .chest = gold(),
                   .sleeves = linen(),
                   .shins = gold(),
                   .skirt = linen(),
                   .skirtLength = 26,
                   .cape = livery()},
                  sword(66));
}

Design medievalLeader()
{
    // The covering reaches 44 below the middle of the trunk, and is put on after the charger's own
    // ring.
    return leader({barded(charger(), linen(), gold(), 44)},
                  {.skin = fairSkin(),
                   .headgear = crown().add(beard(kBrownHair)),
                   .chest = livery(),
                   .sleeves = livery(),
                   .forearms = steel(),
                   .thighs = livery(),
                   .shins = steel(),
                   .belt = gold(),
                   .cape = livery(),
                   .gear = collar(linen())},
                  sword(88).with(kiteShield()));
}

Design industrialLeader()
{
    return leader({charger()},
                  {.skin = fairSkin(),
                   .headgear = bicorne(),
                   .chest = livery(),
                   .sleeves = livery(),
                   .forearms = livery(),
                   .thighs = linen(),
                   .shins = blackened(),
                   .shoes = blackened(),
                   .belt = gold(),
                   .gear = shoulderPlates(gold()).add(sash(linen()))},
                  sabre());
}

Design modernLeader()
{
    const Material tunic = matte(0xd8c898);
    return leader(staffCar(),
                  {.headgear = peakedCap(livery()),
                   .chest = tunic,
                   .sleeves = tunic,
                   .forearms = tunic,
                   .thighs = tunic,
                   .shins = tunic,
                   .gear = sash(livery()).add(collar(gold()))},
                  {swordDrill(), "", piece(rod({0, 0, -12}, {0, 0, 36}, 3, 3, 6), gold())});
}

/// An army is its standard-bearer. The game gives it few shades, so only the flag is in the owner's colour.
Design army(Outfit outfit, const Model& finial, std::vector<Pennant> flags)
{
    // The finial tops the staff, and the pennants are added afterwards. Outfit and flags are taken
    // by value because they are moved on into the soldier.
    Weapon standard = staff(262, finial);
    standard.pennants = std::move(flags);
    Design design = footSoldier(std::move(outfit), std::move(standard));
    // Looks at the upper part of the standard, on the right side where y is negative, as the flag
    // tells armies apart better than the soldier does.
    design.closeUp = {{0, -30, 192}, 200};
    design.isArmy = true;
    return design;
}

Design ancientArmy()
{
    // One wing is raised by 35 degrees and mirrored, and then the pair is turned by 90 so that the
    // span runs along x. The body is round about its upright axis and needs no turn.
    const Model eagle =
        piece(ellipsoid({6, 6, 13}, 8), gold(), at(0, 0, 12))
            .add(paired(piece(ellipsoid({3, 18, 7}, 8), gold(), at(0, 15, 20) * rolled(35))), turned(90));
    return army({.headgear = hood(fur(0xb08c58)), .chest = lamellar(bronze()), .skirt = linen(), .cape = fur(0xb08c58)},
                eagle, {{152, 58, 66, 1, livery()}});
}

Design medievalArmy()
{
    // Made once and used for sleeves, legs and neck guard, so that the mail matches throughout.
    const Material mail = chainMail();
    return army({.skin = fairSkin(),
                 .headgear = pointedHelmet(steel(), 8).add(neckGuard(mail)),
                 .chest = linen(),
                 .sleeves = mail,
                 .forearms = mail,
                 .thighs = mail,
                 .shins = mail,
                 .skirt = linen(),
                 .skirtLength = 46},
                piece(cone(5, 24, 6), steel()), {{154, 32, 112, 0.25F, livery()}, {124, 32, 112, 0.25F, livery()}});
}

Design industrialArmy()
{
    const Material coat = matte(0x485060);
    return army({.skin = fairSkin(),
                 .headgear = shako(),
                 .chest = coat,
                 .sleeves = coat,
                 .forearms = coat,
                 .thighs = linen(),
                 .shins = blackened(),
                 .shoes = blackened(),
                 .gear = crossBelts().add(shoulderPlates(gold()))},
                piece(sphere(7, 8), gold()), {{152, 68, 84, 1, livery()}, {160, 6, 60, 0.7F, gold()}});
}

Design modernArmy()
{
    // One material for helmet and clothes, so that the pattern has the same two shades all over.
    const Material fatigues = camouflage(0xb0a878, 0x606c40);
    return army({.skin = brownSkin(),
                 .headgear = helmet(fatigues),
                 .chest = fatigues,
                 .sleeves = fatigues,
                 .forearms = fatigues,
                 .thighs = fatigues,
                 .shins = fatigues,
                 .shoes = blackened(),
                 .gear = pouches(matte(0x505c34))},
                piece(sphere(5, 8), steel()), {{154, 60, 100, 1, livery()}});
}

} // namespace

Roster commanders()
{
    // The names are keys that `designOf` compares letter by letter, so "Army Middle" and "Leader
    // Middle Ages" must be asked for just so. The ending " Ancient" is what lets a plain "Leader"
    // or "Army" be found.
    return {{"Leader Ancient", ancientLeader},       {"Leader Middle Ages", medievalLeader},
            {"Leader Industrial", industrialLeader}, {"Leader Modern", modernLeader},
            {"Army Ancient", ancientArmy},           {"Army Middle", medievalArmy},
            {"Army Industrial", industrialArmy},     {"Army Modern", modernArmy}};
}

} // namespace troops
