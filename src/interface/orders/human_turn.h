#pragma once

#include "interface/orders/unit_queue.h"
#include "platform/backend.h"

#include <functional>

namespace interface {

class Context;

/// The local player's turn: offers their units one after the other and waits for commands.
class HumanTurn {
public:
    explicit HumanTurn(Context& context) : m_context(context) {}

    /// Returns when the turn is over, or the game has been left or replaced.
    void humanTurn();
    bool isInHumanTurn() const { return m_inHumanTurn; }
    /// No unit has needed orders at some point of this turn, so a plain Enter ends it.
    bool isAtEndOfTurn() const;
    /// Ends it as soon as the present command is done.
    void endTurn();
    /// The game is being left: the turn stops without its closing moves.
    void abandon();

    /// Whether the turn waits for a command. Animations, messages and popups also pump input, but in the middle of an
    /// action, where no other may begin.
    bool isListening() const;
    /// Carries out what a key or a click asks for, if the turn is listening.
    void runCommand(const std::function<void()>& command);

    /// The phase of the prompt that asks for the turn to be ended.
    bool isBlinkLit() const { return m_blinkLit; }
    /// For the map's tick: flips the phase every half second while no unit is selected.
    void blink();
    void resetBlink() { m_blinkLit = false; }

private:
    bool goesOn() const;
    UnitQueue::Next nextUnit();
    void selectNextUnit();
    void takeOrders();
    void waitAtEnd();
    void listen();

    Context& m_context;
    bool m_inHumanTurn = false;
    bool m_abandoned = false;
    bool m_listening = false;
    bool m_commandGiven = false;
    bool m_blinkLit = false;
    platform::Microseconds m_lastBlink = 0;
};

} // namespace interface
