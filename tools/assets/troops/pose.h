#pragma once

#include "assets/troops/design.h"

namespace troops {

inline constexpr float kAnkleHeight = 8;
inline constexpr float kHipHeight = 91;

/// How a figure holds its legs, trunk and head. Angles are in degrees.
struct Stance {
    Vec3 hips{0, 0, kHipHeight};
    float lean = 0;  ///< Forward.
    float twist = 0; ///< To the left, which brings the right shoulder forward.
    Vec3 rightFoot{-3, -14, kAnkleHeight};
    Vec3 leftFoot{4, 14, kAnkleHeight};
    float nod = 0;
    float look = 0; ///< To the left.
};

/// Where a hand is, measured from the hips, and how it holds things: a staff is upright at a pitch of 0 and points
/// ahead at 90.
struct Hand {
    Vec3 place;
    float pitch = 0;
    float yaw = 0;
};

struct Arms {
    Hand right{{4, -30, -4}};
    Hand left{{4, 30, -4}};
    /// At 1 the left hand has left its place for the thing in the right.
    float bothHands = 0;
    /// At 1 the right hand holds the string of the bow in the left.
    float draw = 0;
};

struct Pose {
    Stance stance;
    Arms arms;
};

Pose blend(const Pose& from, const Pose& to, float share);

struct Key {
    float time;
    Pose pose;
};

/// Keys in order of time.
using Track = std::vector<Key>;

/// Before the first key and after the last the figure keeps still.
Pose poseAt(const Track& track, float time);

} // namespace troops
