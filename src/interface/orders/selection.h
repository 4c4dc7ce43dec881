#pragma once

#include "interface/orders/unit_queue.h"

namespace interface {

class Context;

/// The unit to which the player's commands go, and those that are to follow it.
class Selection {
public:
    explicit Selection(Context& context) : m_context(context) {}

    /// Null for none.
    rules::Unit* selectedUnit() const;
    /// Ends any pointer mode and brings the unit into view. Does nothing for the unit that is selected already.
    void selectUnit(rules::Unit* unit);

    /// Takes up the selection that the present game was saved with.
    void restore();
    /// Drops selection and queue without touching the game.
    void forget();

    UnitQueue queue;

private:
    Context& m_context;
    int m_unitId = -1;
};

} // namespace interface
