/*
 * Looks up an instrument by name, first among the programs and then among the drums, and throws if
 * neither table has it.
 */
#include "assets/audio/instruments.h"

#include <map>
#include <stdexcept>
#include <string>

namespace audio {

Instrument instrumentNamed(std::string_view name)
{
    // Program numbers count from 0, as FluidSynth takes them, so they are one lower than in
    // General MIDI lists that count from 1. The keys view string literals, which last as long as
    // the program runs.
    static const std::map<std::string_view, int> kPrograms{
        {"piano", 0},         {"electric-piano", 4}, {"harpsichord", 6}, {"celesta", 8},     {"glockenspiel", 9},
        {"vibraphone", 11},   {"marimba", 12},       {"bells", 14},      {"dulcimer", 15},   {"organ", 19},
        {"reed-organ", 20},   {"accordion", 21},     {"lute", 24},       {"guitar", 25},     {"jazz-guitar", 26},
        {"clean-guitar", 27}, {"double-bass", 32},   {"bass", 33},       {"fretless", 35},   {"synth-bass", 38},
        {"violin", 40},       {"viola", 41},         {"cello", 42},      {"contrabass", 43}, {"tremolo", 44},
        {"pizzicato", 45},    {"harp", 46},          {"timpani", 47},    {"strings", 48},    {"slow-strings", 49},
        {"choir", 52},        {"voices", 53},        {"trumpet", 56},    {"trombone", 57},   {"tuba", 58},
        {"horn", 60},         {"brass", 61},         {"saxophone", 65},  {"oboe", 68},       {"english-horn", 69},
        {"bassoon", 70},      {"clarinet", 71},      {"flute", 73},      {"recorder", 74},   {"pan-flute", 75},
        {"shakuhachi", 77},   {"ocarina", 79},       {"warm-pad", 89},   {"polysynth", 90},  {"halo-pad", 94},
        {"crystal", 98},      {"sitar", 104},        {"shamisen", 106},  {"koto", 107},      {"kalimba", 108},
        {"fiddle", 110},      {"shawm", 111},        {"taiko", 116},     {"applause", 126},
    };
    // These are keys of the drum kit, not programs: 38 is the snare here but the synth bass above.
    static const std::map<std::string_view, int> kDrumKeys{
        {"kick", 36},   {"rim", 37},    {"snare", 38},      {"low-tom", 41},  {"hi-hat", 42}, {"tom", 45},
        {"cymbal", 49}, {"ride", 51},   {"tambourine", 54}, {"bongo", 60},    {"conga", 63},  {"low-conga", 64},
        {"shaker", 70}, {"claves", 75}, {"wood-block", 77}, {"triangle", 81},
    };
    if (const auto program = kPrograms.find(name); program != kPrograms.end())
        return {program->second};
    // "snare" gives program 0 with key 38, and the presence of a key makes Band::seat() choose the
    // drum bank. "flute" gives program 73 and no key.
    if (const auto key = kDrumKeys.find(name); key != kDrumKeys.end())
        return {0, key->second};
    throw std::runtime_error("there is no instrument named " + std::string(name));
}

} // namespace audio
