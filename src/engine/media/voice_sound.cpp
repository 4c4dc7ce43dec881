/*
 * Keeps a sound object only as long as it is of use: a failed start destroys it, and finishing
 * lets go of one that still plays.
 */
#include "engine/media/voice_sound.h"

namespace engine {

Status VoiceSound::start(sound::PcmFormat format)
{
    Status status = createObject();
    if (status == Status::Ok)
        status = object()->start(format);
    if (status != Status::Ok)
        destroyObject();
    return status;
}

void VoiceSound::finish()
{
    if (isPlaying()) {
        object()->finish();
        forgetObject();
    } else {
        destroyObject();
    }
}

} // namespace engine
