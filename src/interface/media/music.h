#pragma once

#include "engine/media/sound_sequence.h"

#include <memory>

namespace interface {

/// The era music: a nation's build-up parts, each repeated until something happens in the game, and then the five full
/// tracks of the era, round and round.
class Music {
public:
    explicit Music(engine::Engine& engine) : m_engine(engine) {}

    /// Fades out what plays, and makes ready what the next `updateMusic` starts. An era or a culture group that does
    /// not exist has no music.
    void startEraMusic(int cultureGroup, int era, bool buildUp);
    /// Only the fading out.
    void retire();
    void updateMusic();
    void tickMusic();
    void stopEraMusic();
    /// After its channel has been enabled again.
    void resume();

    /// Null when there is none.
    engine::SoundSequence* current() const { return m_current.get(); }
    /// The part last moved to, counting the build-up parts first; -1 before the start. After the last full track it
    /// falls back to just before the first.
    int position() const { return m_position; }

private:
    engine::Engine& m_engine;
    std::unique_ptr<engine::SoundSequence> m_current;
    std::unique_ptr<engine::SoundSequence> m_previous;
    int m_buildUpCount = 0;
    int m_position = -1;
    /// A round without build-up parts is over: the next `updateMusic` selects the first track instead of starting.
    bool m_ended = false;
};

/// The files of the sequence, in order. The era and the culture group must exist.
std::vector<std::string> eraPlayList(int cultureGroup, int era, bool buildUp);

} // namespace interface
