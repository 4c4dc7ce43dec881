// Putting a unit on a tile, and what its coming and going does to cities, colonies, camps and huts.
#include "rules/city/city.h"
#include "rules/player/barbarians.h"
#include "rules/player/leader.h"
#include "rules/unit/tile_units.h"
#include "rules/world/colony.h"
#include "rules/world/map_queries.h"

namespace rules {

using core::TilePos;

namespace {

constexpr int kAggressionOfLostColony = 4;
/// Up to this difficulty, destroying a camp earns an addition to the palace.
constexpr int kHardestLevelHonouringCamps = 4;

/// The city that works the tile, if the unit is its enemy.
City* besiegedCity(const Unit& unit, const GameTile& tile)
{
    City* city = unit.state().cities.objectAt(tile.workedBy);
    return city && city->owner().isAtWarWithUnit(unit) ? city : nullptr;
}

void changeGarrison(const Unit& unit, const GameTile& tile)
{
    City* city = unit.state().cities.objectAt(tile.cityId());
    // Garrisons matter to moods only under a government with military police, and only combat
    // units count.
    if (city && unit.isCombatant() && unit.leader().government().militaryPoliceLimit > 0) {
        city->recomputeMoods();
        city->arrangeWorkers(false);
    }
}

void reportLostColony(const Unit& raider, const Colony& colony)
{
    GameState& state = raider.state();
    const GameTile& tile = raider.tile();
    // The message names the colony owner's nearest city on this continent, or the nation where
    // there is none. The raider already stands on the colony's tile, so its tile supplies the
    // continent and the resource.
    const City* near = nearestCity(state, colony.pos, {.owner = colony.owner, .continent = tile.continentId()}).city;

    Slots slots;
    slots.text(0, tile.hasResource() ? state.scenario.goods[tile.resource()].name : "");
    slots.text(2, near ? Phrase{near->name} : state.leader(colony.owner).nationName());
    if (raider.owner == core::kBarbarians)
        state.notifier.popup("COLONY_BARBS", slots.text(1, tribeName(state, raider.tribeName)));
    else
        state.notifier.popup("COLONY_ORV", slots.text(1, raider.leader().nationName()));
}

void overrunColony(const Unit& unit)
{
    Colony* colony = unit.state().colonies.objectAt(unit.tile().colonyId());
    if (!colony || colony->owner == unit.owner)
        return;
    unit.leader().addAggression(colony->owner, kAggressionOfLostColony);
    // The report reads the colony and must come before its removal.
    if (unit.state().isLocal(colony->owner))
        reportLostColony(unit, *colony);
    colony->remove();
}

void overrunCamp(Unit& unit)
{
    GameState& state = unit.state();
    unit.leader().destroyCamp(unit.pos);
    if (unit.leader().level <= kHardestLevelHonouringCamps)
        state.history.palaceRecords[unit.owner].award(Achievement::Milestone);
    if (state.isLocal(unit.owner))
        state.stage.playGesture(unit, UnitGesture::Victory);
}

/// The unit has its new position already.
void leaveTile(Unit& unit, GameTile& tile, const std::vector<Unit*>& cargo)
{
    TileUnits::unlink(unit, tile);
    // With the unit unlinked, the city can reconsider a tile that an enemy stood on.
    if (City* city = besiegedCity(unit, tile))
        city->arrangeWorkers(false);

    // Passengers come along through their own moveTo, which in turn handles their tiles and cargo.
    // If the carrier went off the map, so do they.
    for (Unit* passenger : cargo) {
        passenger->setOrder(UnitOrder::Fortified);
        passenger->moveTo(unit.pos);
    }
    // A passenger brought along by its carrier finds it at the new position and stays aboard. One
    // that moved on its own is taken off. This relies on pos being set before the tile is left.
    if (const Unit* carrier = unit.carrier(); carrier && !carrier->isAt(unit.pos))
        unit.disembarkTo();
    changeGarrison(unit, tile);
}

void enterTile(Unit& unit)
{
    GameTile& tile = unit.tile();
    TileUnits::link(unit, tile);
    if (City* city = besiegedCity(unit, tile)) {
        // An enemy on the tile stops the city from working it, and the citizen is then placed
        // anew. The unit is linked first, so the new arrangement takes it into account.
        city->stopWorkingTile(unit.state().world.neighbourIndex(city->pos(), unit.pos, core::kWorkArea));
        city->arrangeWorkers(false);
    }
    changeGarrison(unit, tile);

    overrunColony(unit);
    // Barbarians neither destroy camps nor open huts.
    if (unit.owner != core::kBarbarians && tile.hasBarbarianCamp())
        overrunCamp(unit);
    if (unit.owner != core::kBarbarians && tile.hasGoodyHut())
        unit.leader().enterGoodyHut(tile.pos(), &unit);
    unit.updateVision(VisionUpdate::Moved);
}

} // namespace

void Unit::moveTo(TilePos destination)
{
    // Off the map is a valid destination: a position out of bounds becomes kNoTile, and the unit
    // then leaves its tile without entering another.
    if (!m_state.world.inBounds(destination))
        destination = core::kNoTile;
    // A removed unit can still be taken off the map but not put back on it.
    if (destination == pos || (m_removed && destination != core::kNoTile))
        return;
    // Must run while pos is still the old tile, whose surroundings are losing a viewer.
    if (destination == core::kNoTile)
        updateVision(VisionUpdate::Leaving);

    // The list is made before pos changes and handed to leaveTile, which moves the cargo after the
    // unit.
    const std::vector<Unit*> passengers = cargo();
    previousPos = pos;
    pos = destination;
    if (!m_removed)
        m_state.stage.unitPlaced(*this);

    if (previousPos != core::kNoTile)
        leaveTile(*this, m_state.world.tileAt(previousPos), passengers);
    if (isOnMap())
        enterTile(*this);
}

void Unit::moveAndUpdate(TilePos destination)
{
    // moveTo itself charges nothing; the cost of one move is added here.
    moveTo(destination);
    spendMove();
    if (isInCity())
        return;
    // Outside a city the unit boards a transport on its new tile, if one is found.
    if (Unit* transport = findTransport(pos, true))
        loadInto(*transport);
}

} // namespace rules
