#pragma once

#include "base/math.h"
#include "interface/animation/actions.h"
#include "interface/animation/clip.h"
#include "interface/ports/action_sound.h"

#include <memory>
#include <string>

namespace engine {
class IniFile;
}

namespace interface {

class Audio;

/// All that a unit type or an effect needs to be animated: for each action a clip and a sound, as a description file
/// names them. It holds no playing state, and is shared by all who play it.
class AnimationData {
public:
    static constexpr int kDefaultSpeed = 150;

    /// `FileNotFound` when there is no such description. An action whose own files are missing just goes without.
    engine::Status load(engine::Engine& engine, Audio& audio, std::string_view path);

    const std::string& path() const { return m_path; }
    /// Map pixels a second; above 0.
    int speed() const { return m_speed; }
    /// Whether the highest indices of its frames are shadows rather than colours.
    bool hasShadowPixels() const { return m_version != 0; }

    bool hasAction(Action action) const { return clip(action) != nullptr; }
    /// Null for an action without animation.
    Clip* clip(Action action) const { return entry(action).clip; }
    /// 1 for an action without animation.
    int frameCount(Action action) const { return hasAction(action) ? clip(action)->frameCount() : 1; }
    /// In seconds; 0 for an action without animation.
    float frameTime(Action action) const;

    /// The sound that all instances share; null for none.
    ActionSound* sharedSound(Action action) const { return entry(action).sound.get(); }
    /// The file of a sound that each instance opens for itself, to follow its frames; empty for none.
    const std::string& ambientSoundPath(Action action) const { return entry(action).ambientPath; }

private:
    struct Entry {
        Clip* clip = nullptr;
        std::unique_ptr<ActionSound> sound;
        std::string ambientPath;
    };

    const Entry& entry(Action action) const { return m_entries[base::toInt(action)]; }
    std::string fileBeside(std::string_view name) const;
    void loadClips(engine::Engine& engine, engine::IniFile& description);
    void loadSounds(Audio& audio, engine::IniFile& description);

    std::string m_path;
    int m_speed = kDefaultSpeed;
    int m_version = 0;
    std::map<std::string, Clip> m_clips; ///< By file.
    std::array<Entry, kActionCount> m_entries;
};

} // namespace interface
