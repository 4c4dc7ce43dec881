#pragma once

#include "ai/unit/routes.h"
#include "rules/unit/unit.h"

namespace ai {

/// A player's units move in so many rounds: missiles first, then aircraft, guns, ships and troops, transports last.
inline constexpr int kMoveRounds = 15;

/// A unit with the computer's judgement. Every unit of a game is one: the judgement also carries out a human player's
/// standing orders and moves its automated units. It keeps nothing from one turn to the next but the saved record.
class ComputerUnit final : public rules::Unit {
public:
    using Unit::Unit;

    void takeTurn() override;
    void aiMoveInRound(int round) override;
    bool performJob() override;

    int continent() const override;
    bool wantsArmyMember(const Unit& candidate) const override;
    bool mayAttackPlayer(int player, bool includeTargets) const override;
    bool mayAttackUnit(const Unit& other, bool includeTargets) const override;
    void upgradeIfPossible() override;
    bool keepsEscort(const Unit& candidate) const override;

private:
    /// One action of its role. True when that was the end of it.
    bool aiDispatch();
    void takeSteps();

    bool m_isTakingTurn = false;
    /// Known only from one action to the next within a round of steps.
    KnownWays m_waysToWard;
};

} // namespace ai
