/*
 * Gathers what the choice of production needs to know about a city: its land and water, what it
 * can build, its owner's forces and its rivals. The constructor runs four passes in a fixed order,
 * as later ones read the continent and the water body found by the first. Forces are tallied from
 * the units on the map, then the pass over the cities adds units in production, ships in port and
 * spare garrison troops. A memo lets surveys for the same owner share answers that do not depend
 * on the surveyed city. It is not refreshed here, so it suits a round in which those facts hold
 * still.
 */
#include "ai/city/survey.h"

#include "ai/city/garrison.h"
#include "ai/player/queries.h"
#include "ai/player/standing.h"
#include "rules/game/game_state.h"
#include "rules/unit/tile_units.h"
#include "rules/world/unit_counts.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace ai {

using core::ImprovementFlag;
using core::Strategy;
using rules::City;

namespace {

// These groups are tried in the order land, sea, air when the top strengths are gathered.
constexpr base::Flags<Strategy> kLandForces = {Strategy::Offence, Strategy::Defence, Strategy::Artillery};
constexpr base::Flags<Strategy> kAirForces = {Strategy::AirBombard, Strategy::AirDefence, Strategy::AirTransport};
// Also serves as a mask that picks the ships out of the units in a port.
constexpr base::Flags<Strategy> kSeaForces = {Strategy::NavalPower, Strategy::NavalTransport, Strategy::NavalCarrier,
                                              Strategy::NavalMissileTransport};

// Remains as the nearest distance when the owner has no other city.
constexpr int kNoOtherCity = 9999;
/// No technology takes fewer turns than this, so more science is wasted once it is reached.
constexpr int kFastestResearch = 4;

// The three maxima are independent and may come from different unit types.
void raise(TopStrengths& top, const core::UnitType& type)
{
    top.attack = std::max(top.attack, type.attack);
    top.defence = std::max(top.defence, type.defence);
    top.bombard = std::max(top.bombard, type.bombardStrength);
}

/// How many units of the strategy a city has or is building beyond those that it `keeps`, given those that it has.
int spareUnits(const City& city, int inCity, Strategy strategy, int keeps)
{
    const core::UnitType* building = city.unitInProduction();
    // With 3 in the city, 1 being built and 2 to keep, 2 are spare. The floor of 0 stops one
    // city's shortage from eating up another's surplus.
    return std::max(0, inCity + (building && building->has(strategy) ? 1 : 0) - keeps);
}

/// The answer for `key` among those found already, else `find()`, which is then kept.
template <typename Find>
bool remembered(std::vector<std::pair<int, bool>>& answers, int key, Find find)
{
    // A linear search does, as the keys are continents or water bodies and each is stored once.
    // Negative answers are kept as well.
    for (const auto& [known, answer] : answers) {
        if (known == key)
            return answer;
    }
    const bool answer = find();
    answers.emplace_back(key, answer);
    return answer;
}

bool hasRivalCityOn(const rules::Leader& player, int water)
{
    // Any other player's city on the water counts, whether at war or not.
    return std::ranges::any_of(player.state.cities, [&](const City& other) {
        return other.ownerId != player.id && other.bordersWaterBody(water);
    });
}

SurveyMemo::UnitSketch sketchOf(const rules::Unit& unit)
{
    const base::Flags<Strategy> strategies = unit.unitType().aiStrategies;
    const rules::GameTile& tile = unit.tile();
    // The capacity is looked up for armies alone, since `countUnit` reads it for no others.
    return {.strategies = strategies,
            .continent = tile.continentId(),
            .pos = unit.pos,
            .inTheOpen = !tile.hasCity(),
            .transportCapacity = strategies.has(Strategy::Army) ? unit.transportCapacity() : 0};
}

/// The owner's units on the map, counted once for all the surveys of a round.
SurveyMemo::UnitTotals totalUnits(const rules::Leader& owner)
{
    const rules::GameState& state = owner.state;
    SurveyMemo::UnitTotals totals;
    // Slots are shifted by one, so that a continent id of -1 has slot 0 and id 3 has slot 4.
    // `unitsOn` must apply the same shift.
    totals.on.resize(state.world.continentCount() + 1);
    totals.inCities.resize(state.cities.lastIndex() + 1);
    for (const rules::Unit& unit : owner.units()) {
        if (!unit.isOnMap())
            continue;
        const base::Flags<Strategy> strategies = unit.unitType().aiStrategies;
        const rules::GameTile& tile = unit.tile();
        const bool inTheOpen = !tile.hasCity();
        totals.all.add(strategies);
        totals.fieldAirDefence += inTheOpen && strategies.has(Strategy::AirDefence);
        if (!inTheOpen)
            totals.inCities[tile.cityId()].add(strategies);

        const int continent = tile.continentId();
        // Grows the table for an id beyond the expected count: id 9 needs slot 10 and therefore 11
        // slots.
        if (continent + 1 >= std::ssize(totals.on))
            totals.on.resize(continent + 2);
        SurveyMemo::UnitsOn& on = totals.on[continent + 1];
        on.units.add(strategies);
        on.fieldDefenders += inTheOpen && strategies.has(Strategy::Defence);
        on.fieldArtillery += inTheOpen && strategies.has(Strategy::Artillery);
        if (strategies.has(Strategy::Army)) {
            const int capacity = unit.transportCapacity();
            // An army with capacity 3 adds one army and 2 room; one with capacity 1 adds an army
            // without room, and one with 0 adds neither.
            on.armies += std::min(capacity, 1);
            on.armyRoom += std::max(capacity - 1, 0);
        }
    }
    return totals;
}

const SurveyMemo::UnitsOn* unitsOn(const SurveyMemo::UnitTotals& totals, int continent)
{
    // A null result means that no unit was counted on that continent, so the caller has nothing to
    // add.
    return continent + 1 < std::ssize(totals.on) ? &totals.on[continent + 1] : nullptr;
}

} // namespace

void PerStrategy::add(base::Flags<Strategy> strategies)
{
    // A unit type has one strategy or a few, so only the bits that are set are visited.
    constexpr std::uint32_t kAll = (1U << core::kStrategyCount) - 1;
    // Each round clears the lowest bit that is set: binary 1010 raises entry 1, then entry 3. The
    // mask drops bits beyond the known strategies, which would index past the table.
    for (std::uint32_t bits = static_cast<std::uint32_t>(strategies.bits()) & kAll; bits != 0; bits &= bits - 1)
        ++m_values[std::countr_zero(bits)];
}

PerStrategy& PerStrategy::operator+=(const PerStrategy& other)
{
    for (std::size_t i = 0; i < m_values.size(); ++i)
        m_values[i] += other.m_values[i];
    return *this;
}

// A memo made for another owner is ignored and the survey then counts for itself, as its answers
// would be about the wrong units.
Survey::Survey(const City& surveyed, SurveyMemo* memo)
    : city(surveyed), owner(surveyed.owner()), bestReplacement(city.state.scenario, city.improvementsInForce()),
      m_memo(memo && &memo->m_owner == &surveyed.owner() ? memo : nullptr)
{
    surveyLand();
    surveyCity();
    surveyEmpire();
    surveyRivals();
}

bool Survey::siteOnContinent() const
{
    // Looked up at the first call and kept, so surveys that never ask are spared the search. The
    // memo extends this to other cities on the same continent.
    if (!m_siteOnContinent)
        m_siteOnContinent =
            m_memo ? remembered(m_memo->m_siteOn, continent, [&] { return hasCitySiteOn(owner, continent); })
                   : hasCitySiteOn(owner, continent);
    return *m_siteOnContinent;
}

void Survey::surveyLand()
{
    const rules::World& world = city.state.world;
    continent = city.continent();
    continentSize = world.continent(continent).size;
    water = city.largestAdjacentWaterBody();
    // An inland city has -1 here, and its water size and main ocean flag keep their initial
    // values.
    if (water != -1) {
        waterSize = world.continent(water).size;
        // The main ocean is recognised by its id, which equals the number of landmasses.
        onMainOcean = water == world.landmassCount;
    }

    for (const auto [index, pos] : world.around(city.pos(), core::spiralCount[4]).indexed()) {
        const rules::GameTile& tile = world.tileAt(pos);
        // Relies on the indexes running outwards from the city. The work area yields coast and
        // foreign tiles, the outer rings free land; tiles between the two limits count for
        // neither.
        if (index < core::kWorkArea) {
            coastTiles += tile.isWater();
            foreignTiles += tile.owner() != 0 && tile.owner() != city.ownerId;
        } else if (index >= core::spiralCount[2]) {
            // Free land must be reachable on foot and outside any city's work area.
            freeLand += tile.continentId() == continent && tile.isLand() && !tile.has(core::TileFlag::InWorkArea);
        }
    }
}

void Survey::surveyCity()
{
    sizeImprovement = city.neededSizeImprovement();
    // Is -1 when the city can build no defender, which the assessment of needs and the scoring
    // both test for.
    bestDefender = city.bestDefensiveUnitType(false, false);
    // Units of the best type alone count, so outdated defenders leave the city short: with 2
    // desired, 1 of the best type and 2 older ones it is short by 1.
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
        // Kept in ascending order, which is also the order in which the types are later scored.
        buildableUnits.push_back(i);
        canBuildWarships |= type.has(Strategy::NavalPower);
        // A type counts for the first group that it fits, so one with both land and sea strategies
        // raises the land strengths alone.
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
    cities = owner.cityCount;
    // Needs the continent from `surveyLand`.
    citiesOnContinent = owner.continentCities[continent];
    settleLimit = cityLimit(owner);
    losingGold = owner.goldPerTurn() < 0;
    // An index equal to the number of technologies stands for no research.
    researching = owner.researching != city.state.scenario.techCount();
    researchIsSlow = owner.turnsToResearch(owner.researching, false) > kFastestResearch;
    researchStarved = owner.isResearchStarved();

    countUnits();
    nearestOwnCity = kNoOtherCity;
    // Includes the surveyed city, whose own production and garrison count too; it is left out just
    // for the distance.
    for (const City& other : owner.cities()) {
        countCity(other);
        if (&other != &city)
            nearestOwnCity = std::min(nearestOwnCity, city.state.world.distance(city.pos(), other.pos()));
    }
}

void Survey::countUnits()
{
    if (!m_memo) {
        for (const rules::Unit& unit : owner.units()) {
            if (unit.isOnMap())
                countUnit(sketchOf(unit));
        }
        return;
    }
    // The first survey to use the memo pays for the full count, and the later ones read their
    // parts from it.
    if (!m_memo->m_unitTotals)
        m_memo->m_unitTotals = totalUnits(owner);
    countUnits(*m_memo->m_unitTotals);
}

void Survey::countUnits(const SurveyMemo::UnitTotals& totals)
{
    // As `countUnit` counts each unit.
    forces.all += totals.all;
    // Must give the same result as `countUnit` for every unit. Whoever changes a rule there has to
    // change `totalUnits` too, or a survey with a memo will differ from one without.
    forces.fieldAirDefence += totals.fieldAirDefence;
    // A city without water asks for id -1 and gets slot 0, just as `countUnit` compares ids
    // without treating -1 specially.
    if (const SurveyMemo::UnitsOn* sea = unitsOn(totals, water))
        forces.sea += sea->units;
    if (const SurveyMemo::UnitsOn* land = unitsOn(totals, continent)) {
        forces.land += land->units;
        forces.fieldDefenders += land->fieldDefenders;
        forces.fieldArtillery += land->fieldArtillery;
        forces.armies += land->armies;
        forces.armyRoom += land->armyRoom;
    }
    // A city whose id lies past the table has no counted units, and nothing is added.
    if (city.id < std::ssize(totals.inCities))
        forces.here += totals.inCities[city.id];
}

void Survey::countUnit(const SurveyMemo::UnitSketch& unit)
{
    const base::Flags<Strategy> strategies = unit.strategies;
    forces.all.add(strategies);
    forces.fieldAirDefence += unit.inTheOpen && strategies.has(Strategy::AirDefence);
    // Not an alternative to the test below: a ship at sea is added here and then leaves, since its
    // tile is not on the city's continent.
    if (unit.continent == water)
        forces.sea.add(strategies);
    if (unit.continent != continent)
        return;

    forces.land.add(strategies);
    // Safe to test after the continent, as a unit in the city stands on the city's own continent.
    if (unit.pos == city.pos())
        forces.here.add(strategies);
    forces.fieldDefenders += unit.inTheOpen && strategies.has(Strategy::Defence);
    forces.fieldArtillery += unit.inTheOpen && strategies.has(Strategy::Artillery);
    if (strategies.has(Strategy::Army)) {
        forces.armies += std::min(unit.transportCapacity, 1);
        forces.armyRoom += std::max(unit.transportCapacity - 1, 0);
    }
}

SurveyMemo::Garrison Survey::garrisonOf(const City& other, bool onContinent)
{
    if (m_memo) {
        // Makes room for every city at once, so that ids up to the last one can be indexed.
        if (other.id >= std::ssize(m_memo->m_garrisons))
            m_memo->m_garrisons.resize(city.state.cities.lastIndex() + 1);
        // A city id of -1 marks a slot that has not been filled yet.
        if (const SurveyMemo::Garrison& known = m_memo->m_garrisons[other.id]; known.cityId != -1)
            return known;
    }
    // Without a memo, only what this survey reads is counted.
    const bool inFull = m_memo || onContinent;
    const SurveyMemo::Garrison garrison = {.cityId = other.id,
                                           .defence = inFull ? countInCity(other, Strategy::Defence) : 0,
                                           .artillery = inFull ? countInCity(other, Strategy::Artillery) : 0,
                                           .airDefence = countInCity(other, Strategy::AirDefence)};
    if (m_memo)
        m_memo->m_garrisons[other.id] = garrison;
    return garrison;
}

void Survey::countCity(const City& other)
{
    const bool onContinent = other.continent() == continent;
    const bool onWater = water != -1 && other.bordersWaterBody(water);
    // A unit in production counts as if it existed, which keeps several cities from all answering
    // the same need.
    if (const core::UnitType* type = other.unitInProduction()) {
        forces.all.add(type->aiStrategies);
        if (&other == &city)
            forces.here.add(type->aiStrategies);
        if (onContinent)
            forces.land.add(type->aiStrategies);
        if (onWater)
            forces.sea.add(type->aiStrategies);
    }

    // A city larger than a town keeps one artillery and one air defence unit for itself; a smaller
    // one keeps none.
    const int batteries = other.isLargerThanTown() ? 1 : 0;
    const SurveyMemo::Garrison garrison = garrisonOf(other, onContinent);
    if (onContinent) {
        // Adds to the units in the open those that a city could send out beyond its desired
        // garrison.
        forces.fieldDefenders += spareUnits(other, garrison.defence, Strategy::Defence, other.desiredDefenders());
        forces.fieldArtillery += spareUnits(other, garrison.artillery, Strategy::Artillery, batteries);
    }
    forces.fieldAirDefence += spareUnits(other, garrison.airDefence, Strategy::AirDefence, batteries);
    if (onWater) {
        // Ships in port stand on a land tile and were missed in the count by water body, so they
        // are added here. The mask keeps out the land units beside them. A port counts for each
        // water body that it borders.
        for (const rules::Unit& unit : unitsAt(city.state, other.pos()))
            forces.sea.add(unit.unitType().aiStrategies & kSeaForces);
    }
}

void Survey::surveyRivals()
{
    using rules::Foreigners;
    atWar = owner.countEnemies(true) > 0;
    // Looks no further than the third ring and counts just those at war with the owner.
    enemyNear = owner.isForeignNear(city.pos(), Foreigners::AtWarOnly, core::spiralCount[3]);
    rivalsOnContinent = owner.countRivalsOnContinent(continent) > 0;
    // Without adjacent water the flag keeps its initial value and no search is made.
    if (water != -1)
        rivalsOnWater = m_memo
                            ? remembered(m_memo->m_rivalsOnWater, water, [&] { return hasRivalCityOn(owner, water); })
                            : hasRivalCityOn(owner, water);
    if (!m_memo)
        enemyBombers = countBomberThreats(owner);
    else if (m_memo->m_enemyBombers)
        enemyBombers = *m_memo->m_enemyBombers;
    else
        enemyBombers = *(m_memo->m_enemyBombers = countBomberThreats(owner));
    // Read afresh in each survey, with or without a memo.
    rivalTacticalNukes = largestHumanNuclearForce(owner, false);
    rivalIcbms = largestHumanNuclearForce(owner, true);
}

} // namespace ai
