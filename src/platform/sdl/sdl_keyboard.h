#pragma once

#include "platform/keys.h"

#include <SDL_keyboard.h>

namespace platform {

/// `Key::None` for a key that the game does not know.
Key keyOf(const SDL_Keysym& symbol);
Modifiers modifiersOf(unsigned sdlModifiers);

} // namespace platform
