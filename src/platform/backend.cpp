/*
 * Keeps track of the living back ends, so that code without a reference can reach the newest.
 * Constructors append to a shared list and destructors remove their own entry wherever it stands,
 * so an older back end takes over when a newer one goes. The rest offers display modes and limits
 * frame sizes.
 */
#include "platform/backend.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace platform {
namespace {

constexpr int kLargestFrameSide = 8192;

constexpr std::array kStandardSizes =
    std::to_array<base::Size>({{640, 480}, {800, 600}, {1024, 768}, {1152, 864}, {1280, 1024}, {1600, 1200}});

/// The living back ends, oldest first. The graphics library's entry point takes no argument, so it finds its here.
std::vector<Backend*>& livingBackends()
{
    // Built on first use, so even a back end with static lifetime finds the list ready and is
    // destroyed before it.
    static std::vector<Backend*> backends;
    return backends;
}

} // namespace

Backend::Backend()
{
    livingBackends().push_back(this);
}

Backend::~Backend()
{
    std::erase(livingBackends(), this);
}

std::vector<DisplayMode> Backend::displayModes() const
{
    const DisplayMode desktop = desktopMode();
    std::vector<base::Size> sizes(kStandardSizes.begin(), kStandardSizes.end());
    if (std::find(sizes.begin(), sizes.end(), desktop.size) == sizes.end())
        sizes.push_back(desktop.size);

    std::vector<DisplayMode> modes;
    // Six sizes in three depths make 18 modes; a desktop of 1920 by 1080 adds a seventh size and
    // makes 21.
    for (const base::Size size : sizes)
        for (const int bitsPerPixel : {8, 16, 32})
            modes.push_back({size, bitsPerPixel, desktop.refreshRate});
    return modes;
}

bool Backend::isShowable(base::Size size)
{
    return size.width > 0 && size.height > 0 && size.width <= kLargestFrameSide && size.height <= kLargestFrameSide;
}

bool hasBackend()
{
    return !livingBackends().empty();
}

Backend& backend()
{
    if (!hasBackend())
        throw std::logic_error("no platform back end exists");
    return *livingBackends().back();
}

} // namespace platform
