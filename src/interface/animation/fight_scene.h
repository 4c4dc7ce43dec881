#pragma once

#include "interface/animation/unit_moves.h"
#include "rules/combat/combat.h"

namespace interface {

/// A fight that the local player watches. Both sides stand on top of their stacks for as long as it lives.
class FightScene {
public:
    /// Brings the target into view.
    FightScene(Animator& animator, const rules::Fight& fight);

    void showDefensiveFire(const rules::Unit& bombarder);
    /// The two that fight next take their places: the sides themselves, or members of their armies.
    void openAttackAnimation(rules::Unit& attacking, rules::Unit& defending);
    void showRound();
    void showDefeat(const rules::Unit& loser);
    /// The survivors go back to their tiles and poses.
    void finish();

private:
    bool isAnimated() const;
    void sendForward(const rules::Unit& side, rules::Unit*& fighter, rules::Unit& next);
    void moveAttackerTo(engine::Point place, int direction);
    void advanceHalfway();
    void returnToTile();
    void returnUnlessAdvancing();
    void standGuard(const rules::Unit& fighter);
    void strike(const rules::Unit& fighter);

    Animator& m_animator;
    const rules::Fight m_fight;
    Spotlight m_attackerLight;
    std::optional<Spotlight> m_defenderLight;
    rules::Unit* m_attacking;
    rules::Unit* m_defending;
    /// The attacker's picture went halfway into the target for this pair of fighters.
    bool m_walkedIn = false;
    bool m_centred = false;
};

} // namespace interface
