/*
 * Writes a WAV file for each interface and unit effect, one job apiece, through `kit::runFamily`.
 * The wave is made only when its job runs.
 */
#include "assets/audio/encoding.h"
#include "assets/kit/family.h"
#include "assets/sounds/effects.h"
#include "interface/media/sound_files.h"

namespace {

template <typename Name>
kit::Job jobFor(const std::string& file, sounds::Effect<Name> effect)
{
    // The file name and the effect are captured by copy, because the job runs after `jobFor` has
    // returned and its parameters are gone.
    return {file, [=](const kit::Workshop& workshop) {
                const audio::Wave wave = effect.make();
                workshop.write(file, audio::encodeWav(wave.lasting(wave.seconds()).levelled(effect.level)));
            }};
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<kit::Job> jobs;
    for (const auto& effect : sounds::interfaceEffects())
        jobs.push_back(jobFor(interface::soundFile(effect.name), effect));
    for (const auto& effect : sounds::unitEffects())
        jobs.push_back(jobFor("Sounds\\Units\\" + std::string(effect.name) + ".wav", effect));
    return kit::runFamily(argc, argv, "Makes the sounds of the interface and the units.", jobs);
}
