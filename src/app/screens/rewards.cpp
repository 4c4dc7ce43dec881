/*
 * Creates the rewards and stores them in the context for `GamePrompter::openPalaceView`.
 */
#include "screens/rewards/rewards.h"

#include "app/screens/plugs.h"
#include "interface/context.h"

namespace app {

void plugRewards(interface::Context& context)
{
    context.screens().rewards = screens::makeRewards(context);
}

} // namespace app
