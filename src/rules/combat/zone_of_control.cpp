// The shot that enemies beside a step take at the unit that slips past them.
#include "rules/city/city.h"
#include "rules/combat/chances.h"
#include "rules/player/leader.h"
#include "rules/unit/tile_units.h"
#include "rules/world/map_queries.h"

namespace rules {

using core::TilePos;

namespace {

/// A passing unit is a poor target: its defence counts so many times over.
constexpr int kPassingDefenceFactor = 16;

/// A city or a unit that could fire.
struct Shooter {
    int strength = 0;
    const City* city = nullptr;
    Unit* unit = nullptr;
    int direction = 0; ///< Towards the passing unit.
};

/// Some types always exert a zone of control; any other does from within an army, a fortress or a walled town.
bool exertsZoneOfControl(const Unit& unit)
{
    if (unit.unitType().zoneOfControl || unit.getArmy() || unit.tile().hasFortress())
        return true;
    const City* city = unit.city();
    return unit.isLand() && city && city->hasDefensiveStructure();
}

int firepower(const Unit& unit)
{
    const int bombard = unit.hasAbility(core::Ability::CruiseMissile) ? 0 : unit.unitType().bombardStrength;
    return std::max(unit.getAttackStrength(), bombard);
}

Shooter strongestShooter(const Unit& mover, TilePos from, TilePos to)
{
    const GameState& state = mover.state();
    Shooter best;
    for (const auto [direction, pos] : state.world.neighbours(from).indexed()) {
        const GameTile& tile = state.world.tileAt(pos);
        const bool inReach = mover.isSea() ? tile.isWater() || tile.hasCity() : tile.isLand();
        if (!inReach || state.world.stepDistance(pos, to) != 1)
            continue;

        const City* city = mover.isSea() ? cityAt(state, pos) : nullptr;
        if (city && city->owner().isAtWarWithUnit(mover) && city->navalPower() > best.strength)
            best = {.strength = city->navalPower(), .city = city};

        for (Unit& unit : unitsAt(state, tile)) {
            if (unit.unitType().unitClass == mover.unitType().unitClass && unit.leader().isAtWarWithUnit(mover) &&
                firepower(unit) > best.strength && exertsZoneOfControl(unit))
                best = {.strength = firepower(unit), .unit = &unit, .direction = core::oppositeDirection(direction)};
        }
    }
    return best;
}

} // namespace

void Combat::zoneOfControlFire(Unit& unit, TilePos from, TilePos to)
{
    if (unit.isAir() || !unit.canBeWeakened())
        return;
    const Shooter shooter = strongestShooter(unit, from, to);
    if (shooter.strength == 0)
        return;
    const int odds = holdingChance(kPassingDefenceFactor * unit.getDefenceStrength(), shooter.strength);
    if (!drawHit(m_state, odds, "Enemy Unit Bombard Rand"))
        return;

    if (shooter.city && (m_state.isLocal(shooter.city->ownerId) || m_state.isLocal(unit.owner)))
        m_state.notifier.playSound(Sound::CityFortress);
    else if (shooter.unit && isShownToLocalPlayer(*shooter.unit, unit))
        m_state.stage.showZoneOfControlFire(*shooter.unit, shooter.direction);
    ++unit.damage;
}

} // namespace rules
