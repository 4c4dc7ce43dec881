#include "app/screens/plugs.h"

namespace app {

void startSoundLibrary(interface::Context& /*context*/) {}

void plugSoundSet(interface::Context& /*context*/) {}

void plugMedia(interface::Context& /*context*/) {}

} // namespace app
