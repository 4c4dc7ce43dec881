#pragma once

#include "assets/audio/wave.h"
#include "base/bytes.h"

/// Each throws for a sound that is silent or clips.
namespace audio {

base::Bytes encodeWav(const Wave& wave);

/// A WAV file a quarter of the size. It is padded to whole blocks, so a loop has to fill them exactly.
base::Bytes encodeCompactWav(const Wave& wave);
inline constexpr int kCompactWavBlock = 2041;

base::Bytes encodeMp3(const Stereo& sound);

} // namespace audio
