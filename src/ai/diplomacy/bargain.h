#pragma once

#include "rules/diplomacy/deal.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <vector>

namespace ai {

/// The terms on which computer players trade goods.
inline constexpr rules::GoodTerms kSpareGoodsOnly{.fromSpareOnly = true};

/// The technologies, in index order, that the other player knows and this one could research.
std::vector<int> techsToLearnFrom(const rules::Leader& player, int other);
/// The nations that the other player has met and this one has not.
core::PlayerSet strangersKnownTo(const rules::Leader& player, int other);
rules::DealItem goodItem(const rules::GameState& state, int good);

/// Gathers what one player could ask of another, until it is worth a target to the one that asks.
class Bargain {
public:
    /// Which way it is better to miss the target.
    enum class Aim { AtLeast, AtMost };

    Bargain(const rules::Leader& asker, int other, int target, Aim aim = Aim::AtLeast)
        : m_asker(asker), m_other(asker.state.leader(other)), m_target(target), m_aim(aim)
    {}

    bool fallsShort() const { return m_accumulated < m_target; }
    bool meetsAim() const { return m_aim == Aim::AtLeast ? !fallsShort() : m_accumulated <= m_target; }
    /// What is still missing; negative beyond the target.
    std::int64_t shortfall() const { return m_target - m_accumulated; }
    /// Whether the aim allows for something of that value.
    bool hasRoomFor(std::int64_t value) const { return m_aim == Aim::AtLeast || value <= shortfall(); }

    /// Counts something that is not asked for here, such as the asker's half of an exchange.
    void count(int value) { m_accumulated += value; }
    void add(const rules::DealItem& item, int value);

    // These two do nothing once the target is reached.

    /// The technology that comes closest to the shortfall, if there is any that the aim allows.
    void addTechToDeal();
    /// A round sum for the shortfall, as far as the other player can pay it.
    void addGoldToDeal(rules::Payment kind);

    /// In the order in which they were added.
    const rules::IntList& items() const { return m_items; }

private:
    const rules::Leader& m_asker;
    const rules::Leader& m_other;
    std::int64_t m_target;
    Aim m_aim;
    std::int64_t m_accumulated = 0;
    rules::IntList m_items;
};

} // namespace ai
