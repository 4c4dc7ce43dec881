#pragma once

#include "engine/media/sound_object.h"

namespace engine {

/// Plays raw samples as they arrive, such as another player's voice.
class VoiceSound : public SoundObject {
public:
    explicit VoiceSound(Engine& engine) : SoundObject(engine, sound::SoundType::Voice) {}

    Status start(sound::PcmFormat format);
    Status submit(base::ByteSpan samples) { return object() ? object()->submit(samples) : Status::NoSoundObject; }
    /// Drops what has not been heard yet.
    Status stop() override { return object() ? object()->stop() : Status::NoFadeTime; }
    /// What was submitted is still heard to its end.
    void finish();
};

} // namespace engine
