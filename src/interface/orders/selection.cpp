#include "interface/orders/selection.h"

#include "interface/map/main_screen.h"
#include "interface/orders/orders.h"
#include "rules/game/game_state.h"
#include "rules/unit/unit.h"

namespace interface {

using rules::Unit;

Unit* Selection::selectedUnit() const
{
    // The flag tells the unit from a newer one that has been given its id.
    Unit* unit = m_context.game().units.objectAt(m_unitId);
    return unit && unit->selected ? unit : nullptr;
}

void Selection::selectUnit(Unit* unit)
{
    Unit* former = selectedUnit();
    if (unit == former)
        return;
    if (former)
        former->selected = false;
    if (unit)
        unit->selected = true;
    m_unitId = unit ? unit->id : -1;

    rules::ViewRecord& record = m_context.game().history.view;
    record.outlineUnit = -1;
    record.oneShot = false;
    PointerModes& pointer = ordersOf(m_context).pointer;
    pointer.cancelGoToDrag();
    pointer.resetCursorMode();

    MainScreen& screen = m_context.mainScreen();
    screen.redrawControlPanel();
    if (unit) {
        screen.centreIfOffscreen(unit->pos);
        queue.moveTo(unit->id);
    }
}

void Selection::restore()
{
    forget();
    rules::GameState& state = m_context.game();
    // Of several units saved as selected, the one read last keeps it. Only the local player's units are ever
    // selected, so that no other player's unit takes commands.
    for (Unit& unit : state.units) {
        if (!unit.selected || !state.isLocal(unit.owner)) {
            unit.selected = false;
            continue;
        }
        if (Unit* former = state.units.objectAt(m_unitId))
            former->selected = false;
        m_unitId = unit.id;
    }
}

void Selection::forget()
{
    m_unitId = -1;
    queue.clear();
}

} // namespace interface
