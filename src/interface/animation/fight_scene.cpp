/*
 * Stages a fight on the map by moving and animating the figures of both sides. openAttackAnimation
 * puts a pair in place, showRound and showDefeat then act on that pair, and finish returns the
 * survivors. m_attacking and m_defending are the units pictured at the moment, which may be
 * members of an army, while the attacker and defender in m_fight remain the sides themselves. Time
 * passes in the Animator's waits, which draw the frames; without battle animations the blows are
 * replaced by short pauses and the runs by slides.
 */
#include "interface/animation/fight_scene.h"

#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "rules/unit/tile_units.h"

namespace interface {
namespace {

using engine::Point;
using rules::Unit;

constexpr engine::Milliseconds kRoundTime = 650;
/// Of a round, or a shot, without battle animations.
constexpr engine::Milliseconds kPlainPause = 250;
constexpr engine::Milliseconds kHalfwaySlideTime = 80;

bool attacksAtRange(const Unit& unit)
{
    return unit.hasAbility(core::Ability::RangedAttackAnimation);
}

} // namespace

// Until the first pair is opened, the sides stand for themselves. The defender's light is optional
// so that it can be put out while another unit of that stack fires.
FightScene::FightScene(Animator& animator, const rules::Fight& fight)
    : m_animator(animator), m_fight(fight), m_attackerLight(animator, *fight.attacker),
      m_defenderLight(std::in_place, animator, *fight.defender), m_attacking(fight.attacker),
      m_defending(fight.defender)
{
    animator.context().mainScreen().centreIfOffscreen(fight.target);
    animator.renderFrame();
}

bool FightScene::isAnimated() const
{
    return m_fight.attacker->state().game.prefers(rules::Preference::AnimateBattles);
}

void FightScene::showDefensiveFire(const Unit& bombarder)
{
    if (!isAnimated())
        return m_animator.waitMs(kPlainPause, Pump::Yes);
    // The gun takes the defender's place on top of their stack.
    m_defenderLight.reset();
    animateAttackFacing(m_animator, bombarder, core::oppositeDirection(m_fight.direction));
    m_defenderLight.emplace(m_animator, *m_fight.defender);
}

void FightScene::openAttackAnimation(Unit& attacking, Unit& defending)
{
    // Once the guns beside the defender have had their say, the fight itself is shown at the centre.
    if (!std::exchange(m_centred, true))
        m_animator.context().mainScreen().view().centreOn(m_fight.target);
    const int back = core::oppositeDirection(m_fight.direction);
    // This has to come before sendForward, which overwrites m_attacking: it is the previous
    // attacker that must walk back.
    if (&attacking != m_attacking || &defending != m_defending)
        returnUnlessAdvancing();
    sendForward(*m_fight.attacker, m_attacking, attacking);
    sendForward(*m_fight.defender, m_defending, defending);
    if (&attacking != m_fight.attacker)
        m_animator.animationOf(*m_fight.attacker).face(m_fight.direction);
    if (&defending != m_fight.defender)
        m_animator.animationOf(*m_fight.defender).face(back);

    // The two shoot from tile to tile only if both have ranged attacks and the attacker may not
    // retreat. A ranged unit against one without such an attack still goes halfway.
    m_walkedIn = !(attacksAtRange(attacking) && attacksAtRange(defending) && !m_fight.attackerMayRetreat);
    if (!m_walkedIn) {
        returnToTile();
        turnToward(m_animator, {{attacking, m_fight.direction}, {defending, back}});
    } else {
        m_animator.animationOf(defending).face(back);
        advanceHalfway();
    }

    if (isAnimated()) {
        AnimationInstance& attack = m_animator.animationOf(attacking);
        // An attack that is already running is not begun again.
        if (!isAttack(attack.action()))
            attack.start(Action::Attack1);
        standGuard(defending);
        m_animator.waitMs(kRoundTime, Pump::Yes);
        // If the figure has gone on to something else during the wait, it is put back into its
        // attack, so that strike() finds it attacking and does not start it over.
        if (attack.action() != Action::Attack1)
            attack.show(Action::Attack1);
    }
}

// `fighter` is the scene's own pointer for that side and is replaced here, after the unit stepping
// down has taken its resting pose. A side that fights in person has no champion; for an army
// without one, Figures::shownMember falls back on the front member.
void FightScene::sendForward(const Unit& side, Unit*& fighter, Unit& next)
{
    if (fighter != &next)
        m_animator.figures().takeRestingPose(*fighter);
    fighter = &next;
    m_animator.figures().of(side).champion = &next == &side ? nullptr : &next;
}

void FightScene::moveAttackerTo(Point place, int direction)
{
    AnimationInstance& animation = m_animator.animationOf(*m_attacking);
    // Being there already must change nothing, or opening the same pair again would break off its
    // attack.
    if (animation.position() == place)
        return;
    animation.show(Action::Default);
    if (isAnimated()) {
        startRun(m_animator, *m_attacking, place, direction);
        m_animator.finishMoves();
    } else {
        // 80 ms at 16 ms a frame makes 5 frames.
        slideTo(m_animator, *m_attacking, place, kHalfwaySlideTime / Animator::kFrameInterval, kHalfwaySlideTime);
    }
    animation.show(Action::Default);
    // On the way back the run faced away from the enemy, so the figure is turned round again on
    // arrival.
    animation.face(m_fight.direction);
}

void FightScene::advanceHalfway()
{
    const core::TilePos step = core::tileSpiral[m_fight.direction];
    m_animator.animationOf(*m_attacking).face(m_fight.direction);
    // Reckoned from the attacker's tile and not from where the figure stands, so a second call
    // does not carry it further. A step of (1, 1) gives half of kMapStep both across and down.
    moveAttackerTo(mapPixelOf(m_fight.attacker->pos) + Point{step.x * kMapStep.x / 2, step.y * kMapStep.y / 2},
                   m_fight.direction);
}

void FightScene::returnToTile()
{
    moveAttackerTo(mapPixelOf(m_fight.attacker->pos), core::oppositeDirection(m_fight.direction));
}

/// An attacker that has emptied the tile, or an army that walked in, stays there for the advance.
void FightScene::returnUnlessAdvancing()
{
    const bool tileIsEmpty = rules::unitsAt(m_fight.attacker->state(), m_fight.target).empty();
    if (!(m_walkedIn && m_fight.attacker->isArmy()) && !tileIsEmpty)
        returnToTile();
}

// Leaves alone a fighter that is attacking or already dug in. Ships do not dig in and keep their
// default action.
void FightScene::standGuard(const Unit& fighter)
{
    AnimationInstance& animation = m_animator.animationOf(fighter);
    if (!isAttack(animation.action()) && animation.action() != Action::Fortify)
        animation.start(fighter.isSea() ? Action::Default : Action::Fortify);
}

/// Once begun, its attacks follow one another until the fight is over.
void FightScene::strike(const Unit& fighter)
{
    AnimationInstance& animation = m_animator.animationOf(fighter);
    if (!isAttack(animation.action()) && animation.hasAction(Action::Attack1))
        animation.start(Action::Attack1);
}

void FightScene::showRound()
{
    if (!isAnimated())
        return m_animator.waitMs(kPlainPause, Pump::Yes);
    // The attacker opens, and the defender's first blow follows 650 ms later. In later rounds
    // strike() leaves running attacks as they are, and the round consists of the wait.
    strike(*m_attacking);
    m_animator.waitMs(kRoundTime, Pump::Yes);
    strike(*m_defending);
}

// `loser` is one of the two sides, not a member of an army: whatever is not the attacker is taken
// for the defender.
void FightScene::showDefeat(const Unit& loser)
{
    if (!isAnimated())
        return;
    const bool attackerLost = &loser == m_fight.attacker;
    const Unit& fallen = attackerLost ? *m_attacking : *m_defending;
    m_animator.animationOf(attackerLost ? *m_defending : *m_attacking).show(Action::Default);
    // When a member fought for the side, the side's own figure dies along with it, but the wait
    // below is for the one that was pictured.
    if (&fallen != &loser)
        m_animator.animationOf(loser).start(Action::Death);
    m_animator.waitForUnit(fallen, Action::Death, Pump::Yes);
}

void FightScene::finish()
{
    Figures& figures = m_animator.figures();
    // A removed unit must not be looked up, since Figures::of would create a figure for it anew.
    if (!m_fight.defender->isRemoved()) {
        figures.takeRestingPose(*m_defending);
        figures.of(*m_fight.defender).champion = nullptr;
    }
    if (!m_fight.attacker->isRemoved()) {
        returnUnlessAdvancing();
        m_animator.animationOf(*m_attacking).show(Action::Default);
        figures.of(*m_fight.attacker).champion = nullptr;
    }
    // Draws the survivors in their final places while both lights are still on.
    m_animator.renderFrame();
}

} // namespace interface
