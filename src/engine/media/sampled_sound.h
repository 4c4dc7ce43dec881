#pragma once

#include "engine/media/sound_object.h"

namespace engine {

/// A short sound that can keep in step with an animation.
class SampledSound : public SoundObject {
public:
    explicit SampledSound(Engine& engine) : SampledSound(engine, sound::SoundType::Sampled) {}

    Status open(std::string_view name, bool frameSynchronised);
    void setName(std::string_view name, bool frameSynchronised);
    virtual Status loadByName();
    Status reload() override { return loadByName(); }

    /// Only a paused channel refuses it.
    Status play() override;
    Status stop() override;

    void setFrameTime(Milliseconds time);
    /// The frame that is showing, counted from 1.
    void syncToFrame(int frame);

protected:
    using SoundObject::SoundObject;

private:
    bool m_frameSynchronised = false;
    Milliseconds m_frameTime = 0;
};

/// The ambient sound of an animation. Loading it again replaces what it held.
class SampleSound : public SampledSound {
public:
    explicit SampleSound(Engine& engine) : SampledSound(engine, sound::SoundType::FrameSynchronised) {}

    Status loadByName() override;
};

} // namespace engine
