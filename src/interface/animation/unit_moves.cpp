/*
 * Plays units' moves on the map by steering their animation instances and letting the animator
 * wait while frames are drawn. A step is carried out either by a timed slide or by a queued run,
 * and an attack combines a spotlight, a turn and two actions. The shared state sits in the
 * animator's figures, where flags are set for the length of a scene and put back afterwards. A
 * queued run moves only once the animator's `finishMoves` is called, so that call has to follow
 * it.
 */
#include "interface/animation/unit_moves.h"

#include "base/scoped_value.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "rules/game/game_state.h"
#include "rules/unit/unit.h"

namespace interface {
namespace {

using core::TilePos;
using engine::Point;
using rules::Unit;

constexpr int kSlideSteps = 9;
constexpr engine::Milliseconds kSlideTime = 150;
constexpr engine::Milliseconds kFastSlideTime = 75;

bool turnsToAttack(const Unit& unit)
{
    return unit.hasAbility(core::Ability::TurnsToAttack);
}

// A broadside ship faces two directions before its target: to fire east it points north, which
// turns its starboard side east.
int facingFor(const Aim& aim)
{
    const bool broadside = aim.unit.isSea() && turnsToAttack(aim.unit);
    return broadside ? core::previousDirection(core::previousDirection(aim.direction)) : aim.direction;
}

/// One facing on, the shorter way round.
int facingTowards(int facing, int wanted)
{
    // Adding the count keeps the remainder from going negative. From 7 to 1 this gives 2, so the
    // unit turns clockwise through 8; from 1 to 7 it gives 6, so it turns back. An exact half
    // turn, 4, goes clockwise.
    const int clockwise = (wanted - facing + core::kDirectionCount) % core::kDirectionCount;
    return clockwise <= core::kDirectionCount / 2 ? core::nextDirection(facing) : core::previousDirection(facing);
}

} // namespace

// Remembers the flag's former value, so that a spotlight inside another on the same unit does not
// end the outer one. `m_before` is read through `m_figures`, which must therefore stay declared
// ahead of it.
Spotlight::Spotlight(Animator& animator, const Unit& unit)
    : m_figures(animator.figures()), m_unit(unit), m_before(std::exchange(m_figures.of(unit).inSpotlight, true))
{}

Spotlight::~Spotlight()
{
    // Looks the figure up again, as it may have gone with its unit; then there is nothing to
    // restore.
    if (Figure* figure = m_figures.find(m_unit))
        figure->inSpotlight = m_before;
}

const Unit& performerOf(Animator& animator, const Unit& unit)
{
    const Unit* member = animator.figures().shownMember(unit);
    return member ? *member : unit;
}

int directionTowards(const Unit& unit, TilePos target)
{
    const core::MapGrid& map = unit.state().world;
    const TilePos straight = target - unit.pos;
    const TilePos round = map.shortestOffset(unit.pos, target);
    // Each axis takes the short way only if the map wraps there. On a map 100 wide that wraps,
    // going from x 98 to x 1 is 3 east and not 97 west. Scaling by the map step makes the
    // direction the one seen on screen.
    return directionFromDelta(
        {(map.wrapsX() ? round : straight).x * kMapStep.x, (map.wrapsY() ? round : straight).y * kMapStep.y});
}

void slideTo(Animator& animator, Unit& unit, Point target, int steps, engine::Milliseconds duration)
{
    const base::ScopedValue animating(unit.animating, true);
    AnimationInstance& animation = animator.animationOf(unit);
    const Point from = animation.position();
    const Point way = target - from;
    // A move of no length has no direction, so the figure keeps its facing.
    if (way != Point{})
        animation.face(directionFromDelta(way));
    const platform::Microseconds start = platform::backend().now();

    for (int step = 1; step <= steps; ++step) {
        // Reckoned from the start each time, so rounding does not add up and the last step lands
        // exactly on the target: 64 pixels in 9 steps give 7, 14, 21 and so on to 56, then 64.
        animation.setPosition(from + Point{way.x * step / steps, way.y * step / steps});
        // A step whose time has passed is not drawn.
        const auto spent = static_cast<int>((platform::backend().now() - start) / platform::kMillisecond);
        // Each step is due at a time counted from the start: with 9 steps in 150 ms, at 16, 33, 50
        // and finally 150. A late frame is thus made up for and does not lengthen the slide.
        if (const int left = step * duration / steps - spent; left > 0)
            animator.waitMs(left);
    }
}

void startRun(Animator& animator, Unit& unit, Point target, int direction)
{
    AnimationInstance& animation = animator.animationOf(unit);
    animation.face(direction);
    animation.setTarget(target);
    animator.queueUnit(unit);
}

void animateStep(Animator& animator, Unit& unit, TilePos from, int direction, Gait gait)
{
    const Point target = mapPixelOf(from + core::tileSpiral[direction]);
    AnimationInstance& animation = animator.animationOf(unit);
    // Drops any waiting request, which could break into the step. A figure already running keeps
    // its action, so a run over several tiles does not start afresh on each.
    animation.request(kNoAction);
    if (gait != Gait::Run || animation.action() != Action::Run)
        animation.show(Action::Default);
    animation.face(direction);

    // An army's front member is drawn where the army is, and so runs on the spot.
    const Unit* member = animator.figures().shownMember(unit);
    AnimationInstance* front = member ? &animator.animationOf(*member) : nullptr;
    if (front) {
        front->face(direction);
        front->start(gait == Gait::Run ? Action::Run : Action::Default);
    }

    if (gait == Gait::Run) {
        startRun(animator, unit, target, direction);
        animator.finishMoves();
    } else {
        slideTo(animator, unit, target, kSlideSteps, gait == Gait::FastSlide ? kFastSlideTime : kSlideTime);
    }

    // The member ran on the spot, so its own position is brought up to the army's only now.
    if (front) {
        front->setPosition(target);
        front->show(Action::Default);
    }
}

void turnToward(Animator& animator, std::initializer_list<Aim> aims)
{
    // Repeats until a pass finds nobody left to turn. Each pass moves every unfinished unit by one
    // facing before the single wait, so all turn together, and a half turn takes four waits.
    for (bool turning = true; turning;) {
        turning = false;
        for (const Aim& aim : aims) {
            AnimationInstance& animation = animator.animationOf(aim.unit);
            const int wanted = facingFor(aim);
            if (turnsToAttack(aim.unit) && animation.direction() != wanted) {
                animation.face(facingTowards(animation.direction(), wanted));
                turning = true;
            } else {
                animation.face(wanted);
            }
        }
        // One facing per frame.
        if (turning)
            animator.waitMs(Animator::kFrameInterval);
    }
}

void animateAttackFacing(Animator& animator, const Unit& unit, int direction)
{
    // A member of an army steps forward to fire.
    const Unit& shown = unit.getArmy() ? *unit.getArmy() : unit;
    const Spotlight spotlight(animator, shown);
    // Must come before `performerOf`, so that the army can show the member that fires. A unit
    // without an army names no champion.
    const base::ScopedValue champion(animator.figures().of(shown).champion, &shown == &unit ? nullptr : &unit);
    const Unit& performer = performerOf(animator, shown);

    turnToward(animator, {{performer, direction}});
    // Ships go straight to the attack; others make ready first, unless they already stand
    // fortified.
    if (!performer.isSea() && animator.animationOf(performer).action() != Action::Fortify)
        animator.waitForUnit(performer, Action::Fortify);
    animator.waitForUnit(performer, Action::Attack1);
    // Drawn while the spotlight and the champion still hold; both are undone on return.
    animator.figures().takeRestingPose(performer);
    animator.renderFrame();
}

void showFortifying(Animator& animator, const Unit& unit)
{
    AnimationInstance& animation = animator.animationOf(unit);
    animation.face(core::kSouthEast);
    animation.request(Action::Fortify);
    // Out of view the pose is only asked for, and nobody waits for it.
    if (!animator.context().mainScreen().view().isTileInView(unit.pos))
        return;
    const Spotlight spotlight(animator, unit);
    animator.waitForUnit(unit, Action::Fortify);
}

void setWorkAnimation(Animator& animator, const Unit& unit, core::Job job)
{
    Figure* figure = animator.figures().find(unit);
    if (!figure || !figure->animation.set())
        return;
    AnimationInstance& animation = figure->animation;
    // Work already under way only loses its pending request. Otherwise a unit listed in the cast
    // is asked to change, and an unlisted one is put straight into the action at a random frame,
    // so that neighbours at the same job do not move in step.
    const Action action = actionForJob(job);
    // A request left over from before, such as the default, would stop the work that goes on.
    if (animation.action() == action)
        animation.request(kNoAction);
    else if (animator.cast().isListed(unit))
        animation.request(action);
    else
        animation.show(action, animator.context().rand()() % animation.set()->frameCount(action));
}

} // namespace interface
