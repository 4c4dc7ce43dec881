#pragma once

#include "assets/audio/band.h"
#include "assets/audio/score.h"

namespace audio {

/// A score's notes, a line for each of its players in the order of their letters.
struct Arrangement {
    std::vector<Line> lines;
    /// Of the sections, without a closing chord.
    float length = 0;
};

enum class Ending { None, ClosingChord };

Arrangement arrange(const Score& score, std::span<const Section> sections, Ending ending);

/// The score's form, a closing chord, and its dying away.
Stereo perform(Band& band, const Score& score);
/// What rings on after the end is heard at the beginning.
Stereo performLoop(Band& band, const Score& score, std::span<const Section> sections);

} // namespace audio
