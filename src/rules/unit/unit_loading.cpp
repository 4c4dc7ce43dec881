/*
 * Passes a unit's record through an archive, and rebuilds the units of a saved game from such
 * records. loadUnits makes each unit, lets serialize fill it and checks its values before the
 * table and the tile's chain receive it. Who rides in whom is checked only once the last unit is
 * in, since a carrier may come later in the file than its passenger. A failed check fails the
 * archive, and loadUnits then returns false.
 */
#include "rules/unit/unit_loading.h"

#include "base/math.h"
#include "rules/player/leader.h"
#include "rules/unit/tile_units.h"

namespace rules {

using base::inRange;
using base::toInt;
using core::TilePos;

namespace {

/// Far beyond anything that play can bring about, and small enough that sums of such counters cannot overflow.
constexpr int kCounterLimit = 1 << 18;

bool hasValidIdentity(const Unit& unit)
{
    const GameState& state = unit.state();
    // A second unit under an id already read would leave the first on its tile but out of the table.
    return inRange(unit.id, kMaxUnits) && !state.units.objectAt(unit.id) && inRange(unit.owner, core::kPlayerSlots) &&
           state.leader(unit.owner).ruleArrays && inRange(unit.type, state.scenario.unitTypeCount()) &&
           inRange(unit.nationality, state.scenario.raceCount()) && unit.tribeName >= -1 &&
           unit.tribeName <= core::kGenericCampName && inRange(toInt(unit.experience), core::kExperienceCount);
}

bool hasValidPositions(const Unit& unit)
{
    const World& world = unit.state().world;
    const auto isTileOrNone = [&](TilePos pos) { return pos == core::kNoTile || world.isTile(pos); };
    // The unit's own tile must exist, while the others may be unset. A reconnoitring unit sees
    // from `reconPos`, so that must then exist too.
    return world.isTile(unit.pos) && isTileOrNone(unit.previousPos) && isTileOrNone(unit.gotoPos) &&
           isTileOrNone(unit.settlePos) &&
           (unit.flags.has(UnitFlag::Reconnoitring) ? world.isTile(unit.reconPos) : isTileOrNone(unit.reconPos));
}

// Only the path steps in use are tested: with a `pathLength` of 3, the first three must be 1 to 8.
// The length is tested first, which keeps the end of that range inside the array.
bool hasValidOrders(const Unit& unit)
{
    const auto isDirection = [](int step) { return step >= 1 && step <= core::kDirectionCount; };
    return unit.order >= UnitOrder::None && unit.order <= UnitOrder::Hunt && unit.job >= core::Job::None &&
           toInt(unit.job) < core::kJobCount && inRange(unit.pathLength, Unit::kMaxPathLength + 1) &&
           std::all_of(unit.path.begin(), unit.path.begin() + unit.pathLength, isDirection);
}

bool hasValidCounters(const Unit& unit)
{
    return inRange(unit.damage, kCounterLimit) && inRange(unit.movesUsed, kCounterLimit) &&
           inRange(unit.jobProgress, kCounterLimit) && inRange(unit.armyMembers, kCounterLimit);
}

/// Carriers nest no deeper than a member in an army in a ship, and no army holds another.
bool ridesSoundly(const Unit& unit)
{
    if (unit.container == -1)
        return true;
    const Unit* carrier = unit.carrier();
    if (!carrier || !carrier->isCarrier() || carrier->pos != unit.pos || carrier->owner != unit.owner ||
        (carrier->isArmy() && unit.isArmy()))
        return false;
    // Two units that ride in each other fail here: the outer carrier is then the unit itself,
    // whose container is not -1.
    const Unit* outer = carrier->carrier();
    return !outer || outer->container == -1;
}

} // namespace

void Unit::serialize(core::Archive& archive)
{
    // The order of the fields and the pads is the layout of the record, so changing either would
    // misread existing saves.
    archive.chunk("unit", [&] {
        archive(id, pos.x, pos.y, previousPos.x, previousPos.y, owner, nationality, tribeName, type, experience);
        archive(flags, damage, movesUsed, jobProgress, job, selected, animating);
        archive.pad(2);
        archive(container, order, automated);
        archive.pad(3);
        archive(reconPos.x, reconPos.y);
        archive.text(name, kNameSize);
        archive(gotoPos.x, gotoPos.y, settlePos.x, settlePos.y, path, pathLength, escortTarget, aiTarget);
        archive.pad(4);
        archive(armyFront, armyMembers, escortedBy, inAction);
    });
}

bool loadUnits(GameState& state, core::Archive& archive, int count)
{
    if (!archive.require(inRange(count, kMaxUnits + 1), "the number of units"))
        return false;

    for (int i = 0; i < count; ++i) {
        std::unique_ptr<Unit> read = state.strategist().makeUnit(state);
        read->serialize(archive);
        const bool valid =
            hasValidIdentity(*read) && hasValidPositions(*read) && hasValidOrders(*read) && hasValidCounters(*read);
        if (!archive.require(valid, "a unit"))
            return false;
        const int id = read->id;
        Unit& unit = state.units.insertAt(id, std::move(read));
        // Linking needs the unit's tile, which hasValidPositions has shown to exist.
        TileUnits::link(unit, unit.tile());
    }

    for (const Unit& unit : state.units)
        archive.require(ridesSoundly(unit), "a unit's carrier");
    return archive.ok();
}

} // namespace rules
