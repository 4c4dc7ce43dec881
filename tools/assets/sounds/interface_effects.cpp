/*
 * Gives each sound of the interface a level and a recipe. Longer recipes are functions of their
 * own and short ones stand in the table; both mix foley noises with phrases played by instruments.
 * Nothing is synthesised while the table is built, only when a caller runs `make`. Strengths
 * inside a recipe therefore settle just the balance of its parts, while the level beside it sets
 * how loud the whole is.
 */
#include "assets/audio/band.h"
#include "assets/sounds/effects.h"

// Whatever has a pitch is in D major, as the game's theme is.
namespace sounds {
namespace {

using namespace audio;

Wave fanfare()
{
    // Notes are numbered in semitones, 62 being a D. The four trumpet notes start 0.14 seconds
    // apart and end at 0.56, so the chord and the drum come in at 0.58, straight after them. A
    // step of 0 sounds all the notes of a phrase together.
    return phrase("trumpet", {69, 69, 74, 78}, 0.14F, 0.14F)
        .add(phrase("brass", {62, 69, 74, 81}, 0, 0.9F, 1), 0.58F)
        .add(phrase("timpani", {38}, 0, 1), 0.58F, 0.6F);
}

Wave wonder()
{
    // The last harp note starts at 0.49, so the choir at 0.4 rises under the end of the run. The
    // horn's second note comes at 0.5 + 0.45 = 0.95, together with the bell.
    return phrase("harp", {50, 57, 62, 66, 69, 74, 78, 81}, 0.07F, 1)
        .add(phrase("choir", {57, 62, 66, 69}, 0, 2.2F, 1.3F), 0.4F)
        .add(phrase("horn", {62, 69}, 0.45F, 1.5F, 1), 0.5F, 0.8F)
        .add(phrase("bells", {74}, 0, 2), 0.95F, 0.5F);
}

Wave marchingDrums()
{
    // Four quick strokes from 0 to 0.21, then two slow ones at 0.42 and 0.7. The horn uses the
    // same start and step, so that its notes fall on the slow strokes.
    return phrase("snare", {0, 0, 0, 0}, 0.07F, 0.07F, 0.2F)
        .add(phrase("snare", {0, 0}, 0.28F, 0.2F), 0.42F)
        .add(phrase("horn", {57, 62}, 0.28F, 0.3F), 0.42F, 0.8F);
}

Wave breakage(kit::Seed seed)
{
    // High, very short clangs crowded into a fifth of a second pass for breaking glass. The seed
    // lets two riots break differently.
    return scattered(9, 0.2F, seed, [](kit::Random& random) { return clang(random.between(1500, 3800), 0.03F); });
}

Wave launch()
{
    // The filter opens from 120 to 900 and closes again while the loudness swells and fades, so
    // the roar grows brighter as it nears its height.
    return noise(5).below({120, 500, 900, 600, 250}).shaped({0, 0.8F, 1, 0.8F, 0.4F, 0}).add(blast(2), 0.5F, 0.6F);
}

Wave skylark()
{
    // One generator serves all the notes and moves on with each, so the notes differ, while the
    // fixed seed gives the same song each time.
    kit::Random random(3);
    // Notes of 0.06 seconds every 0.075 leave gaps of only 0.015, which makes a nearly unbroken
    // trill of about two seconds.
    return repeated(26, 0.075F,
                    [&](int) {
                        const float pitch = random.between(3000, 4600);
                        return chirp(0.06F, {pitch, pitch + random.spread(900)});
                    })
        .shaped({0.3F, 1, 1, 0.3F});
}

Wave meadowlark()
{
    // Each part starts just after the one before it ends: 0.26 is followed by 0.3, 0.5 by 0.56,
    // and the last short note, over at 0.87, by 0.92. Lengthening a part means moving the later
    // ones.
    return chirp(0.26F, {3300, 4100, 4000})
        .add(chirp(0.2F, {3500, 2900}), 0.3F)
        .add(repeated(4, 0.08F,
                      [](int note) {
                          // Even notes start at 2300 and odd ones at 2800, and both slide to 2900,
                          // so the four alternate between a wide and a narrow rise.
                          return chirp(0.07F, {2300.0F + 500 * (note % 2), 2900});
                      }),
             0.56F)
        .add(chirp(0.3F, {3100, 2300}), 0.92F);
}

Wave oriole()
{
    return chirp(0.14F, {1300, 1650})
        .add(chirp(0.1F, {1900, 1750}), 0.17F)
        .add(chirp(0.34F, {1450, 2150, 1900, 1350}), 0.3F);
}

Wave woodlark()
{
    return repeated(10, 0.15F,
                    [](int note) {
                        // The song sinks by 120 with each note, from 3500 for the first to 2420
                        // for the tenth.
                        const float pitch = 3500 - 120 * static_cast<float>(note);
                        return chirp(0.11F, {pitch + 300, pitch, pitch - 150});
                    })
        .shaped({0.4F, 1, 0.6F});
}

Wave screech(float length, const Curve& pitch)
{
    // The filter follows the same curve as the voice, so the tone stays strong while it slides.
    // The fast pulsing roughens it.
    return buzz(length, pitch, 0.02F).through(pitch, 3).pulsed(70, 0.5F).shaped({0, 1, 0.8F, 0.5F, 0.25F, 0});
}

Wave howl()
{
    // The cut at 620 lies under twice the pitch for nearly the whole howl, which leaves a hollow,
    // almost pure tone.
    return buzz(2.6F, {290, 430, 470, 465, 450, 410, 320}, 0.008F).below(620).shaped({0, 0.8F, 1, 0.9F, 0.6F, 0});
}

} // namespace

// The table is built at the first call and lives until the program ends, so the reference stays
// good.
const std::vector<Effect<rules::Sound>>& interfaceEffects()
{
    using enum rules::Sound;
    // The recipes in the table capture nothing, because `make` is a plain function pointer.
    // Related sounds are told apart by direction: Ok and Cancel share their first knock, then Ok
    // goes up to 880 and Cancel down to 440. A level may be shifted from its named step, so
    // `kFaint - 5` is -36.
    static const std::vector<Effect<rules::Sound>> kEffects{
        // Controls.
        {Ok, kSoft, [] { return knock(587).add(knock(880, 0.03F), 0.06F); }},
        {Cancel, kSoft, [] { return knock(587).add(knock(440, 0.03F), 0.06F); }},
        {Button, kSoft, [] { return knock(740); }},
        {ActionButton, kSoft, [] { return knock(494).add(ping(1175, 0.04F), 0.01F, 0.3F); }},
        {Check, kSoft, [] { return knock(1320, 0.006F).add(knock(1760, 0.01F), 0.04F); }},
        {Arrows, kFaint, [] { return knock(988, 0.01F); }},
        {MouseOver, kFaint - 5, [] { return knock(1480, 0.005F); }},
        {Select, kSoft, [] { return knock(659).add(ping(1319, 0.05F), 0, 0.3F); }},
        {SelectOption, kSoft, [] { return knock(880, 0.014F); }},
        {SelectText, kFaint, [] { return paper(0.06F, 1).add(knock(1100, 0.006F), 0.02F); }},
        {SelectCulture, kSoft,
         [] {
             return phrase("harp", {74, 81}, 0.05F, 0.2F, 0.3F);
         }},
        {SelectImprovement, kSoft, [] { return knock(330, 0.03F).add(clang(1480, 0.04F), 0, 0.3F); }},
        {SliderDown, kFaint, [] { return knock(830, 0.008F).add(knock(700, 0.008F), 0.03F); }},
        {SliderUp, kFaint, [] { return knock(830, 0.008F).add(knock(990, 0.008F), 0.03F); }},
        {DropDown, kFaint,
         [] {
             // The knock comes at 0.09, just before the whoosh ends at 0.12, as if the list hit
             // its stop.
             return whoosh(0.12F, {2000, 900}).add(knock(620), 0.09F);
         }},
        {Buzzer, kSoft,
         [] {
             // A low note that sinks by one semitone, heard as a refusal.
             return phrase("bassoon", {46, 45}, 0.11F, 0.11F, 0.2F);
         }},

        // Windows and pages.
        {WindowDown, kFaint,
         [] {
             // The sweep falls here and rises for the window going up, whose closing knock is also
             // an octave higher, at 520 against 260.
             return whoosh(0.22F, {1400, 400}).add(knock(260), 0.18F, 0.6F);
         }},
        {WindowUp, kFaint,
         [] {
             return whoosh(0.22F, {400, 1400}).add(knock(520), 0.18F, 0.5F);
         }},
        {PageTurn, kFaint + 3, [] { return paper(0.3F, 2); }},
        {MorphBuilding, kSoft,
         [] {
             // The marimba's notes start at 0.1, 0.19 and 0.28, all while the stones are still
             // falling.
             return rubble(14, 0.35F).add(phrase("marimba", {62, 69, 74}, 0.09F, 0.1F), 0.1F);
         }},
        {MorphText, kFaint,
         [] {
             // The pulses quicken from 11 to 16 a second, so the hiss becomes a hurried chatter.
             return noise(0.4F).through(3800, 2).pulsed({11, 16}).shaped({0, 1, 1, 0});
         }},
        {AdvisorPopup, kSoft,
         [] {
             return phrase("harp", {62, 69, 74}, 0.07F, 0.4F);
         }},
        {InfoPopup, kSoft,
         [] {
             return phrase("vibraphone", {69, 74}, 0.09F, 0.3F);
         }},
        {MapMessage, kFaint, [] { return ping(1175, 0.09F); }},
        {Ring, kSoft,
         [] {
             return phrase("glockenspiel", {86, 86}, 0.13F, 0.4F);
         }},

        // The map and the cities.
        {MiniMap, kFaint, [] { return paper(0.1F, 3).add(ping(880, 0.04F), 0.03F, 0.6F); }},
        {Grid, kFaint, [] { return repeated(4, 0.035F, [](int) { return knock(1250, 0.005F); }); }},
        {GoTo, kFaint, [] { return sine(1.2F, 295).pulsed(5, 0.6F).looped(0.2F); }},
        {EndTurn, kSoft, [] { return phrase("bells", {62}, 0, 0.7F, 0.8F).add(thud(90), 0, 0.3F); }},
        {GoodyHut, kClear,
         [] {
             // The notes start 0.08 apart but last 0.3, so they run into one another.
             return phrase("kalimba", {62, 66, 69, 71, 74}, 0.08F, 0.3F);
         }},
        {WhatToBuild, kSoft, [] { return clang(1175, 0.1F).add(clang(1175, 0.16F), 0.17F); }},
        {Money, kSoft, [] { return coins(16, 0.4F).add(thud(140), 0.3F, 0.6F); }},
        {Resources, kSoft,
         [] {
             return phrase("marimba", {69, 74}, 0.06F, 0.1F, 0.3F);
         }},
        {CityView, kSoft, [] { return crowd(1.6F, 24, 150, 1).add(phrase("bells", {69}, 0, 1), 0.1F, 1.5F); }},
        {CityFortress, kClear,
         [] {
             // The creak ends at 0.4, just where the thud and the clang fall, so the gate seems to
             // swing and then shut.
             return creak(0.4F, {28, 46}).add(thud(70, 0.12F), 0.38F).add(clang(310, 0.12F), 0.4F);
         }},
        {Celebration, kClear, [] { return fanfare().add(phrase("applause", {60}, 0, 1.8F, 1), 0.3F, 0.6F); }},
        {Wonder, kLoud, wonder},
        {Military, kClear, marchingDrums},
        {BarbarianRaid, kClear,
         [] {
             // The shouting starts at 0.35, right after the horn's second note at 0.3.
             return phrase("horn", {50, 57}, 0.3F, 0.6F).add(crowd(1.5F, 22, 190, 2), 0.35F);
         }},
        {Unrest1, kClear, [] { return crowd(1.8F, 30, 130, 3); }},
        {Unrest2, kClear, [] { return crowd(1.8F, 36, 165, 4).add(breakage(1), 0.6F, 0.4F); }},
        {Unrest3, kClear, [] { return crowd(2, 44, 200, 5).add(rubble(30, 1), 0.4F, 0.5F).add(breakage(2), 1, 0.4F); }},

        // The spaceship.
        {SpaceFadeIn, kSoft,
         [] {
             // The tone climbs two octaves while its pulses quicken from 8 to 30 a second. Fading
             // out runs both the other way.
             return sine(0.9F, {220, 880}).pulsed({8, 30}, 0.5F).shaped({0, 0.7F, 1, 0}).echoing(1);
         }},
        {SpaceFadeOut, kSoft,
         [] {
             return sine(0.9F, {880, 220}).pulsed({30, 8}, 0.5F).shaped({0, 1, 0.6F, 0}).echoing(1);
         }},
        {SpaceSelect, kSoft, [] { return chirp(0.05F, 1175).add(chirp(0.08F, 1760), 0.06F); }},
        {SpaceLaunch, kLoud, launch},

        // The warrior of the closing screen.
        {QualeLight, kSoft, [] { return knock(210).add(ping(1175, 0.1F), 0.01F, 0.6F); }},
        {QualeLight2, kClear, [] { return clang(880, 0.4F).add(ping(1760, 0.3F), 0, 0.5F); }},
        {QualeWarriorScratch, kSoft,
         [] {
             // Seven pulses a second over 0.7 seconds make about five scratches.
             return noise(0.7F).through(2400, 1.5F).pulsed(7).shaped({1, 1, 0.4F});
         }},
        {QualeWarriorSmash, kLoud,
         [] {
             // The blow lands at 0.2, before the whoosh is over at 0.25, so no gap opens between
             // swing and hit. The thud has double strength to outweigh the clang.
             return whoosh(0.25F, {400, 1100}).add(thud(70, 0.1F), 0.2F, 2).add(clang(420, 0.15F), 0.2F);
         }},
        {QualeWarriorVictory, kClear,
         [] {
             return cry(0.9F, {150, 220, 230, 190}).add(fanfare(), 0.3F);
         }},
        {QualeWarriorDeath, kClear,
         [] {
             // Four notes sink by semitones, 0.3 apart, and finish at 1.2; the body falls at 1.25,
             // after the last of them.
             return phrase("trombone", {53, 52, 51, 50}, 0.3F, 0.3F).add(thud(70, 0.1F), 1.25F);
         }},

        // The countryside.
        {Cricket, kFaint - 5, [] { return repeated(6, 0.36F, [](int) { return chirp(0.13F, 4300).pulsed(31); }); }},
        {Wolf, kFaint, [] { return howl().echoing(1.2F); }},
        {Hawk, kFaint - 2,
         [] {
             return screech(1, {2300, 3000, 2800, 2500, 2100}).echoing(1);
         }},
        {Eagle, kFaint - 2,
         [] {
             // Each call starts 90 lower than the one before, from 2700 down to 2340, and all of
             // them end at 2100, so the slide gets shorter.
             return repeated(5, 0.19F, [](int call) { return screech(0.13F, {2700.0F - 90 * call, 2100}); }).echoing(1);
         }},
        {Meadowlark, kFaint - 2, [] { return meadowlark().echoing(0.6F); }},
        {Oriole, kFaint - 2, [] { return oriole().add(oriole(), 1.2F, 0.7F).echoing(0.8F); }},
        {Skylark, kFaint - 4, [] { return skylark().echoing(0.5F); }},
        {Woodlark, kFaint - 3, [] { return woodlark().echoing(0.7F); }},
    };
    return kEffects;
}

} // namespace sounds
