#pragma once

#include "base/bytes.h"
#include "base/flags.h"
#include "base/status.h"

#include <string>

namespace sound {

using base::Status;
using Milliseconds = int;

enum class SoundType { File = 1, Sampled = 2, FrameSynchronised = 5, Voice = 6, Sequence = 8 };

enum class PlayFlag {
    Loop = 0x2,
    /// Decoded while it plays, from the file named at its creation. It needs no loading.
    Streamed = 0x4,
    /// Playing hands the object over to the library, which frees it once it has ended.
    OneShot = 0x80,

    /// Its samples do not outlast a reinitialisation of the device.
    Resident = 0x1,

    // Hints on where a sound is kept and mixed. They are recorded, and change nothing that is heard.
    Cached = 0x10,
    Accelerated = 0x40,
    Unaccelerated = 0x100,
    Background = 0x400,
};
using PlayFlags = base::Flags<PlayFlag>;

inline constexpr int kFullVolume = 127;
inline constexpr int kLeftmostPan = -64;
inline constexpr int kRightmostPan = 63;
/// In cents, either way.
inline constexpr int kWidestPitch = 1200;
inline constexpr Milliseconds kDefaultFadeTime = 1000;

inline constexpr int kMostParts = 40;
inline constexpr auto kSequenceFull = static_cast<Status>(43);

/// The ends of a volume ramp, relative to the sound's own volume.
enum class RampLevel { Silent = -1, Full = 0 };

/// Of raw samples, which are signed and little-endian.
struct PcmFormat {
    int rate = 0;
    int channels = 0;
    int bitsPerSample = 16;

    friend bool operator==(const PcmFormat&, const PcmFormat&) = default;
};

/// A sound of the library, which owns it. What does not apply to its type is `Unsupported` or does nothing.
class Sound {
public:
    virtual SoundType type() const = 0;

    /// Reads a WAV or MP3 file, by its path on this system.
    virtual Status load(const std::string& /*path*/) { return Status::Unsupported; }
    virtual bool isLoaded() const { return false; }
    /// Opens a streamed sound ahead of its first play.
    virtual Status prepareStream() { return Status::Unsupported; }
    virtual Milliseconds length() const { return 0; }
    /// Where the next play starts.
    virtual Status setCue(Milliseconds /*position*/) { return Status::Unsupported; }

    /// A loaded sound starts again; one that is streamed goes on from where it is. Ends any fade.
    virtual Status play() = 0;
    virtual Status pause() = 0;
    /// Unless it is a voice or a sequence, the caller may now forget it: the next creation of a sound frees it.
    virtual Status stop() = 0;
    virtual bool isPlaying() const = 0;

    virtual void setPlayFlags(PlayFlags flags) = 0;
    virtual PlayFlags playFlags() const = 0;
    virtual void setLoop(bool loop) = 0;
    bool isLooping() const { return playFlags().has(PlayFlag::Loop); }

    virtual void setVolume(int volume) = 0;
    /// A stereo sound keeps its own directions.
    virtual void setPan(int pan) = 0;
    virtual void setPitch(int cents) = 0;
    virtual void setFadeTime(Milliseconds time) = 0;
    /// Sinks to silence over the fade time, then halts and goes back to its beginning.
    virtual Status fadeOut() = 0;
    /// The sound plays on at the level that the ramp ends on.
    virtual void rampVolume(RampLevel from, RampLevel to, Milliseconds time) = 0;

    // Sampled sounds that follow an animation.

    virtual void setFrameTime(Milliseconds /*time*/) {}
    /// Jumps to the frame, counted from 1, if it has drifted audibly from it.
    virtual void syncToFrame(int /*frame*/) {}

    // Sequences.

    virtual Status addPart(const std::string& /*path*/) { return Status::Unsupported; }
    virtual void clearParts() {}
    /// So many of the first parts repeat until another is selected; the others are heard once.
    virtual void setRepeatingParts(int /*count*/) {}
    /// It follows the present part without a gap, or starts at once if that has ended.
    virtual Status selectPart(int /*index*/) { return Status::Unsupported; }
    /// False once a part has ended with no other selected.
    virtual bool hasPartToPlay() const { return false; }

    // Voices, which play raw samples as they are given them.

    virtual Status start(PcmFormat /*format*/) { return Status::Unsupported; }
    virtual Status submit(base::ByteSpan /*samples*/) { return Status::Unsupported; }
    /// Hands it over to the library, which frees it when all that was submitted has been heard.
    virtual void finish() {}

protected:
    ~Sound() = default;
};

} // namespace sound
