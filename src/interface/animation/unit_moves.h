#pragma once

#include "interface/animation/animator.h"

#include <initializer_list>

/// The moves of which the map's scenes are made. Each returns when it has been shown, and none changes the game.
namespace interface {

/// How a figure gets from one tile to the next.
enum class Gait { Run, Slide, FastSlide };

/// Keeps a unit on top of its stack while it lives. The unit may be removed meanwhile.
class Spotlight {
public:
    Spotlight(Animator& animator, const rules::Unit& unit);
    Spotlight(const Spotlight&) = delete;
    Spotlight& operator=(const Spotlight&) = delete;
    ~Spotlight();

private:
    Figures& m_figures;
    const rules::Unit& m_unit;
    bool m_before;
};

/// Whose figure acts for the unit: the member that an army shows, else its own.
const rules::Unit& performerOf(Animator& animator, const rules::Unit& unit);

/// The direction 1..8 from a tile to another, the short way round.
int directionTowards(const rules::Unit& unit, core::TilePos target);

/// Carries the figure to a point in equal steps, in whatever pose it is.
void slideTo(Animator& animator, rules::Unit& unit, engine::Point target, int steps, engine::Milliseconds duration);
/// Sets the figure running to a point; the animator's `finishMoves` waits for it.
void startRun(Animator& animator, rules::Unit& unit, engine::Point target, int direction);
/// Takes the figure to the tile next to `from`, beyond the map's edge if that is where the step leads.
void animateStep(Animator& animator, rules::Unit& unit, core::TilePos from, int direction, Gait gait);

struct Aim {
    const rules::Unit& unit;
    int direction;
};

/// The units get ready to fire: at once, but those that turn to attack by one facing at a time, all together. A ship
/// among these shows its starboard side.
void turnToward(Animator& animator, std::initializer_list<Aim> aims);
/// The unit turns, makes ready and fires once, and goes back to what it was doing.
void animateAttackFacing(Animator& animator, const rules::Unit& unit, int direction);

/// The unit digs in at the player's command.
void showFortifying(Animator& animator, const rules::Unit& unit);
/// The unit keeps to a job's animation. This one does not wait.
void setWorkAnimation(Animator& animator, const rules::Unit& unit, core::Job job);

} // namespace interface
