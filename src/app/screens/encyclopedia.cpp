#include "app/screens/plugs.h"

namespace app {

void plugEncyclopedia(interface::Context& /*context*/) {}

} // namespace app
