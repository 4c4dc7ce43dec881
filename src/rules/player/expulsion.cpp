// Sending a player's units out of another's territory.
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"
#include "rules/world/map_queries.h"

#include <limits>

namespace rules {

namespace {

/// The way there counts this much more than the way on to a city, and another continent as much again.
constexpr std::int64_t kJourneyWeight = 100;
constexpr std::int64_t kOverseasWeight = 100;

/// A tile outside foreign territory, with how far it lies from the player's cities.
struct Haven {
    const GameTile* tile;
    int remoteness;
};

int distanceHome(const Leader& player, const GameTile& tile)
{
    NearestCity home = nearestCity(player.state, tile.pos(), {.owner = player.id, .continent = tile.continentId()});
    if (!home.city)
        home = nearestCity(player.state, tile.pos(), {.owner = player.id});
    return home.city ? home.distance : 0;
}

std::vector<Haven> findHavens(const Leader& player)
{
    std::vector<Haven> havens;
    for (const GameTile& tile : player.state.world.tiles()) {
        if (tile.owner() == 0 || tile.owner() == player.id)
            havens.push_back({&tile, distanceHome(player, tile) / 4});
    }
    return havens;
}

bool isFreeFor(const Unit& unit, const GameTile& tile)
{
    const int occupant = occupantAt(unit.state(), tile.pos(), -1, false);
    return occupant == -1 || occupant == unit.owner;
}

bool canStandOn(const Unit& unit, const GameTile& tile)
{
    const core::TerrainType terrain = tile.terrain();
    if (unit.hasAbility(core::Ability::Wheeled) &&
        (terrain == core::TerrainType::Mountains || terrain == core::TerrainType::Jungle))
        return false;
    const bool inItsElement = unit.isAir() ? tile.hasCity() : unit.isSea() == tile.isWater();
    return inItsElement && !risksSinking(unit.leader(), unit.unitType(), terrain);
}

std::int64_t costOfReaching(Unit& unit, const Haven& haven)
{
    GameState& state = unit.state();
    const core::TilePos goal = haven.tile->pos();
    const Path path = state.network.findPath(unit.pos, goal, &unit, unit.owner, PathFlag::Cached);
    const int journey = path ? path.cost : state.world.distance(unit.pos, goal);
    const std::int64_t cost = kJourneyWeight * journey + haven.remoteness;
    return haven.tile->continentId() == unit.tile().continentId() ? cost : cost * kOverseasWeight;
}

const GameTile* nearestHaven(Unit& unit, const std::vector<Haven>& havens)
{
    unit.state().network.resetPathCache();
    const GameTile* best = nullptr;
    std::int64_t bestCost = std::numeric_limits<std::int64_t>::max();
    for (const Haven& haven : havens) {
        if (!canStandOn(unit, *haven.tile) || !isFreeFor(unit, *haven.tile))
            continue;
        if (const std::int64_t cost = costOfReaching(unit, haven); cost < bestCost) {
            bestCost = cost;
            best = haven.tile;
        }
    }
    return best;
}

} // namespace

void Leader::expelUnitsFrom(int other)
{
    const std::vector<Haven> havens = findHavens(*this);
    for (Unit& unit : m_units) {
        // An escort stays with the unit that it guards. Cargo that a carrier has not yet taken away leaves by
        // itself, but a unit inside an army goes with its army: alone, it would leave the army empty.
        if (unit.tile().owner() != other || unit.escortTarget != -1 || unit.getArmy())
            continue;
        if (const GameTile* haven = nearestHaven(unit, havens)) {
            unit.moveTo(haven->pos());
            unit.setOrder(UnitOrder::None);
        } else {
            unit.remove();
        }
    }
}

} // namespace rules
