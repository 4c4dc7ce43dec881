/*
 * Creates the negotiations and stores them in the context, where `GamePrompter` finds them.
 */
#include "app/screens/plugs.h"
#include "interface/context.h"
#include "screens/negotiation/negotiations.h"

namespace app {

void plugNegotiation(interface::Context& context)
{
    context.screens().negotiation = screens::makeNegotiations(context);
}

} // namespace app
