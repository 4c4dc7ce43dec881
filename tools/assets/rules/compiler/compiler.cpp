/*
 * Builds one RuleSet from the sources: the readers fill it, values derived from the records
 * follow, and only then is the whole checked, because the checks compare records with each other.
 */
#include "assets/rules/compiler/compiler.h"

#include "assets/rules/compiler/checks.h"
#include "assets/rules/compiler/fields.h"
#include "core/scenario/validation.h"

namespace rules_compiler {

core::RuleSet compileRules(const SourceReader& read)
{
    const Sources sources(read);
    core::RuleSet rules;
    readGeneral(sources, rules);
    readGround(sources, rules);
    readTechs(sources, rules);
    readBuildings(sources, rules);
    readUnits(sources, rules);
    readPeoples(sources, rules);
    sources.checkAllRead();

    rules.findDefaults();
    rules.findCultureMinRatio();
    checkDesign(sources, rules);
    // This problem has no source entry to point to, so the message names the folder.
    if (const std::string problem = core::findProblemInRules(rules); !problem.empty())
        throw SourceError("data/rules: " + problem);
    return rules;
}

} // namespace rules_compiler
