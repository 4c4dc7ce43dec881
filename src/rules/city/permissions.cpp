// What a city may build.
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <algorithm>

namespace rules {

namespace {

using core::Ability;
using core::ImprovementFlag;

/// A build that only the city's own shields may go into.
bool isSpecialBuild(const core::Building& building)
{
    return building.has(ImprovementFlag::CentreOfEmpire) || building.isAnyWonder() || building.isSpaceshipPart();
}

// A city touching no water gets -1, and a lake does not count as sea. The largest adjacent body
// alone decides.
bool isOnTheSea(const City& city)
{
    const int body = city.largestAdjacentWaterBody();
    return body != -1 && !city.state.world.continent(body).isLake();
}

// An entry of -1 is an empty slot and counts as met, so a list holding nothing but -1 asks for no
// goods.
bool hasGoods(const City& city, std::span<const int> goods)
{
    return std::all_of(goods.begin(), goods.end(), [&](int good) { return good == -1 || city.hasResource(good); });
}

// Stricter than hasGoods about place: each good must lie on a tile of the work area that the
// city's owner holds and where that owner can see it. Different goods may lie on different tiles,
// and -1 is again an empty slot.
bool hasGoodsInWorkArea(const City& city, std::span<const int> goods)
{
    const World& world = city.state.world;
    return std::all_of(goods.begin(), goods.end(), [&](int good) {
        return good == -1 || world.spiral(city.pos(), core::kWorkArea).any([&](core::TilePos near) {
            const GameTile& tile = world.tileAt(near);
            return tile.owner() == city.ownerId && tile.getVisibleResource(city.ownerId) == good;
        });
    });
}

// With limits of 6 and 12, an AllowsSizeLevel3 building is refused at size 6, accepted from 7 to
// 12 and refused again at 13. AllowsSizeLevel2 buildings and those that defend are refused in the
// opposite case, once the size passes 6.
bool suitsSize(const core::Building& building, const City& city)
{
    const auto& limits = city.state.scenario.rules.citySizeLimits;
    const bool isTown = city.size <= limits[0];
    if (building.has(ImprovementFlag::AllowsSizeLevel3) && (isTown || city.size > limits[1]))
        return false;
    return isTown || !(building.has(ImprovementFlag::AllowsSizeLevel2) || building.bombardDefence > 0 ||
                       building.defenceBonus > 0);
}

bool suitsSite(const core::Building& building, const City& city)
{
    const World& world = city.state.world;
    const core::TilePos pos = city.pos();
    if (building.has(core::CharacterFlag::Coastal) && !isOnTheSea(city))
        return false;
    if (building.has(ImprovementFlag::AllowsSizeLevel2) && world.hasFreshWater(pos))
        return false;
    if (building.has(ImprovementFlag::MustBeNearRiver) && !world.riverNear(pos, core::kWorkArea))
        return false;
    // Either a river or a lake will do here, whereas MustBeNearRiver above accepts a river alone.
    if (building.has(ImprovementFlag::MustBeNearWater) && !world.riverNear(pos, core::kWorkArea) &&
        !world.lakeNear(pos, core::kWorkArea))
        return false;
    // The remaining conditions are small wonder flags, so other buildings are done at this point.
    if (!building.isSmallWonder())
        return true;
    if (building.has(core::SmallWonderFlag::ReducesCorruption) && city.isCapital())
        return false;
    return !building.has(core::SmallWonderFlag::GoodsWithinCityRadius) ||
           hasGoodsInWorkArea(city, building.requiredGoods);
}

/// The first type along the chain of upgrades that the city can build. The rules may make that chain a circle.
int firstBuildableUpgrade(const City& city, int unitType, bool ask)
{
    const core::RuleSet& rules = city.state.scenario;
    int type = rules.unitTypes[unitType].upgradeTo;
    // Coming back to unitType ends the walk, but a circle may also leave it out: from A, a chain A
    // to B to C to B never meets A again. The step count, one for each unit type, ends that case.
    for (int steps = rules.unitTypeCount(); steps > 0 && type != -1 && type != unitType; --steps) {
        // With ask set, canBuildUnit searches for upgrades itself, but with ask false, so the
        // recursion stops there.
        if (city.canBuildUnit(type, ask))
            return type;
        type = rules.unitTypes[type].upgradeTo;
    }
    return -1;
}

} // namespace

bool City::isOrdinaryImprovement(int improvement) const
{
    const core::Building& building = state.scenario.buildings[improvement];
    return !isSpecialBuild(building) && !building.has(ImprovementFlag::Capitalization);
}

// Units, and a city building nothing, accept shields. The kind is tested first because buildItem
// is an index into the buildings only when the kind is Improvement.
bool City::acceptsShields() const
{
    return buildKind != BuildKind::Improvement || isOrdinaryImprovement(buildItem);
}

bool City::canBuildImprovement(int improvement, bool ask) const
{
    // The second argument also counts improvements that a wonder grants, so one already granted
    // here cannot be built as well. The required building below may likewise be a granted one.
    if (hasImprovement(improvement, true) || !owner().canBuildImprovement(improvement, ask))
        return false;
    const core::Building& building = state.scenario.buildings[improvement];
    if (building.requiredBuildingCount == 1 && !hasImprovement(building.requiredBuilding, true))
        return false;
    // The flag is set by addOutsideShields. It bars special builds only while more than one shield
    // is stored, and only when ask is set; a single stored shield does not stand in the way.
    const bool holdsOutsideShields = has(CityFlag::OutsideShields) && shieldsStored > 1;
    if (ask && holdsOutsideShields && isSpecialBuild(building) && !building.has(ImprovementFlag::Capitalization))
        return false;
    return suitsSize(building, *this) && hasGoods(*this, building.requiredGoods) && suitsSite(building, *this);
}

bool City::canBuildUnit(int unitType, bool ask) const
{
    const Leader& player = owner();
    if (!player.canBuildUnit(unitType))
        return false;
    const core::UnitType& type = state.scenario.unitTypes[unitType];
    if ((type.isSea() && !isOnTheSea(*this)) || !hasGoods(*this, type.requiredGoods))
        return false;
    if (type.has(Ability::Army) && player.countImprovementsWithEffect(core::SmallWonderFlag::ArmiesWithoutLeader) == 0)
        return false;

    // A nation's own unit stays on offer, however outdated, until it has had its chance to start a golden age.
    const bool awaitsGlory = type.has(Ability::StartsGoldenAge) && !player.hasHadGoldenAge();
    // With ask set, a unit is withheld as soon as anything further along its upgrade chain can be
    // built here. If A leads to B and B to C, and the city can build C but not B, A is still
    // withheld. Passing false looks at plain ability to build, without asking whether the upgrade
    // is itself outdated.
    return !ask || awaitsGlory || firstBuildableUpgrade(*this, unitType, false) == -1;
}

// Uses the strict form of both checks, so outdated units and special builds barred by outside
// shields are refused too.
bool City::canBuild(Build build) const
{
    if (build.isNothing())
        return false;
    return build.isUnit() ? canBuildUnit(build.item, true) : canBuildImprovement(build.item, true);
}

std::vector<Build> City::productionChoices() const
{
    const Build current = getProduction();
    std::vector<Build> choices;
    // The current build goes first and untested, so it stays in the list even when the city could
    // no longer choose it. The test in offer keeps it from appearing twice.
    if (!current.isNothing())
        choices.push_back(current);
    const auto offer = [&](Build build) {
        if (build != current && canBuild(build))
            choices.push_back(build);
    };
    for (int type = 0; type < state.scenario.unitTypeCount(); ++type)
        offer(Build::unit(type));
    for (int i = 0; i < state.scenario.buildingCount(); ++i)
        offer(Build::improvement(i));
    return choices;
}

// Because ask is set, outdated steps are passed over: with A, B and C in a chain and both B and C
// buildable, A normally yields C. The result is -1 when nothing on the chain qualifies.
int City::upgradeTypeFor(int unitType) const
{
    return firstBuildableUpgrade(*this, unitType, true);
}

bool City::isBaseFor(core::UnitClass unitClass) const
{
    // A class that is neither Land nor Sea is treated as air.
    const ImprovementFlag training = unitClass == core::UnitClass::Land  ? ImprovementFlag::VeteranGroundUnits
                                     : unitClass == core::UnitClass::Sea ? ImprovementFlag::VeteranSeaUnits
                                                                         : ImprovementFlag::VeteranAirUnits;
    return hasImprovementWith(training);
}

core::Experience City::veteranLevelFor(core::UnitClass unitClass) const
{
    return isBaseFor(unitClass) ? core::Experience::Veteran : core::Experience::Regular;
}

bool City::mobilizationBonus() const
{
    const core::UnitType* type = unitInProduction();
    if (!type || !owner().isMobilized())
        return false;
    // A unit with room for others counts as a ferry unless it has one of these two abilities, and
    // a ferry earns no bonus even if it is military.
    const bool isFerry =
        type->capacity > 0 && !type->abilities.hasAny({Ability::AircraftCarrier, Ability::CarriesTacticalMissiles});
    return type->isMilitary() && !isFerry;
}

} // namespace rules
