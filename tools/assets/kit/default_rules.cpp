/*
 * Prepares a new game from the data folder and hands back its rules, or throws if the default
 * rules are not there.
 */
#include "assets/kit/default_rules.h"

#include "base/path_resolver.h"
#include "core/scenario/scenario.h"

#include <stdexcept>

namespace kit {

core::RuleSet defaultRules(const Workshop& workshop)
{
    const base::PathResolver files(workshop.dataFolder, workshop.dataFolder);
    core::Scenario scenario(files);
    scenario.prepareNewGame();
    if (!scenario.hasDefaultRules())
        throw std::runtime_error("the default rules have not been made");
    return scenario;
}

} // namespace kit
