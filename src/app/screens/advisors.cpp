/*
 * Creates the advisors and stores them in the context, where `GamePrompter` finds them.
 */
#include "screens/advisors/advisors.h"

#include "app/screens/plugs.h"
#include "interface/context.h"

namespace app {

void plugAdvisors(interface::Context& context)
{
    context.screens().advisors = screens::makeAdvisors(context);
}

} // namespace app
