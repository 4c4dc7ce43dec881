/*
 * Answers who holds a tile, how much the place helps a defender and which city lies nearest,
 * without changing the game state. Questions about sites and occupants check the bounds first and
 * then pass the tile to an overload that works on it directly. An occupant is sought among city,
 * colony and camp before the units, and the unit questions share one helper that differs only in
 * which units count. The city search walks a list once and applies its filter to cities that would
 * beat the best so far.
 */
#include "rules/world/map_queries.h"

#include "base/math.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/tile_units.h"

#include <algorithm>

namespace rules {
namespace {

using core::TilePos;

// The predicate and the visibility test both apply while searching, so an unseen unit is passed
// over and a later one can answer. A viewer of -1 skips the visibility test even with
// `visibleOnly`.
template <typename Predicate>
int firstUnitOwner(TileUnits units, int viewer, bool visibleOnly, Predicate counts)
{
    const Unit* first = units.find(
        [&](const Unit& unit) { return counts(unit) && (!visibleOnly || viewer == -1 || unit.isVisibleTo(viewer)); });
    return first ? first->visibleOwner(viewer) : -1;
}

bool isAnyUnit(const Unit& /*unit*/)
{
    return true;
}

bool passes(const GameState& state, const City& city, const CityFilter& filter)
{
    // Only `owner` needs a guard against -1, since it demands a match. The two exceptions reject
    // on a match, and a null `exceptCity` equals no city's address.
    if ((filter.owner >= 0 && city.ownerId != filter.owner) || city.ownerId == filter.exceptOwner ||
        &city == filter.exceptCity)
        return false;
    const GameTile& tile = state.world.tileAt(city.pos());
    if (filter.visibleTo >= 0 && !tile.isExploredBy(filter.visibleTo) && !state.game.gameFlags.has(GameFlag::RevealMap))
        return false;
    if (filter.continent < 0)
        return true;
    // A city's tile carries the id of its landmass, so for a body of water the city is asked about
    // its shores instead. With a filter for sea 7, a port on continent 3 passes if it borders 7.
    return state.world.continent(filter.continent).isLand != 0 ? tile.continentId() == filter.continent
                                                               : city.bordersWaterBody(filter.continent);
}

template <typename Cities>
NearestCity nearestOf(const Cities& cities, const GameState& state, TilePos pos, const CityFilter& filter)
{
    NearestCity nearest;
    for (City& city : cities) {
        const int distance = state.world.distance(pos, city.pos());
        // The strict comparison keeps the first of equally near cities: distances 5, 3, 3 give the
        // second. The promise of the lowest id therefore rests on the lists running in order of
        // id. `stepDistance` is only reported and never decides.
        if (distance < nearest.distance && passes(state, city, filter))
            nearest = {&city, distance, state.world.stepDistance(pos, city.pos())};
    }
    return nearest;
}

} // namespace

City* cityAt(const GameState& state, TilePos pos)
{
    return state.world.inBounds(pos) ? state.cities.objectAt(state.world.tileAt(pos).cityId()) : nullptr;
}

int cityOwnerAt(const GameState& state, TilePos pos)
{
    return state.world.inBounds(pos) ? state.world.tileAt(pos).cityOwner() : -1;
}

int colonyOwnerAt(const GameState& state, TilePos pos)
{
    return state.world.inBounds(pos) ? state.world.tileAt(pos).colonyOwner() : -1;
}

int siteOwnerAt(const GameState& state, TilePos pos, int viewer)
{
    return state.world.inBounds(pos) ? siteOwnerAt(state, state.world.tileAt(pos), viewer) : -1;
}

int siteOwnerAt(const GameState& /*state*/, const GameTile& tile, int viewer)
{
    if (tile.hasCity())
        return tile.cityOwner();
    if (tile.hasColony())
        return tile.colonyOwner();
    // A camp unknown to the viewer gives -1, which lets occupantAt go on to the units there.
    return tile.hasBarbarianCamp(viewer) ? core::kBarbarians : -1;
}

int occupantAt(const GameState& state, TilePos pos, int viewer, bool visibleOnly)
{
    return state.world.inBounds(pos) ? occupantAt(state, state.world.tileAt(pos), viewer, visibleOnly) : -1;
}

// `visibleOnly` affects the units alone; a city or colony is reported whether or not the viewer
// can see it.
int occupantAt(const GameState& state, const GameTile& tile, int viewer, bool visibleOnly)
{
    const int siteOwner = siteOwnerAt(state, tile, viewer);
    return siteOwner != -1 ? siteOwner : firstUnitOwner(unitsAt(state, tile), viewer, visibleOnly, isAnyUnit);
}

int unitOwnerAt(const GameState& state, TilePos pos, int viewer, bool visibleOnly)
{
    return firstUnitOwner(unitsAt(state, pos), viewer, visibleOnly, isAnyUnit);
}

int combatUnitOwnerAt(const GameState& state, TilePos pos, int viewer, bool visibleOnly)
{
    return firstUnitOwner(unitsAt(state, pos), viewer, visibleOnly,
                          [](const Unit& unit) { return unit.isCombatant(); });
}

int tileUnitOwner(const GameState& state, TilePos pos, int viewer, bool visibleOnly)
{
    return firstUnitOwner(unitsAt(state, pos), viewer, visibleOnly, [](const Unit& unit) { return unit.isMilitary(); });
}

int terrainDefenceBonus(const GameState& state, TilePos attacker, TilePos pos)
{
    const World& world = state.world;
    const GameTile& tile = world.tileAt(pos);
    const int bonus = state.scenario.terrain(tile.terrain()).defenceBonus;
    if (!tile.hasRiver() || !world.inBounds(attacker))
        return bonus;
    // The direction runs from the defender to the attacker, because the river must lie on the side
    // facing the attack. An attacker that is not adjacent has no neighbour index, so the shortest
    // offset gives the direction.
    int direction = world.neighbourIndex(pos, attacker);
    if (direction == -1)
        direction = core::directionOfOffset(world.shortestOffset(pos, attacker));
    return bonus + (tile.hasRiverTowards(direction) ? state.scenario.rules.riverDefence : 0);
}

int tileDefenceValue(const GameState& state, TilePos pos)
{
    const core::GeneralRules& rules = state.scenario.rules;
    // A city decides the result alone, so a fortress on its tile adds nothing. A single resister
    // cancels both parts: 50 for size and 50 from the city make 100, or 0 while anyone resists.
    if (const City* city = cityAt(state, pos))
        return city->countResisters() > 0
                   ? 0
                   : rules.citySizeDefence[base::toInt(city->sizeClass())] + city->defenceBonus();
    return state.world.inBounds(pos) && state.world.tileAt(pos).hasFortress() ? rules.fortressDefence : 0;
}

NearestCity nearestCity(const GameState& state, TilePos pos, const CityFilter& filter)
{
    // A filter by owner walks only that leader's cities instead of all of them.
    return filter.owner >= 0 ? nearestOf(state.leader(filter.owner).cities(), state, pos, filter)
                             : nearestOf(state.cities, state, pos, filter);
}

} // namespace rules
