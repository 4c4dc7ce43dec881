/*
 * Moves a leader's face one pose at a time towards a target and decodes the matching picture. Each
 * tick feeds the time since the last one into the motion, and a new picture is decoded when that
 * yields a step. Moods and reactions change the target, not the pose; arriving there ends a
 * reaction and picks the next drift.
 */
#include "interface/animation/leader_head.h"

#include "base/path_resolver.h"
#include "core/scenario/race.h"
#include "platform/backend.h"

#include <algorithm>
#include <utility>

namespace interface {

namespace {

constexpr int kWobble = 5;
constexpr int kLeastPercent = 4;
constexpr int kMostPercent = 96;
constexpr int kStepsHeldAfterReaction = 4;

} // namespace

HeadMotion::HeadMotion(int poseCount) : m_poseCount(poseCount), m_pose(poseCount / 2)
{
    aimAt(m_pose);
}

int HeadMotion::avoidBands(int pose)
{
    struct Band {
        int first;
        int last;
        int instead;
    };
    constexpr Band kBands[] = {{5, 9, 4},    {10, 15, 16}, {16, 19, 14}, {20, 25, 26},
                               {75, 79, 74}, {80, 85, 86}, {95, 99, 94}, {100, 105, 106}};
    for (const Band& band : kBands)
        if (pose >= band.first && pose <= band.last)
            return band.instead;
    return pose;
}

// Pose 0 is the most pleased, so the scale is turned round. Dropping the pending mood keeps a
// reaction under way from bringing the old one back.
void HeadMotion::setMood(int percent)
{
    aimAtPercent(100 - percent);
    m_pendingMood.reset();
}

void HeadMotion::react(int percent)
{
    if (m_reacting || m_poseCount < 2)
        return;
    // With 101 poses and a target of 50, a reaction of 10 aims at 60 and leaves mood 50 pending.
    // The guard above also prevents a division by zero here.
    const int before = m_target * 100 / (m_poseCount - 1);
    aimAtPercent(before + percent);
    m_pendingMood = 100 - before;
    m_reacting = true;
}

void HeadMotion::aimAtPercent(int percent)
{
    aimAt(std::clamp(percent, kLeastPercent, kMostPercent) * std::max(m_poseCount - 1, 0) / 100);
}

void HeadMotion::aimAt(int pose)
{
    m_target = avoidBands(pose);
    m_high = std::min(m_poseCount - 1, m_target + kWobble);
    m_low = std::min(std::max(0, m_target - kWobble), m_high);
}

bool HeadMotion::step(engine::Milliseconds elapsed, base::Rand& rand)
{
    constexpr int kNear = 10;
    constexpr engine::Milliseconds kSlowStep = 100;
    constexpr engine::Milliseconds kQuickStep = 50;
    if (m_poseCount < 2)
        return false;
    m_gathered += elapsed;
    if (m_gathered <= (std::abs(m_target - m_pose) <= kNear ? kSlowStep : kQuickStep))
        return false;

    if (m_pose == m_target) {
        rest();
        drift(rand);
    }
    if (m_pose != m_target) {
        m_movesUp = m_pose < m_target;
        m_pose += m_movesUp ? 1 : -1;
    }
    // The surplus is dropped, so a long gap between ticks moves the face by one pose, not by many.
    m_gathered = 0;
    return true;
}

/// The face has arrived. After a reaction it stays a while, then returns to its mood.
void HeadMotion::rest()
{
    if (std::exchange(m_reacting, false)) {
        // Counted in arrivals, not in time: four later arrivals bring this to 0, and the fifth
        // restores the mood. An empty optional fails both tests below.
        m_stepsToHold = kStepsHeldAfterReaction;
    } else if (m_stepsToHold > 0) {
        --*m_stepsToHold;
    } else if (m_stepsToHold) {
        if (m_pendingMood)
            setMood(*m_pendingMood);
        m_stepsToHold.reset();
    }
}

void HeadMotion::drift(base::Rand& rand)
{
    const int draw = rand();
    const int span = m_high - m_low;
    // With a band of 45 to 55, leaving 55 aims at 40 to 50, and leaving 45 aims at 50 to 60.
    if (m_target == m_high)
        m_target = m_low + draw % (span + 1) - span / 2;
    else if (m_target == m_low)
        m_target = m_low + draw % (span + 1) + span / 2;
    else
        m_target = draw % 2 != 0 ? m_low : m_high;
}

void LeaderHead::load(const core::Race& race, int era)
{
    era = std::clamp(era, 0, core::kEraCount - 1);
    close();
    m_forward.open(m_engine, base::PathResolver::confined(race.forwardAnimations[era]));
    m_reverse.open(m_engine, base::PathResolver::confined(race.reverseAnimations[era]));
    m_motion = HeadMotion(m_forward.stepsPerGroup() * m_forward.groupCount());
    m_lastTick = platform::backend().milliseconds();
    decodePose();
}

void LeaderHead::close()
{
    m_picture = nullptr;
    m_forward.close();
    m_reverse.close();
    m_motion = HeadMotion();
}

bool LeaderHead::tick()
{
    const std::int64_t now = platform::backend().milliseconds();
    if (!m_motion.step(static_cast<engine::Milliseconds>(now - std::exchange(m_lastTick, now)), m_rand))
        return false;
    decodePose();
    return true;
}

void LeaderHead::decodePose()
{
    const bool forward = m_motion.movesUp() || !m_reverse.isOpen();
    engine::FlicAnimation& animation = forward ? m_forward : m_reverse;
    const int steps = animation.stepsPerGroup();
    const int last = m_motion.poseCount() - 1;
    if (steps == 0 || last < 0)
        return;
    // With 90 poses in groups of 30, pose 47 is frame 42 of the reverse file: group 1, step 12.
    // The clamp is needed because the drift may aim a little past either end.
    const int frame = std::clamp(forward ? m_motion.pose() : last - m_motion.pose(), 0, last);
    m_picture = animation.frames().decodeFrame(frame / steps, frame % steps);
}

void LeaderHead::draw(engine::Canvas& canvas, engine::Point at) const
{
    if (m_picture)
        m_picture->draw(canvas, at);
}

} // namespace interface
