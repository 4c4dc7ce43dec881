#pragma once

#include "base/rect.h"

namespace engine {
class Engine;
}

namespace app {

/// What the settings say about the screen.
struct DisplaySettings {
    /// The size follows the desktop, or `videoMode`, rather than being 1024 x 768.
    bool keepRes = false;
    /// A width; 0 for the desktop's.
    int videoMode = 0;
};

base::Size chooseScreenSize(DisplaySettings settings, base::Size desktop);

/// Gives the started engine its screen, and shows the window with its icons. False when there is no such screen.
[[nodiscard]] bool openDisplay(engine::Engine& engine, DisplaySettings settings);

} // namespace app
