/*
 * Answers what the local player gets to see of units, and picks the one that stands for a whole
 * tile. unitToShowAt() walks the tile once: a prominent unit ends the search, and the rest compete
 * as defenders within land, sea and air.
 */
#include "interface/map/unit_stacks.h"

#include "rules/unit/onlooker.h"
#include "rules/unit/tile_units.h"

namespace interface {
namespace {

using rules::Unit;

// Keeps the best of the units offered so far. The first is compared with a null unit and a value
// of 0.
class BestDefender {
public:
    void offer(Unit& unit)
    {
        const int value = unit.defenceValue();
        if (rules::Combat::isBetterDefender(unit, value, m_unit, m_value, false)) {
            m_unit = &unit;
            m_value = value;
        }
    }
    Unit* unit() const { return m_unit; }

private:
    Unit* m_unit = nullptr;
    int m_value = 0;
};

bool localMakesOut(const Unit& unit)
{
    const rules::GameState& state = unit.state();
    return rules::localSeesEverything(state) || unit.isVisibleTo(state.localPlayer.value_or(core::kBarbarians));
}

} // namespace

bool isShownTo(const Unit& unit, int viewer)
{
    // The map is checked before the tile is asked for, so a unit that is off it depends on the
    // other two conditions.
    return unit.state().game.gameFlags.has(rules::GameFlag::RevealMap) ||
           (unit.isOnMap() && unit.tile().isSeenBy(viewer)) || unit.revealedTo(viewer);
}

bool isUnitHidden(const Unit& unit)
{
    const int viewer = unit.state().localPlayer.value_or(core::kBarbarians);
    if (unit.owner == viewer || unit.revealedTo(viewer))
        return false;
    if (!unit.isVisibleTo(viewer) || unit.isInCity())
        return true;
    // The members of an army are as plain to see as the army itself.
    const Unit* army = unit.getArmy();
    // Cargo is hidden, and an army's members are cargo when the army is.
    return (army ? *army : unit).carrier() != nullptr;
}

Unit* unitToShowAt(const rules::GameState& state, core::TilePos pos, const Unit* except,
                   const ProminenceOf& prominenceOf)
{
    BestDefender land;
    BestDefender sea;
    BestDefender air;
    for (Unit& unit : rules::unitsAt(state, pos)) {
        // Members of an army are skipped, as the army itself stands for them.
        if (&unit == except || unit.getArmy())
            continue;
        const Prominence prominence = prominenceOf(unit);
        // Only Prominence::Always gets past the visibility test.
        if (prominence != Prominence::Always && !localMakesOut(unit))
            continue;
        if (prominence != Prominence::None)
            return &unit;
        // Carried units do not compete, though a prominent one has already been returned above.
        if (!unit.carrier())
            (unit.isLand() ? land : unit.isSea() ? sea : air).offer(unit);
    }

    // The bounds are tested first, so tileAt() is not asked for a position off the map.
    if (!state.world.inBounds(pos) || state.world.tileAt(pos).isWater())
        return sea.unit();
    if (land.unit())
        return land.unit();
    return sea.unit() ? sea.unit() : air.unit();
}

} // namespace interface
