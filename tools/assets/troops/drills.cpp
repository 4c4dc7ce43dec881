/*
 * Gives each weapon and each kind of labour its poses as plain numbers. A drill builds a stance,
 * mostly through `braced`, joins it to hand positions and strings the poses into tracks; `blow`
 * sets the times of most attacks, while the labourers' rounds list their own. The figure places
 * hands from the hips without turning them with the trunk, so a change of shift or crouch also
 * moves the weapon. A pitch of 0 holds a weapon upright, 90 levels it forward, and more points it
 * downward. Every track ends in the pose it begins with, so that it can be repeated without a
 * jump.
 */
#include "assets/troops/drills.h"

namespace troops {
namespace {

// Also the moment at which `gunDrill` has taken aim. It must stay below `kStrike`, and
// `kFollowThrough` between `kStrike` and 1, or the keys of a track are no longer in order of time.
constexpr float kWindUp = 0.22F;
constexpr float kFollowThrough = 0.56F;

/// With the left foot forward and the knees bent; the hips are `shift` ahead of the middle and `crouch` low.
Stance braced(float shift, float crouch, float lean, float twist)
{
    // The front foot steps out only with a forward shift: at 24 the hips are at 24 and the left
    // foot is at 48, while -8 draws the hips back over feet that stay where they are.
    const float step = std::max(shift, 0.0F);
    return {{shift, 0, kHipHeight - crouch}, lean, twist, {-27, -17, kAnkleHeight}, {24 + step, 15, kAnkleHeight}};
}

Track blow(const Pose& ready, const Pose& windUp, const Pose& strike, const Pose& followThrough)
{
    // In an attack of 650 milliseconds the wind-up is reached at 143, the blow lands at 260 and
    // the follow-through ends at 364; the remaining time leads back to `ready`.
    return {{0, ready}, {kWindUp, windUp}, {kStrike, strike}, {kFollowThrough, followThrough}, {1, ready}};
}

constexpr Hand kShieldAtRest{{27, 24, 16}, 0, -6};
// Covers the front until the blow; `kShieldAside` then takes the shield out to the left, clear of
// the weapon coming forward.
constexpr Hand kShieldUp{{36, 12, 28}, 0, 8};
constexpr Hand kShieldAside{{12, 32, 8}, 0, 0};

Arms twoHanded(Hand right)
{
    // With a weight of 1 the figure puts the left hand on the weapon, `foregrip` along it from the
    // right, so the left place given here does not count in such a pose.
    return {right, {{20, 10, 20}}, 1};
}

} // namespace

Stance kneeling()
{
    // The right ankle is only about 55 from its hip, while a straight leg measures 84, so the knee
    // has to fold sharply.
    return {{-6, 0, 52}, 8, -20, {-46, -14, 13}, {32, 14, kAnkleHeight}};
}

// The first attack is a cut, whose pitch runs from -62 over the shoulder to 78 at the strike and
// on to 124. The second is a thrust: from the wind-up on the pitch stays at 86 to 88, while the
// hand goes from 26 behind the hips to 72 ahead.
Drill swordDrill()
{
    const Pose ready{braced(0, 8, 8, -18), {{{14, -32, 26}, 30}, kShieldUp}};
    return {.rest = {{{0, -43, 10}, 30, -125}, kShieldAtRest},
            .carry = {{{14, -31, 18}, 25, -10}, {{24, 24, 22}, 0, 25}},
            .cheer = {{{-4, -50, 96}, 14, -110}, {{14, 42, 30}, 0, 15}},
            .guard = {braced(-2, 20, 16, -24), {{{8, -33, 30}, 62}, {{42, 6, 26}}}},
            .attacks = {blow(ready, {braced(-8, 5, -8, -42), {{{-20, -32, 84}, -62}, kShieldUp}},
                             {braced(24, 15, 22, 28), {{{66, -12, 46}, 78, 6}, kShieldAside}},
                             {braced(26, 19, 28, 38), {{{56, 4, 8}, 124, 22}, kShieldAside}}),
                        blow(ready, {braced(-10, 10, 0, -48), {{{-26, -30, 24}, 86}, kShieldUp}},
                             {braced(30, 18, 20, 34), {{{72, -10, 36}, 88, 4}, kShieldAside}},
                             {braced(28, 17, 18, 26), {{{60, -12, 32}, 86, 4}, kShieldAside}})}};
}

// The first attack falls from overhead. The second sweeps across, its yaw going from -125 on the
// right to 78 on the left. The negative `foregrip` puts the left hand below the right on the hilt.
Drill greatBladeDrill()
{
    const Pose ready{braced(0, 9, 6, -8), twoHanded({{32, -4, 20}, 42})};
    return {.rest = twoHanded({{19, -17, 22}, 44, -125}),
            .carry = twoHanded({{20, -16, 22}, -22, 20}),
            .cheer = {{{-4, -50, 94}, 14, -110}, {{10, 42, 60}}},
            .guard = {braced(-2, 20, 8, -30), twoHanded({{10, -22, 52}, -12, 20})},
            .attacks = {blow(ready, {braced(-8, 4, -12, -16), twoHanded({{4, -8, 90}, -72})},
                             {braced(24, 16, 22, 8), twoHanded({{60, -2, 38}, 80})},
                             {braced(26, 22, 32, 12), twoHanded({{50, 0, 0}, 116})}),
                        blow(ready, {braced(-8, 10, 0, -60), twoHanded({{-2, -36, 36}, 68, -125})},
                             {braced(24, 16, 16, 6), twoHanded({{56, -4, 32}, 84, -6})},
                             {braced(24, 18, 16, 52), twoHanded({{36, 30, 26}, 88, 78})})},
            .foregrip = -12};
}

// Both attacks are thrusts. The low one stays just short of level; the high one starts with the
// hand 76 above the hips and reaches a pitch of 104, so that the point comes down from above.
Drill spearDrill()
{
    const Pose ready{braced(0, 8, 8, -22), {{{-4, -31, 22}, 80, 4}, kShieldUp}};
    return {.rest = {{{-2, -45, 16}}, kShieldAtRest},
            .carry = {{{10, -31, 16}, 42}, {{24, 24, 22}, 0, 25}},
            .cheer = {{{-4, -50, 90}, 14, -110}, {{8, 46, 34}, 0, 70}},
            .guard = {kneeling(), {{{8, -30, 12}, 58, 4}, {{42, 6, 14}}}},
            .attacks = {blow(ready, {braced(-10, 9, 0, -48), {{{-34, -30, 22}, 84, 4}, kShieldUp}},
                             {braced(18, 16, 18, 24), {{{46, -18, 32}, 88, 6}, kShieldAside}},
                             {braced(16, 15, 16, 18), {{{38, -20, 30}, 88, 6}, kShieldAside}}),
                        blow(ready, {braced(-8, 5, -8, -44), {{{-28, -32, 76}, 94, 4}, kShieldUp}},
                             {braced(18, 14, 22, 26), {{{50, -20, 62}, 104, 6}, kShieldAside}},
                             {braced(16, 15, 20, 20), {{{42, -22, 50}, 100, 6}, kShieldAside}})}};
}

// Hips and hand add up: the wind-up asks for the right hand at -16 - 34 = -50 and the strike at 12
// + 24 = 36, a thrust of 86 with the pike almost level.
Drill pikeDrill()
{
    const Pose ready{braced(-6, 9, 6, -48), twoHanded({{-14, -22, 16}, 78, 6})};
    return {.rest = {{{-2, -46, 18}}, {{2, 27, 8}}},
            .carry = twoHanded({{4, -22, 8}, 42, 24}),
            .cheer = {{{-4, -50, 86}, 14, -110}, {{10, 42, 80}}},
            .guard = {braced(-8, 24, 20, -46), twoHanded({{-4, -20, 2}, 58, 8})},
            .attacks = {blow(ready, {braced(-16, 9, -4, -62), twoHanded({{-34, -20, 20}, 84, 6})},
                             {braced(12, 17, 20, -26), twoHanded({{24, -14, 28}, 88, 5})},
                             {braced(8, 16, 16, -30), twoHanded({{16, -16, 26}, 86, 5})})},
            .foregrip = 40};
}

Drill bowDrill()
{
    const Stance sideways = braced(0, 4, 0, -62);
    const Hand bowOut{{56, 4, 52}, -4};
    const Pose nocking{braced(0, 5, 4, -40), {{{22, -6, 30}}, {{42, 6, 28}, 22}, 0, 1}};
    // Keyed twice in the attack, so that the aim holds until 0.02 before the strike and the
    // release takes a mere 13 of 650 milliseconds. With one key the hand would start to drift at
    // 0.26.
    const Pose drawn{sideways, {{{-8, -10, 56}}, bowOut, 0, 1}};
    return {.rest = {{{4, -30, -2}}, {{24, 42, 14}, 6, 50}},
            .carry = {{{10, -29, 16}}, {{22, 28, 16}, 32, 10}},
            .cheer = {{{8, -40, 64}}, {{10, 30, 100}, -10, 30}},
            .guard = {kneeling(), {{{16, -8, 36}}, {{48, 6, 38}, 6}, 0, 1}},
            .attacks = {{{0, nocking},
                         {0.26F, drawn},
                         {kStrike - 0.02F, drawn},
                         {kStrike, {sideways, {{{-20, -20, 58}}, bowOut}}},
                         {0.72F, {braced(0, 4, 0, -50), {{{-20, -18, 68}}, {{48, 6, 40}, 10}}}},
                         {1, nocking}}}};
}

Drill gunDrill()
{
    // Used for both the wind-up and the strike, which keeps the barrel level and still until the
    // shot. The recoil at 0.5 then takes the hand back by 19, of which the hips give 5, and tips
    // the muzzle up by 11 degrees.
    const Pose aiming{braced(0, 7, 8, -42), twoHanded({{18, -13, 49}, 90, 2})};
    Stance low = kneeling();
    low.twist = -40;
    return {.rest = twoHanded({{21, -12, 14}, 54, 66}),
            .carry = twoHanded({{20, -18, 16}, 55, 52}),
            .cheer = {{{-4, -50, 92}, 14, -110}, {{10, 42, 70}}},
            .guard = {low, twoHanded({{18, -13, 47}, 88, 2})},
            .attacks = {{{0, {braced(0, 7, 6, -38), twoHanded({{16, -14, 36}, 80, 6})}},
                         {kWindUp, aiming},
                         {kStrike, aiming},
                         {0.5F, {braced(-5, 6, -3, -46), twoHanded({{4, -13, 51}, 79, 2})}},
                         {0.75F, aiming},
                         {1, {braced(0, 7, 6, -38), twoHanded({{16, -14, 36}, 80, 6})}}}},
            .foregrip = 28};
}

// The wind-up twists the trunk to -66 and asks for the hand at -64; by the strike it is at 58,
// high and in front.
Drill throwingDrill()
{
    const Pose ready{braced(0, 6, 4, -28), {{{2, -34, 52}, 70}, kShieldUp}};
    return {.rest = {{{-6, -48, 30}, 8, -110}, kShieldAtRest},
            .carry = {{{12, -31, 18}, 40}, {{22, 26, 20}, 0, 25}},
            .cheer = {{{-4, -50, 96}, 14, -110}, {{8, 46, 50}, 0, 70}},
            .guard = {kneeling(), {{{-8, -34, 56}, 72}, {{40, 8, 22}}}},
            .attacks = {blow(ready, {braced(-12, 7, -16, -66), {{{-52, -26, 62}, 66}, {{40, 8, 56}}}},
                             {braced(14, 9, 16, 22), {{{44, -20, 82}, 84}, kShieldAside}},
                             {braced(20, 16, 30, 44), {{{58, 2, 14}, 140}, kShieldAside}})}};
}

Drill staffDrill()
{
    const Pose ready{braced(0, 5, 2, -10), twoHanded({{24, -14, 18}, 8})};
    return {.rest = {{{-2, -46, 20}, 0, -130}},
            .carry = {{{18, -31, 22}, 14}, {{10, 29, 16}}},
            .cheer = {{{-4, -50, 82}, 14, -110}, {{10, 44, 88}}},
            .guard = {kneeling(), {{{28, -28, 50}}, {{30, 16, 8}}}},
            .attacks = {blow(ready, {braced(-6, 3, -6, -20), twoHanded({{14, -14, 42}, -14})},
                             {braced(10, 9, 12, 0), twoHanded({{38, -10, 36}, 28})},
                             {braced(10, 10, 14, 4), twoHanded({{38, -8, 30}, 32})})},
            .foregrip = 24};
}

// The rise takes until 0.62 and hangs there to 0.72, which leaves 0.28 for the fall, so the stroke
// down is much the faster.
Track swinging()
{
    const Pose struck{braced(2, 18, 42, 0), twoHanded({{44, -4, -8}, 112})};
    return {{0, struck},
            {0.2F, {braced(0, 12, 28, -4), twoHanded({{36, -6, 8}, 80})}},
            {0.62F, {braced(-6, 3, -10, -18), twoHanded({{8, -12, 78}, -52})}},
            {0.72F, {braced(-6, 3, -10, -18), twoHanded({{8, -12, 82}, -58})}},
            {1, struck}};
}

// The blade rests in the trunk until 0.15, is drawn round to a yaw of -118, and comes back in the
// last third.
Track felling()
{
    const Pose struck{braced(4, 12, 18, 14), twoHanded({{34, -6, 14}, 96, 4})};
    return {{0, struck},
            {0.15F, struck},
            {0.66F, {braced(-6, 8, 4, -62), twoHanded({{2, -30, 36}, 52, -118})}},
            {1, struck}};
}

// Pitches above 90 point the tool at the ground. It goes in at 142, is levered up through 108 with
// the hand below the hips, and at 70 is swung to the left to empty it.
Track digging()
{
    const Pose poised{braced(0, 8, 18, -30), twoHanded({{10, -16, 26}, 134, 10})};
    return {{0, poised},
            {0.25F, {braced(6, 20, 38, -26), twoHanded({{24, -12, 4}, 142, 8})}},
            {0.5F, {braced(2, 22, 34, -30), twoHanded({{12, -16, -14}, 108, 10})}},
            {0.72F, {braced(-2, 8, 8, 8), twoHanded({{12, -10, 14}, 70, 52})}},
            {1, poised}};
}

// The pull lies between 0.3 and 0.7: hips and hand together come back from 52 to 2, while the
// pitch hardly changes and so keeps the blade down.
Track hoeing()
{
    const Pose raised{braced(2, 8, 16, -22), twoHanded({{24, -12, 24}, 84, 6})};
    return {{0, raised},
            {0.3F, {braced(8, 14, 34, -16), twoHanded({{44, -8, 4}, 124, 6})}},
            {0.7F, {braced(-4, 12, 22, -34), twoHanded({{6, -16, 6}, 128, 8})}},
            {1, raised}};
}

// A pitch near 180 turns the tool's upper end to the ground. With the crouch counted in, the hand
// rises by 50 and then drops.
Track ramming()
{
    const Pose struck{braced(0, 12, 20, -6), twoHanded({{44, -2, 12}, 176})};
    return {{0, struck}, {0.15F, struck}, {0.65F, {braced(-2, 2, 0, -6), twoHanded({{38, -2, 52}, 174})}}, {1, struck}};
}

} // namespace troops
