// Fights to the end, on the ground, at sea and in the air.
#include "rules/combat/chances.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/onlooker.h"
#include "rules/unit/unit.h"

namespace rules {

using core::TilePos;

namespace {

bool isFast(const Unit& unit)
{
    // The comparison is strict, so a unit with exactly the road movement rate is not fast.
    return unit.getMaxMoves() > unit.state().scenario.rules.roadMovementRate;
}

/// Whether a unit that has just been hit would rather break off: it is at its last hit point, and the enemy is not.
bool wantsToWithdraw(const Unit& unit, const Unit& enemy)
{
    // Barbarians never break off. If both sides are at their last hit point, they fight on.
    return unit.owner != core::kBarbarians && unit.hitPointsLeft() == 1 && enemy.hitPointsLeft() > 1;
}

/// The rounds of one fight. An army fights through one member at a time but takes the damage as a whole.
class Rounds {
public:
    // The fight must have a defender, and it must outlive this object, which keeps a reference to
    // it. Hit points are recorded here, so a defensive shot has to be fired earlier to be
    // included.
    explicit Rounds(const Fight& fight)
        : m_state(fight.attacker->state()), m_fight(fight), m_attacker(*fight.attacker), m_defender(*fight.defender),
          m_attackerHitPoints(m_attacker.hitPointsLeft()), m_defenderHitPoints(m_defender.hitPointsLeft())
    {}

    /// True when the attacker wins.
    bool play()
    {
        // Each round costs exactly one side a hit point, so the fight must end. A defender that
        // withdraws counts as a win for the attacker.
        for (;;) {
            // Comes before the draw because it sets the odds, and because the last hit may have
            // brought another army member forward.
            sendMembersForward();
            if (m_fight.shown)
                m_state.stage.showRound(m_fight, *m_attackingMember, *m_defendingMember);
            // The odds are the defender's: at 768 of 1024, the attacker hits with the remaining
            // 256, a quarter of the draws.
            const bool attackerHits = drawHit(m_state, m_odds, "Normal Combat Rand");
            if (attackerHits ? defenderGivesWay() : attackerGivesWay())
                return attackerHits;
        }
    }

private:
    void sendMembersForward()
    {
        Unit* attacking = &m_attacker.fightingArmyMember(m_attackerHitPoints, true);
        Unit* defending = &m_defender.fightingArmyMember(m_defenderHitPoints, false);
        // Odds and animation are renewed only when the pair changes. The members start as null, so
        // the first round always sets them.
        if (attacking == m_attackingMember && defending == m_defendingMember)
            return;
        m_attackingMember = attacking;
        m_defendingMember = defending;
        m_odds = m_state.combat.defenceOdds(*attacking, *defending, false, false);
        if (m_fight.shown)
            m_state.stage.openAttackAnimation(m_fight, *attacking, *defending);
    }

    /// These two deal a side one hit, and say whether that ends the fight.
    bool attackerGivesWay()
    {
        // The hit is booked on the whole unit or army. The member in front only decides the odds
        // and the experience.
        ++m_attacker.damage;
        if (m_attacker.hitPointsLeft() == 0) {
            destroy(m_attacker, *m_attackingMember, *m_defendingMember);
            return true;
        }
        // The attacker has not left its tile, so withdrawing just means that the fight stops.
        if (!m_fight.attackerMayRetreat || !wantsToWithdraw(m_attacker, m_defender))
            return false;
        m_defender.leader().addAggression(m_attacker.owner, 1);
        return true;
    }

    bool defenderGivesWay()
    {
        ++m_defender.damage;
        if (m_defender.hitPointsLeft() == 0) {
            destroy(m_defender, *m_defendingMember, *m_attackingMember);
            return true;
        }
        // `retreat` is tried last because it acts rather than merely asks. If it fails, the fight
        // goes on and the next hit on the defender destroys it.
        if (!m_fight.defenderMayRetreat || !wantsToWithdraw(m_defender, m_attacker) ||
            !m_defender.retreat(m_fight.direction))
            return false;
        m_attacker.leader().addAggression(m_defender.owner, 1);
        return true;
    }

    void destroy(Unit& loser, const Unit& losingMember, Unit& winningMember)
    {
        if (m_fight.shown)
            m_state.stage.showDefeat(m_fight, loser);
        // Display and experience both need the loser, so it is removed last.
        winningMember.gainExperience(losingMember, &loser == &m_defender);
        loser.remove(winningMember.owner);
    }

    GameState& m_state;
    const Fight& m_fight;
    Unit& m_attacker;
    Unit& m_defender;
    // Taken once and not lowered by later hits, so `fightingArmyMember` is given the same starting
    // figure each round.
    const int m_attackerHitPoints;
    const int m_defenderHitPoints;
    Unit* m_attackingMember = nullptr;
    Unit* m_defendingMember = nullptr;
    int m_odds = 0;
};

} // namespace

bool Combat::isShownToLocalPlayer(const Unit& a, const Unit& b) const
{
    // A game watched with the whole map on display shows its fights even with nobody at the controls.
    if (m_state.game.gameFlags.has(GameFlag::RevealMap))
        return true;
    // Without a local leader nobody is watching, and there is no one whose wars could select a
    // preference.
    const Leader* local = m_state.localLeader();
    if (!local)
        return false;
    const auto isWatched = [&](const Unit& unit) {
        const auto kind =
            local->isAtWarWithUnit(unit) ? Preference::AnimateEnemyMoves : Preference::AnimateFriendlyMoves;
        // The player's own units are shown whatever the preferences say. Others need both the
        // preference for friend or enemy and a local view of their tile. One watched side is
        // enough to show the fight.
        return m_state.isLocal(unit.owner) || (m_state.game.prefers(kind) && localWatches(unit, unit.pos));
    };
    return isWatched(a) || isWatched(b);
}

Fight Combat::begin(Unit& attacker, int direction) const
{
    Fight fight{.attacker = &attacker, .direction = direction};
    fight.target = m_state.world.wrap(attacker.pos + core::tileSpiral[direction]);
    fight.defender = bestDefenderAt(fight.target);
    if (!fight.defender)
        return fight;

    // Only the faster side can break off, and nobody abandons a city.
    const Unit& defender = *fight.defender;
    // The two conditions exclude each other, so at most one side may withdraw, and between equally
    // fast units neither may.
    fight.attackerMayRetreat = isFast(attacker) && !isFast(defender);
    fight.defenderMayRetreat = isFast(defender) && !isFast(attacker) && !defender.isInCity();
    fight.shown = isShownToLocalPlayer(attacker, defender);
    return fight;
}

bool Combat::fight(Unit& attacker, int direction)
{
    // The retreat rights and the decision to show the fight are settled here once, and hold for
    // the whole fight.
    const Fight fight = begin(attacker, direction);
    if (!fight.defender)
        return true;
    if (fight.shown)
        m_state.stage.beginFight(fight);
    fight.defender->disturb();

    // The defensive shot falls before `Rounds` is built, so the attacker enters with what it has
    // left. The bombarder is marked as having fired whether or not it hit.
    if (Unit* bombarder = defensiveBombarder(attacker, *fight.defender)) {
        if (fight.shown)
            m_state.stage.showDefensiveFire(fight, *bombarder);
        defensiveBombard(*bombarder, attacker);
        bombarder->flags.set(UnitFlag::FiredDefensively);
    }

    const bool won = Rounds(fight).play();
    if (fight.shown) {
        m_state.stage.endFight(fight);
        m_state.stage.redrawMap();
    }
    return won;
}

void Combat::defensiveBombard(const Unit& bombarder, Unit& attacker)
{
    // A single draw whatever the bombarder's rate of fire, with terrain ignored. It costs one hit
    // point at most.
    if (!drawHit(m_state, defenceOdds(bombarder, attacker, true, true), "Defensive Arty Rand"))
        return;
    ++attacker.damage;
    if (attacker.hitPointsLeft() == 1)
        bombarder.leader().addAggression(attacker.owner, 1);
}

void Combat::airCombat(Unit& interceptor, Unit& target, TilePos spot)
{
    // Two units without any strength do not fight, and both survive undamaged.
    if (interceptor.getAttackStrength() == 0 && target.getDefenceStrength() == 0)
        return;

    // The odds are drawn up once and serve for every blow, and neither side can withdraw.
    const int odds = defenceOdds(interceptor, target, false, true);
    Unit* loser = nullptr;
    do {
        loser = drawHit(m_state, odds, "Air Combat Rand") ? &target : &interceptor;
        ++loser->damage;
    } while (loser->hitPointsLeft() > 0);

    const bool intercepted = loser == &target;
    // The display, the messages and the experience all use the losing unit, so its removal has to
    // come after them.
    playAirCombatIfShown(target, spot, interceptor, intercepted);
    tellOwner(interceptor, interceptor.pos, intercepted ? "AIRINTERCEPTSUCCESS" : "AIRINTERCEPTFAILURE");
    tellOwner(target, target.pos, intercepted ? "AIRINTERCEPTED" : "AIRINTERCEPTORDESTROYED");

    Unit& winner = intercepted ? interceptor : target;
    winner.gainExperience(*loser, false);
    loser->remove(winner.owner, Removal::WithCargo);
}

} // namespace rules
