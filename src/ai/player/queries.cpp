/*
 * Answers the computer's questions about a player by scanning the game state afresh on each call,
 * so no result outlives the call that made it. The counts of the player's own units pass a test to
 * its unit list, and small shared tests settle what being on a continent or being sent somewhere
 * means. The questions about rivals reach the other leaders through the player's state. The bomber
 * count respects what the player can see, whereas the nuclear count reads the rivals' true
 * numbers.
 */
#include "ai/player/queries.h"

#include "ai/player/city_site.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"
#include "rules/world/map_queries.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace ai {

using rules::Leader;
using rules::Unit;
using rules::UnitOrder;

namespace {

/// The treasury at which one small wonder's interest reaches its cap.
constexpr int kFullInterestGold = 1000;

// The map test comes first, so that the tile is asked only of a unit that stands on one. Units off
// the map are on no continent.
bool standsOn(const Unit& unit, int continent)
{
    return unit.isOnMap() && unit.tile().continentId() == continent;
}

// Colony builders are left out here and added by isTargeting, so countUnitsTargetingCitiesOf does
// not count them.
bool isOnAnErrand(const Unit& unit)
{
    return unit.order == UnitOrder::BuildRoadTo || unit.order == UnitOrder::BuildRailroadTo ||
           unit.order == UnitOrder::AutoWork;
}

/// Whether the worker is bound for its `gotoPos` to work or colonise it.
bool isTargeting(const Unit& unit)
{
    return isOnAnErrand(unit) || unit.order == UnitOrder::BuildColony;
}

// Weapons under construction count like finished ones: 3 units and 2 cities building that type
// make 5. With `icbm` false only the nuclear types that lack the Icbm ability are counted.
int nuclearForceOf(const Leader& player, bool icbm)
{
    const core::RuleSet& rules = player.state.scenario;
    int weapons = 0;
    for (int i = 0; i < rules.unitTypeCount(); ++i) {
        const core::UnitType& type = rules.unitTypes[i];
        if (type.has(core::Ability::NuclearWeapon) && type.has(core::Ability::Icbm) == icbm)
            weapons += player.unitsOfType[i] + player.citiesBuildingUnit[i];
    }
    return weapons;
}

} // namespace

// The search ends at the first fit tile, so it is slowest when the answer is no.
bool hasCitySiteOn(const Leader& player, int continent)
{
    const rules::World& world = player.state.world;
    return std::ranges::any_of(world.continentTiles(continent),
                               [&](int index) { return isCitySite(player.state, world.positionOf(index), player.id); });
}

// Cheap tests on whole nations come first, then tests on single units, and the search for the
// nearest city last.
int countBomberThreats(const Leader& player)
{
    const rules::GameState& state = player.state;
    const core::RuleSet& rules = state.scenario;
    // Lets the loop below pass over a nation without bombers, without looking through its units.
    std::vector<int> bomberTypes;
    for (int i = 0; i < rules.unitTypeCount(); ++i) {
        if (rules.unitTypes[i].isAir() && rules.unitTypes[i].bombardStrength > 0)
            bomberTypes.push_back(i);
    }

    // Bombers often share a base, and how far the player's nearest city lies depends on the tile alone.
    std::vector<std::pair<core::TilePos, int>> stepsToCity;
    // Remembers each answer for the length of this call, so two bombers on one tile cost a single
    // city search.
    const auto stepsToNearestCity = [&](core::TilePos pos) {
        for (const auto& [known, steps] : stepsToCity) {
            if (known == pos)
                return steps;
        }
        const int steps = nearestCity(state, pos, {.owner = player.id}).stepDistance;
        stepsToCity.emplace_back(pos, steps);
        return steps;
    };

    int threats = 0;
    for (int slot = 0; slot < core::kPlayerSlots; ++slot) {
        const Leader& other = state.leader(slot);
        // A unit shows the flag of its owner, or that of the barbarians when its nationality is hidden.
        const bool mayBeFoe =
            player.isAtWarWith(slot) || (other.hasDisguisedUnits() && player.isAtWarWith(core::kBarbarians));
        // This is only a coarse sieve. A nation may pass because of its disguised units alone, so
        // each unit is tested again with isAtWarWithUnit.
        if (!mayBeFoe || std::ranges::none_of(bomberTypes, [&](int type) { return other.unitsOfType[type] > 0; }))
            continue;
        for (const Unit& unit : other.units()) {
            const core::UnitType& type = unit.unitType();
            // The comparison adds 1 or 0. A city exactly at the limit is in range: with a range of
            // 6, a distance of 6 counts and 7 does not.
            if (type.isAir() && type.bombardStrength > 0 && player.isAtWarWithUnit(unit) && unit.isVisibleTo(player.id))
                threats += stepsToNearestCity(unit.pos) <= type.operationalRange;
        }
    }
    return threats;
}

// The largest single force, not the sum of all. The result is 0 when no other human is alive.
int largestHumanNuclearForce(const Leader& player, bool icbm)
{
    const rules::GameState& state = player.state;
    int largest = 0;
    for (const int human : (state.game.humanPlayers & state.livingNations()).without(player.id))
        largest = std::max(largest, nuclearForceOf(state.leader(human), icbm));
    return largest;
}

int countUnitsWithStrategyOn(const Leader& player, core::Strategy strategy, int continent)
{
    return player.units().count(
        [&](const Unit& unit) { return unit.hasStrategy(strategy) && standsOn(unit, continent); });
}

int countUnescortedWithStrategyOn(const Leader& player, core::Strategy strategy, int continent)
{
    return player.units().count([&](const Unit& unit) {
        // An escortedBy of -1 means that no unit escorts this one.
        return unit.hasStrategy(strategy) && unit.escortedBy == -1 && standsOn(unit, continent);
    });
}

int countUnitsWithOrder(const Leader& player, UnitOrder order, int continent)
{
    return player.units().count([&](const Unit& unit) { return unit.order == order && standsOn(unit, continent); });
}

int countUnitsWithOrderAt(const Leader& player, UnitOrder order, core::TilePos pos)
{
    return player.units().count([&](const Unit& unit) { return unit.order == order && unit.isAt(pos); });
}

std::vector<core::TilePos> tilesTargeted(const Leader& player)
{
    std::vector<core::TilePos> tiles;
    for (const Unit& unit : player.units()) {
        if (isTargeting(unit))
            tiles.push_back(unit.gotoPos);
    }
    return tiles;
}

int countUnitsTargetingCitiesOf(const Leader& player, int other, int continent)
{
    return player.units().count([&](const Unit& unit) {
        // The destination is looked up only for a worker on an errand, and the lookup gives null
        // where no city stands.
        const rules::City* city = isOnAnErrand(unit) ? cityAt(player.state, unit.gotoPos) : nullptr;
        // The continent is that of the city and not of the worker, so a worker still on its way
        // from elsewhere counts.
        return city && city->ownerId == other && city->continent() == continent;
    });
}

// With 5 cities at 32 each and two banks, 160 + 1000 / 2 = 660 is kept. Without a bank the
// interest part is 0, which also avoids a division by zero.
int goldReserve(const Leader& player, int perCity)
{
    const int banks = player.countImprovementsWithEffect(core::SmallWonderFlag::TreasuryInterest);
    return perCity * player.cityCount + (banks > 0 ? kFullInterestGold / banks : 0);
}

} // namespace ai
