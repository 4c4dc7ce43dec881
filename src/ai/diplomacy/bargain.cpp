/*
 * Collects what one player can ask of another, with a running total of what it is worth to the
 * asker. Callers add items of their own choice, then let the technology and gold steps fill what
 * is missing. Each step reads the shortfall left by those before it, so the order of calls shapes
 * the deal.
 */
#include "ai/diplomacy/bargain.h"

#include "base/math.h"

#include <algorithm>

namespace ai {

using rules::DealItem;
using rules::kDealTurns;
using rules::Leader;

namespace {

constexpr int kRoundSum = 10;
// A larger sum is rounded up to a multiple of ten: 25 stays, 26 becomes 30.
constexpr int kLargestOddSumAsked = 25;
// A larger sum is rounded down: 27 becomes 20.
constexpr int kLargestOddSumOffered = 20;

// Rounds up correctly for amounts of zero or more and a positive divisor.
std::int64_t divideRoundingUp(std::int64_t amount, int divisor)
{
    return (amount + divisor - 1) / divisor;
}

} // namespace

std::vector<int> techsToLearnFrom(const Leader& player, int other)
{
    const rules::GameState& state = player.state;
    std::vector<int> techs;
    for (int tech = 0; tech < state.scenario.techCount(); ++tech) {
        if (state.game.techKnownBy[tech].has(other) && player.canResearch(tech))
            techs.push_back(tech);
    }
    return techs;
}

core::PlayerSet strangersKnownTo(const Leader& player, int other)
{
    core::PlayerSet strangers;
    for (const int third : player.thirdParties(other))
        strangers.set(third, player.state.leader(other).hasContact(third) && !player.hasContact(third));
    return strangers;
}

DealItem goodItem(const rules::GameState& state, int good)
{
    return state.scenario.goods[good].isStrategic() ? DealItem::strategicGood(good) : DealItem::luxuryGood(good);
}

void Bargain::add(const DealItem& item, int value)
{
    m_items.push_back(item);
    count(value);
}

void Bargain::addTechToDeal()
{
    if (!fallsShort())
        return;
    int best = core::kNone;
    int bestValue = 0;
    for (const int tech : techsToLearnFrom(m_asker, m_other.id)) {
        const int value = m_asker.techValue(tech, false, false);
        // With 50 missing, 45 replaces 40. A technology worth more than the shortfall is
        // considered under AtLeast alone, and one worth nothing is not picked.
        const bool isCloser = value <= shortfall()
                                  ? value > bestValue
                                  : m_aim == Aim::AtLeast && (best == core::kNone || value < bestValue);
        if (isCloser) {
            best = tech;
            bestValue = value;
        }
    }
    if (best != core::kNone)
        add(DealItem::technology(best), bestValue);
}

void Bargain::addGoldToDeal(rules::Payment kind)
{
    // Gold by the turn is reckoned as its total over the length of the deal.
    const bool perTurn = kind == rules::Payment::PerTurn;
    // Widened before multiplying. A player that loses gold by the turn has nothing available here.
    const std::int64_t available = perTurn ? std::int64_t{kDealTurns} * m_other.goldPerTurn() : m_other.gold;
    if (available <= 0 || !fallsShort())
        return;

    std::int64_t amount = 0;
    if (m_aim == Aim::AtLeast) {
        // To the one that waits for it, it is worth a tenth less.
        amount = perTurn ? divideRoundingUp(shortfall() * 10, 9) : shortfall();
        if (amount > kLargestOddSumAsked)
            amount = divideRoundingUp(amount, kRoundSum) * kRoundSum;
        // Capped after rounding, so a poor player is asked for the odd sum that it has.
        amount = std::min(amount, available);
        m_accumulated += perTurn ? amount * 9 / 10 : amount;
    } else {
        // Capped before rounding down, so the sum exceeds neither the shortfall nor the funds.
        amount = std::min(shortfall(), available);
        if (amount > kLargestOddSumOffered)
            amount -= amount % kRoundSum;
        m_accumulated += amount;
    }

    // Available gold is a whole number of turns' income, so even rounded up the instalment stays
    // within that income. Rounded down it may reach zero, and then no item is listed.
    if (perTurn)
        amount = m_aim == Aim::AtLeast ? divideRoundingUp(amount, kDealTurns) : amount / kDealTurns;
    if (amount > 0)
        m_items.push_back(DealItem::gold(kind, base::saturate(amount)));
}

} // namespace ai
