#include "app/screens/plugs.h"

namespace app {

void plugRecords(interface::Context& /*context*/) {}

} // namespace app
