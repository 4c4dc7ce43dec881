/*
 * Assembles what figures hold from a few primitive solids. The helpers at the top make the
 * recurring parts (shafts, blades, hilts, guns and tool handles), and the weapon functions join
 * them about a grip at the origin, with z running up the weapon. Each result is a plain value that
 * pairs its models with a drill and a sound and, if it discharges anything, with the kind, the
 * reach and often a missile. Those fields are filled by position, so their order in `Weapon`
 * matters throughout. Shields and tools are bare models, and `Weapon::with` can put such a model
 * in the left hand.
 */
#include "assets/troops/weapons.h"

#include "assets/troops/parts.h"

namespace troops {
namespace {

/// The height of the hand that holds a grounded pole.
constexpr float kPoleGrip = 106;

Model shaft(float from, float to, const Material& material = ash(), float radius = 2.8F)
{
    return piece(rod({0, 0, from}, {0, 0, to}, radius, radius, 6), material);
}

// Widest three tenths of the way up: a length of 30 has its radius of 6.4 at 9 above the foot. The
// foot's radius of 2 is less than a normal shaft's 2.8, so a blade that starts inside the shaft
// shows no step.
Model leafBlade(float foot, float length, const Material& material)
{
    return piece(lathe({{2, 0}, {6.4F, 0.3F * length}, {0, length}}, 6), material, at(0, 0, foot));
}

// The guard sits at 7, just above the leather, which ends at 6. Blades start at 8 to meet it.
Model hilt(float below, float guard)
{
    return shaft(-below, 6, leather())
        .add(sphere(3.6F, 6), gold(), at(0, 0, -below))
        .add(ellipsoid({guard, 4, 2.4F}, 8), gold(), at(0, 0, 7));
}

// Bends toward negative x, and only in its upper half. With a length of 80 and a curve of 14 it is
// straight up to 40, 8.4 back at 68 and 14 back at the tip.
Model curvedBlade(float length, float curve)
{
    return piece(sweep({{{0, 0, 8}, 3},
                        {{0, 0, 0.5F * length}, 3.2F},
                        {{-curve * 0.6F, 0, 0.85F * length}, 2.8F},
                        {{-curve, 0, length}, 0.8F}},
                       6),
                 steel());
}

/// A stock and a barrel; the trigger is toward x.
Model gun(float length, const Material& stock, const Material& barrel)
{
    // The stock ends at two thirds of the length while the barrel runs on to z = `length`, which
    // puts the muzzle exactly there.
    return piece(slab({{-2, -24}, {10, -24}, {3, -2}, {3, 0.66F * length}, {-2, 0.66F * length}}, 5.5F), stock)
        .add(rod({-2.5F, 0, 0}, {-2.5F, 0, length}, 2.6F, 2.1F, 6), barrel);
}

// `length` must be the one that `gun` got, because it becomes the reach at which the discharge
// takes place.
Weapon firearm(Model model, float length, Discharge discharge, std::string_view sound)
{
    return {gunDrill(), sound, std::move(model), {}, discharge, length};
}

// The head is modelled about its own origin, which lands at 72. The handle runs on to 76, so it
// ends inside the head and leaves no gap.
Model onHandle(const Model& head)
{
    return shaft(-14, 76).add(head, at(0, 0, 72));
}

} // namespace

Weapon Weapon::with(Model inLeftHand) const
{
    // Works on a copy, so the weapon it is called on stays as it was. Whatever the left hand held
    // is replaced, which for a bow would be the bow itself.
    Weapon weapon = *this;
    weapon.left = std::move(inLeftHand);
    return weapon;
}

Weapon club()
{
    Model model = piece(limb({0, 0, -8}, {0, 0, 62}, 3.2F, 10), ash());
    // The transforms apply from the right: a stud moves 6 out along its own axis, tips over to
    // point sideways, turns about the club and rises to its height. Steps of 130 degrees give 0,
    // 130, 260, 30, 160 and 290, so the six spiral round without lining up.
    for (int stud = 0; stud < 6; ++stud)
        model.add(cone(4, 11, 5), blackened(),
                  at(0, 0, 46 + 4 * stud) * turned(130.0F * stud) * pitched(90) * at(0, 0, 6));
    return {swordDrill(), "Blow", model};
}

/// A straight two-edged blade: the flat of darker steel, each edge ground bright so that it catches the light.
Weapon sword(float length)
{
    Model model =
        hilt(8, 10).add(lathe({{5.2F, 8}, {5, length - 12}, {0, length}}, 4), metal(0x9aa4ae), scaled({1, 0.75F, 1}));
    // The bright edges follow the blade's outline, which bends 12 below the tip, so each side
    // needs two rods.
    for (const float side : kBothSides) {
        model.add(rod({5 * side, 0, 9}, {4.8F * side, 0, length - 12}, 1, 1, 4), metal(0xf6faff));
        model.add(rod({4.8F * side, 0, length - 12}, {0, 0, length}, 1, 0.4F, 4), metal(0xf6faff));
    }
    return {swordDrill(), "Sword", model};
}

Weapon sabre()
{
    return {swordDrill(), "Sword", hilt(8, 7).add(curvedBlade(80, 14))};
}

Weapon katana()
{
    return {greatBladeDrill(), "Sword", hilt(20, 5).add(curvedBlade(96, 11))};
}

Weapon longAxe()
{
    const Mesh blade = slab({{-5, 74}, {8, 73}, {22, 58}, {28, 78}, {26, 98}, {8, 86}, {-5, 85}}, 3.5F);
    return {greatBladeDrill(), "Sword", shaft(-24, 90, darkWood()).add(blade, steel())};
}

Weapon spear(float length, const Material& head)
{
    // The hand is 106 above the butt, so a length of 200 puts the shaft's end at 66 and the tip at
    // 96.
    const float neck = length - kPoleGrip - 28;
    return {spearDrill(), "Blow", shaft(-kPoleGrip, neck).add(leafBlade(neck, 30, head))};
}

Weapon horseSpear(float length, const Material& head)
{
    constexpr float kButt = 56;
    // With the hand only 56 from the butt, a length of 200 brings the tip to 144. The blade's foot
    // lies 2 inside the shaft's end.
    return {spearDrill(), "Blow", shaft(-kButt, length - kButt - 28).add(leafBlade(length - kButt - 30, 30, head))};
}

Weapon lance()
{
    Weapon weapon{spearDrill(), "Sword", shaft(-60, 140, linen().with(striped({0, 0, 1}, 36, livery())), 2.7F)};
    weapon.right.add(leafBlade(138, 22, steel())).add(cone(8, 16, 8), steel(), at(0, 0, 7));
    weapon.pennants = {{134, 22, 52, 0.1F, livery()}};
    return weapon;
}

Weapon pike()
{
    Model model = shaft(-kPoleGrip, 150).add(leafBlade(148, 24, steel()));
    return {pikeDrill(), "Blow", model.add(lathe({{6, 0}, {2, 12}}, 6), livery(), at(0, 0, 134))};
}

Weapon fireLance()
{
    // The shaft stops at 90, inside the tube that spans 66 to 106. The blade stands on the tube's
    // top, which is also the reach, so the flame starts there.
    Model model = shaft(-kPoleGrip, 90, darkWood()).add(leafBlade(106, 22, steel()));
    model.add(cylinder(7, 40, 8), matte(0xc8281c).with(striped({0, 0, 1}, 16, gold(), 0.3F)), at(0, 0, 66));
    return {pikeDrill(), "Rocket", model, {}, Discharge::Flame, 106};
}

Weapon bow(float height, float recurve)
{
    const float tip = height / 2;
    // Only the lower limb is drawn; its mirror image in z makes the upper one. The model goes in
    // the left hand, and the tips are half the height from the grip.
    const Model limbs = piece(sweep({{{-15, 0, -tip}, 2.2F},
                                     {{-5 - recurve, 0, -0.7F * tip}, 2.7F},
                                     {{recurve / 3, 0, -0.3F * tip}, 3.1F},
                                     {{0, 0, 0}, 3.4F}},
                                    6),
                              ash());
    return {bowDrill(), "Bow", {}, Model(limbs).add(limbs, scaled({1, 1, -1})), Discharge::Arrow, tip, arrow(76)};
}

Weapon crossbow()
{
    Model model = shaft(-22, 56, wood(), 3.6F);
    model.add(
        sweep({{{0, -38, 36}, 2}, {{0, -20, 49}, 2.8F}, {{0, 0, 53}, 3}, {{0, 20, 49}, 2.8F}, {{0, 38, 36}, 2}}, 6),
        steel());
    // One half of the string, from a tip of the bow back to the stock; `paired` supplies the
    // other.
    model.add(paired(piece(rod({0, 38, 36}, {-3, 0, 12}, 0.9F, 0.9F, 4), linen())));
    return {gunDrill(), "Bow", model, {}, Discharge::Bolt, 56, arrow(40)};
}

Weapon sling()
{
    const Model cords = piece(rod({0, 0, 0}, {0, 0, -44}, 2.2F, 2.2F, 5), linen())
                            .add(ellipsoid({5, 5, 8}, 8), leather(), at(0, 0, -48));
    // The stone has the same offset as the pouch, 48 below the hand, so it rests there until it is
    // thrown.
    return {
        throwingDrill(), "Throw", cords, {}, Discharge::Throw, 0, piece(sphere(5, 8), matte(0xc8c4bc), at(0, 0, -48))};
}

Weapon spearThrower()
{
    const Model dart = shaft(-52, 76, matte(0xe0c078), 2)
                           .add(leafBlade(74, 18, blackened()))
                           .add(lathe({{6, 0}, {2, 24}}, 4), matte(0x20b088), at(0, 0, -52));
    // The dart is shifted 4 sideways so that it lies along the thrower and not inside it.
    return {throwingDrill(), "Throw", shaft(-44, 8, darkWood()), {}, Discharge::Throw, 0, Model().add(dart, at(-4, 0))};
}

Weapon grenade()
{
    const Model bomb = piece(sphere(11, 10), glossy(0x26262a, 0.8F), at(2, 0, 8))
                           .add(limb({2, 0, 18}, {0, 0, 26}, 2, 4, 6), glowing(0xffb030));
    // Both hands are empty models: the bomb is only the missile, so nothing stays behind after the
    // throw.
    return {throwingDrill(), "Musket", {}, {}, Discharge::Throw, 0, bomb};
}

Weapon warRocket()
{
    // The stick is thinner than the launching pole and hides inside it up to 62. The casing begins
    // at 66, just clear of the pole's end.
    const Model missile = shaft(-20, 70, matte(0xd8c070), 2)
                              .add(cylinder(7, 34, 8), gunmetal(), at(0, 0, 66))
                              .add(cone(9, 22, 8), livery(), at(0, 0, 100));
    return {pikeDrill(), "Rocket", shaft(-70, 62, matte(0xb8a850), 3.2F), {}, Discharge::Rocket, 62, missile};
}

Weapon musket()
{
    return firearm(gun(102, wood(), steel()), 102, Discharge::Powder, "Musket");
}

Weapon carbine()
{
    return firearm(gun(76, darkWood(), steel()), 76, Discharge::Powder, "Musket");
}

Weapon rifle()
{
    // The bayonet reaches 116, but the reach below stays at the muzzle, 84.
    const Model model = gun(84, darkWood(), gunmetal()).add(rod({1, 0, 80}, {1, 0, 116}, 2.4F, 1, 4), steel());
    return firearm(model, 84, Discharge::Powder, "Rifle");
}

Weapon boltActionRifle()
{
    return firearm(gun(82, darkWood(), gunmetal()), 82, Discharge::Shot, "Rifle");
}

Weapon submachineGun()
{
    const Model model = gun(54, darkWood(), blackened()).add(rod({8, 0, 14}, {8, 0, 20}, 8, 8, 10), blackened());
    return firearm(model, 54, Discharge::Burst, "MachineGun");
}

Weapon assaultRifle()
{
    const Model model = gun(68, blackened(), gunmetal()).add(box({0, -2, 12}, {17, 2, 19}), blackened());
    return firearm(model, 68, Discharge::Burst, "MachineGun");
}

Weapon staff(float height, const Model& finial)
{
    const float top = height - kPoleGrip;
    return {staffDrill(), "", shaft(-kPoleGrip - 4, top).add(finial, at(0, 0, top))};
}

Model arrow(float length)
{
    return shaft(0, length, matte(0xe8d0a0), 1.6F)
        .add(cone(3.2F, 10, 4), steel(), at(0, 0, length - 2))
        .add(lathe({{4, 0}, {1, 14}}, 4), linen());
}

Model roundShield(float radius, const Material& rim)
{
    // Built lying flat with its face toward z, then pitched to face x and set 6 in front of the
    // hand.
    Model flat = piece(dome(radius, 7, 16), livery()).add(cylinder(radius - 1, 1, 16), darkWood(), at(0, 0, -1.2F));
    flat.add(torus(radius, 2.4F, 16), rim).add(dome(0.24F * radius, 6, 8), rim, at(0, 0, 6));
    return Model().add(flat, at(6, 0) * pitched(90));
}

Model ovalShield(const Material& face)
{
    return piece(ellipsoid({5, 23, 40}, 14), face, at(8, 0)).add(ellipsoid({4, 3, 44}, 8), linen(), at(10.5F, 0));
}

Model kiteShield()
{
    Model flat = piece(slab({{-23, 26}, {-22, -2}, {-13, -26}, {0, -40}, {13, -26}, {22, -2}, {23, 26}}, 4), livery());
    // The two bars of the cross differ in depth by 0.1, so their front faces don't coincide where
    // they cross.
    flat.add(box({-3.5F, -2.6F, -34}, {3.5F, 0, 25}), linen()).add(box({-21, -2.5F, 4}, {21, 0, 11}), linen());
    return Model().add(flat, at(8, 0) * turned(90));
}

Model towerShield(float height, const Material& face, const Material& trim)
{
    // A strip of upright cylinder wall, 1.7 radians wide, whose axis is 22 behind the hand. A
    // radius of 33 puts its middle 11 in front and curves its sides back to about the hand.
    const auto band = [](float low, float high, float radius) {
        return surface(6, 1, [=](float across, float up) {
            return Vec3{kit::heading(1.7F * (across - 0.5F)) * radius - Vec2{22, 0}, mix(low, high, up)};
        });
    };
    // The hand is above the middle: a height of 100 spans from 42 down to -58.
    const float top = 0.42F * height;
    const float foot = top - height;
    return piece(band(foot, top, 33), face)
        .add(band(foot, top, 32), darkWood())
        .add(band(top - 5, top, 33.6F), trim)
        .add(band(foot, foot + 5, 33.6F), trim)
        .add(ellipsoid({2, 2.6F, 0.42F * height}, 6), trim, at(11, 0, top - height / 2))
        .add(sphere(7, 8), trim, at(10, 0, top - height / 2));
}

Model pickaxe()
{
    return onHandle(piece(sweep({{{-26, 0, -8}, 1.4F}, {{0, 0, 0}, 4.2F}, {{30, 0, -9}, 1.2F}}, 6), steel()));
}

Model shovel()
{
    return onHandle(piece(ellipsoid({2.5F, 12, 18}, 8), steel(), at(0, 0, 10)));
}

Model hoe()
{
    return onHandle(shaft(0, 18).add(box({-2, -9, 15}, {22, 9, 19}), steel()));
}

Model woodAxe()
{
    return onHandle(piece(slab({{-6, -5}, {6, -5}, {20, -12}, {20, 10}, {6, 5}, {-6, 5}}, 4), steel()));
}

Model machete()
{
    return shaft(-14, 22, leather()).add(slab({{-3, 20}, {4, 20}, {10, 66}, {2, 82}, {-3, 70}}, 3.5F), steel());
}

Model mallet()
{
    return onHandle(piece(rod({-15, 0, 0}, {15, 0, 0}, 9, 9), darkWood()));
}

Model rammer()
{
    return onHandle(piece(lathe({{0, -10}, {8, -10}, {13, 18}, {0, 18}}, 8), matte(0x98948c)));
}

} // namespace troops
