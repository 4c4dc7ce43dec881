#pragma once

#include "sound/api/sound.h"

#include <sndfile.h>

#include <memory>
#include <vector>

namespace sound {

/// Samples, their channels in turn.
struct Pcm {
    PcmFormat format;
    std::vector<std::int16_t> samples;
};

/// Reads a mono or stereo sound file of any format that libsndfile knows.
class Decoder {
public:
    /// Null for a file that is missing, damaged or empty.
    static std::unique_ptr<Decoder> open(const std::string& path);

    Decoder(SNDFILE* file, const SF_INFO& info) : m_file(file, sf_close), m_info(info) {}

    Milliseconds length() const;
    void seek(Milliseconds position);
    /// The next fraction of a second, always in stereo so that any two files can follow each other. Empty at the end.
    Pcm readChunk();
    Pcm readAll();

private:
    Pcm read(sf_count_t frames);

    std::unique_ptr<SNDFILE, decltype(&sf_close)> m_file;
    SF_INFO m_info;
};

} // namespace sound
