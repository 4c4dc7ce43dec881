#pragma once

#include "assets/splashes/settings.h"

#include <string_view>

namespace splashes {

/// A wonder's subject and where it stands.
struct WonderScene {
    scene::Model subject;
    Setting setting;
};

/// By its name in the default rules; throws for a name without a scene.
WonderScene wonderScene(std::string_view name);

} // namespace splashes
