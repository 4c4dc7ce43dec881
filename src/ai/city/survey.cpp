#include "ai/city/survey.h"

#include "ai/city/garrison.h"
#include "ai/player/queries.h"
#include "ai/player/standing.h"
#include "rules/game/game_state.h"
#include "rules/unit/tile_units.h"
#include "rules/world/unit_counts.h"

#include <algorithm>

namespace ai {

using core::ImprovementFlag;
using core::Strategy;
using rules::City;

namespace {

constexpr base::Flags<Strategy> kLandForces = {Strategy::Offence, Strategy::Defence, Strategy::Artillery};
constexpr base::Flags<Strategy> kAirForces = {Strategy::AirBombard, Strategy::AirDefence, Strategy::AirTransport};
constexpr base::Flags<Strategy> kSeaForces = {Strategy::NavalPower, Strategy::NavalTransport, Strategy::NavalCarrier,
                                              Strategy::NavalMissileTransport};

constexpr int kNoOtherCity = 9999;
/// No technology takes fewer turns than this, so more science is wasted once it is reached.
constexpr int kFastestResearch = 4;

void raise(TopStrengths& top, const core::UnitType& type)
{
    top.attack = std::max(top.attack, type.attack);
    top.defence = std::max(top.defence, type.defence);
    top.bombard = std::max(top.bombard, type.bombardStrength);
}

/// How many units of the strategy the city has or is building beyond those that it `keeps`.
int spareUnits(const City& city, Strategy strategy, int keeps)
{
    const core::UnitType* building = city.unitInProduction();
    return std::max(0, countInCity(city, strategy) + (building && building->has(strategy) ? 1 : 0) - keeps);
}

} // namespace

void PerStrategy::add(base::Flags<Strategy> strategies)
{
    for (int i = 0; i < core::kStrategyCount; ++i)
        m_values[i] += static_cast<int>(strategies.bits() >> i & 1U);
}

Survey::Survey(const City& surveyed)
    : city(surveyed), owner(surveyed.owner()), bestReplacement(city.state.scenario, city.improvementsInForce())
{
    surveyLand();
    surveyCity();
    surveyEmpire();
    surveyRivals();
}

bool Survey::siteOnContinent() const
{
    if (!m_siteOnContinent)
        m_siteOnContinent = hasCitySiteOn(owner, continent);
    return *m_siteOnContinent;
}

void Survey::surveyLand()
{
    const rules::World& world = city.state.world;
    continent = city.continent();
    continentSize = world.continent(continent).size;
    water = city.largestAdjacentWaterBody();
    if (water != -1) {
        waterSize = world.continent(water).size;
        onMainOcean = water == world.landmassCount;
    }

    for (const auto [index, pos] : world.around(city.pos(), core::spiralCount[4]).indexed()) {
        const rules::GameTile& tile = world.tileAt(pos);
        if (index < core::kWorkArea) {
            coastTiles += tile.isWater();
            foreignTiles += tile.owner() != 0 && tile.owner() != city.m_cOwner;
        } else if (index >= core::spiralCount[2]) {
            freeLand += tile.continentId() == continent && tile.isLand() && !tile.has(core::TileFlag::InWorkArea);
        }
    }
}

void Survey::surveyCity()
{
    sizeImprovement = city.neededSizeImprovement();
    bestDefender = city.bestDefensiveUnitType(false, false);
    defendersShort =
        std::max(0, city.desiredDefenders() - countUnitsOnTile(city.state, city.pos(), {.type = bestDefender}));
    veteranGround = city.hasImprovementWith(ImprovementFlag::VeteranGroundUnits);
    veteranSea = city.hasImprovementWith(ImprovementFlag::VeteranSeaUnits);
    veteranAir = city.hasImprovementWith(ImprovementFlag::VeteranAirUnits);

    const core::RuleSet& rules = city.state.scenario;
    for (int i = 0; i < rules.unitTypeCount(); ++i) {
        if (!city.canBuildUnit(i, true))
            continue;
        const core::UnitType& type = rules.unitTypes[i];
        buildableUnits.push_back(i);
        canBuildWarships |= type.has(Strategy::NavalPower);
        if (type.aiStrategies.hasAny(kLandForces))
            raise(landTop, type);
        else if (type.aiStrategies.hasAny(kSeaForces))
            raise(seaTop, type);
        else if (type.aiStrategies.hasAny(kAirForces))
            raise(airTop, type);
    }
}

void Survey::surveyEmpire()
{
    cities = owner.m_iCities;
    citiesOnContinent = owner.m_aiContinentCities[continent];
    settleLimit = cityLimit(owner);
    losingGold = owner.goldPerTurn() < 0;
    researching = owner.m_iResearch != city.state.scenario.techCount();
    researchIsSlow = owner.turnsToResearch(owner.m_iResearch, false) > kFastestResearch;
    researchStarved = owner.isResearchStarved();

    countUnits();
    nearestOwnCity = kNoOtherCity;
    for (const City& other : owner.cities()) {
        countCity(other);
        if (&other != &city)
            nearestOwnCity = std::min(nearestOwnCity, city.state.world.distance(city.pos(), other.pos()));
    }
}

void Survey::countUnits()
{
    for (const rules::Unit& unit : owner.units()) {
        if (!unit.isOnMap())
            continue;
        const base::Flags<Strategy> strategies = unit.unitType().aiStrategies;
        const rules::GameTile& tile = unit.tile();
        const bool inTheOpen = !tile.hasCity();
        forces.all.add(strategies);
        forces.fieldAirDefence += inTheOpen && strategies.has(Strategy::AirDefence);
        if (tile.continentId() == water)
            forces.sea.add(strategies);
        if (tile.continentId() != continent)
            continue;

        forces.land.add(strategies);
        if (unit.isAt(city.pos()))
            forces.here.add(strategies);
        forces.fieldDefenders += inTheOpen && strategies.has(Strategy::Defence);
        forces.fieldArtillery += inTheOpen && strategies.has(Strategy::Artillery);
        if (strategies.has(Strategy::Army)) {
            forces.armies += std::min(unit.transportCapacity(), 1);
            forces.armyRoom += std::max(unit.transportCapacity() - 1, 0);
        }
    }
}

void Survey::countCity(const City& other)
{
    const bool onContinent = other.continent() == continent;
    const bool onWater = water != -1 && other.bordersWaterBody(water);
    if (const core::UnitType* type = other.unitInProduction()) {
        forces.all.add(type->aiStrategies);
        if (&other == &city)
            forces.here.add(type->aiStrategies);
        if (onContinent)
            forces.land.add(type->aiStrategies);
        if (onWater)
            forces.sea.add(type->aiStrategies);
    }

    const int batteries = other.isLargerThanTown() ? 1 : 0;
    if (onContinent) {
        forces.fieldDefenders += spareUnits(other, Strategy::Defence, other.desiredDefenders());
        forces.fieldArtillery += spareUnits(other, Strategy::Artillery, batteries);
    }
    forces.fieldAirDefence += spareUnits(other, Strategy::AirDefence, batteries);
    if (onWater) {
        for (const rules::Unit& unit : unitsAt(city.state, other.pos()))
            forces.sea.add(unit.unitType().aiStrategies & kSeaForces);
    }
}

void Survey::surveyRivals()
{
    using rules::Foreigners;
    atWar = owner.countEnemies(true) > 0;
    enemyNear =
        owner.isForeignNear(city.pos(), {Foreigners::MilitaryOnly, Foreigners::AtWarOnly}, core::spiralCount[3]);
    rivalsOnContinent = owner.countRivalsOnContinent(continent) > 0;
    rivalsOnWater = water != -1 && owner.countRivalCitiesOnWaterBody(water) > 0;
    enemyBombers = countBomberThreats(owner);
    rivalTacticalNukes = largestHumanNuclearForce(owner, false);
    rivalIcbms = largestHumanNuclearForce(owner, true);
}

} // namespace ai
