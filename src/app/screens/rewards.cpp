#include "app/screens/plugs.h"

namespace app {

void plugRewards(interface::Context& /*context*/) {}

} // namespace app
