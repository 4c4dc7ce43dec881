#include "app/screens/plugs.h"

namespace app {

void plugAdvisors(interface::Context& /*context*/) {}

} // namespace app
