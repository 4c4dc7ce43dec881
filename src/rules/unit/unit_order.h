#pragma once

#include "core/scenario/fixed_orders.h"

#include <cstdint>

namespace rules {

/// What a unit is doing. Every change of order discards the destination, the queued path and the work done.
enum class UnitOrder : std::int32_t {
    None,      ///< Awaits orders.
    Fortified, ///< Holds its tile; also the order of a unit that is being carried.

    // Worker jobs on the unit's tile, in the order of core::Job.
    Mine,
    Irrigation,
    Fort,
    Road,
    Railroad,
    PlantForest,
    ClearForest,
    ClearJungle,
    ClearPollution,

    AirSuperiority, ///< An aircraft on guard against enemy missions.
    GoTo,

    // Standing orders that the computer carries out.
    BuildRoadTo,
    BuildRailroadTo,
    BuildColony,
    IrrigateForCity,
    AutoWork,
    AutoClearForests,
    AutoClearJungles,
    AutoClearPollution,
    ImproveCityTiles,
    Explore,
    Heal,
    Guard,
    Garrison,
    Hunt,
};

constexpr bool isJobOrder(UnitOrder order)
{
    return order >= UnitOrder::Mine && order <= UnitOrder::ClearPollution;
}

/// The order to do a job; UnitOrder::None for no job.
constexpr UnitOrder orderForJob(core::Job job)
{
    if (job == core::Job::None)
        return UnitOrder::None;
    return static_cast<UnitOrder>(static_cast<int>(UnitOrder::Mine) + static_cast<int>(job));
}

/// The job that an order stands for; core::Job::None for any other order.
constexpr core::Job jobOfOrder(UnitOrder order)
{
    if (!isJobOrder(order))
        return core::Job::None;
    return static_cast<core::Job>(static_cast<int>(order) - static_cast<int>(UnitOrder::Mine));
}

} // namespace rules
