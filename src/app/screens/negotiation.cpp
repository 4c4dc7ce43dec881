#include "app/screens/plugs.h"

namespace app {

void plugNegotiation(interface::Context& /*context*/) {}

} // namespace app
