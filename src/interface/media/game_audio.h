/*
 * Implements the `Audio` port with sounds held as members, so they live exactly as long as this
 * object. Simple requests go straight to a sound or to `Music`; those that depend on preferences,
 * the viewer or a partner are worked out in the source file. `loadSoundSet` has to run before the
 * interface's sounds and the title music can be heard.
 */
#pragma once

#include "engine/media/file_sound.h"
#include "engine/messages/engine_timer.h"
#include "interface/media/music.h"
#include "interface/ports/audio.h"

namespace interface {

class Context;

/// The game's sounds and music, played through the engine.
class GameAudio final : public Audio {
public:
    explicit GameAudio(Context& context);
    ~GameAudio() override;

    /// Opens the interface's sounds and the title music, which are silent until then, and hooks into the controls.
    void loadSoundSet();
    const Music& music() const { return m_music; }

    void applyAudioPreferences() override;

    void playSound(rules::Sound sound) override { soundOf(sound).play(); }
    void playSoundAtPitch(rules::Sound sound, int cents) override;
    void playCityEventSound(rules::CityEventSound sound) override { playCityEvent(static_cast<int>(sound)); }
    void startAmbientSounds() override;
    void stopAmbientSounds() override { m_ambientTimer.stop(); }
    std::unique_ptr<ActionSound> openActionSound(std::string_view file) override;
    std::unique_ptr<ActionSound> openAmbientSound(std::string_view file, int frameMilliseconds) override;

    void playTitleMusic() override { m_titleMusic.play(); }
    void fadeOutTitleMusic(int milliseconds) override { m_titleMusic.fadeOutOver(milliseconds); }
    void startEraMusic(int player, int era, bool buildUp) override;
    // A game event calls for this one, which moves the music on in any case; `tickMusic` does so
    // only after a full track has ended.
    void updateMusic() override { m_music.updateMusic(); }
    void tickMusic() override { m_music.tickMusic(); }
    void stopEraMusic() override { m_music.stopEraMusic(); }
    void stopAllMusic() override;
    void resumeEraMusic() override;
    void lowerEraMusic(int milliseconds) override;
    void raiseEraMusic(int milliseconds) override;
    void playDiplomacyMusic(int partner) override;
    void fadeOutDiplomacyMusic(int milliseconds) override { m_diplomacyMusic.fadeOutOver(milliseconds); }

private:
    static constexpr int kCityEventSounds = 5;

    // `at` throws for a value outside the table instead of reading past it.
    engine::FileSound& soundOf(rules::Sound sound) { return m_sounds.at(static_cast<int>(sound)); }
    void installHooks();
    void playClick();
    void playCityEvent(int index);
    void playAmbientSound();

    Context& m_context;
    // Must stay ahead of the sounds, whose initialisers use it: members are initialised in the
    // order of declaration.
    engine::Engine& m_engine;
    std::array<engine::FileSound, rules::kSoundCount> m_sounds =
        engine::arrayOf<engine::FileSound, rules::kSoundCount>(m_engine);
    // Declared after the sounds that its callback plays, so it is destroyed before them.
    engine::EngineTimer m_ambientTimer{m_engine};

    // The sound set names no files for these, so they are not heard.
    std::array<engine::FileSound, kCityEventSounds> m_cityEvents =
        engine::arrayOf<engine::FileSound, kCityEventSounds>(m_engine);
    int m_lastCityEvent = 0;
    engine::FileSound m_click{m_engine};
    // The pitch of the next click, in cents; `playClick` moves it on after each use.
    int m_clickPitch = 0;
    engine::FileSound m_hover{m_engine};

    engine::FileSound m_titleMusic{m_engine};
    // Reopened with another file for each meeting, unlike the title music, which `loadSoundSet`
    // opens.
    engine::FileSound m_diplomacyMusic{m_engine};
    Music m_music{m_engine};
};

} // namespace interface
