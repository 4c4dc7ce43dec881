// Artillery fires at the best target in range, and travels only under escort.
#include "ai/unit/actions.h"
#include "ai/unit/escorts.h"
#include "ai/unit/roles.h"
#include "ai/unit/target_values.h"

namespace ai {
namespace {

constexpr int kAlarmRange = 3;

bool besiegeTargetCity(Unit& unit)
{
    const int continent = continentUnder(unit);
    const City* target = targetCityOn(unit.leader(), continent);
    if (!target)
        return false;
    const Tiles positions = tilesAround(unit.state(), target->pos(), unit.unitType().bombardRange, continent);
    if (std::ranges::count(positions, unit.pos) > 0)
        return hold(unit);
    return stepTowardNearest(unit, positions, PathFlag::IgnoreDanger);
}

/// Any foreign unit near will do, armed or not: the guard order itself looks for armed ones.
bool seesForeignersNear(const Unit& unit)
{
    using rules::Foreigners;
    base::Flags<Foreigners> counted = Foreigners::IncludeBarbarians;
    counted.set(Foreigners::AtWarOnly, !unit.hasAbility(Ability::HiddenNationality));
    return unit.leader().isForeignNear(unit.pos, counted, spiralWithin(kAlarmRange));
}

bool advanceUnderEscort(Unit& unit)
{
    return followQueuedPath(unit) || besiegeTargetCity(unit) || garrisonOrHold(unit);
}

} // namespace

void aiArtillery(Unit& unit)
{
    const std::optional<TilePos> target = unit.hasAttackLeft() ? bestBombardTarget(unit) : std::nullopt;

    if (isKeptByCity(unit, Strategy::Artillery)) {
        if (Unit* escort = unit.escort())
            escort->setTarget(-1);
    } else if (isEscortReady(unit)) {
        if (!target && advanceUnderEscort(unit))
            return;
    } else if (!unit.isWithBoundUnit() && seesForeignersNear(unit) && takeOrder(unit, UnitOrder::Guard)) {
        return;
    }
    if (!fireAt(unit, target))
        hold(unit);
}

} // namespace ai
