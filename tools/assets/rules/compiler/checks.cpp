/*
 * Tests the finished rule records one group after another and stops at the first that breaks a
 * rule, blaming the source entry it was read from. Records and entries are matched by index, and
 * nations by their id, so both lists must keep the same order. The checks follow references as
 * plain indices, with kNone for "no reference", and leave the rules unchanged. checkDesign decides
 * the order in which the groups run.
 */
#include "assets/rules/compiler/checks.h"

#include "core/map/tile.h"
#include "core/scenario/tech_chart.h"

#include <algorithm>
#include <fmt/core.h>
#include <set>

namespace rules_compiler {
namespace {

using namespace core;

constexpr int kMaxLuxuries = 8;
constexpr std::size_t kMinCityNames = 25;
/// The science advisor's page between its tabs, its title and its buttons, and the advisor's corner of it.
constexpr base::Rect kChart{69, 64, 1016, 724};
constexpr base::Rect kAdvisorCorner{804, 0, 1024, 240};

// The condition is an argument, so it is evaluated on every call. Some callers rely on this and
// count or insert inside it.
void require(bool condition, const Value& entry, std::string_view reason)
{
    if (!condition)
        entry.fail(reason);
}

/// Which technologies a player who researches whatever is possible ends up knowing.
std::vector<bool> reachableTechs(const RuleSet& rules)
{
    std::vector<bool> known(rules.techs.size());
    const auto isKnown = [&](int tech) { return tech == kNone || known[tech]; };
    // A prerequisite may stand later in the list, so one pass is not enough. If A needs B and B
    // needs C, listed in that order, C becomes known in the first round, B in the second and A in
    // the third. A round that can still make progress adds at least one, so techCount rounds
    // suffice. Technologies in a circle, or behind one, stay false.
    for (int round = 0; round < rules.techCount(); ++round) {
        for (int tech = 0; tech < rules.techCount(); ++tech)
            known[tech] = std::ranges::all_of(rules.techs[tech].prerequisites, isKnown);
    }
    return known;
}

// NotRequiredForEra is masked out because it marks a technology as optional and is no gift to the
// player. Any other flag counts, as does a good that needs the technology.
bool givesSomething(const RuleSet& rules, int tech)
{
    return enabledCount(rules, tech, kBarbarianRace, false) > 0 ||
           rules.techs[tech].flags.without(TechFlag::NotRequiredForEra).any() ||
           std::ranges::count(rules.goods, tech, &Good::requiredTech) > 0;
}

void checkTechs(const Sources& sources, const RuleSet& rules)
{
    const std::vector<bool> reachable = reachableTechs(rules);
    for (int index = 0; index < rules.techCount(); ++index) {
        const Tech& tech = rules.techs[index];
        const Value& entry = sources.techs[index];
        require(reachable[index], entry, "it can never be researched: its prerequisites run in a circle");
        require(givesSomething(rules, index), entry, "it gives nothing");
        for (const int needed : tech.prerequisites) {
            if (needed == kNone)
                continue;
            const Tech& prerequisite = rules.techs[needed];
            require(prerequisite.era <= tech.era, entry, "it requires a technology of a later era");
            // Otherwise a player could not complete the required technologies without also
            // researching an optional one.
            require(tech.has(TechFlag::NotRequiredForEra) || !prerequisite.has(TechFlag::NotRequiredForEra), entry,
                    "it requires an optional technology without being optional itself");
        }
    }
}

// A box's kind, and so its size, depends on how much the technology enables for this race. A
// layout that fits one nation can therefore overlap for another.
void checkChart(const Sources& sources, const RuleSet& rules, int race, bool ownUnits)
{
    std::vector<base::Rect> boxes;
    for (int index = 0; index < rules.techCount(); ++index) {
        const Tech& tech = rules.techs[index];
        const TechBox kind = techBoxFor(rules, index, enabledCount(rules, index, race, ownUnits), true);
        const base::Rect box = base::Rect::at({tech.x, tech.y}, clickSize(kind));
        require(kChart.contains(box) && !box.intersects(kAdvisorCorner), sources.techs[index],
                "its box leaves the chart");
        // Only earlier boxes are compared, so each pair is tested once. Boxes of different eras
        // may share a place.
        for (int other = 0; other < index; ++other) {
            if (rules.techs[other].era == tech.era && boxes[other].intersects(box))
                sources.techs[index].fail(fmt::format("its box overlaps that of {}", rules.techs[other].name));
        }
        boxes.push_back(box);
    }
}

void checkGoods(const Sources& sources, const RuleSet& rules)
{
    int luxuries = 0;
    for (int good = 0; good < rules.goodCount(); ++good) {
        if (!rules.goods[good].isLuxury())
            continue;
        // With luxuries at 3, 4 and 6, the one at 6 fails because good 5 is none. Testing the
        // count first also keeps good 0 from looking at index -1.
        require(luxuries == 0 || rules.goods[good - 1].isLuxury(), sources.goods[good], "luxuries must stand together");
        require(++luxuries <= kMaxLuxuries, sources.goods[good], "there are too many luxuries");
    }
}

void checkNeededGoods(const Value& entry, const RuleSet& rules, std::span<const int> goods)
{
    // Slots without a good hold kNone and are passed over.
    for (const int good : goods)
        require(good == kNone || rules.goods[good].isTradeable(), entry, "it needs a good that no city can have");
}

void checkBuildings(const Sources& sources, const RuleSet& rules)
{
    std::set<int> parts;
    for (int index = 0; index < rules.buildingCount(); ++index) {
        const Building& building = rules.buildings[index];
        const Value& entry = sources.buildings[index];
        checkNeededGoods(entry, rules, building.requiredGoods);
        // The number is inserted only for real spaceship parts, so parts ends up holding the
        // distinct part numbers for the count below.
        require(!building.isSpaceshipPart() || parts.insert(building.spaceshipPart).second, entry,
                "another improvement is the same spaceship part");
        // Both fields are kNone for a building that needs no technology and never goes obsolete,
        // so that match must not count.
        require(building.obsoleteBy == kNone || building.obsoleteBy != building.requiredTech, entry,
                "it is obsolete as soon as it can be built");
        int needed = building.requiredBuilding;
        // Each building names at most one required building, so a sound chain ends within
        // buildingCount steps. If two buildings require each other, the walk is still on one of
        // them when the steps run out, and needed is not kNone.
        for (int depth = 0; needed != kNone && depth < rules.buildingCount(); ++depth)
            needed = rules.buildings[needed].requiredBuilding;
        require(needed == kNone, entry, "it can never be built: its requirements run in a circle");
    }
    // readBuildings sizes the part counts by the highest part number. Parts 0, 1 and 3 make four
    // kinds but only three distinct numbers, which fails here.
    require(std::ssize(parts) == rules.rules.spaceshipPartKinds(), sources.buildings[rules.buildingCount() - 1],
            "the numbers of the spaceship parts have a gap");
}

void checkUnits(const Sources& sources, const RuleSet& rules)
{
    for (int index = 0; index < rules.unitTypeCount(); ++index) {
        const UnitType& type = rules.unitTypes[index];
        const Value& entry = sources.units[index];
        checkNeededGoods(entry, rules, type.requiredGoods);
        require(type.aiStrategies.any(), entry, "without a role the computer players cannot use it");
        require(type.cost > 0 || index == rules.rules.battleCreatedUnit, entry, "it needs a cost");
        require(!type.has(Ability::Army) || (type.attack == 0 && type.defence == 0), entry,
                "an army has the strengths of its members, and none of its own");
        require(type.bombardStrength == 0 || type.rateOfFire > 0, entry, "it bombards but never fires");
    }
}

void checkPeoples(const Sources& sources, const RuleSet& rules)
{
    using std::ranges::count;
    require(rules.defaultCitizen == 0 && rules.citizenTypes[0].isDefault, sources.citizens[0],
            "the first citizen type, and no other, must be the default");
    require(count(rules.governments, true, &Government::isDefault) == 1 &&
                count(rules.governments, true, &Government::isTransition) == 1,
            sources.governments[0], "one government must be the default, and one the transition");
    // kGenericCampName is the index of the last name, hence the one added to get the size.
    require(rules.races[kBarbarianRace].cityNames.size() == kGenericCampName + 1, sources.nations[kBarbarianRace],
            "the barbarians need fifteen tribes for each culture group, and a generic name");

    std::set<int> colours;
    for (const Race& race : rules.races) {
        const Value& entry = sources.nations[race.id];
        require(colours.insert(race.uniqueColour).second, entry, "another nation has this colour");
        require(race.cityNames.size() >= kMinCityNames, entry, "it has too few city names");
        // A set drops duplicates, so a smaller size means that a name was repeated.
        require(std::set(race.cityNames.begin(), race.cityNames.end()).size() == race.cityNames.size(), entry,
                "it names a city twice");
        require(race.id == kBarbarianRace || !race.greatLeaders.empty(), entry, "it has no great leaders");
    }
}

} // namespace

void checkDesign(const Sources& sources, const RuleSet& rules)
{
    checkTechs(sources, rules);
    // The chart is laid out once without the nations' own units, then once for each race with
    // them, since either count can change the size of a box.
    checkChart(sources, rules, kBarbarianRace, false);
    for (const Race& race : rules.races)
        checkChart(sources, rules, race.id, true);
    checkGoods(sources, rules);
    checkBuildings(sources, rules);
    checkUnits(sources, rules);
    checkPeoples(sources, rules);
}

} // namespace rules_compiler
