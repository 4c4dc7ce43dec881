#pragma once

#include "core/scenario/unit_type.h"

#include <array>
#include <bit>
#include <optional>

namespace rules {
class Unit;
}

namespace interface {

/// Something that a unit can be told by a button: an order or an air mission.
struct UnitAction {
    static constexpr int kOrderCount = 27;

    /// Of its picture and its text: the orders come first, then the missions, each in the order of their bits.
    int cell = 0;

    static constexpr UnitAction of(core::OrderFlag order) { return {std::countr_zero(static_cast<unsigned>(order))}; }
    constexpr bool isMission() const { return cell >= kOrderCount; }
    constexpr core::OrderFlag order() const { return core::OrderFlag{1U << cell}; }
    constexpr core::AirMission mission() const { return core::AirMission{1U << (cell - kOrderCount)}; }

    friend constexpr bool operator==(UnitAction, UnitAction) = default;
};

inline constexpr int kSlotsPerRow = 14;
/// The upper row, then the lower one.
using ActionSlots = std::array<std::optional<UnitAction>, 2 * std::size_t{kSlotsPerRow}>;

/// What the unit can do now, centred in each row: the orders that any unit takes below, all else above.
ActionSlots layoutActionButtons(const rules::Unit& unit);

} // namespace interface
