#include "app/screens/plugs.h"

namespace app {

void plugCityView(interface::Context& /*context*/) {}

} // namespace app
