/*
 * Designs the unarmed units: settlers, workers and scouts, each in an early and a later dress.
 * Each design starts from `onFoot`, which is given a dressed person with something in hand, and
 * then has clips added or changed for the trade: working the land, founding a city, giving up or
 * peering about. A clip holds a function from a time to a frame, which poses the person and puts
 * the props beside it. These functions own copies or shared pointers of what they need, since they
 * are called long after the design was put together.
 */
#include "assets/troops/person.h"
#include "assets/troops/roster.h"
#include "assets/troops/smoke.h"
#include "assets/troops/wardrobe.h"

namespace troops {
namespace {

Material earth()
{
    return matte(0x7c5834).with(mottled(5, 0.4F));
}

Material denim()
{
    return matte(0x50688c);
}

// Hands go up first, with the body leaning back, and only then does the person kneel and bow the
// head. The person is made without a weapon, so the hands are empty whatever the unit carries
// otherwise.
Clip surrendering(const Outfit& outfit)
{
    const auto frameAt = [person = Person(outfit, {})](float time) {
        const Arms handsUp{{{0, -46, 88}}, {{8, 46, 88}}};
        Stance bowed = kneeling();
        // Both hands are raised alike, so the kneeling stance's own twist is taken out.
        bowed.twist = 0;
        bowed.nod = 25;
        return person.posed(poseAt({{0, {}}, {0.35F, {{.lean = -6}, handsUp}}, {0.8F, {bowed, handsUp}}}, time));
    };
    return {Clip::Once, 10, 900, "", frameAt};
}

// Only the foregrip of the drill is set, because the clips that use a tool take their poses from a
// track and not from the drill.
Weapon tool(Model model)
{
    constexpr float kForegrip = 22;
    return {{.foregrip = kForegrip}, "", std::move(model)};
}

/// Bits of something that fly up from a blow.
Model chips(Vec3 from, const Material& material, float age)
{
    Model model;
    // The fixed seed gives the same five chips at each moment, so each one keeps to its path from
    // frame to frame. Outside its flight the model stays empty.
    kit::Random random(5);
    for (int chip = 0; chip < 5 && isUnderWay(age); ++chip) {
        // Sideways a chip moves evenly with its age, being halfway out at 0.5, while its height
        // follows `swell`.
        const Vec3 way{random.inDisc(36) * age, random.between(16, 40) * swell(0, 1, age)};
        model.add(rock(Vec3{4}, chip), material, at(from + way));
    }
    return model;
}

// One kind of work on the land, from which `labourer` makes a looping clip.
struct Chore {
    Action action;
    Model tool;
    // The worker's poses through one round, which the clip repeats.
    Track round;
    std::string_view sound;
    /// What is worked on, at the feet of the worker.
    Model work;
    // What the flying chips are made of; often the same material as the work.
    Material debris;
    float strike; ///< When in the round the debris flies.
};

Model stones(const Material& material, float size)
{
    Model model;
    // Seeded afresh on each call, so the heap looks the same wherever it is used.
    kit::Random random(3);
    for (int stone = 0; stone < 4; ++stone)
        model.add(rock(Vec3{size, size, 0.8F * size}, stone), material, at(Vec3{random.inDisc(20), 0.4F * size}));
    return model;
}

// Each leaf is turned 137 degrees from the last, near the golden angle, so that few leaves cover
// one another. Each is also 0.06 smaller, the eighth having a scale of 0.58, so up to 17 leaves
// keep a size above zero.
Model shoots(int count, float height, std::uint32_t colour)
{
    Model model;
    for (int leaf = 0; leaf < count; ++leaf) {
        model.add(sweep({{{0, 0, 0}, 2}, {{8, 0, 0.75F * height}, 5}, {{26, 0, height}, 1.5F}}, 5), matte(colour),
                  turned(137.0F * leaf) * scaled(1 - 0.06F * leaf));
    }
    return model;
}

std::vector<Chore> chores()
{
    const Material granite = matte(0xa8a49c);
    const Model mound = piece(lump({24, 22, 11}, 0.3F, 1), earth());
    const Model furrow = piece(ellipsoid({34, 13, 3}), earth()).add(ellipsoid({28, 6, 4}), glossy(0x58b0d8));
    const Model stump =
        piece(lathe({{17, 0}, {12, 12}, {11, 92}}, 8), darkWood()).add(cone(11, 8, 8), wood(), at(0, 0, 92));
    Model stakes;
    // The middle stake is shorter, as if driven in further than its neighbours.
    for (const float across : {-22, 0, 22})
        stakes.add(cylinder(7, across == 0 ? 30 : 52, 8), wood(), at(0, across));
    // Moves the work along x to where the tool comes down. The distance belongs to the round and
    // the tool, so a change to either may call for another one here.
    const auto ahead = [](const Model& model, float x) { return Model().add(model, at(x, 0)); };
    return {
        {Action::Mine, pickaxe(), swinging(), "Pick", ahead(stones(granite, 17), 116), granite, 0},
        {Action::Fortress, mallet(), swinging(), "Hammer", ahead(stakes, 110), wood(), 0},
        {Action::Road, rammer(), ramming(), "Hammer", ahead(stones(matte(0xd0c0a0), 7), 56), earth(), 0},
        {Action::Irrigate, hoe(), hoeing(), "Dig", ahead(furrow, 96), earth(), 0.3F},
        {Action::Forest, woodAxe(), felling(), "Chop", ahead(stump, 108), wood(), 0},
        {Action::Jungle, machete(), felling(), "Chop", ahead(shoots(8, 92, 0x2c8c38), 108), matte(0x58b040), 0},
        {Action::Plant, shovel(), digging(), "Dig", ahead(mound, 84).add(shoots(5, 56, 0x3ca040), at(84, -36)), earth(),
         0.55F},
    };
}

// The pickaxe is carried on the march, but each chore has a person of its own with the right tool
// in hand. All chores run at the same pace and differ in track, sound, work and debris.
Design labourer(const Outfit& outfit)
{
    Weapon shouldered{staffDrill(), "", pickaxe()};
    // Only the right hand's places are changed; the rest of the drill stays as `staffDrill` has
    // it.
    shouldered.drill.rest.right = {{20, -27, 30}, -42, 30};
    shouldered.drill.carry.right = {{22, -25, 32}, -42, 8};
    shouldered.drill.guard.arms.right = {{28, -26, 24}, 170};
    Design design = onFoot(std::make_shared<const Person>(outfit, shouldered));
    design.clips[Action::Capture] = surrendering(outfit);
    for (const Chore& chore : chores()) {
        // The chore is captured by value, because the list being looped over is gone once the
        // design is returned.
        const auto frameAt = [person = Person(outfit, tool(chore.tool)), chore](float time) {
            Frame frame = person.posed(poseAt(chore.round, time));
            // Debris starts 14 above the origin of the first piece of the work, so the order of
            // the pieces matters: planting puts the mound before its shoots for the chips to rise
            // from the mound.
            const Vec3 struck = chore.work.pieces().front().transform.origin + Vec3{0, 0, 14};
            frame.model.add(chore.work)
                .add(chips(struck, chore.debris, ageAt(time, chore.strike, chore.strike + 0.4F)));
            // Moves worker and work back together to centre them on the tile: stones at 116 come
            // to lie at 82, with the worker at -34.
            return Frame().add(frame, at(-34, 0));
        };
        design.clips[chore.action] = {Clip::Loop, 12, 960, chore.sound, frameAt};
    }
    return design;
}

/// Drives a stake, on which the flag of the new city rises.
Clip founding(const Outfit& outfit)
{
    const auto frameAt = [person = Person(outfit, tool(mallet()))](float time) {
        constexpr float kDriven = 0.55F;
        // Runs from 0.3 to 2, so the clip opens in mid-swing. A blow lands on each whole number,
        // the second just at `kDriven`, when the pole starts to rise.
        const float blows = 0.3F + 1.7F * progress(0, kDriven, time);
        const Pose cheering{{.lean = -6, .nod = -20}, {{{14, -32, 10}, 165}, {{12, 40, 96}}}};
        // The cheer begins at 0.6, after the last blow, and has replaced the swing by 0.8.
        Frame frame =
            person.posed(blend(poseAt(swinging(), glm::fract(blows)), cheering, smoothStep(0.6F, 0.8F, time)));
        const float raised = smoothStep(kDriven, 0.85F, time);
        const Vec3 top{108, 0, mix(34.0F, 230.0F, raised)};
        frame.model.add(rod({108, 0, 0}, top, 4, 3, 6), wood());
        // At zero the flag would have neither height nor length, so it is left out until the pole
        // moves.
        if (raised > 0)
            frame.model.add(flag(top, top - Vec3{0, 0, 46 * raised}, Vec3{26, 70, -4} * raised, 2 * time), livery());
        // The age of the dust starts from 0 at each blow. Before the first one 1 is added to put
        // it past its end, and after the second, where the fraction stays 0, `raised` carries it
        // on.
        frame.add(dust(36, glm::fract(blows) * 2 + (blows < 1 ? 1 : 0) + raised), at(108, 0));
        return Frame().add(frame, at(-50, 0));
    };
    return {Clip::Once, 20, 1500, "Hammer", frameAt};
}

// The thing in hand is for standing and walking; founding a city swaps it for a mallet.
Design colonist(const Outfit& outfit, const Weapon& inHand)
{
    Design design = onFoot(std::make_shared<const Person>(outfit, inHand));
    design.clips[Action::Capture] = surrendering(outfit);
    design.clips[Action::Build] = founding(outfit);
    return design;
}

Design settler()
{
    // Negative x is behind the person, so the bundle, bedroll and pot hang at the back.
    const Model bundle =
        piece(lump({27, 30, 36}, 0.15F, 2), linen().with(striped({0, 0, 1}, 26, leather(), 0.16F)), at(-38, 0, 42))
            .add(limb({-48, -24, 2}, {-48, 24, 2}, 10, 10), matte(0x8c6844))
            .add(sphere(10), matte(0xc06838), at(-66, -10, 26))
            .add(paired(sash(leather())));
    const Model crook =
        piece(sweep({{{0, 0, 0}, 2.5F}, {{4, 0, 14}, 2.5F}, {{16, 0, 14}, 2.5F}, {{18, 0, 2}, 2}}, 6), ash());
    return colonist({.skin = fairSkin(),
                     .headgear = hair(kBrownHair).add(beard(kBrownHair)),
                     .chest = livery(),
                     .sleeves = livery(),
                     .forearms = linen(),
                     .skirt = livery(),
                     .skirtLength = 46,
                     .gear = bundle},
                    staff(198, crook));
}

Design modernSettler()
{
    // The hand is at the origin, so the case lies wholly below it, from -5 down to -38.
    const Model suitcase =
        piece(box({-24, -7, -38}, {24, 7, -5}), leather().with(striped({1, 0, 0}, 26, linen(), 0.14F)));
    Weapon luggage{staffDrill(), "", suitcase};
    // The right arm hangs at the side in place of holding a staff upright.
    luggage.drill.rest.right = {{2, -34, -4}};
    luggage.drill.carry.right = {{2, -34, 4}};
    luggage.drill.guard.arms.right = {{8, -34, -10}};
    return colonist({.skin = fairSkin(),
                     .headgear = brimmedHat(21, 0, 15, matte(0xb09468)),
                     .chest = livery(),
                     .sleeves = livery(),
                     .forearms = livery(),
                     .thighs = denim(),
                     .shins = denim(),
                     .skirt = livery(),
                     .skirtLength = 28,
                     .gear = Model().add(knapsack(matte(0xc8a868), linen()), at(4, 0, -10) * scaled(1.35F))},
                    luggage);
}

Design worker()
{
    return labourer({.headgear = brimmedHat(25, 5, 11, matte(0xecd080)),
                     .chest = livery(),
                     .thighs = matte(0x8c7450),
                     .belt = linen(),
                     .skirt = livery(),
                     .skirtLength = 22});
}

Design modernWorker()
{
    return labourer({.skin = brownSkin(),
                     .headgear = brimmedHat(17, 0, 14, glossy(0xffd428)),
                     .chest = livery(),
                     .sleeves = livery(),
                     .thighs = denim(),
                     .shins = denim(),
                     .gear = pouches(leather())});
}

/// Fidgets by peering into the distance.
Design explorer(const Outfit& outfit, const Weapon& inHand)
{
    const auto person = std::make_shared<const Person>(outfit, inHand);
    Design design = onFoot(person);
    // Only the function is replaced; how the clip is timed and repeated stays as `onFoot` set it.
    design.clips[Action::Fidget].frameAt = [person](float time) {
        Pose pose = person->lookingAbout(time);
        // Turned with the head, so that the hand stays at the brow while the gaze wanders.
        const Vec3 brow = turned(pose.stance.look)({18, 6, 78});
        // The hand is fully at the brow once `swell` reaches a third, and stays there until it
        // drops below that again.
        pose.arms.left.place = mix(pose.arms.left.place, brow, std::min(3 * swell(0, 1, time), 1.0F));
        return person->posed(pose, time);
    };
    return design;
}

Design scout()
{
    const Material buckskin = matte(0xc09860);
    return explorer({.headgear = featheredCap(livery()),
                     .chest = buckskin,
                     .sleeves = livery(),
                     .thighs = livery(),
                     .shins = buckskin,
                     .cape = livery(),
                     .gear = collar(livery()).add(ellipsoid({11, 6, 11}, 8), leather(), at(0, 22, -2))},
                    staff(150));
}

Design surveyor()
{
    const Material drill = matte(0xe0d0a4);
    const Model level = piece(rod({-14, 0, 8}, {18, 0, 8}, 3.6F, 5), bronze()).add(sphere(6, 8), bronze());
    Weapon pole = staff(196, level);
    // A slightly thicker sleeve over the pole, reaching 80 to either side of the grip, with a band
    // of the owner's colour every 40.
    pole.right.add(cylinder(3.2F, 160, 6), linen().with(striped({0, 0, 1}, 40, livery())), at(0, 0, -80));
    return explorer({.skin = fairSkin(),
                     .headgear = brimmedHat(20, 5, 17, linen()),
                     .chest = livery(),
                     .sleeves = livery(),
                     .forearms = livery(),
                     .thighs = drill,
                     .shins = leather(),
                     .gear = knapsack(drill, linen()).add(sash(leather()))},
                    pole);
}

} // namespace

Roster civilians()
{
    // The functions are listed without being called, so a design costs nothing until its entry is
    // asked for it.
    return {{"Settler", settler}, {"Settler Modern", modernSettler},
            {"Worker", worker},   {"Worker Modern", modernWorker},
            {"Scout", scout},     {"Surveyor", surveyor}};
}

} // namespace troops
