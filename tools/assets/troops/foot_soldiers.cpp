/*
 * Dresses and arms the soldiers who fight on foot. Each design function fills an Outfit with
 * materials and small models, picks a weapon and hands both to footSoldier, which returns a Design
 * with its clips. The paratrooper alone changes that result, by setting a Build clip of its own.
 * Livery is the owner's colour, so every outfit here has some of it on at least one part. The
 * table at the end pairs display names with the functions themselves rather than with finished
 * designs, and since the functions are local to this file, it is the way to reach them from
 * outside.
 */
#include "assets/troops/person.h"
#include "assets/troops/roster.h"
#include "assets/troops/wardrobe.h"

namespace troops {
namespace {

Design warrior()
{
    // One fur serves the shins, the shoes and the lump on the shoulder, which sits at y = 19 and
    // is not mirrored, so the pelt lies over one side only.
    const Material pelt = fur(0x8c7860);
    // C++ wants designated initialisers in the order in which Outfit declares its fields, so a new
    // field has to go in its proper place. Fields that are left out keep Outfit's defaults.
    return footSoldier({.headgear = headband(kBrownHair, livery()).add(beard(kBrownHair)),
                        .shins = pelt,
                        .shoes = pelt,
                        .skirt = livery(),
                        .gear = sash(livery()).add(piece(ellipsoid({15, 14, 9}), pelt, at(0, 19, 51)))},
                       club().with(roundShield(20, leather())));
}

Design archer()
{
    // The sleeves stay at Outfit's default while the forearms get leather, so the lower arm stands
    // apart as a bracer.
    return footSoldier({.headgear = headband(kBlackHair, linen()),
                        .chest = livery(),
                        .forearms = leather(),
                        .skirt = livery(),
                        .gear = quiver()},
                       bow(124, 0));
}

Design spearman()
{
    // Outfit has a single headgear field, so hair and helmet are chained into one model. The
    // shield is joined to the spear by with() and is thus part of what the soldier carries, unlike
    // a shield placed in the gear.
    return footSoldier({.headgear = hair(kBlackHair).add(pointedHelmet(bronze(), 10)),
                        .chest = livery(),
                        .sleeves = livery(),
                        .skirt = linen(),
                        .gear = collar(leather())},
                       spear(222, bronze()).with(ovalShield(livery())));
}

Design swordsman()
{
    // Mail and steel cover the chest and the head, so the owner's colour has to come from the
    // sleeves, the skirt and, seen from behind, the cape.
    return footSoldier({.skin = fairSkin(),
                        .headgear = helmet(steel()).add(tuft(16)).add(beard(kBrownHair)),
                        .chest = chainMail(),
                        .sleeves = livery(),
                        .thighs = matte(0x5c4c3c),
                        .shins = leather(),
                        .skirt = livery(),
                        .cape = livery()},
                       sword(80).with(roundShield(25, steel())));
}

Design pikeman()
{
    // The stripes are laid over livery, which still shows between them. Their direction {1, 1, 0}
    // has equal parts of x and y, so they cross the legs at a slant instead of following one axis.
    const Material slashed = livery().with(striped({1, 1, 0}, 11, linen(), 0.3F));
    // A skirt of 24 is the shortest length set in this file, which leaves the striped thighs in
    // view.
    return footSoldier({.skin = fairSkin(),
                        .headgear = morion(),
                        .chest = steel(),
                        .sleeves = livery(),
                        .forearms = livery(),
                        .thighs = slashed,
                        .shins = linen(),
                        .skirt = livery(),
                        .skirtLength = 24,
                        .gear = sash(livery())},
                       pike());
}

Design crossbowman()
{
    // The shield hangs on the back: negative x is behind the body, and the half turn makes its
    // painted face look backward. It goes into the gear because both hands are taken up by the
    // crossbow.
    const Model pavise = Model().add(towerShield(78, livery(), linen()), at(-12, 0, 28) * turned(180));
    return footSoldier({.skin = fairSkin(),
                        .headgear = brimmedHat(21, 4, 14, steel()).add(neckGuard(chainMail())),
                        .chest = livery(),
                        .sleeves = chainMail(),
                        .forearms = chainMail(),
                        .thighs = matte(0x605444),
                        .shins = matte(0x605444),
                        .skirt = livery(),
                        .gear = pavise},
                       crossbow());
}

Design musketeer()
{
    // Collar and sash share the one gear model. Hat and thighs use the same colour value, so
    // change both together to keep them matched.
    return footSoldier({.skin = fairSkin(),
                        .headgear = plumedHat(matte(0x443830)),
                        .chest = livery(),
                        .sleeves = livery(),
                        .forearms = linen(),
                        .thighs = matte(0x443830),
                        .shins = leather(),
                        .skirt = livery(),
                        .skirtLength = 30,
                        .cape = livery(),
                        .gear = collar(linen()).add(sash(leather()))},
                       musket());
}

Design grenadier()
{
    // The black block hangs at y = -23, clear of the body on one side, and 10 below the origin of
    // the gear, so it rests against the skirt rather than the chest.
    return footSoldier({.skin = fairSkin(),
                        .headgear = mitre(),
                        .chest = livery(),
                        .sleeves = livery(),
                        .forearms = livery(),
                        .thighs = linen(),
                        .shins = linen(),
                        .shoes = blackened(),
                        .belt = linen(),
                        .skirt = livery(),
                        .gear = sash(linen()).add(block({20, 10, 18}), blackened(), at(0, -23, -10))},
                       grenade());
}

Design rifleman()
{
    // Also the second material of the knapsack, so that the load on the back matches the legs.
    const Material trousers = matte(0x8c98a8);
    return footSoldier({.skin = fairSkin(),
                        .headgear = shako(),
                        .chest = livery(),
                        .sleeves = livery(),
                        .forearms = livery(),
                        .thighs = trousers,
                        .shins = trousers,
                        .shoes = blackened(),
                        .belt = linen(),
                        .gear = crossBelts().add(knapsack(leather(), trousers))},
                       rifle());
}

Design infantry()
{
    // Thighs, shins, belt, pouches and knapsack share this colour. The shins differ by their
    // lamellar pattern alone, which sets them off from the thighs without a second colour.
    const Material khaki = matte(0xa89460);
    return footSoldier({.skin = fairSkin(),
                        .headgear = brimmedHat(21, 2, 11, glossy(0x74784c, 0.3F)),
                        .chest = livery(),
                        .sleeves = livery(),
                        .forearms = livery(),
                        .thighs = khaki,
                        .shins = lamellar(khaki),
                        .belt = khaki,
                        .skirt = livery(),
                        .skirtLength = 46,
                        .gear = pouches(khaki).add(knapsack(khaki, matte(0x6c6448)))},
                       boltActionRifle());
}

Design marine()
{
    // The pouches repeat the second of these two colours, so a change here should be made there
    // too.
    const Material fatigues = camouflage(0xb4ac78, 0x505c34);
    // The last piece of gear is a thin aerial. It climbs from z = 50 to z = 112 and leans back by
    // 6 on the way, thinning from 1.6 to 1.1.
    return footSoldier({.skin = brownSkin(),
                        .headgear = helmet(fatigues),
                        .chest = livery(),
                        .sleeves = livery(),
                        .thighs = fatigues,
                        .shins = fatigues,
                        .shoes = blackened(),
                        .gear = pouches(matte(0x505c34))
                                    .add(knapsack(fatigues, livery()))
                                    .add(rod({-26, 12, 50}, {-32, 14, 112}, 1.6F, 1.1F, 4), blackened())},
                       assaultRifle());
}

/// A canopy with its cords, above shoulders that are at the origin.
Model parachute(float spread)
{
    // Five periods round the circle give ten bands of 36 degrees, linen and livery in turn. At 0
    // degrees the fraction is 0 and the band is linen; at 50 degrees it is 0.69 and stays livery.
    // The count of periods must be whole, or two bands of one colour would meet where atan2 jumps
    // from half a turn to minus half a turn. Only the Finish part of the surface is replaced, so
    // the rest of it is left as it was.
    const Material silk = livery().with([](Surface& surface) {
        if (glm::fract(std::atan2(surface.local.y, surface.local.x) * 5 / kit::kTurn) < 0.5F)
            static_cast<Finish&>(surface) = linen().finish;
    });
    // The canopy's foot is at z = 105, the height at which the cords end.
    Model model = piece(dome(82, 56, 20), silk, at(0, 0, 105));
    // Eight cords, 45 degrees apart, run from a ring of radius 10 at the shoulders to radius 81,
    // just inside the canopy's 82.
    for (int cord = 0; cord < 8; ++cord)
        model.add(rod({10, 0, 0}, {81, 0, 105}, 1, 1, 4), linen(), turned(45.0F * cord));
    // Width goes from half to full and height from 0.3 to full as `spread` goes from 0 to 1. Even
    // at 0 the canopy keeps some volume, so the caller has to leave it out once it is spent.
    return Model().add(model, scaled({mix(0.5F, 1.0F, spread), mix(0.5F, 1.0F, spread), mix(0.3F, 1.0F, spread)}));
}

Design paratrooper()
{
    const Material smock = matte(0x8c8460);
    // Named because it is needed twice: for the ordinary clips and for the Person who is posed in
    // the drop. Sharing it keeps the soldier's clothes the same when one clip follows the other.
    // The sash is mirrored into a harness first; the packs on the back and the front are added
    // afterwards and so appear once.
    const Outfit outfit{.skin = fairSkin(),
                        .headgear = beret(),
                        .chest = livery(),
                        .sleeves = smock,
                        .forearms = smock,
                        .thighs = smock,
                        .shins = blackened(),
                        .shoes = blackened(),
                        .gear = paired(sash(smock))
                                    .add(ellipsoid({14, 19, 26}), linen(), at(-23, 0, 32))
                                    .add(limb({18, -8, 12}, {18, 8, 12}, 8, 8), linen())};
    Design design = footSoldier(outfit, submachineGun());
    // The person is built once and kept in the closure, so a frame costs a pose and not a new
    // body. `time` runs from 0 to 1 over the clip.
    const auto dropping = [person = Person(outfit, submachineGun())](float time) {
        // As a share of the clip, so the feet meet the ground after about 980 of the 1440
        // milliseconds. The fall, the pose and the spilling of the canopy are all timed from it.
        constexpr float kTouchdown = 0.68F;
        const Pose hanging{{}, {{{8, -24, 84}}, {{8, 24, 84}}}};
        // The legs and arms begin to leave the hanging pose 0.05 before touchdown, pass through
        // the guard at 0.8 and are at rest at 1, the stance from which the soldier can go on
        // standing.
        const Pose pose =
            poseAt({{kTouchdown - 0.05F, hanging}, {0.8F, person.drill().guard}, {1, person.atRest()}}, time);
        // Falls evenly from 1 to 0 and then stays there. At time 0.34 it is 0.5, which puts the
        // soldier 110 above the ground.
        const float height = 1 - progress(0, kTouchdown, time);
        Frame frame = person.posed(pose);
        // Zero throughout the descent, so the canopy stays full and upright until the feet are
        // down.
        const float spill = progress(kTouchdown, 0.95F, time);
        // The canopy is fixed above the hips and follows them through the pose. While it spills it
        // shrinks and tips backward about the shoulders by up to 100 degrees, and from 0.95 on it
        // is gone.
        if (spill < 1)
            frame.model.add(parachute(1 - spill), at(pose.stance.hips + Vec3{-8, 0, 52}) * pitched(-100 * spill));
        // Soldier and canopy move as one. The sway is scaled by the height as well, so it dies out
        // by touchdown and the landed soldier stands straight.
        return Frame().add(frame, at(0, 0, 220 * height) * rolled(9 * height * wave(1.5F * time)));
    };
    // Replaces or adds just this entry, and the other clips remain those of footSoldier. Eighteen
    // steps in 1440 milliseconds make 80 for each.
    design.clips[Action::Build] = {Clip::Once, 18, 1440, "", dropping};
    return design;
}

Design legionary()
{
    // The shoulder plates are of the same steel as helmet and chest, while the shield carries the
    // owner's colour with gold as its second material.
    return footSoldier({.headgear = crestedHelmet(steel(), 13, 90),
                        .chest = lamellar(steel()),
                        .sleeves = livery(),
                        .skirt = livery(),
                        .gear = shoulderPlates(steel())},
                       sword(62).with(towerShield(96, livery(), gold())));
}

Design hoplite()
{
    // Bronze covers the chest and the shins and faces the shield, so livery is left to skirt and
    // cape.
    return footSoldier({.headgear = crestedHelmet(bronze(), 19, 0),
                        .chest = bronze(),
                        .shins = bronze(),
                        .skirt = linen(),
                        .skirtLength = 30,
                        .cape = livery()},
                       spear(240, steel()).with(roundShield(35, bronze())));
}

Design siegeArcher()
{
    // The skirt of 74 is the longest in this file and reads as a robe, so the legs get no material
    // of their own.
    return footSoldier({.headgear = pointedHelmet(bronze(), 26).add(hair(kBlackHair)).add(beard(kBlackHair)),
                        .chest = lamellar(bronze()),
                        .sleeves = livery(),
                        .belt = gold(),
                        .skirt = livery(),
                        .skirtLength = 74,
                        .gear = quiver()},
                       bow(132, 7));
}

Design fireLancer()
{
    // The lathe turns pairs of radius and height about the upright axis: a brim of radius 26 at
    // height 4, then 8 at 17, closing to a point at 21.
    const Model hat = hair(kBlackHair).add(lathe({{26, 4}, {8, 17}, {0, 21}}, 14), bronze()).add(tuft(19));
    return footSoldier({.headgear = hat,
                        .chest = lamellar(livery()),
                        .sleeves = livery(),
                        .forearms = blackened(),
                        .thighs = linen(),
                        .shins = linen(),
                        .shoes = blackened(),
                        .belt = gold(),
                        .skirt = lamellar(livery()),
                        .skirtLength = 48},
                       fireLance());
}

Design samurai()
{
    // Modelled for one side at y = 35 and mirrored by paired(), so both guards lean outward alike.
    const Model guards = paired(piece(block({22, 4, 27}), lamellar(livery()), at(0, 35, 27) * rolled(20)));
    // The cloth is 48 high and starts at z = 80, so its top is level with the pole's at 128.
    // Turned by 215 degrees, it streams backward and to one side.
    const Model banner = piece(rod({-19, 0, 10}, {-22, 0, 128}, 1.8F, 1.6F, 5), blackened())
                             .add(box({-3, -1, 0}, {28, 1, 48}), livery(), at(-24, 0, 80) * turned(215));
    // `guards` is const and add() changes its model, hence the copy. The banner is added after the
    // mirroring, or there would be two.
    return footSoldier({.headgear = kabuto(),
                        .chest = lamellar(livery()),
                        .sleeves = blackened(),
                        .forearms = blackened(),
                        .thighs = matte(0x38384c),
                        .shins = blackened(),
                        .shoes = linen(),
                        .belt = linen(),
                        .skirt = lamellar(livery()),
                        .gear = Model(guards).add(banner)},
                       katana());
}

Design rocketeer()
{
    // Not const, as the loop below hangs the spare rockets on it.
    Model spares = sash(gold());
    // Both rockets start from the same point on the back and differ only in the sign of their
    // lean, so they spread into a V. They are shrunk first, then tilted, then moved, which keeps
    // the offset at full size.
    for (const float side : kBothSides)
        spares.add(warRocket().missile, at(-19, 0, 12) * rolled(14 * side) * scaled(0.7F));
    return footSoldier({.skin = brownSkin(),
                        .headgear = turban(livery()).add(beard(kBlackHair)),
                        .chest = linen(),
                        .sleeves = linen(),
                        .forearms = linen(),
                        .thighs = linen(),
                        .belt = gold(),
                        .skirt = livery(),
                        .skirtLength = 50,
                        .gear = spares},
                       warRocket());
}

Design longbowman()
{
    const Material hose = matte(0x7c6c48);
    // Hood, sleeves and skirt carry the livery, and the hose runs unbroken over thighs and shins.
    return footSoldier({.skin = fairSkin(),
                        .headgear = hood(livery()),
                        .chest = linen(),
                        .sleeves = livery(),
                        .forearms = leather(),
                        .thighs = hose,
                        .shins = hose,
                        .skirt = livery(),
                        .gear = quiver()},
                       bow(186, 0));
}

Design huscarl()
{
    // Slung on the back with its face to the rear, since the axe leaves no hand for it.
    const Model slungShield = Model().add(roundShield(29, steel()), at(-13, 0, 30) * turned(180));
    // A neck guard in the colour of the hair gives the long hair that falls from under the helmet,
    // matching the beard.
    return footSoldier({.skin = fairSkin(),
                        .headgear = pointedHelmet(steel(), 9).add(neckGuard(matte(kFairHair))).add(beard(kFairHair)),
                        .chest = chainMail(),
                        .sleeves = livery(),
                        .forearms = livery(),
                        .thighs = livery(),
                        .shins = lamellar(linen()),
                        .skirt = livery(),
                        .skirtLength = 40,
                        .gear = collar(fur(0x70543c)).add(slungShield)},
                       longAxe());
}

Design slinger()
{
    // The direction is straight up, so the stripes form level bands. Chest, skirt and shield all
    // use this cloth.
    const Material woven = livery().with(striped({0, 0, 1}, 26, matte(0xf0c840), 0.22F));
    // The linen fringe begins at z = -18, exactly where the shield ends, and is thinner and
    // narrower than it, so the two boxes do not share a face at the front or sides.
    const Model buckler = piece(box({5, -17, -18}, {9, 17, 18}), woven).add(box({6, -15, -34}, {8, 15, -18}), linen());
    return footSoldier({.skin = brownSkin(),
                        .headgear = featherCrown(2, 20, linen()),
                        .chest = woven,
                        .skirt = woven,
                        .skirtLength = 42,
                        .gear = piece(ellipsoid({2, 8, 8}, 8), gold(), at(16, 0, 38))},
                       sling().with(buckler));
}

Design atlatlWarrior()
{
    // The spots are given as a plain colour, where striped() takes a whole material.
    const Material jaguar = matte(0xe8ac40).with(patched(kit::rgb(0x38241c), 4, 0.3F));
    // The collar and the shield use the same glossy green, so they should be changed together.
    return footSoldier({.skin = brownSkin(),
                        .headgear = featherCrown(5, 36, livery()),
                        .chest = jaguar,
                        .belt = gold(),
                        .skirt = livery(),
                        .gear = collar(glossy(0x28b890))},
                       spearThrower().with(roundShield(19, glossy(0x28b890))));
}

} // namespace

Roster footSoldiers()
{
    // A new soldier needs a row here as well as a function. The designs are not built by listing
    // them, but when the functions are called.
    return {{"Warrior", warrior},
            {"Archer", archer},
            {"Spearman", spearman},
            {"Swordsman", swordsman},
            {"Pikeman", pikeman},
            {"Crossbowman", crossbowman},
            {"Musketeer", musketeer},
            {"Grenadier", grenadier},
            {"Rifleman", rifleman},
            {"Infantry", infantry},
            {"Marine", marine},
            {"Paratrooper", paratrooper},
            {"Legionary", legionary},
            {"Hoplite", hoplite},
            {"Siege Archer", siegeArcher},
            {"Fire Lancer", fireLancer},
            {"Samurai", samurai},
            {"Rocketeer", rocketeer},
            {"Longbowman", longbowman},
            {"Huscarl", huscarl},
            {"Slinger", slinger},
            {"Atlatl Warrior", atlatlWarrior}};
}

} // namespace troops
