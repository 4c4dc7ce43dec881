#pragma once

#include "sound/mixed_sound.h"

/// The three ways in which a sound gets its samples.
namespace sound {

/// One file, loaded whole or streamed. Serves the file sounds and the sampled sounds.
class RecordedSound final : public MixedSound {
public:
    RecordedSound(Mixer& mixer, SoundType type, std::string path) : MixedSound(mixer, type), m_path(std::move(path)) {}

    Status load(const std::string& path) override;
    bool isLoaded() const override;
    Status prepareStream() override;
    Milliseconds length() const override;
    Status setCue(Milliseconds position) override;
    void setFrameTime(Milliseconds time) override { m_frameTime = time; }
    void syncToFrame(int frame) override;
    void unload() override { m_whole.reset(); }

private:
    Status prepare() override;
    void rewind() override { m_stream.reset(); }
    Pcm nextChunk() override;

    std::string m_path;
    std::shared_ptr<const Buffer> m_whole;
    std::unique_ptr<Decoder> m_stream;
    Milliseconds m_cue = 0;
    Milliseconds m_frameTime = 0;
};

/// Files that are streamed one after another, in the order in which they are selected.
class PartSequence final : public MixedSound {
public:
    explicit PartSequence(Mixer& mixer) : MixedSound(mixer, SoundType::Sequence) {}

    Status addPart(const std::string& path) override;
    void clearParts() override;
    void setRepeatingParts(int count) override;
    Status selectPart(int index) override;
    bool hasPartToPlay() const override;

private:
    Status prepare() override { return Status::Ok; }
    void rewind() override;
    Pcm nextChunk() override;

    std::vector<std::string> m_parts;
    int m_repeatingParts = 0;
    std::optional<int> m_selected;
    std::unique_ptr<Decoder> m_stream;
};

/// Samples that the program supplies as it goes.
class RawSound final : public MixedSound {
public:
    explicit RawSound(Mixer& mixer) : MixedSound(mixer, SoundType::Voice) {}

    Status start(PcmFormat format) override;
    Status submit(base::ByteSpan samples) override;
    void finish() override;

private:
    Status prepare() override { return m_format ? Status::Ok : Status::NotInitialised; }
    void rewind() override { m_waiting.clear(); }
    Pcm nextChunk() override;

    std::optional<PcmFormat> m_format;
    std::vector<std::int16_t> m_waiting;
};

} // namespace sound
