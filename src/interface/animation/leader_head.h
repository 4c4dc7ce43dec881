#pragma once

#include "base/random.h"
#include "engine/graphics/flic_animation.h"

namespace core {
struct Race;
}

namespace interface {

/// Which pose a leader's face shows. The poses run from the most pleased to the most angry; the face rests near the
/// one of its mood, drifts about it, and swings away and back when it reacts.
class HeadMotion {
public:
    /// Starts in the middle. With fewer than two poses the face keeps still.
    explicit HeadMotion(int poseCount = 0);

    /// Moves a pose out of the stretches on which the face must not rest.
    static int avoidBands(int pose);

    /// 100 is the most pleased.
    void setMood(int percent);
    /// Reactions, towards the first pose and towards the last. One is ignored while another is under way.
    void stepMoodLower() { react(-kReactionPercent); }
    void stepMoodHigher() { react(kReactionPercent); }

    /// Lets time pass. True when enough has gathered for a step, of at most one pose.
    bool step(engine::Milliseconds elapsed, base::Rand& rand);

    int poseCount() const { return m_poseCount; }
    int pose() const { return m_pose; }
    int target() const { return m_target; }
    bool movesUp() const { return m_movesUp; }

private:
    static constexpr int kReactionPercent = 10;

    void react(int percent);
    void aimAtPercent(int percent);
    void aimAt(int pose);
    void rest();
    void drift(base::Rand& rand);

    int m_poseCount;
    int m_pose;
    int m_target = 0;
    int m_low = 0;
    int m_high = 0;
    bool m_movesUp = true;
    engine::Milliseconds m_gathered = 0;

    bool m_reacting = false;
    std::optional<int> m_stepsToHold;
    std::optional<int> m_pendingMood;
};

/// A leader's living portrait. Pictures are decoded forward only, so a second file holds the poses in reverse.
class LeaderHead {
public:
    LeaderHead(engine::Engine& engine, base::Rand& rand) : m_engine(engine), m_rand(rand) {}

    void load(const core::Race& race, int era);
    void close();
    HeadMotion& motion() { return m_motion; }

    /// Call it once a frame. True when the picture may have changed.
    bool tick();
    /// Draws nothing without its files.
    void draw(engine::Canvas& canvas, engine::Point at) const;

private:
    void decodePose();

    engine::Engine& m_engine;
    base::Rand& m_rand;
    engine::FlicAnimation m_forward;
    engine::FlicAnimation m_reverse;
    HeadMotion m_motion;
    const engine::Sprite* m_picture = nullptr;
    std::int64_t m_lastTick = 0;
};

} // namespace interface
