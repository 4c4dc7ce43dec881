/*
 * Turns a sound file into 16-bit samples through libsndfile. open() admits only files that the
 * other methods can work with; after that readChunk() serves piecewise playing and readAll() takes
 * everything left. Both go through read() and share the file's one position, which seek() moves.
 */
#include "sound/decoder.h"

#include <algorithm>
#include <limits>

namespace sound {
namespace {

constexpr sf_count_t kChunkFrames = 4096;

} // namespace

std::unique_ptr<Decoder> Decoder::open(const std::string& path)
{
    SF_INFO info{};
    SNDFILE* const file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        return nullptr;
    // Made before the checks, so that a rejected file is closed by the decoder's destructor.
    auto decoder = std::make_unique<Decoder>(file, info);
    if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0 || info.frames <= 0)
        return nullptr;
    return decoder;
}

Milliseconds Decoder::length() const
{
    // The division relies on open() having refused a rate of zero.
    const double milliseconds = 1000.0 * static_cast<double>(m_info.frames) / m_info.samplerate;
    return static_cast<Milliseconds>(std::min<double>(milliseconds, std::numeric_limits<Milliseconds>::max()));
}

void Decoder::seek(Milliseconds position)
{
    // Widened before multiplying: 60000 ms at 44100 Hz gives 2646000000, too much for a 32-bit
    // int.
    sf_seek(m_file.get(), sf_count_t{position} * m_info.samplerate / 1000, SEEK_SET);
}

Pcm Decoder::read(sf_count_t frames)
{
    // By way of floats, since libsndfile neither scales nor clips them alike for every format.
    std::vector<float> exact(frames * m_info.channels);
    // Cut to the frames really read; a negative count becomes none.
    exact.resize(std::max<sf_count_t>(sf_readf_float(m_file.get(), exact.data(), frames), 0) * m_info.channels);

    Pcm pcm{{m_info.samplerate, m_info.channels}, std::vector<std::int16_t>(exact.size())};
    std::ranges::transform(exact, pcm.samples.begin(), [](float sample) {
        // Full scale, 1.0, would become 32768 and is held at 32767.
        return static_cast<std::int16_t>(std::max(-32768.0F, std::min(sample * 32768, 32767.0F)));
    });
    return pcm;
}

Pcm Decoder::readChunk()
{
    Pcm chunk = read(kChunkFrames);
    if (chunk.format.channels == 2)
        return chunk;
    Pcm stereo{{chunk.format.rate, 2}, {}};
    // Each mono sample is written twice, so 5, -3 becomes 5, 5, -3, -3.
    for (const std::int16_t sample : chunk.samples)
        stereo.samples.insert(stereo.samples.end(), 2, sample);
    return stereo;
}

/// The length that the file states is not trusted.
Pcm Decoder::readAll()
{
    // Reading no frames yields an empty Pcm that already carries the format.
    Pcm all = read(0);
    for (Pcm chunk; !(chunk = read(kChunkFrames)).samples.empty();)
        all.samples.insert(all.samples.end(), chunk.samples.begin(), chunk.samples.end());
    return all;
}

} // namespace sound
