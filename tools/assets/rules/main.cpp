/*
 * Compiles the default rules first and then each listed scenario, which takes those rules as an
 * input, with sources and results both passing through the workshop.
 */
#include "assets/kit/family.h"
#include "assets/rules/compiler/compiler.h"
#include "base/text.h"
#include "core/scenario/scenario.h"

namespace {

constexpr const char* kScenarioSources[] = {"data/scenarios/inner_sea.toml"};

void makeScenarioFiles(const kit::Workshop& workshop)
{
    const auto read = [&](const std::string& path) { return std::string(base::asText(workshop.readSource(path))); };
    core::BicFile defaults;
    // Only the rules part is assigned; the other members of `defaults` keep their initial state.
    static_cast<core::RuleSet&>(defaults) = rules_compiler::compileRules(read);
    workshop.write(core::kDefaultRulesFile, defaults.write(core::kRulesSections));

    for (const char* source : kScenarioSources) {
        const core::BicFile scenario = rules_compiler::compileScenario(read, source, defaults);
        // The title names the file, so each scenario needs its own, and one that is fit for a
        // path.
        workshop.write("Scenarios/" + base::toUtf8(scenario.version.title) + ".bic",
                       scenario.write(core::kMapSections));
    }
}

} // namespace

int main(int argc, char** argv)
{
    return kit::runFamily(argc, argv, "Compiles the default rules and the scenarios.", {{"rules", makeScenarioFiles}});
}
