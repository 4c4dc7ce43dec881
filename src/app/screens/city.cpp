/*
 * Creates the city screens and stores them in the context for `GamePrompter::openCityScreen`.
 */
#include "app/screens/plugs.h"
#include "interface/context.h"
#include "interface/ports/screens.h"
#include "screens/city/city_management.h"

namespace app {

void plugCityScreens(interface::Context& context)
{
    context.screens().city = screens::makeCityScreens(context);
}

} // namespace app
