/*
 * Ties the selection, the pointer modes, the human turn and the mouse to the life of a game.
 * Entering a game restores the selection and starts the repeating tick; leaving it stops the tick
 * and clears what the parts hold.
 */
#include "interface/orders/orders.h"

#include "engine/engine.h"
#include "interface/animation/animator.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "interface/orders/scrolling.h"
#include "interface/ports/audio.h"
#include "rules/game/game_state.h"
#include "rules/unit/unit.h"

namespace interface {

Orders::Orders(Context& context)
    : GameListener(context), selection(context), pointer(context), turn(context), mouse(context), m_context(context),
      m_mapTickTimer(context.engine())
{}

void Orders::unitRemoved(const rules::Unit& unit)
{
    // Without this the selection would go on naming a unit that is gone.
    if (&unit == selection.selectedUnit())
        selection.selectUnit(nullptr);
}

void Orders::onGameEntered(GameOrigin)
{
    // The go-to's ends lie in the game's own record, so a game just entered may bring some along.
    pointer.cancelGoToDrag();
    selection.restore();
    if (const rules::Unit* unit = selection.selectedUnit())
        m_context.mainScreen().view().centreOn(unit->pos);
    m_mapTickTimer.startRepeating(kTickInterval, [this] { mapTick(); });
}

void Orders::onGameLeft()
{
    // The tick stops first, so that it does not run on a game that is being left.
    m_mapTickTimer.stop();
    turn.abandon();
    mouse.reset();
    pointer.resetCursorMode();
    selection.forget();
}

void Orders::mapTick()
{
    if (m_context.host().quitGame)
        return;
    // In the middle of a command too, for these change only what is shown.
    const bool turnRuns = turn.isInHumanTurn() && m_context.engine().desktop().modalDepth() == 0;
    // Blinking and edge scrolling pause under a modal window and outside the player's turn, while
    // music and animations go on.
    if (turnRuns)
        turn.blink();
    m_context.audio().tickMusic();
    m_context.mainScreen().animator().step();
    if (turnRuns)
        edgeScroll(m_context);
}

Orders& ordersOf(const Context& context)
{
    return context.mainScreen().orders();
}

rules::Unit* selectedUnit(const Context& context)
{
    return ordersOf(context).selection.selectedUnit();
}

} // namespace interface
