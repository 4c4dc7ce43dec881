// Who defends a tile, and with what chances.
#include "rules/combat/chances.h"
#include "rules/player/leader.h"
#include "rules/unit/tile_units.h"
#include "rules/world/map_queries.h"

#include <tuple>

namespace rules {

using core::TilePos;

namespace {

constexpr int kPercent = 100;

/// The percentage that a player's side gains against barbarians, by the player's difficulty.
constexpr std::array<int, core::kDifficultyCount> barbarianCombatBonus = {800, 400, 200, 100, 50, 0};

// Gives the percentage to add to a unit's strength, which is zero unless the enemy is barbarian.
// The level is clamped so that it stays inside the table. A player at level 1 gets 400, and 500
// with a wonder of the doubling kind, so the unit then counts as (100 + 500) / 100 = 6 times its
// strength.
int bonusAgainst(const Unit& unit, const Unit& enemy)
{
    if (enemy.owner != core::kBarbarians)
        return 0;
    const Leader& player = unit.leader();
    const bool doubled = player.countWondersWithEffect(core::WonderFlag::DoubleStrengthAgainstBarbarians) > 0;
    return barbarianCombatBonus[std::clamp(player.level, 0, core::kDifficultyCount - 1)] + (doubled ? kPercent : 0);
}

/// The best of the units on a tile that could stand against an attack there and that are `eligible`.
template <typename Predicate>
Unit* bestDefender(const GameState& state, TilePos pos, Predicate eligible)
{
    Unit* best = nullptr;
    int bestValue = 0;
    for (Unit& unit : unitsAt(state, pos)) {
        // A unit inside an army is passed over and does not stand for itself. The caller's
        // predicate comes last, so it sees just the units that passed the other tests.
        if (unit.isAir() || !unit.isInItsElement() || unit.getArmy() || !eligible(unit))
            continue;
        if (const int value = unit.defenceValue(); Combat::isBetterDefender(unit, value, best, bestValue)) {
            best = &unit;
            bestValue = value;
        }
    }
    return best;
}

/// The higher value wins; between equals, the unit whose `loss` would be the smaller.
template <typename Loss>
bool isBetter(const Unit& candidate, int candidateValue, const Unit* current, int currentValue, bool positiveOnly,
              Loss loss)
{
    // The loss is compared only when the values are equal, so a cheap unit never displaces a
    // stronger one.
    if (candidateValue != currentValue)
        return candidateValue > currentValue;
    // With `positiveOnly` a tie at zero is refused, so a worthless candidate cannot take the place
    // of no unit at all. Without it, a candidate of value 0 may still become the first choice.
    if (currentValue < (positiveOnly ? 1 : 0))
        return false;
    return !current || loss(candidate) < loss(*current);
}

} // namespace

// The chance, out of `kOddsScale`, that the defender holds in one exchange. Only the ratio of the
// two sides counts, so both are multiplied by 100 plus their bonus and neither is divided again. A
// defence of 2 with a bonus of 50 weighs 300, the same as an attack of 3 without one.
int Combat::defenceOdds(const Unit& attacker, const Unit& defender, bool bombard, bool ignoreTerrain) const
{
    int defenceBonus = bonusAgainst(defender, attacker);
    if (!ignoreTerrain) {
        // A bombarding unit is not stepping over from its own tile, so no origin is passed to the
        // terrain bonus.
        defenceBonus += terrainDefenceBonus(m_state, bombard ? core::kNoTile : attacker.pos, defender.pos) +
                        tileDefenceValue(m_state, defender.pos) + defender.fortifiedBonus();
    }
    const std::int64_t attack = bombard ? attacker.unitType().bombardStrength : attacker.getAttackStrength();
    const std::int64_t defence = defender.getDefenceStrength();
    return holdingChance(defence * (kPercent + defenceBonus), attack * (kPercent + bonusAgainst(attacker, defender)));
}

int Combat::estimateOdds(const Unit& attacker, TilePos target) const
{
    const Unit* defender = bestDefenderAt(target);
    // An empty tile, or one whose units cannot defend, counts as certain success.
    if (!defender)
        return kOddsScale;

    int ownHitPoints = attacker.hitPointsLeft();
    // The roles are reversed for the defensive shot: the attacker is the one who holds or not. The
    // estimate is not a draw, so it takes the hit as given when the attacker's chance to hold is
    // at most one half.
    const Unit* bombarder = defensiveBombarder(attacker, *defender);
    if (bombarder && defenceOdds(*bombarder, attacker, true, true) <= kOddsScale / 2)
        --ownHitPoints;
    // An attacker with nothing left still fights until the first blow against it, as one with a single hit point.
    ownHitPoints = std::max(ownHitPoints, 1);
    return winningChance(defenceOdds(attacker, *defender, false, false), ownHitPoints, defender->hitPointsLeft());
}

Unit* Combat::bestDefenderAt(TilePos pos) const
{
    return bestDefender(m_state, pos, [](const Unit&) { return true; });
}

// Unless `anyHealth` is set, units that cannot be weakened further are left out, and units that
// `owner` cannot see never count.
Unit* Combat::bombardTargetAt(TilePos pos, int owner, bool anyHealth) const
{
    return bestDefender(
        m_state, pos, [&](const Unit& unit) { return (anyHealth || unit.canBeWeakened()) && unit.isVisibleTo(owner); });
}

Unit* Combat::defensiveBombarder(const Unit& attacker, const Unit& defender) const
{
    if (!attacker.canBeWeakened())
        return nullptr;

    Unit* best = nullptr;
    int bestStrength = 0;
    for (Unit& unit : unitsAt(m_state, defender.pos)) {
        const core::UnitType& type = unit.unitType();
        // The strict comparison keeps the first of equally strong units and rules out those
        // without bombard strength. Neither the defender nor a unit it carries may fire in its
        // support, nor one already flagged as having fired.
        if (type.bombardStrength > bestStrength && type.unitClass == attacker.unitType().unitClass &&
            !type.has(core::Ability::CruiseMissile) && !unit.flags.has(UnitFlag::FiredDefensively) &&
            &unit != &defender && unit.container != defender.id) {
            best = &unit;
            bestStrength = type.bombardStrength;
        }
    }
    return best;
}

bool Combat::isBetterDefender(const Unit& candidate, int candidateValue, const Unit* current, int currentValue,
                              bool positiveOnly)
{
    // The tuple is compared from left to right, so cargo outweighs all the rest. Between equal
    // values, an empty ship is preferred to one with two units aboard, even if its attack is
    // higher. An army's own units are not held against it.
    return isBetter(candidate, candidateValue, current, currentValue, positiveOnly, [](const Unit& unit) {
        return std::tuple(unit.isArmy() ? 0 : unit.countCargo(), unit.getAttackStrength(),
                          unit.unitType().bombardStrength, unit.getMaxHitPoints());
    });
}

bool Combat::isBetterByDefence(const Unit& candidate, int candidateValue, const Unit* current, int currentValue,
                               bool positiveOnly)
{
    // Here the value being compared comes from the caller, and among equals the unit with the
    // lower defence is chosen, then the one with less bombard strength, then fewer hit points.
    return isBetter(candidate, candidateValue, current, currentValue, positiveOnly, [](const Unit& unit) {
        return std::tuple(unit.getDefenceStrength(), unit.unitType().bombardStrength, unit.getMaxHitPoints());
    });
}

} // namespace rules
