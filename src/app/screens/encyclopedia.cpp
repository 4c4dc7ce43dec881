/*
 * Fills two of the context's slots, the encyclopedia and the tutorial, with newly made objects.
 */
#include "screens/encyclopedia/encyclopedia.h"

#include "app/screens/plugs.h"
#include "interface/context.h"

namespace app {

void plugEncyclopedia(interface::Context& context)
{
    context.screens().encyclopedia = screens::makeEncyclopedia(context);
    context.screens().tutorial = screens::makeLessons(context);
}

} // namespace app
