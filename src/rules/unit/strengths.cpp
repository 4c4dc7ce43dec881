// What a unit is worth in a fight, and how an army draws that from its members.
#include "base/math.h"
#include "rules/player/leader.h"
#include "rules/unit/tile_units.h"

#include <limits>

namespace rules {

namespace {

// Bonuses are whole percentages, so a bonus of 25 multiplies by 125 and the product is then
// divided by 100.
constexpr int kPercent = 100;

// Finds members by walking the live chain of the army's tile, so they must stand where the army
// stands, and the visitor must not move or remove a unit.
template <typename Visit>
void forEachMember(const Unit& army, Visit visit)
{
    for (Unit& unit : unitsAt(army.state(), army.pos)) {
        if (unit.container == army.id)
            visit(unit);
    }
}

/// The best member that is no better than `previous`, and not `previous` itself; with none given, the best of all.
Unit* nextInLine(const Unit& army, const Unit* previous, bool forAttack)
{
    const auto isBetter = forAttack ? Combat::isBetterByDefence : Combat::isBetterDefender;
    const auto valueOf = [&](const Unit& member) {
        return forAttack ? member.getAttackStrength() * member.hitPointsLeft() : member.defenceValue();
    };

    const int previousValue = previous ? valueOf(*previous) : 0;
    Unit* best = nullptr;
    int bestValue = 0;
    forEachMember(army, [&](Unit& member) {
        const int value = valueOf(member);
        if (previous && (&member == previous || isBetter(member, value, previous, previousValue, true)))
            return;
        if (isBetter(member, value, best, bestValue, true)) {
            best = &member;
            bestValue = value;
        }
    });
    return best;
}

} // namespace

int movePoints(const GameState& state, const core::UnitType& type, int player)
{
    const bool extraShipMove = type.isSea() && player > core::kBarbarians &&
                               state.leader(player).countWondersWithEffect(core::WonderFlag::ExtraShipMove) > 0;
    return type.movePoints(state.scenario.rules.roadMovementRate, extraShipMove);
}

int Unit::armyStrength(int core::UnitType::*strength) const
{
    int sum = 0;
    int members = 0;
    forEachMember(*this, [&](const Unit& member) {
        sum += member.unitType().*strength;
        ++members;
    });
    // Adding half the count rounds to the nearest whole: strengths 3 and 4 give (7 + 1) / 2 = 4.
    // An army without members falls back on its own type's strength.
    return members > 0 ? (sum + members / 2) / members : unitType().*strength;
}

const core::ExperienceLevel& Unit::levelRecord(core::Experience level) const
{
    const auto& levels = m_state.scenario.experienceLevels;
    // Levels past the end of the list use its last record. The list must not be empty, or the
    // subtraction wraps around.
    return levels[std::min<std::size_t>(base::toInt(level), levels.size() - 1)];
}

int Unit::getMaxHitPoints() const
{
    int sum = 0;
    if (isArmy())
        forEachMember(*this, [&](const Unit& member) { sum += member.getMaxHitPoints(); });
    return sum > 0 ? sum : experienceLevel().baseHitPoints;
}

int Unit::getMaxMoves() const
{
    constexpr int kNoMember = std::numeric_limits<int>::max();
    int slowest = kNoMember;
    if (isArmy())
        forEachMember(*this, [&](const Unit& member) { slowest = std::min(slowest, member.getMaxMoves()); });
    return slowest != kNoMember ? slowest : movePoints(m_state, unitType(), owner);
}

int Unit::fortifiedBonus() const
{
    // A member takes the bonus from its army's order and place, not its own, because loadInto
    // fortifies whoever comes aboard.
    if (const Unit* army = getArmy())
        return army->fortifiedBonus();
    const bool dugIn = order == UnitOrder::Fortified && isLand() && isInItsElement();
    return dugIn ? m_state.scenario.rules.fortificationsDefence : 0;
}

int Unit::defenceValue() const
{
    // Dividing last keeps the fraction until the end: strength 3, bonus 25 and 4 hit points give 3
    // * 125 * 4 / 100 = 15. The product is 64 bits wide so that it cannot overflow before it is
    // narrowed.
    return base::saturate(std::int64_t{getDefenceStrength()} * (kPercent + fortifiedBonus()) * hitPointsLeft() /
                          kPercent);
}

void Unit::mergeMoves(Unit& member)
{
    movesUsed = std::max(movesUsed, member.movesUsed);
    // The army carries its members' damage as one pool. The member's own damage is zeroed below,
    // or the same wounds would count twice.
    damage = std::max(damage + member.damage, 0);
    member.movesUsed = 0;
    member.damage = 0;
    if (member.flags.has(UnitFlag::Attacked))
        flags.set(UnitFlag::Attacked);
    ++armyMembers;

    const Unit* front = m_state.units.objectAt(armyFront);
    if (!front || Combat::isBetterDefender(member, member.defenceValue(), front, front->defenceValue()))
        armyFront = member.id;
}

Unit& Unit::fightingArmyMember(int maxHitPoints, bool forAttack)
{
    if (!isArmy())
        return *this;

    // The members share the hit points and take turns, the strongest first, until their share is spent.
    const int members = countCargo();
    // With 10 hit points and three members the shares are 4, 3 and 3. Damage of 5 spends the first
    // share and leaves 1, less than the second share, so the second member fights. An army without
    // members skips the loop, which also avoids dividing by zero, and fights as itself.
    int damageLeft = maxHitPoints - hitPointsLeft();
    Unit* fighter = nullptr;
    for (int turn = 0; turn < members; ++turn) {
        if (Unit* next = nextInLine(*this, fighter, forAttack))
            fighter = next;
        const int share = maxHitPoints / members + (turn < maxHitPoints % members ? 1 : 0);
        if (damageLeft < share)
            break;
        damageLeft -= share;
    }
    return fighter ? *fighter : *this;
}

} // namespace rules
