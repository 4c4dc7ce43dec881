/*
 * Orders a player's units for one turn and walks through them as a ring. The queue holds ids
 * rather than pointers, so each is looked up again when its turn comes.
 */
#include "interface/orders/unit_queue.h"

#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"

#include <algorithm>

namespace interface {

using rules::Unit;

void UnitQueue::buildUnitQueue(const rules::Leader& player, core::TilePos start)
{
    clear();
    std::vector<const Unit*> left;
    for (const Unit& unit : player.units())
        left.push_back(&unit);

    core::TilePos reference = start;
    const auto rank = [&](const Unit* unit) {
        // False sorts before true, so a bombarding unit 9 tiles off precedes another 1 tile off.
        // The reference is captured by reference and moves to each unit picked, which changes the
        // ranking every round.
        return std::pair(unit->unitType().bombardStrength <= 0, player.state.world.distance(unit->pos, reference));
    };
    while (!left.empty()) {
        const auto best = std::ranges::min_element(left, {}, rank);
        append((*best)->id);
        reference = (*best)->pos;
        left.erase(best);
    }
}

void UnitQueue::append(int unitId)
{
    m_unitIds.push_back(unitId);
}

UnitQueue::Next UnitQueue::advance(const rules::Leader& player)
{
    bool wrapped = false;
    for (std::size_t tried = 0; tried < m_unitIds.size(); ++tried) {
        // An unset cursor equals no index, so a fresh queue starts at 0 without counting as
        // wrapped.
        const bool atTail = m_cursor == m_unitIds.size() - 1;
        wrapped |= atTail;
        m_cursor = m_cursor && !atTail ? *m_cursor + 1 : 0;

        Unit* unit = player.state.units.objectAt(m_unitIds[*m_cursor]);
        // The id may since have been freed or given to another player's unit, hence both tests.
        if (unit && unit->owner == player.id && unit->awaitsOrders())
            return {unit, wrapped};
    }
    return {nullptr, true};
}

void UnitQueue::moveTo(int unitId)
{
    // An id that was freed and taken again is queued twice: stay on the entry that has just offered it.
    if (m_cursor && m_unitIds[*m_cursor] == unitId)
        return;
    const auto entry = std::ranges::find(m_unitIds, unitId);
    m_cursor = entry == m_unitIds.end() ? std::nullopt : std::optional<std::size_t>(entry - m_unitIds.begin());
}

} // namespace interface
