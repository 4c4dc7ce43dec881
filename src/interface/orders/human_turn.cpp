#include "interface/orders/human_turn.h"

#include "base/scoped_value.h"
#include "engine/engine.h"
#include "interface/animation/animator.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_messages.h"
#include "interface/map/map_view.h"
#include "interface/orders/orders.h"
#include "interface/ports/screens.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"

namespace interface {
namespace {

using rules::GameFlag;
using rules::Unit;

/// A unit inside these is offered without a pause.
constexpr ViewMargins kNearbyMargins{5, 7};
constexpr engine::Milliseconds kPauseBeforeJump = 300;
constexpr platform::Microseconds kBlinkInterval = 500'000;

// The passes of `Leader::moveUnits`.
constexpr int kAutomaticMoves = 0;
constexpr int kWorkerJobs = 1;

} // namespace

void HumanTurn::humanTurn()
{
    rules::GameState& state = m_context.game();
    Selection& selection = ordersOf(m_context).selection;
    m_inHumanTurn = true;
    m_abandoned = false;
    selection.queue.buildUnitQueue(m_context.viewer(), m_context.mainScreen().view().centre());

    bool handledAny = false;
    while (goesOn()) {
        // One that the player has woken, or that a loaded game had selected, keeps its place.
        if (const Unit* unit = selection.selectedUnit(); unit && unit->awaitsOrders())
            selection.queue.moveTo(unit->id);
        else
            selectNextUnit();
        if (goesOn() && state.history.tutorial.active)
            m_context.screens().tutorial->checkSelectedUnit();

        if (selection.selectedUnit()) {
            takeOrders();
            handledAny = true;
        } else if (handledAny && !state.game.prefers(rules::Preference::WaitAtEndOfTurn)) {
            break;
        } else {
            waitAtEnd();
        }
    }
    if (m_abandoned)
        return;

    selection.selectUnit(nullptr);
    if (!state.host.quitGame)
        m_context.viewer().moveUnits(kWorkerJobs);
    state.game.gameFlags.clear(GameFlag::EndOfTurn);
    m_inHumanTurn = false;
    m_context.mainScreen().redrawControlPanel();
}

bool HumanTurn::goesOn() const
{
    return m_inHumanTurn && !m_context.host().quitGame;
}

/// Gives the player time to take in what has happened before the view jumps away, or the turn ends.
UnitQueue::Next HumanTurn::nextUnit()
{
    MainScreen& screen = m_context.mainScreen();
    const UnitQueue::Next next = ordersOf(m_context).selection.queue.advance(m_context.viewer());
    if (next.unit && screen.view().isTileInView(next.unit->pos, kNearbyMargins))
        return next;

    screen.messages().waitUntilRead();
    if (!isAtEndOfTurn()) {
        const base::ScopedValue noMarker(screen.animator().markerHidden, true);
        screen.animator().waitMs(kPauseBeforeJump);
    }
    return next;
}

/// After each round through the queue, the units on their way somewhere and the automated ones move.
void HumanTurn::selectNextUnit()
{
    Selection& selection = ordersOf(m_context).selection;
    auto [unit, wrapped] = nextUnit();
    if (wrapped) {
        selection.selectUnit(nullptr);
        m_context.viewer().moveUnits(kAutomaticMoves);
        if (!goesOn())
            return;
        if (!unit || unit->isRemoved())
            unit = nextUnit().unit;
    }
    selection.selectUnit(unit);
}

/// Whichever unit is selected: the player may pick another meanwhile.
void HumanTurn::takeOrders()
{
    for (Unit* unit = selectedUnit(m_context); unit && unit->awaitsOrders() && goesOn();) {
        listen();
        if (m_abandoned)
            return;
        if (unit = selectedUnit(m_context); unit && !m_context.host().quitGame)
            unit->takeTurn();
        m_context.mainScreen().animator().finishMoves();
        m_context.mainScreen().redrawControlPanel();
        unit = selectedUnit(m_context);
    }
}

void HumanTurn::waitAtEnd()
{
    if (!goesOn())
        return;
    m_context.game().game.gameFlags.set(GameFlag::EndOfTurn);
    m_context.mainScreen().animator().finishMoves();
    m_context.mainScreen().redrawControlPanel();
    listen();
}

/// Returns after one command. Nothing else can have changed the game, so nothing is looked at again until then.
void HumanTurn::listen()
{
    const base::ScopedValue listening(m_listening, true);
    m_commandGiven = false;
    while (!m_commandGiven && goesOn())
        m_context.engine().messages().pumpOrWaitMessage();
}

bool HumanTurn::isAtEndOfTurn() const
{
    return m_context.game().game.gameFlags.has(GameFlag::EndOfTurn);
}

void HumanTurn::endTurn()
{
    ordersOf(m_context).selection.selectUnit(nullptr);
    m_inHumanTurn = false;
}

void HumanTurn::abandon()
{
    m_inHumanTurn = false;
    m_abandoned = true;
}

bool HumanTurn::isListening() const
{
    return m_listening && goesOn() && m_context.engine().desktop().modalDepth() == 0;
}

void HumanTurn::runCommand(const std::function<void()>& command)
{
    if (!isListening())
        return;
    const base::ScopedValue busy(m_listening, false);
    command();
    m_commandGiven = true;
}

void HumanTurn::blink()
{
    const platform::Microseconds now = platform::backend().now();
    if (selectedUnit(m_context) || now - m_lastBlink < kBlinkInterval)
        return;
    m_blinkLit = !m_blinkLit;
    m_lastBlink = now;
    m_context.mainScreen().redrawControlPanel();
}

} // namespace interface
