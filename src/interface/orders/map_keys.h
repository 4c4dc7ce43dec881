#pragma once

#include "engine/messages/key_code.h"

namespace interface {

class Context;

/// Does what a key means on the map. `character` is 0 for a key that types none.
void handleMapKey(Context& context, char character, engine::KeyCode key);

} // namespace interface
