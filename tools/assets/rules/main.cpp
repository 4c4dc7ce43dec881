#include "assets/kit/family.h"
#include "assets/rules/compiler/compiler.h"
#include "core/scenario/scenario.h"

namespace {

rules_compiler::SourceReader sourcesOf(const kit::Workshop& workshop)
{
    return [&workshop](const std::string& name) { return std::string(base::asText(workshop.readSource(name))); };
}

void makeDefaultRules(const kit::Workshop& workshop)
{
    core::BicFile file;
    static_cast<core::RuleSet&>(file) = rules_compiler::compileRules(sourcesOf(workshop));
    workshop.write(core::kDefaultRulesFile, file.write(core::kRulesSections));
}

} // namespace

int main(int argc, char** argv)
{
    return kit::runFamily(argc, argv, "Compiles the default rules and the scenarios.", {{"rules", makeDefaultRules}});
}
