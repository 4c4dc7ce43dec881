/*
 * Turns events of the game's rules into animation, by way of the main screen's animator. Moves,
 * gestures and strikes are shown only while the animator is showing, whereas work poses, resets
 * and pauses go ahead regardless. A fight or a bombardment is a begin, some calls between and an
 * end, with its scene kept in a member meanwhile. Fortify poses are asked for or released a whole
 * player at a time, and not for local players.
 */
#include "interface/animation/animated_stage.h"

#include "interface/animation/sequences.h"
#include "interface/map/main_screen.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"

namespace interface {
namespace {

using core::TilePos;
using rules::Fight;
using rules::Unit;
using rules::UnitGesture;

// In milliseconds; stands in for the shot when zone of control fire is not animated.
constexpr engine::Milliseconds kPlainFirePause = 500;

Action actionOf(UnitGesture gesture)
{
    switch (gesture) {
    case UnitGesture::Death: return Action::Death;
    case UnitGesture::Victory: return Action::Victory;
    case UnitGesture::Capture: return Action::Capture;
    }
    return Action::Default;
}

/// A move that is not to be animated is slid, and other nations' moves quickly, as there are so many.
Gait gaitOf(const Unit& unit, const rules::ShownStep& step)
{
    if (step.animated)
        return Gait::Run;
    return unit.state().isLocal(unit.owner) ? Gait::Slide : Gait::FastSlide;
}

} // namespace

Animator& AnimatedStage::animator() const
{
    return screen().animator();
}

// Coming and going.

void AnimatedStage::unitPlaced(Unit& unit)
{
    // Setting the position also sets the target, so a run still under way is dropped. A unit
    // without a figure is left without one.
    if (Figure* figure = figureOf(unit))
        figure->animation.setPosition(mapPixelOf(unit.pos));
}

void AnimatedStage::unitRemoved(Unit& unit)
{
    // Losing the selection draws the panel, which must not bring the figure back.
    MapStage::unitRemoved(unit);
    animator().removeAnimatedUnit(unit);
}

void AnimatedStage::resetPose(Unit& unit)
{
    if (Figure* figure = figureOf(unit)) {
        // Takes back the mark that showFounding leaves on the figure.
        figure->gone = false;
        standEasy(unit, *figure);
    }
}

/// In view it finishes its stroke first.
void AnimatedStage::standEasy(const Unit& unit, Figure& figure)
{
    // Already at ease, it needs only to lose a waiting request, which would otherwise still take
    // it into another action.
    if (figure.animation.action() == Action::Default)
        figure.animation.request(kNoAction);
    else if (animator().cast().isListed(unit))
        figure.animation.request(Action::Default);
    else
        figure.animation.show(Action::Default);
}

void AnimatedStage::journeyEnded(Unit& unit)
{
    // Nothing is centred either while the animator is not showing, so the view stays where it was.
    if (!animator().isShowing())
        return;
    centreOn(unit.pos);
    animator().step();
}

// Moves.

bool AnimatedStage::showStep(Unit& unit, const rules::ShownStep& step)
{
    // False tells the caller that nothing was shown; holding Shift skips the step in this way.
    if (!animator().isShowing() || platform::backend().modifiers().has(platform::Modifier::Shift))
        return false;
    // A free step only turns the figure. Any other is brought into view before it is animated,
    // since the animation starts from the unit's present position.
    if (step.free) {
        animator().animationOf(unit).face(step.direction);
    } else {
        centreIfOffscreen(unit.pos);
        animateStep(animator(), unit, unit.pos, step.direction, gaitOf(unit, step));
    }
    return true;
}

void AnimatedStage::finishStep(Unit& unit, const rules::ShownStep& step)
{
    const rules::GameState& state = unit.state();
    // A computer player's step is drawn unless it was free. A human's is drawn only for a local
    // player's free step given by hand, neither on a GoTo order nor automated; other human steps
    // draw nothing here.
    if (!state.isHuman(unit.owner)) {
        if (!step.free)
            animator().renderFrame();
    } else if (state.isLocal(unit.owner) && step.free && unit.order != rules::UnitOrder::GoTo && !unit.automated) {
        centreIfOffscreen(unit.pos);
        animator().renderFrame();
    }
}

void AnimatedStage::showRetreat(Unit& unit, int direction)
{
    // A retreat is run whatever the owner, without the choice of gait that showStep makes.
    if (animator().isShowing())
        animateStep(animator(), unit, unit.pos, direction, Gait::Run);
}

// Actions.

void AnimatedStage::playGesture(Unit& unit, UnitGesture gesture)
{
    if (!animator().isShowing())
        return;
    // For a unit in an army the spotlight falls on the army. It is a named local so that it lasts
    // until the wait below is over.
    const Spotlight spotlight(animator(), unit.getArmy() ? *unit.getArmy() : unit);
    animator().waitForUnit(performerOf(animator(), unit), actionOf(gesture), Pump::Yes);
}

void AnimatedStage::showWork(Unit& unit, core::Job job)
{
    // Not tied to isShowing, so the work pose is set even when nothing is being shown.
    setWorkAnimation(animator(), unit, job);
}

void AnimatedStage::showFounding(Unit& unit)
{
    if (!animator().isShowing())
        return;
    centreOn(unit.pos);
    const Spotlight spotlight(animator(), unit);
    animator().waitForUnit(unit, Action::Build);
    // Set only after the building has been waited for, or the figure would be marked gone during
    // its own animation. It stays so until resetPose clears it.
    animator().figures().of(unit).gone = true;
}

void AnimatedStage::showBombardStrike(Unit& unit, TilePos target)
{
    if (!animator().isShowing())
        return;
    // The view goes to the target rather than to the unit that fires, which may thus be out of
    // view.
    centreOn(target);
    animateAttackFacing(animator(), unit, directionTowards(unit, target));
}

void AnimatedStage::pause(int milliseconds)
{
    // Waits even when the animator is not showing.
    animator().waitMs(milliseconds, Pump::Yes);
}

void AnimatedStage::showSequence(rules::Sequence sequence, Unit& unit, TilePos target)
{
    // The qualified name reaches the free function; plain showSequence would find this member
    // instead.
    if (animator().isShowing())
        interface::showSequence(animator(), sequence, unit, target);
}

void AnimatedStage::showAirCombat(Unit& aircraft, TilePos spot, Unit& interceptor, bool interceptorWins)
{
    if (animator().isShowing())
        interface::showAirCombat(animator(), aircraft, spot, interceptor, interceptorWins);
}

// Fights and fire.

void AnimatedStage::beginFight(const Fight& fight)
{
    // The later calls of the fight test m_fight and not isShowing. A fight that began unseen
    // therefore stays unseen to its end, even if showing is turned on halfway.
    if (animator().isShowing())
        m_fight.emplace(animator(), fight);
}

void AnimatedStage::showDefensiveFire(const Fight&, Unit& bombarder)
{
    if (m_fight)
        m_fight->showDefensiveFire(bombarder);
}

void AnimatedStage::openAttackAnimation(const Fight&, Unit& attacking, Unit& defending)
{
    if (m_fight)
        m_fight->openAttackAnimation(attacking, defending);
}

void AnimatedStage::showRound(const Fight&, Unit&, Unit&)
{
    if (m_fight)
        m_fight->showRound();
}

void AnimatedStage::showDefeat(const Fight&, Unit& loser)
{
    if (m_fight)
        m_fight->showDefeat(loser);
}

void AnimatedStage::endFight(const Fight&)
{
    // The scene must finish before it is destroyed. For a fight that was not shown both steps do
    // nothing.
    if (m_fight)
        m_fight->finish();
    m_fight.reset();
}

void AnimatedStage::beginBombardment(Unit& target)
{
    if (!animator().isShowing())
        return;
    // The spotlight is set up before the frame is rendered, so that this frame already has it. It
    // stays until endBombardment.
    m_bombarded.emplace(animator(), target);
    centreOn(target.pos);
    animator().renderFrame();
}

void AnimatedStage::endBombardment(Unit&)
{
    // Harmless when beginBombardment showed nothing, as the member is then empty.
    m_bombarded.reset();
}

void AnimatedStage::showZoneOfControlFire(Unit& shooter, int direction)
{
    // Both the animator and the player's preference must agree; otherwise the shot still takes its
    // time as a pause of half a second.
    if (animator().isShowing() && shooter.state().game.prefers(rules::Preference::AnimateBattles))
        animateAttackFacing(animator(), shooter, direction);
    else
        pause(kPlainFirePause);
}

// The turn.

void AnimatedStage::releaseFortifyPoses(int player)
{
    if (context().game().isLocal(player))
        return;
    bool anyInView = false;
    for (const Unit& unit : context().game().leader(player).units()) {
        if (Figure* figure = figureOf(unit); figure && figure->animation.action() == Action::Fortify) {
            // Noted while going through the units, so that a single step at the end serves them
            // all and none is taken when the whole change happened out of view.
            anyInView = anyInView || animator().cast().isListed(unit);
            standEasy(unit, *figure);
        }
    }
    if (anyInView)
        animator().step();
}

void AnimatedStage::showFortifyPoses(int player)
{
    if (context().game().isLocal(player))
        return;
    for (const Unit& unit : context().game().leader(player).units()) {
        // Units inside an army are passed over, as are those without a figure or whose set has no
        // fortify animation.
        Figure* figure = unit.order == rules::UnitOrder::Fortified && !unit.getArmy() ? figureOf(unit) : nullptr;
        if (!figure || !figure->animation.hasAction(Action::Fortify))
            continue;
        // A fortify pose gives way to a request for the default, such as standEasy makes.
        // Withdrawing that request keeps the unit down instead of letting it rise and settle
        // again.
        if (figure->animation.action() == Action::Fortify)
            figure->animation.request(kNoAction);
        else if (animator().cast().isListed(unit))
            figure->animation.request(Action::Fortify);
        else
            animator().figures().takeRestingPose(unit);
    }
}

void AnimatedStage::turnAdvanced()
{
    // Being called once a turn is what makes the manager's countdown one of turns.
    animator().manager().ageIdleSets();
}

void AnimatedStage::rebindUnitArt(const rules::Leader& player)
{
    for (const Unit& unit : player.units())
        animator().figures().updateUnitArt(unit);
}

void AnimatedStage::cityAnimationChanged(const rules::City& city)
{
    // Changes made while no game is being played restart nothing.
    if (context().isPlaying())
        animator().figures().restartEffect(city);
}

} // namespace interface
