/*
 * Mixes two poses, and reads a pose off a timed track by easing between neighbouring keys.
 */
#include "assets/troops/pose.h"

namespace troops {

// Fields are listed by hand, so one added to Stance, Hand or Arms would fall back to its default
// here.
Pose blend(const Pose& from, const Pose& to, float share)
{
    const auto between = [share](auto a, auto b) { return mix(a, b, share); };
    const auto hand = [&](const Hand& a, const Hand& b) {
        return Hand{between(a.place, b.place), between(a.pitch, b.pitch), between(a.yaw, b.yaw)};
    };
    const Stance& a = from.stance;
    const Stance& b = to.stance;
    return {{between(a.hips, b.hips), between(a.lean, b.lean), between(a.twist, b.twist),
             between(a.rightFoot, b.rightFoot), between(a.leftFoot, b.leftFoot), between(a.nod, b.nod),
             between(a.look, b.look)},
            {hand(from.arms.right, to.arms.right), hand(from.arms.left, to.arms.left),
             between(from.arms.bothHands, to.arms.bothHands), between(from.arms.draw, to.arms.draw)}};
}

Pose poseAt(const Track& track, float time)
{
    // The key found is later than `time`, so keys that share a time make a jump and not a span of
    // zero. The track needs at least one key.
    const auto next = std::find_if(track.begin(), track.end(), [&](const Key& key) { return key.time > time; });
    if (next == track.begin())
        return track.front().pose;
    if (next == track.end())
        return track.back().pose;
    const Key& last = *std::prev(next);
    return blend(last.pose, next->pose, smoothStep(last.time, next->time, time));
}

} // namespace troops
