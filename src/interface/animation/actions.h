#pragma once

#include "core/scenario/fixed_orders.h"
#include "engine/types.h"
#include "interface/animation/animation_files.h"

/// How actions follow one another, and which way a figure faces.
namespace interface {

/// As a request, and as what follows an action: nothing in particular.
inline constexpr Action kNoAction = Action::Blank;

constexpr bool isAttack(Action action)
{
    return action == Action::Attack1 || action == Action::Attack2 || action == Action::Attack3;
}

/// A worker's labour, which goes on until it is told otherwise.
constexpr bool isWork(Action action)
{
    return action == Action::Fortress || (action >= Action::Road && action <= Action::Plant);
}

/// Whether it comes to rest on its last frame.
constexpr bool isHeldAtEnd(Action action)
{
    return action == Action::Death || action == Action::Fortify;
}

/// What is played when the action's animation ends.
Action actionAfter(Action action);
Action actionForJob(core::Job job);

/// The direction 1..8 of an offset in map pixels, in which a tile is twice as wide as it is high.
int directionFromDelta(engine::Point delta);
/// The block of an animation file that shows a figure facing that way.
int blockOfDirection(int direction);

} // namespace interface
