/*
 * Gives each sound of the units a name, a level and a recipe. The helpers either make a source,
 * such as a footstep or a motor, or fit a finished wave to its use: `atHit` delays it to the
 * moment of the blow, `steady` makes it fit for repeating, and `passing` lets it come and go. The
 * entries are grouped by what the unit is doing, and the timing rules differ between the groups.
 */
#include "assets/audio/band.h"
#include "assets/sounds/effects.h"

namespace sounds {
namespace {

using namespace audio;

// This has to agree with the moment at which the animations show a hit. Attacks either wait this
// long in silence or fill the time with a swing, a flight or a creak.
constexpr float kHit = 0.3F;
/// The sounds of moving are started over and over.
constexpr float kStride = 0.5F;

Wave atHit(const Wave& wave)
{
    // Adding to an empty wave leaves silence before the sound. Times inside the wave then count
    // from the hit, not from the start.
    return Wave().add(wave, kHit);
}

Wave footstep(int foot)
{
    // The two feet differ in pitch and in the seed of their scuff, so that a walk doesn't sound
    // like one step copied.
    return thud(foot % 2 == 0 ? 105 : 120, 0.025F)
        .add(noise(0.1F, foot + 1).through(1500, 0.8F).struck(0.03F), 0.01F, 0.35F);
}

Wave hoof(int leg)
{
    // The legs count from 0, so three beats knock at 380, 450 and 520.
    return knock(380 + 70 * static_cast<float>(leg), 0.012F).add(thud(120, 0.02F));
}

Wave motor(float length, const Curve& firing, float brightness)
{
    // One curve drives both the pitch of the buzz and the pulses of the noise, which keeps the
    // puffs in step with the engine when it changes speed.
    return buzz(length, firing, 0.04F).add(noise(length).pulsed(firing), 0, 0.6F).below(brightness);
}

/// Nearer, then away.
Wave passing(const Wave& wave)
{
    return wave.shaped({0, 0.6F, 1, 0.8F, 0.35F, 0});
}

Wave steady(const Wave& wave)
{
    // The wave dips to 0.4 at both ends, which softens the joint when it is started again without
    // opening a hole of silence. The length is set last, so that each repeat takes exactly one
    // stride.
    return wave.shaped({0.4F, 1, 1, 1, 1, 1, 1, 0.4F}).lasting(kStride);
}

Wave twang(float pitch)
{
    // The string starts 15 percent sharp, 172.5 for a pitch of 150, and settles at once, while the
    // closing filter takes away its brightness.
    return buzz(0.2F, {1.15F * pitch, pitch, pitch}).below({2400, 500, 300}).struck(0.05F);
}

Wave explosion(float size)
{
    // Bigger explosions throw more stones for longer: size 1.4 gives 30 of them, as 30.8 is cut to
    // a whole number, over 0.98 seconds.
    return blast(size).add(rubble(static_cast<int>(22 * size), 0.7F * size), 0.15F, 0.2F);
}

Wave whinny()
{
    // The pulses slow from 13 to 9 a second, which gives the falling cry its shake.
    return cry(0.8F, {620, 980, 860, 700, 480}).pulsed({13, 9}, 0.7F);
}

Wave trumpeting()
{
    return buzz(0.9F, {300, 520, 560, 540, 380}, 0.05F)
        .through({900, 1500, 1100}, 2)
        .pulsed(38, 0.4F)
        .shaped({0, 1, 1, 0.7F, 0});
}

Wave machineGun()
{
    // Each round has its own seed, so the shots are not identical. The last of the six starts at
    // 0.375.
    return repeated(6, 0.075F, [](int round) { return blast(0.07F, round + 1); });
}

} // namespace

const std::vector<Effect<std::string_view>>& unitEffects()
{
    // The names must match those in the animations letter for letter, as each also becomes the
    // name of a file. Footsteps are two steps 0.25 apart, which fill a stride evenly; hooves are
    // three beats within 0.2 seconds and then a rest up to 0.42, which makes a gallop.
    static const std::vector<Effect<std::string_view>> kEffects{
        // Moving.
        {"Footsteps", kFaint, [] { return repeated(2, kStride / 2, footstep).lasting(kStride); }},
        {"Hooves", kFaint + 2, [] { return repeated(3, 0.095F, hoof).lasting(0.42F); }},
        {"Wheels", kFaint,
         [] {
             return steady(noise(kStride).below(320).add(creak(0.25F, {45, 60}), 0.1F, 0.4F));
         }},
        {"Engine", kFaint + 2, [] { return steady(motor(kStride, 46, 520)); }},
        {"Oars", kFaint, [] { return creak(0.15F, 50).shaped(0.4F).add(splash(0.4F, 1), 0.1F).lasting(kStride); }},
        {"Sail", kFaint,
         [] {
             return steady(noise(kStride).through({600, 1000, 650}, 0.7F).add(creak(0.3F, {30, 38}), 0.1F, 0.3F));
         }},
        {"Steamer", kFaint + 2,
         [] { return steady(noise(kStride).through(520, 1).pulsed(4).add(motor(kStride, 32, 220))); }},
        {"Propeller", kSoft,
         [] {
             // The pitch falls from 104 to 84 as the plane goes by, as the sound of anything
             // passing does.
             return passing(motor(2, {104, 104, 98, 86, 84}, 1100));
         }},
        {"Jet", kSoft,
         [] {
             return passing(noise(2).below({1200, 3200, 700}).add(sine(2, {3100, 2900, 2000}), 0, 0.05F));
         }},
        {"Rotor", kSoft,
         [] { return passing(noise(2).below(600).pulsed(13).pulsed(13).add(motor(2, 78, 400), 0, 0.25F)); }},

        // Attacking.
        {"Sword", kClear - 2,
         [] {
             // The swing lasts exactly until the hit, so the clang falls where it ends.
             return whoosh(kHit, {600, 2000}).shaped(0.4F).add(clang(1650, 0.1F), kHit);
         }},
        {"Blow", kClear,
         [] {
             return whoosh(kHit, {300, 900}).shaped(0.4F).add(thud(110), kHit).add(knock(290), kHit);
         }},
        {"Bow", kClear - 2,
         [] {
             // The string sounds at once, the arrow flies from 0.05 to 0.3, and the knock marks
             // its arrival at the hit.
             return twang(150).add(whoosh(0.25F, {3000, 1600}), 0.05F, 0.4F).add(knock(330), kHit);
         }},
        {"Throw", kClear - 2,
         [] {
             return whoosh(kHit, {1500, 700}).shaped(0.5F).add(knock(220, 0.03F), kHit);
         }},
        {"Musket", kClear, [] { return Wave().add(knock(1800, 0.005F), 0.2F, 0.3F).add(blast(0.3F), kHit); }},
        {"Rifle", kClear, [] { return atHit(blast(0.12F).add(blast(0.25F, 5), 0.09F, 0.25F)); }},
        {"MachineGun", kClear, [] { return Wave().add(machineGun(), 0.18F); }},
        {"Cannon", kLoud, [] { return atHit(blast(0.7F)); }},
        {"Catapult", kClear,
         [] {
             // The creak quickens until the hit. There the arm strikes its stop and the stone
             // flies off, so for this weapon the hit is the release.
             return creak(kHit, {25, 70})
                 .shaped(0.4F)
                 .add(knock(130, 0.05F), kHit)
                 .add(whoosh(0.35F, {900, 400}), kHit, 0.5F);
         }},
        {"Rocket", kClear,
         [] {
             // The motor runs on to 0.8, under and beyond the blast at 0.3.
             return noise(0.8F)
                 .through({600, 2400, 1300}, 0.8F)
                 .shaped({0, 0.7F, 1, 0.5F, 0.2F, 0})
                 .add(blast(0.35F), kHit);
         }},
        {"Torpedo", kClear,
         [] {
             return thud(80).add(bubbles(24, 0.55F), 0.05F, 0.4F).add(whoosh(0.5F, {300, 700}), 0.15F, 0.6F);
         }},

        // Ending.
        {"Fall", kClear - 2,
         [] {
             // The cry is over at 0.35, and the body lands at 0.5 with a little loose earth.
             return cry(0.35F, {170, 150, 105}).shaped(0.5F).add(thud(85), 0.5F).add(rubble(5, 0.2F), 0.5F, 0.3F);
         }},
        {"HorseFall", kClear - 2, [] { return whinny().shaped(0.5F).add(thud(65, 0.1F), 0.65F); }},
        {"Elephant", kClear, [] { return trumpeting().add(thud(50, 0.15F), 0.9F); }},
        {"Collapse", kClear,
         [] {
             // The creaking slows down as the beams give way. The stones start at 0.3, before it
             // ends, and the heavy thud falls among them.
             return creak(0.4F, {60, 25}).add(rubble(30, 0.8F), 0.3F).add(thud(70, 0.1F), 0.45F);
         }},
        {"Explosion", kLoud, [] { return explosion(1.4F); }},
        {"Sinking", kClear,
         [] {
             // Three stages overlap: the hull creaks until 0.8, the water closes over it from 0.4,
             // and the bubbles begin as the creaking stops.
             return creak(0.8F, {40, 18}).add(splash(1.3F, 2), 0.4F).add(bubbles(36, 1.1F), 0.8F, 0.4F);
         }},
        {"Bomb", kLoud,
         [] {
             // The whistle falls for 0.42 seconds and the explosion starts at 0.4, so no silence
             // comes between them.
             return chirp(0.42F, {2300, 1300}).shaped(0.15F).add(explosion(1.1F), 0.4F);
         }},
        {"Nuke", kLoud + 2,
         [] {
             // The blast's noise lasts 2.9 + 0.1 = 3 seconds, as long as the rumble laid under it,
             // so the two end together.
             return blast(2.9F).add(noise(3).below({500, 250, 90}).shaped({0, 1, 0.7F, 0.3F, 0}), 0, 0.7F);
         }},
        {"Beam", kClear,
         [] {
             return buzz(0.9F, {1900, 700, 380, 240}).below(3000).pulsed(42, 0.6F).struck(0.4F).add(blast(0.6F), 0.45F);
         }},

        // At ease and at work.
        {"Ready", kSoft, [] { return footstep(0).add(clang(950, 0.04F), 0.1F, 0.5F).add(knock(240), 0.2F); }},
        {"Cheer", kSoft, [] { return crowd(1.1F, 12, 200, 8); }},
        {"Horn", kSoft,
         [] {
             // With a step of 0 both notes sound at once, as a fifth.
             return phrase("tuba", {43, 50}, 0, 0.8F);
         }},
        {"Dig", kFaint,
         [] {
             // The earth drops 0.22 after the spade goes in, which is 0.52 from the start of the
             // sound.
             return atHit(noise(0.2F).through({2200, 900}, 1).struck(0.06F).add(rubble(8, 0.2F), 0.22F, 0.5F));
         }},
        {"Pick", kFaint, [] { return atHit(clang(2100, 0.035F).add(rubble(5, 0.2F), 0.02F, 0.5F)); }},
        {"Chop", kFaint + 2, [] { return atHit(knock(310, 0.025F).add(paper(0.07F, 4), 0, 0.4F)); }},
        {"Hammer", kFaint, [] { return atHit(knock(520).add(clang(1900, 0.025F), 0, 0.5F)); }},
    };
    return kEffects;
}

} // namespace sounds
