/*
 * Tries one sign of a sound system after another and answers true at the first, without opening
 * anything for playback.
 */
#include "base/sound_output.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace base {

bool soundOutputMayExist()
{
    namespace fs = std::filesystem;
    // Passing an error code keeps `exists` from throwing; a path that cannot be examined counts as
    // absent.
    std::error_code error;
    for (const char* chosen : {"ALSOFT_DRIVERS", "SDL_AUDIODRIVER", "PULSE_SERVER"})
        if (std::getenv(chosen))
            return true;
    if (fs::exists("/dev/dsp", error))
        return true;
    if (std::ifstream cards("/proc/asound/cards"); cards) {
        std::string firstLine;
        std::getline(cards, firstLine);
        // Without a card the kernel may still provide the list, whose first line then says so.
        if (!firstLine.empty() && firstLine.find("no soundcards") == std::string::npos)
            return true;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && (fs::exists(fs::path(runtime) / "pulse/native", error) ||
                       fs::exists(fs::path(runtime) / "pipewire-0", error));
}

} // namespace base
