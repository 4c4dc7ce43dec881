#pragma once

#include "assets/troops/parts.h"

#include <optional>

namespace troops {

/// What a mount is doing.
struct Gait {
    float time = 0;   ///< In a stride, or in a swish of the tail.
    float stride = 0; ///< The ground that passes in one cycle of a run; 0 at rest.
    float rear = 0;   ///< Degrees up on the hind legs.
    float nod = 0;    ///< Degrees by which the neck is lowered.
    float fall = 0;   ///< At 1 it lies on its left side.

    bool isRunning() const { return stride > 0; }
};

/// A mount at one moment, and where it holds the hips of whoever rides.
struct Carrying {
    Model model;
    Transform seat;
};

/// An animal on four jointed legs.
struct Beast {
    /// About the middle of the trunk, as are the places below.
    Model trunk;
    /// About `neck`, and with the neck.
    Model head;
    Model tail;
    Vec3 neck;
    Vec3 dock;
    Vec3 saddle;
    float height;  ///< Of the trunk's middle.
    float girth;   ///< Its radius.
    Vec2 legs;     ///< How far the legs are from the middle, along and across.
    Vec3 legRadii; ///< At the top, the knee and the foot.
    Material coat;
    Material shins;
    Material hooves;

    Carrying operator()(const Gait& gait) const;
};

/// With a saddle cloth in the owner's colour.
Beast horse(std::uint32_t coat, std::uint32_t hair);
/// Covered down to `drop` below the middle of its trunk, and up to the ears.
Beast barded(Beast horse, const Material& cloth, const Material& hem, float drop);
Beast elephant();

/// Tips something that is `halfWidth` wide on to its left side, where it stays near the middle of the tile.
Transform toppled(float fall, float halfWidth, float height);

} // namespace troops
