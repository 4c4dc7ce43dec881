/*
 * Asks the unit about every action in cell order and spreads the possible ones over two rows.
 */
#include "interface/panel/unit_actions.h"

#include "interface/style/panel_sheets.h"
#include "rules/unit/unit.h"

#include <span>

namespace interface {
namespace {

// Counts the cells up to and including GoTo, so it rests on the order of the bits.
constexpr int kStandardOrders = UnitAction::of(core::OrderFlag::GoTo).cell + 1;

void fillRow(std::span<std::optional<UnitAction>> row, const rules::Unit& unit, int firstCell, int endCell)
{
    std::vector<UnitAction> possible;
    // A full row ends the search, and later actions get no slot.
    for (UnitAction action{firstCell}; action.cell < endCell && possible.size() < row.size(); ++action.cell) {
        if (action.isMission() ? unit.canFlyMission(action.mission()) : unit.canPerformAction(action.order()))
            possible.push_back(action);
    }
    // Five actions in 14 slots start at slot 4 and end at 8; the odd free slot falls on the right.
    std::ranges::copy(possible, row.subspan((row.size() - possible.size()) / 2).begin());
}

} // namespace

ActionSlots layoutActionButtons(const rules::Unit& unit)
{
    ActionSlots slots;
    fillRow(std::span(slots).first(kSlotsPerRow), unit, kStandardOrders, kActionButtonCount);
    fillRow(std::span(slots).last(kSlotsPerRow), unit, 0, kStandardOrders);
    return slots;
}

} // namespace interface
