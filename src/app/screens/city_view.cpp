/*
 * Creates the city views and hands them to the context, which owns the slot.
 */
#include "screens/city_view/city_view.h"
#include "app/screens/plugs.h"
#include "interface/context.h"
#include "interface/ports/screens.h"

namespace app {

void plugCityView(interface::Context& context)
{
    context.screens().cityView = screens::makeCityViews(context);
}

} // namespace app
