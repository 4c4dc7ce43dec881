/*
 * Picks the box of a technology on the chart: one function counts what the technology unlocks, the
 * next turns that count into a box, the last turns the box into a click area. They keep no state,
 * so the caller carries each result to the next.
 */
#include "core/scenario/tech_chart.h"

#include "base/math.h"
#include "core/scenario/rule_set.h"

#include <algorithm>
#include <span>

namespace core {
namespace {

// Positions in the default list of technologies, which is why techBoxFor looks here only when
// defaultRules is set.
constexpr std::array kAlwaysWide{4, 7, 8};
constexpr std::array kAlwaysStandard{21, 23, 27, 30, 43, 62, 81};

bool contains(std::span<const int> techs, int tech)
{
    return std::ranges::find(techs, tech) != techs.end();
}

} // namespace

int enabledCount(const RuleSet& rules, int tech, int race, bool ownUnits)
{
    using std::ranges::count;
    const auto isOffered = [&](const UnitType& type) {
        return type.requiredTech == tech && (ownUnits ? type.isAvailableTo(race) : !type.has(Ability::StartsGoldenAge));
    };
    // Rules that passed the load's checks hold at least the fixed jobs.
    const auto jobs = std::span(rules.workerJobs).first(kJobCount);
    // An improvement that both requires the technology and is made obsolete by it counts twice.
    return static_cast<int>(
        std::ranges::count_if(rules.unitTypes, isOffered) + count(rules.buildings, tech, &Building::requiredTech) +
        count(rules.governments, tech, &Government::requiredTech) + count(jobs, tech, &WorkerJob::requiredTech) +
        count(rules.citizenTypes, tech, &CitizenType::requiredTech) +
        count(rules.buildings, tech, &Building::obsoleteBy));
}

TechBox techBoxFor(const RuleSet& rules, int tech, int enabledCount, bool defaultRules)
{
    if (defaultRules && contains(kAlwaysWide, tech))
        return TechBox::Wide;
    if (defaultRules && contains(kAlwaysStandard, tech))
        return TechBox::Standard;
    // The picture has no narrow box for the first era.
    if (enabledCount <= 1 && rules.techs[tech].era != kAncientEra)
        return TechBox::Narrow;
    // A technology of the ancient era with a count of 0 or 1 ends here too.
    if (enabledCount <= 3)
        return TechBox::Standard;
    return enabledCount == 4 ? TechBox::Wide : TechBox::Tall;
}

base::Size clickSize(TechBox box)
{
    constexpr base::Size kSizes[] = {{90, 76}, {174, 77}, {174, 107}, {189, 79}};
    // The rows follow the order of TechBox, so Wide takes the last one, 189 by 79.
    return kSizes[base::toInt(box)];
}

} // namespace core
