/*
 * Encodes sound with libsndfile into bytes in memory. The three public functions pick the channels
 * and the format; encode() checks the level, lets libsndfile write to a MemoryFile through
 * callbacks, and hands over its bytes once the encoder is closed.
 */
#include "assets/audio/encoding.h"

#include <sndfile.h>

#include <stdexcept>

namespace audio {
namespace {

/// From 0, the best, to 1. This gives about 80 kilobits a second.
constexpr double kMp3Compression = 0.55;

/// A file in memory, for libsndfile to write.
struct MemoryFile {
    base::Bytes bytes;
    sf_count_t position = 0;

    static MemoryFile& of(void* file) { return *static_cast<MemoryFile*>(file); }
    static sf_count_t length(void* file) { return std::ssize(of(file).bytes); }
    static sf_count_t tell(void* file) { return of(file).position; }
    static sf_count_t read(void* /*target*/, sf_count_t /*count*/, void* /*file*/) { return 0; }

    static sf_count_t seek(sf_count_t offset, int whence, void* file)
    {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(file) : length(file);
        return of(file).position = origin + offset;
    }

    static sf_count_t write(const void* source, sf_count_t count, void* file)
    {
        MemoryFile& self = of(file);
        // The file grows but never shrinks: rewriting 44 bytes at the start of 1000 leaves 1000,
        // as when a header is updated after the samples.
        self.bytes.resize(std::max(length(file), self.position + count));
        std::copy_n(static_cast<const std::uint8_t*>(source), count, self.bytes.begin() + self.position);
        self.position += count;
        return count;
    }
};

base::Bytes encode(const Wave& interleaved, int channels, int format)
{
    // Put as a negation so that a peak that is not a number is refused too. A peak of exactly 1
    // counts as clipping.
    if (const float peak = interleaved.peak(); !(peak > 0.005F && peak < 1))
        throw std::runtime_error("the sound is silent or clips");

    MemoryFile memory;
    SF_VIRTUAL_IO access{MemoryFile::length, MemoryFile::seek, MemoryFile::read, MemoryFile::write, MemoryFile::tell};
    SF_INFO info{.samplerate = kRate, .channels = channels, .format = format};
    SNDFILE* const file = sf_open_virtual(&access, SFM_WRITE, &info, &memory);
    if (!file)
        throw std::runtime_error(sf_strerror(nullptr));
    double compression = kMp3Compression;
    sf_command(file, SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    const bool complete = sf_write_float(file, interleaved.samples.data(), interleaved.size()) == interleaved.size();
    // Closing comes first in the test, so the file is closed even after a short write. It also
    // writes out what the encoder still holds, so the bytes are complete only after it.
    if (sf_close(file) != 0 || !complete)
        throw std::runtime_error("the sound cannot be encoded");
    return std::move(memory.bytes);
}

} // namespace

base::Bytes encodeWav(const Wave& wave)
{
    return encode(wave, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}

base::Bytes encodeCompactWav(const Wave& wave)
{
    return encode(wave, 1, SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM);
}

base::Bytes encodeMp3(const Stereo& sound)
{
    Wave interleaved;
    // Left and right alternate: {a, b} and {c, d} become a, c, b, d. The right side must be at
    // least as long as the left.
    for (int index = 0; index < sound.left.size(); ++index)
        interleaved.samples.insert(interleaved.samples.end(), {sound.left.samples[index], sound.right.samples[index]});
    return encode(interleaved, 2, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
}

} // namespace audio
