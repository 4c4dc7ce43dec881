#pragma once

#include "core/scenario/unit_type.h"

#include <algorithm>
#include <array>

namespace interface {

/// The order that starts each worker job.
inline constexpr std::array<core::OrderFlag, core::kJobCount> kJobOrders{
    core::OrderFlag::BuildMine,   core::OrderFlag::Irrigate,      core::OrderFlag::BuildFort,
    core::OrderFlag::BuildRoad,   core::OrderFlag::BuildRailroad, core::OrderFlag::PlantForest,
    core::OrderFlag::ClearForest, core::OrderFlag::ClearJungle,   core::OrderFlag::ClearPollution,
};

/// `Job::None` for an order that starts none.
constexpr core::Job jobOf(core::OrderFlag order)
{
    const auto* entry = std::ranges::find(kJobOrders, order);
    return entry == kJobOrders.end() ? core::Job::None : static_cast<core::Job>(entry - kJobOrders.begin());
}

} // namespace interface
