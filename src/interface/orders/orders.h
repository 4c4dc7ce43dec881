#pragma once

#include "engine/messages/engine_timer.h"
#include "interface/context.h"
#include "interface/orders/human_turn.h"
#include "interface/orders/map_mouse.h"
#include "interface/orders/pointer_modes.h"
#include "interface/orders/selection.h"

namespace interface {

/// The player's hands on the map: whose turn it is, which unit listens and what the next click means. It also keeps
/// the tick that animates the map while the game waits. The commands themselves keep nothing, and are free functions.
class Orders : private GameListener {
public:
    static constexpr engine::Milliseconds kTickInterval = 66;

    explicit Orders(Context& context);

    /// For the Stage. A unit that comes during the player's turn waits for the next one, unless it is selected.
    void unitRemoved(const rules::Unit& unit);

    Selection selection;
    PointerModes pointer;
    HumanTurn turn;
    MapMouse mouse;

private:
    void onGameEntered(GameOrigin origin) override;
    void onGameLeft() override;
    void mapTick();

    Context& m_context;
    engine::EngineTimer m_mapTickTimer;
};

/// The main screen's.
Orders& ordersOf(const Context& context);
/// Null for none.
rules::Unit* selectedUnit(const Context& context);

} // namespace interface
