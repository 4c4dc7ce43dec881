/*
 * Starts the sound system and places new `GameAudio` and `GameMedia` objects in the context.
 */
#include "app/screens/plugs.h"
#include "engine/engine.h"
#include "interface/media/game_audio.h"
#include "interface/media/game_media.h"

namespace app {

void plugSound(interface::Context& context, bool withSoundSet)
{
    // Returning here leaves the context's present audio in place, so a failed start is no error
    // for the caller.
    if (context.engine().shared<engine::SoundSystem>().startSound(sound::StartFlag::SecondDevice) != base::Status::Ok)
        return;
    auto audio = std::make_unique<interface::GameAudio>(context);
    if (withSoundSet)
        audio->loadSoundSet();
    // Handed over last, so that a wanted sound set is loaded before the context gets the audio.
    context.setAudio(std::move(audio));
}

void plugMedia(interface::Context& context)
{
    context.screens().media = std::make_unique<interface::GameMedia>(context);
}

} // namespace app
