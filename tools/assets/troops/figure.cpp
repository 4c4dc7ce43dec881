/*
 * Builds a person from an outfit and bends it into poses. The constructor makes the rigid parts
 * once, each limb running along z from its upper joint; `posed` then places the trunk and head,
 * solves the legs and arms, and adds skirt and cape, whose shapes depend on the moment. The legs
 * come before the skirt, which hangs over their knees, and the right arm before the left, which
 * may hold the same weapon. Limbs keep their lengths, so a hand or foot out of reach falls short.
 */
#include "assets/troops/figure.h"

#include <glm/trigonometric.hpp>

namespace troops {
namespace {

constexpr float kThigh = 43;
constexpr float kShin = 41;
constexpr float kUpperArm = 29;
constexpr float kForearm = 29;
// From the hips, in the trunk's own axes; `addArm` flips y for the right one.
constexpr Vec3 kLeftShoulder{0, 22, 47};
constexpr Vec3 kNeck{0, 0, 60};
/// Larger than life, since headgear is what tells one small soldier from another.
constexpr float kHeadSize = 1.14F;
/// A trunk is this much less deep than it is wide.
constexpr Vec3 kFlattened{0.74F, 1, 1};

Model trunkOf(const Outfit& outfit)
{
    Model trunk = outfit.gear;
    trunk.add(lathe({{0, 4}, {17, 4}, {17.5F, 16}, {21.5F, 34}, {22, 46}, {16, 54}, {5, 58}}),
              outfit.chest.value_or(outfit.skin), scaled(kFlattened));
    // The pelvis takes the skirt's material when no thighs are given, so a skirted figure is not
    // bare at the waist.
    trunk.add(ellipsoid({14, 18.5F, 13}, 10), outfit.thighs.value_or(outfit.skirt.value_or(outfit.skin)));
    trunk.add(cylinder(19, 6), outfit.belt, at(0, 0, 6) * scaled(kFlattened));
    return trunk.add(cylinder(6, 12, 8), outfit.skin, at(0, 0, 54));
}

Model headOf(const Outfit& outfit)
{
    Model head = outfit.headgear;
    head.add(ellipsoid({12, 11, 13.5F}), outfit.skin);
    head.add(limb({11, 0, 0}, {12.6F, 0, -3.5F}, 1.3F, 2, 6), outfit.skin);
    head.add(ellipsoid({1, 3, 0.7F}, 6), matte(0x7c4034), at(10, 0, -7.4F));
    // One eye and one ear are modelled on the left, and `paired` supplies both sides.
    return head.add(paired(piece(sphere(1.5F, 6), matte(0x201814), at(10.2F, 4.4F, 0.5F))
                               .add(ellipsoid({1.8F, 1.4F, 3}, 6), outfit.skin, at(0, 11, -1))));
}

Mesh bone(float span, float fromRadius, float toRadius)
{
    return limb({0, 0, 0}, {0, 0, span}, fromRadius, toRadius);
}

/// Hangs from the waist, and spreads to cover both thighs.
Mesh skirtOver(const Transform& trunk, const std::array<Vec3, 2>& knees, float drop)
{
    const Vec3 waist = trunk({0, 0, 8});
    // The hem follows the thighs no further than the knees. The usual drop of 29 ends about two
    // thirds of the way down; one of 60 ends at the knee and then hangs 17 straight down.
    const auto hemOver = [&](Vec3 knee) { return mix(trunk.origin, knee, std::min(drop / kThigh, 1.0F)); };
    const Vec3 right = hemOver(knees[0]);
    const Vec3 left = hemOver(knees[1]);
    const Vec3 below{0, 0, std::max(drop - kThigh, 0.0F)};
    return surface(20, 3, [&](float round, float down) {
        const Vec2 way = kit::heading(round * kit::kTurn);
        const Vec3 outward = trunk.axes * Vec3{way, 0};
        // Each side of the hem follows its own knee, with a soft change between them, so that the
        // cloth stretches over a stride.
        const Vec3 middle = mix(right, left, smoothStep(-12, 12, dot(outward, left - right)));
        const float pleat = 11.5F + drop / 14 + 1.2F * std::cos(10 * round * kit::kTurn);
        Vec3 hem = middle - below + outward * pleat;
        // Keeps the cloth off the ground when the figure kneels or falls.
        hem.z = std::max(hem.z, 3.0F);
        return mix(waist + trunk.axes * (Vec3{way, 0} * kFlattened * 18.5F), hem, down) +
               outward * (3 * swell(0, 1, down));
    });
}

Mesh cape(float wind, float time)
{
    // The cape hangs 10 degrees from the trunk's line in still air and 55 in full wind.
    const Vec2 fall = kit::heading(kit::radians(10 + 45 * wind));
    return surface(8, 6, [=](float across, float down) {
        const float side = 2 * across - 1;
        // Growing with `down`, the folds leave the top edge fixed to the shoulders. `time` enters
        // through a wave of period 1, so the flutter closes at 1.
        const float fold = down * (2.5F * wave(2.5F * across) + (1 + 6 * wind) * wave(down - time));
        return Vec3{-17 + (13 - 6 * down) * side * side - 92 * down * fall.y + fold, side * (21 + 11 * down),
                    55 - 92 * down * fall.x};
    });
}

Transform attitudeOf(const Hand& hand)
{
    // Pitches first and then turns about the vertical, so a yaw swings an already tilted weapon
    // round. Neither trunk nor forearm has a part in it.
    return turned(hand.yaw) * pitched(hand.pitch);
}

} // namespace

Material fairSkin()
{
    return matte(0xf0bc98);
}

Material tannedSkin()
{
    return matte(0xdca070);
}

Material brownSkin()
{
    return matte(0xb4764a);
}

Material darkSkin()
{
    return glossy(0x744830, 0.1F);
}

// The parts read `m_outfit`, because the argument has been moved from; it must therefore stay the
// first member declared.
Figure::Figure(Outfit outfit)
    : m_outfit(std::move(outfit)), m_trunk(trunkOf(m_outfit)), m_head(headOf(m_outfit)),
      m_upperArm(piece(bone(kUpperArm, 8, 6.4F), m_outfit.sleeves.value_or(m_outfit.skin))),
      m_forearm(piece(bone(kForearm - 6, 6.9F, 4.8F), m_outfit.forearms.value_or(m_outfit.skin))
                    .add(sphere(5.4F, 8), m_outfit.skin, at(0, 0, kForearm))),
      m_thigh(piece(bone(kThigh, 10, 7.6F), m_outfit.thighs.value_or(m_outfit.skin))),
      m_shin(piece(bone(kShin, 8.3F, 5.6F), m_outfit.shins.value_or(m_outfit.skin))),
      m_foot(piece(limb({-2, 0, -1.5F}, {13, 0, -3.5F}, 6.5F, 4.6F), m_outfit.shoes))
{}

/// Returns the knee.
Vec3 Figure::addLeg(Model& body, const Stance& stance, float side) const
{
    // The pelvis turns half as far as the shoulders.
    const Vec3 hip = stance.hips + turned(stance.twist / 2)({0, 9.5F * side, 0});
    const Vec3 wanted = side > 0 ? stance.leftFoot : stance.rightFoot;
    // The knee bends forward and a little upward, and sideways toward where the foot stands.
    const Vec3 knee = jointBetween(hip, wanted, kThigh, kShin, {1, (wanted.y - stance.hips.y) / 45, 0.4F});
    const Vec3 shin = normalize(wanted - knee);
    // Measured along the shin and not taken from `wanted`, which may be too far away.
    const Vec3 ankle = knee + shin * kShin;
    // A foot lies flat while it bears weight, and otherwise follows the shin.
    const float loose = std::max(smoothStep(kAnkleHeight + 1, 28, ankle.z), smoothStep(55, 35, stance.hips.z));
    // A shin pointing straight down gives 0; one trailing back by 45 degrees tips the toes down by
    // as much, once the foot is fully loose.
    const float tilt = glm::degrees(std::atan2(-shin.x, -shin.z)) * loose;
    body.add(m_thigh, aimed(hip, knee)).add(m_shin, aimed(knee, ankle));
    body.add(m_foot, at(ankle) * turned(12 * side) * pitched(tilt));
    return knee;
}

/// The hand gets as near to `place` as the arm allows.
Transform Figure::addArm(Model& body, const Transform& trunk, float side, Vec3 place, const Hand& hand) const
{
    const Vec3 shoulder = trunk(kLeftShoulder * Vec3{1, side, 1});
    // The elbow is drawn back, outward and down, as seen from the trunk.
    const Vec3 elbow = jointBetween(shoulder, place, kUpperArm, kForearm, trunk.axes * Vec3{-0.7F, 0.7F * side, -0.6F});
    const Transform upperArm = aimed(shoulder, elbow);
    const Transform forearm = aimed(upperArm({0, 0, kUpperArm}), place);
    body.add(m_upperArm, upperArm).add(m_forearm, forearm);
    // The position comes from the arm but the direction from `hand` alone, so a weapon keeps its
    // angle even where the arm is too short.
    return at(forearm({0, 0, kForearm})) * attitudeOf(hand);
}

Figure::Posed Figure::posed(const Pose& pose, float foregrip, float wind, float time) const
{
    const auto& [stance, arms] = pose;
    // The twist is applied about the spine before the lean, so the figure leans the way it faces
    // however far it is twisted.
    const Transform trunk = at(stance.hips) * pitched(stance.lean) * turned(stance.twist);
    // The eyes stay on the horizon, unless the figure is falling.
    const float headLean = stance.lean * mix(0.3F, 1.0F, smoothStep(30, 70, std::abs(stance.lean))) + stance.nod;

    Posed posed;
    Model& body = posed.body;
    body.add(m_trunk, trunk);
    // The head takes up only a fifth of the twist, and thus keeps looking ahead during a blow.
    body.add(m_head, at(trunk(kNeck)) * pitched(headLean) * turned(stance.look + stance.twist / 5) * scaled(kHeadSize) *
                         at(1, 0, 11.5F));
    // Right first: `skirtOver` relies on this order.
    const std::array knees{addLeg(body, stance, -1), addLeg(body, stance, 1)};
    if (m_outfit.skirt)
        body.add(skirtOver(trunk, knees, m_outfit.skirtLength), *m_outfit.skirt);
    if (m_outfit.cape)
        body.add(cape(wind, time), *m_outfit.cape, trunk);

    posed.rightHand = addArm(body, trunk, -1, stance.hips + arms.right.place, arms.right);
    // Hands are placed from the hips in the figure's axes, not the trunk's. For a gun held level
    // at x 18 with a `foregrip` of 28, the left hand goes to x 46 on the barrel; with a weight of
    // 0 it keeps its own place.
    const Vec3 leftPlace = mix(stance.hips + arms.left.place, posed.rightHand({0, 0, foregrip}), arms.bothHands);
    posed.leftHand = addArm(body, trunk, 1, leftPlace, arms.left);
    return posed;
}

} // namespace troops
