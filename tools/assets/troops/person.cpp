/*
 * Turns a figure and a weapon into the frames of a foot soldier's clips. A movement method makes a
 * Pose for a time from 0 to 1, the figure is set in it, and held() puts the weapon in its hands;
 * attacking() then adds the glint, smoke or missile from dischargeOf(). The held missile and the
 * flying one share kRelease, so that one vanishes as the other sets out. The clips keep the Person
 * through shared pointers, and footSoldier() calls onFoot() first because it adds the attacks to
 * that design.
 */
#include "assets/troops/person.h"

#include "assets/troops/smoke.h"

namespace troops {
namespace {

/// The first frame that shows a shot comes no later than the strike.
constexpr float kRelease = kStrike - 0.01F;

/// Thick enough to stay one unbroken line in a picture the size of a unit's page, thin enough to read as cord.
constexpr float kStringRadius = 1.4F;

// The string is two rods from the tips of the bow to the nock. At a draw of 0 the nock lies at -15
// along the left hand's x, at 1 it is in the right hand. The arrow is laid on once the draw is
// past 0.6, and points from the nock to the bow hand.
void addBowstring(Model& model, const Figure::Posed& figure, const Weapon& weapon, float draw, bool isLoaded)
{
    const Vec3 nock = mix(figure.leftHand({-15, 0, 0}), figure.rightHand.origin, draw);
    for (const float side : kBothSides)
        model.add(rod(figure.leftHand({-15, 0, side * weapon.reach}), nock, kStringRadius, kStringRadius, 4), linen());
    if (isLoaded && draw > 0.6F)
        model.add(weapon.missile, aimed(nock, figure.leftHand.origin));
}

void addPennant(Model& model, const Pennant& pennant, const Transform& hand, float time)
{
    // It streams back and aside, and hangs from a pole that is lowered.
    const float lowered = 1 - std::abs(hand.axes[2].z);
    // An upright pole gives a z of -0.1, a level one -1.1. Normalizing keeps the cloth at its
    // length whichever way it hangs.
    const Vec3 fly = normalize(Vec3{-1, -0.55F, -0.1F - lowered}) * pennant.length;
    model.add(flag(hand({0, 0, pennant.top}), hand({0, 0, pennant.top - pennant.height}), fly, time, pennant.taper),
              pennant.cloth);
}

/// Something that leaves `start` at the strike and is out of sight soon after.
Frame inFlight(const Frame& missile, Vec3 start, float rise, float time)
{
    constexpr float kRange = 130;
    const float age = ageAt(time, kRelease, 0.72F);
    if (!isUnderWay(age))
        return {};
    const Vec3 place = start + Vec3{kRange * age, 0, rise * swell(0, 1.2F, age)};
    return Frame().add(missile, at(place) * pitched(90));
}

Frame dischargeOf(const Weapon& weapon, const Figure::Posed& figure, float time)
{
    const Transform muzzle = figure.rightHand * at(0, 0, weapon.reach);
    const Vec3 shoulder{40, -10, 145};
    Frame frame;
    switch (weapon.discharge) {
    case Discharge::None: {
        // A glint where the blow lands, so that the moment of the strike reads even at the map's scale.
        const float glint = smoothStep(0.08F, 0, std::abs(time - kStrike));
        // At the strike the glint is 1, which gives a radius of 30 and a density of 2; 0.08 to
        // either side it has gone.
        if (glint > 0)
            frame.puffs.push_back({Tint::Flash, muzzle.origin, 16 + 14 * glint, 2 * glint});
        break;
    }
    case Discharge::Arrow: return inFlight({weapon.missile}, {figure.leftHand.origin.x, 0, shoulder.z}, 6, time);
    case Discharge::Bolt: return inFlight({weapon.missile}, shoulder + Vec3{30, 0, -10}, 0, time);
    case Discharge::Throw: return inFlight({weapon.missile}, shoulder + Vec3{40, 0, 20}, 14, time);
    case Discharge::Powder: return frame.add(gunfire(54, ageAt(time, kRelease, 1)), muzzle);
    case Discharge::Shot: return frame.add(gunfire(38, ageAt(time, kRelease, 0.8F)), muzzle);
    // Three shots that begin 0.2 apart and last 0.17, so that one has ended before the next
    // begins.
    case Discharge::Burst:
        for (const float start : {-0.1F, 0.1F, 0.3F})
            frame.add(gunfire(38, ageAt(time, kRelease + start, kRelease + start + 0.17F)), muzzle);
        break;
    case Discharge::Flame:
        if (isUnderWay(ageAt(time, kRelease - 0.1F, 0.75F)))
            frame.add(exhaust(17, 30, time), muzzle * pitched(180));
        break;
    case Discharge::Rocket:
        // The fire is joined to the missile before inFlight() turns and moves them, so the two
        // travel as one.
        return inFlight(Frame{weapon.missile}.add(exhaust(11, 60, time), at(0, 0, 64)), {40, -8, 108}, 24, time);
    }
    return frame;
}

} // namespace

Frame Person::held(const Figure::Posed& figure, const Pose& pose, float time, bool isLoaded) const
{
    Frame frame{figure.body};
    frame.model.add(m_weapon.right, figure.rightHand).add(m_weapon.left, figure.leftHand);
    if (m_weapon.discharge == Discharge::Arrow)
        addBowstring(frame.model, figure, m_weapon, pose.arms.draw, isLoaded);
    else if (isLoaded)
        frame.model.add(m_weapon.missile, figure.rightHand);
    for (const Pennant& pennant : m_weapon.pennants)
        addPennant(frame.model, pennant, figure.rightHand, time);
    return frame;
}

Frame Person::posed(const Pose& pose, float time, float wind) const
{
    return held(m_figure.posed(pose, drill().foregrip, wind, time), pose, time, true);
}

Frame Person::attacking(const Pose& pose, float time) const
{
    // The flight ends at 0.72, so the next missile is not in hand until the last one is out of
    // sight.
    constexpr float kReloaded = 0.85F;
    const Figure::Posed figure = m_figure.posed(pose, drill().foregrip, 0.3F * swell(0.2F, 0.9F, time), time);
    return held(figure, pose, time, time < kRelease || time > kReloaded).add(dischargeOf(m_weapon, figure, time));
}

Pose Person::breathing(float time) const
{
    Pose pose = atRest();
    const float breath = swell(0, 1, time);
    pose.stance.lean -= 1.5F * breath;
    pose.stance.twist += 3 * wave(time);
    pose.arms.left.place.z += 2 * breath;
    return pose;
}

Pose Person::running(float time) const
{
    constexpr float kContact = 0.28F;
    const auto foot = [](float phase, float side) {
        // The stride comes from the same speed and duration that onFoot() gives the design and its
        // Run clip. If they differed, the feet would slide over the ground.
        return footfall(phase, groundCovered(kRunSpeed, kRunMilliseconds), kContact, 34) +
               Vec3{2, 10 * side, kAnkleHeight};
    };
    const float swing = wave(time + 0.25F);
    Pose pose{{{2, 0, 85 - 4 * wave(2 * time)}, 13, -10 * swing, foot(time, -1), foot(time + 0.5F, 1)}, drill().carry};
    // The hands swing against each other: when they are free, a swing of 1 moves the right one by
    // 6 - 15 = -9 and the left one by 6 + 15 = 21. With both on the weapon the reach shrinks from
    // 15 to 3.
    const float reach = mix(15.0F, 3.0F, drill().carry.bothHands) * swing;
    pose.arms.right.place.x += 6 - reach;
    pose.arms.left.place.x += 6 + reach;
    return pose;
}

Pose Person::lookingAbout(float time) const
{
    const auto glance = [&](float side) {
        Pose pose = atRest();
        pose.stance.hips += Vec3{0, 5 * side, -2};
        pose.stance.twist = 24 * side;
        pose.stance.look = 55 * side;
        // A twist leaves the places of the hands as they are, so they are turned here as well.
        pose.arms.right.place = turned(16 * side)(pose.arms.right.place);
        pose.arms.left.place = turned(16 * side)(pose.arms.left.place);
        return pose;
    };
    // A pose given twice is held between its two keys, and rest at both ends lets the loop close.
    return poseAt(
        {{0, atRest()}, {0.2F, glance(1)}, {0.35F, glance(1)}, {0.6F, glance(-1)}, {0.78F, glance(-1)}, {1, atRest()}},
        time);
}

Pose Person::cheering(float time) const
{
    const Pose high{{.lean = -8, .nod = -14}, drill().cheer};
    Pose low = blend(atRest(), high, 0.62F);
    low.stance.hips.z -= 9;
    return poseAt({{0, atRest()}, {0.27F, high}, {0.45F, low}, {0.63F, high}, {0.75F, high}, {1, atRest()}}, time);
}

// The hips sink from 86 to 48 to 14 while the body leans back to -88. These arms leave bothHands
// at 0, so the left hand lets go of a two-handed weapon. The track stops at 0.94, and poseAt()
// keeps the body lying from there on.
Pose Person::falling(float time) const
{
    const Pose struck{{{-10, 0, 86}, -24, 18, {-24, -16, kAnkleHeight}, {16, 14, kAnkleHeight}, -20},
                      {{{-4, -52, 50}, -20, 40}, {{4, 54, 46}, -10, 10}}};
    const Pose buckling{{{-16, 0, 48}, -34, 10, {14, -16, kAnkleHeight}, {34, 16, kAnkleHeight}, 14},
                        {{{-18, -56, 44}, -50, 30}, {{-12, 58, 40}, -45, 0}}};
    const Pose lying{{{-8, 0, 14}, -88, 0, {70, -22, 9}, {52, 18, 9}, 0, 45},
                     {{{-52, -66, -7}, 90, 24}, {{-58, 38, 0}, -90, -15}}};
    Pose bounce = lying;
    bounce.stance.lean = -78;
    bounce.stance.rightFoot.z = 30;
    return poseAt({{0, atRest()}, {0.16F, struck}, {0.46F, buckling}, {0.68F, lying}, {0.8F, bounce}, {0.94F, lying}},
                  time);
}

Design onFoot(const SharedPerson& person)
{
    const auto dying = [person](float time) {
        return person->posed(person->falling(time)).add(dust(60, ageAt(time, 0.62F, 1)), at(-30, 0));
    };
    const auto diggingIn = [person](float time) {
        return person->posed(blend(person->atRest(), person->drill().guard, smoothStep(0, 1, time)));
    };
    const auto run = [person](float time) { return person->posed(person->running(time), time, 1); };
    // The outer lambda may capture by reference because it is used up within this call. The one it
    // returns goes into a clip and holds its own pointer.
    const auto posing = [&](Pose (Person::*movement)(float) const) {
        return [person, movement](float time) { return person->posed((*person.*movement)(time), time); };
    };
    // A flag flutters once per clip, so a unit with one gets a clip half as long to keep the cloth
    // lively.
    const bool hasFlag = !person->weapon().pennants.empty();
    return {kRunSpeed,
            {{Action::Default, {Clip::Loop, 8, hasFlag ? 1000 : 2000, "", posing(&Person::breathing)}},
             {Action::Run, {Clip::Loop, 10, kRunMilliseconds, "Footsteps", run}},
             {Action::Death, {Clip::Once, 14, 980, "Fall", dying}},
             {Action::Fortify, {Clip::Once, 5, 330, "Ready", diggingIn}},
             {Action::Fidget, {Clip::Loop, 14, 1960, "", posing(&Person::lookingAbout)}},
             {Action::Victory, {Clip::Loop, 12, 1080, "Cheer", posing(&Person::cheering)}}},
            {},
            CloseUp{{4, -6, 138}, 156}};
}

Design footSoldier(Outfit outfit, Weapon weapon)
{
    const auto person = std::make_shared<const Person>(std::move(outfit), std::move(weapon));
    Design design = onFoot(person);
    // Attacks take the values of Action from Attack1 on, in the order of the drill: a second track
    // lands on the value after Attack1. A drill must not have more tracks than Action has attacks
    // in a row.
    auto action = static_cast<int>(Action::Attack1);
    for (const Track& track : person->drill().attacks) {
        design.clips[static_cast<Action>(action++)] = {
            Clip::Loop, kAttackSteps, kAttackMilliseconds, person->weapon().sound,
            [person, track](float time) { return person->attacking(poseAt(track, time), time); }};
    }
    return design;
}

} // namespace troops
