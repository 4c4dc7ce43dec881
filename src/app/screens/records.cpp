/*
 * Creates the record screens and stores them in the slot that the context keeps for them.
 */
#include "app/screens/plugs.h"
#include "interface/context.h"
#include "interface/ports/screens.h"
#include "screens/history/record_screens.h"

namespace app {

void plugRecords(interface::Context& context)
{
    context.screens().records = screens::makeRecordScreens(context);
}

} // namespace app
