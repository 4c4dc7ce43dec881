#pragma once

#include "assets/audio/instruments.h"
#include "assets/kit/family.h"

#include <array>
#include <map>
#include <string>
#include <vector>

/// Scores as they are written; data/music/README.md describes the notation.
namespace audio {

/// A sign of the notation with its place in time, in bars.
struct Sign {
    float start = 0;
    float length = 0;
    char symbol = '1';
    int octave = 0;
    bool isRaised = false;

    /// For a digit: how many steps of the scale it lies above 1.
    int steps() const { return symbol - '1' + 7 * octave; }
};

struct Passage {
    std::vector<Sign> signs;
    int bars = 0;
};

/// Throws at a sign that it does not know.
Passage parsePassage(std::string_view text);

struct Strain {
    Passage chords;
    Passage tune;
};

struct Player {
    enum class Role { Tune, Ornamented, Second, Pattern, Drone };

    Instrument instrument;
    int octave = 4;
    float level = 0;
    float pan = 0;
    Role role = Role::Tune;
    Passage pattern;
};

/// One strain, played by some of the players.
struct Section {
    char strain;
    std::string players;
};

struct Score {
    int tonic = 0; ///< In semitones above C.
    std::array<int, 7> mode{};
    float beatsPerMinute = 80;
    int beatsPerBar = 4;
    std::map<char, Strain> strains;
    std::map<char, Player> players;
    std::vector<Section> form;
    std::vector<Section> buildUp;

    float barLength() const { return 60 * static_cast<float>(beatsPerBar) / beatsPerMinute; }
};

using Scores = std::map<std::string, Score>;

/// Throws with the line that is at fault.
Scores parseScores(std::string_view text);
/// The piece of that name in data/music/<book>.txt.
Score readScore(const kit::Workshop& workshop, std::string_view book, const std::string& piece);

} // namespace audio
