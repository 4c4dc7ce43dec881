/*
 * Plays the game's sounds and music on two device channels, one for effects and one for music.
 * `loadSoundSet` comes first: it hooks into the popups and buttons, opens the sounds, puts them on
 * their channels and then applies the stored volumes and preferences. Era music is handed on to
 * `Music`, while the title and diplomacy pieces are single file sounds on the same channel. Action
 * sounds are opened on demand and belong to the caller.
 */
#include "interface/media/game_audio.h"

#include "engine/engine.h"
#include "engine/media/sampled_sound.h"
#include "engine/popups/popup_defaults.h"
#include "interface/media/channels.h"
#include "interface/media/sound_files.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace interface {
namespace {

using base::Status;
using engine::PlayFlag;
using engine::RampLevel;
using rules::Preference;

constexpr engine::PlayFlags kTitleMusicSettings{PlayFlag::Loop, PlayFlag::Streamed, PlayFlag::Unaccelerated,
                                                PlayFlag::Background};
constexpr engine::PlayFlags kDiplomacyMusicSettings{PlayFlag::Loop, PlayFlag::Unaccelerated};
constexpr engine::Milliseconds kDiplomacyFadeIn = 1500;
// Eras count from 0, so the third era is the first to get the late diplomacy pieces.
constexpr int kFirstLateEra = 2;

// These are the last eight entries of the sound table. `playAmbientSound` counts back from the
// end, so a sound appended after them would shift the choice.
constexpr int kAmbientSoundCount = 8;
constexpr engine::Milliseconds kLeastAmbientPause = 30'000;

// Puts either kind of engine sound behind `ActionSound`. Only a `SampleSound` can follow an
// animation's frames; for the other kind `syncToFrame` does nothing.
template <typename Kind>
class AnimationSound final : public ActionSound {
public:
    explicit AnimationSound(engine::Engine& engine) : sound(engine) {}

    void play() override { sound.play(); }
    void pause() override { sound.pause(); }
    bool isPlaying() const override { return sound.isPlaying(); }
    void syncToFrame([[maybe_unused]] int frame) override
    {
        if constexpr (std::is_same_v<Kind, engine::SampleSound>)
            sound.syncToFrame(frame);
    }

    Kind sound;
};

bool prefers(const Context& context, Preference preference)
{
    return context.game().game.preferences.has(preference);
}

int cultureGroupOf(const Context& context, int player)
{
    return static_cast<int>(context.game().leader(player).race().cultureGroup);
}

} // namespace

GameAudio::GameAudio(Context& context) : m_context(context), m_engine(context.engine()) {}

// The hooks capture `this` but live in objects that the engine shares, so they must be gone before
// the sounds they play are destroyed.
GameAudio::~GameAudio()
{
    m_engine.shared<engine::PopupDefaults>().style.soundPlayer = nullptr;
    m_engine.shared<engine::ButtonStyle>().okClickHook = nullptr;
    m_engine.shared<engine::ButtonStyle>().hoverHook = nullptr;
}

void GameAudio::loadSoundSet()
{
    installHooks();
    engine::DigitalSoundDevice& device = soundDevice(m_context);
    for (int index = 0; index < rules::kSoundCount; ++index) {
        const auto sound = static_cast<rules::Sound>(index);
        m_sounds[index].open(soundFile(sound), sound == rules::Sound::GoTo ? PlayFlag::Loop : engine::PlayFlags{});
        device.addToChannel(kEffectsChannel, m_sounds[index]);
    }
    m_titleMusic.open(kTitleMusicFile, kTitleMusicSettings);
    device.addToChannel(kMusicChannel, m_titleMusic);
    applyAudioPreferences();
}

void GameAudio::installHooks()
{
    engine::PopupStyle& popups = m_engine.shared<engine::PopupDefaults>().style;
    // Number -1 fails the range test in the hook below, so a popup that keeps this default opens
    // without a sound.
    popups.openingSound = {.number = -1, .volume = sound::kFullVolume, .fade = 50};
    popups.soundPlayer = [this](const engine::PopupSound& sound, bool /*opening*/) {
        if (sound.number >= 0 && sound.number < kCityEventSounds && sound.volume != 0)
            playCityEvent(sound.number);
    };
    auto& buttons = m_engine.shared<engine::ButtonStyle>();
    buttons.okClickHook = [this] { playClick(); };
    buttons.hoverHook = [this] { m_hover.play(); };
}

void GameAudio::applyAudioPreferences()
{
    engine::DigitalSoundDevice& device = soundDevice(m_context);
    Volumes::read(m_context.settings()).applyTo(device);

    if (prefers(m_context, Preference::SoundEffects)) {
        device.enableChannel(kEffectsChannel);
        device.clearChannelPause(kEffectsChannel);
    } else {
        device.disableChannel(kEffectsChannel);
    }
    if (prefers(m_context, Preference::Music))
        device.enableChannel(kMusicChannel);
    else
        device.markChannelDisabled(kMusicChannel);
}

void GameAudio::playSoundAtPitch(rules::Sound sound, int cents)
{
    engine::FileSound& played = soundOf(sound);
    played.setPitch(cents);
    played.play();
}

/// No two clicks in a row have the same pitch: 0, -300, -100, 100, -200, and round again.
void GameAudio::playClick()
{
    m_click.setPitch(m_clickPitch);
    m_click.play();
    // A negative pitch rises by 200 and any other falls by 300. Three rises and two falls cancel
    // out, which closes the round after five clicks.
    m_clickPitch += m_clickPitch < 0 ? 200 : -300;
}

void GameAudio::playCityEvent(int index)
{
    // One event plays at a time: a newcomer is dropped while the last one still plays, and is not
    // kept for later.
    if (!prefers(m_context, Preference::SoundEffects) || m_cityEvents[m_lastCityEvent].isPlaying())
        return;
    m_lastCityEvent = index;
    engine::FileSound& sound = m_cityEvents.at(index);
    sound.load();
    sound.setCue(0);
    sound.play();
}

void GameAudio::startAmbientSounds()
{
    m_ambientTimer.startRepeating(kLeastAmbientPause, [this] { playAmbientSound(); });
}

void GameAudio::playAmbientSound()
{
    base::Rand& rand = m_context.rand();
    // The remainder 0 picks the last sound in the table and 7 the eighth from the end.
    engine::FileSound& sound = m_sounds[rules::kSoundCount - 1 - rand() % kAmbientSoundCount];
    // The remainder runs from 0 to twice the rightmost pan, so after the subtraction both extremes
    // and the centre are possible.
    sound.setPan(rand() % (2 * sound::kRightmostPan + 1) - sound::kRightmostPan);
    sound.setPitch(rand() % sound::kWidestPitch - sound::kWidestPitch / 2);
    sound.play();
    // Restarting the timer with a new random period keeps the pauses irregular, between 30,000 and
    // 59,999 milliseconds.
    m_ambientTimer.startRepeating(kLeastAmbientPause + rand() % kLeastAmbientPause, [this] { playAmbientSound(); });
}

std::unique_ptr<ActionSound> GameAudio::openActionSound(std::string_view file)
{
    auto action = std::make_unique<AnimationSound<engine::FileSound>>(m_engine);
    // The caller gets null when the file does not open, and such a sound never reaches the
    // channel.
    if (action->sound.open(file) != Status::Ok)
        return nullptr;
    soundDevice(m_context).addToChannel(kEffectsChannel, action->sound);
    return action;
}

std::unique_ptr<ActionSound> GameAudio::openAmbientSound(std::string_view file, int frameMilliseconds)
{
    auto action = std::make_unique<AnimationSound<engine::SampleSound>>(m_engine);
    if (action->sound.open(file, /*frameSynchronised=*/true) != Status::Ok)
        return nullptr;
    soundDevice(m_context).addToChannel(kEffectsChannel, action->sound);
    action->sound.setFrameTime(frameMilliseconds);
    return action;
}

void GameAudio::startEraMusic(int player, int era, bool buildUp)
{
    // With music turned off the running piece still fades out, but none is made ready, so
    // `current` is null afterwards.
    if (prefers(m_context, Preference::Music))
        m_music.startEraMusic(cultureGroupOf(m_context, player), era, buildUp);
    else
        m_music.retire();
}

void GameAudio::stopAllMusic()
{
    m_titleMusic.pause();
    // This discards the era sequence instead of pausing it, so a later `resumeEraMusic` begins the
    // viewer's era afresh.
    m_music.stopEraMusic();
    m_diplomacyMusic.stop();
}

void GameAudio::resumeEraMusic()
{
    // This only makes a sequence ready; `resume` then finds it unstarted and starts it. With music
    // turned off there is still no sequence, and `resume` has no effect.
    if (!m_music.current())
        startEraMusic(m_context.viewerSlot(), m_context.viewer().era, /*buildUp=*/false);
    m_music.resume();
}

void GameAudio::lowerEraMusic(int milliseconds)
{
    if (engine::SoundSequence* sequence = m_music.current())
        sequence->rampVolume(RampLevel::Full, RampLevel::Silent, milliseconds);
}

void GameAudio::raiseEraMusic(int milliseconds)
{
    if (engine::SoundSequence* sequence = m_music.current())
        sequence->rampVolume(RampLevel::Silent, RampLevel::Full, milliseconds);
}

void GameAudio::playDiplomacyMusic(int partner)
{
    // Barbarians leave the playing piece alone, whereas a partner whose culture group is out of
    // range stops it and gets no new one.
    if (partner <= core::kBarbarians)
        return;
    m_diplomacyMusic.stop();
    const int group = cultureGroupOf(m_context, partner);
    if (group < 0 || group >= core::kCultureGroupCount)
        return;
    const rules::Leader& viewer = m_context.viewer();
    // The partner gives the culture group, but the viewer's own era decides between early and
    // late: group 0 at war in era 2 gives "NALateWar".
    m_diplomacyMusic.open(diplomacyMusicFile(group, viewer.era >= kFirstLateEra, viewer.isAtWarWith(partner)),
                          kDiplomacyMusicSettings);
    soundDevice(m_context).addToChannel(kMusicChannel, m_diplomacyMusic);
    // The ramp is set before playing, so that the piece starts from silence.
    m_diplomacyMusic.rampVolume(RampLevel::Silent, RampLevel::Full, kDiplomacyFadeIn);
    m_diplomacyMusic.play();
}

} // namespace interface
