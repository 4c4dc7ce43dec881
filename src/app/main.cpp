/*
 * Checks the data folder, takes the instance lock, opens the desktop and runs the shell; each
 * failure prints one line and gives EXIT_FAILURE.
 */
#include "app/game_shell.h"
#include "platform/process.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

int fail(const std::string& reason)
{
    std::fprintf(stderr, "Orv3: %s\n", reason.c_str());
    return EXIT_FAILURE;
}

std::uint32_t clockSeed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Only the low 32 bits are kept, so seeds come round again after about 49.7 days.
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

} // namespace

int main()
{
    const base::PathResolver files(base::PathResolver::defaultUserFolder(), base::PathResolver::defaultDataFolder());
    // With the error code, a failed lookup counts as a missing folder instead of throwing.
    if (std::error_code error; !std::filesystem::is_directory(files.dataFolder(), error))
        return fail("the game's data folder is missing: " + files.dataFolder());
    const platform::InstanceLock lock(files.userFolder() + "/avorvelanda321030");
    if (lock.isHeldElsewhere())
        return fail("the game is running already");

    std::string whyNot;
    // Declared before the shell, so that it is destroyed after it.
    const std::unique_ptr<platform::Backend> desktop = platform::openDesktop(whyNot);
    if (!desktop)
        return fail(whyNot);

    app::GameShell shell(files, clockSeed());
    if (!shell.start(whyNot))
        return fail(whyNot);
    shell.mainLoop();
    return EXIT_SUCCESS;
}
