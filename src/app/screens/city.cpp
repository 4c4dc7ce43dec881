#include "app/screens/plugs.h"

namespace app {

void plugCityScreens(interface::Context& /*context*/) {}

} // namespace app
