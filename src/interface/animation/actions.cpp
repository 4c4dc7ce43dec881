/*
 * Works out which action follows another, which action a job is shown with, and which way a figure
 * faces. An offset becomes a direction first, and that direction then picks the block.
 */
#include "interface/animation/actions.h"

#include "base/math.h"
#include "core/map/spiral.h"

#include <cstdlib>

namespace interface {

Action actionAfter(Action action)
{
    switch (action) {
    case Action::Attack1: return Action::Attack2;
    case Action::Attack2: return Action::Attack3;
    case Action::Attack3: return Action::Attack1;
    // Running and labour repeat themselves; the rest, death and fortifying included, have no
    // successor.
    default: return action == Action::Run || isWork(action) ? action : kNoAction;
    }
}

Action actionForJob(core::Job job)
{
    using core::Job;
    switch (job) {
    case Job::Mine: return Action::Mine;
    case Job::Irrigation:
    case Job::ClearPollution: return Action::Irrigate;
    case Job::Fort: return Action::Fortress;
    case Job::Road:
    case Job::Railroad: return Action::Road;
    case Job::PlantForest: return Action::Plant;
    case Job::ClearForest: return Action::Forest;
    case Job::ClearJungle: return Action::Jungle;
    default: return Action::Default;
    }
}

int directionFromDelta(engine::Point delta)
{
    constexpr double kHalfOctant = 0.41421; // tan 22.5 degrees
    const double across = std::abs(delta.x);
    const double down = 2.0 * std::abs(delta.y);
    const bool east = delta.x > 0;
    const bool south = delta.y > 0;

    // An offset of (10, 20) gives across 10 and down 40; 40 * 0.41421 is about 16.6, more than 10,
    // so it is south. A zero offset passes neither test and comes out as north-west.
    if (down * kHalfOctant > across)
        return south ? core::kSouth : core::kNorth;
    if (across * kHalfOctant > down)
        return east ? core::kEast : core::kWest;
    if (south)
        return east ? core::kSouthEast : core::kSouthWest;
    return east ? core::kNorthEast : core::kNorthWest;
}

int blockOfDirection(int direction)
{
    // Blocks count down as directions count up, wrapping after direction 5: 1 gives 4, 5 gives 0,
    // 6 gives 7.
    constexpr std::array kBlocks{0, 4, 3, 2, 1, 0, 7, 6, 5};
    return base::inRange(direction, kBlocks.size()) ? kBlocks[direction] : 0;
}

} // namespace interface
