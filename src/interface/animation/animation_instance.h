#pragma once

#include "base/random.h"
#include "core/map/spiral.h"
#include "interface/animation/animation_data.h"

namespace interface {

/// A tile's box is twice this, and one position on the map is this far from the next.
inline constexpr engine::Point kMapStep{64, 32};

/// The middle of a tile in map pixels. The position need not be on the map.
constexpr engine::Point mapPixelOf(core::TilePos pos)
{
    return {(pos.x + 1) * kMapStep.x, (pos.y + 1) * kMapStep.y};
}

/// One thing on the map that plays an animation set: where it is and where it is going, which way it faces, what it
/// does and how far it has got. Places are in map pixels, times in seconds. Until it is bound it only keeps its place.
class AnimationInstance {
public:
    explicit AnimationInstance(base::Rand& rand);

    // The set.

    /// Null unbinds. An action that the new set has too goes on.
    void bind(std::shared_ptr<const AnimationData> set);
    /// Opens its own copies of the set's ambient sounds, and answers how many.
    int loadAmbientSounds(Audio& audio);
    const AnimationData* set() const { return m_set.get(); }
    bool hasAction(Action action) const { return m_set && m_set->hasAction(action); }

    // Place and facing.

    engine::Point position() const { return m_position; }
    engine::Point target() const { return m_target; }
    bool atTarget() const { return m_position == m_target; }
    /// Puts it there, with nowhere to go.
    void setPosition(engine::Point position) { m_position = m_target = position; }
    /// It runs there at its set's speed, unless it is attacking, dying or cheering, which it does on the way.
    void setTarget(engine::Point target);
    void snapToTarget() { m_position = m_target; }

    int direction() const { return m_direction; }
    void face(int direction) { m_direction = direction; }

    // Actions.

    Action action() const { return m_action; }
    int frame() const { return m_frame; }
    int frameCount() const { return m_set ? m_set->frameCount(m_action) : 1; }
    /// False once it has died to the end.
    bool isVisible() const { return m_visible; }

    /// The action begins as soon as the present one lets it. `kNoAction` withdraws a request.
    void request(Action action) { m_requested = action; }
    /// Begins it now, with its sound. One that the set lacks gives the default.
    void start(Action action);
    /// As `start`, but silently and at any frame.
    void show(Action action, int frame = 0);

    void advance(float elapsed);

    /// An aircraft's engine runs on, where footsteps start again and again.
    bool flies = false;
    /// Only the selected unit is heard to fidget.
    bool fidgetsQuietly = false;
    /// Arriving at its target does not end what it is doing.
    bool stay = false;

private:
    void stepFrame(float& pending);
    void stepMove(float& pending);
    void moveTowardsTarget(float& pending);
    void arrive();
    bool advanceFrame(float& pending);

    void setAction(Action action);
    bool mayInterrupt(Action action) const;
    bool isContinuous() const;
    void enter(Action action, int frame);
    void startSound();
    ActionSound* ambientSound() const { return m_ambientSounds[base::toInt(m_action)].get(); }
    void restartFidgetCountdown();

    base::Rand& m_rand;
    std::shared_ptr<const AnimationData> m_set;
    std::array<std::unique_ptr<ActionSound>, kActionCount> m_ambientSounds;

    engine::Point m_position;
    engine::Point m_target;
    bool m_moving = false;
    /// The time gathered towards the next whole pixel on each axis.
    float m_timeAcross = 0;
    float m_timeDown = 0;
    int m_direction = core::kSouthEast;

    Action m_action = Action::Default;
    Action m_requested = kNoAction;
    int m_frame = 0;
    float m_timeInFrame = 0;
    float m_fidgetCountdown = 0;
    bool m_visible = true;
};

} // namespace interface
