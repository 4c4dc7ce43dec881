#pragma once

#include "engine/graphics/sprite.h"

namespace engine {

/// The engine's own empty and ticked box, with which option lists and check lists start.
struct BoxPictures {
    /// Cuts them from the engine's sheet.
    Status load(Engine& engine);

    Sprite empty;
    Sprite ticked;
};

} // namespace engine
