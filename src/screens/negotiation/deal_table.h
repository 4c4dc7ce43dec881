#pragma once

#include "rules/diplomacy/deal.h"

#include <array>
#include <optional>
#include <vector>

namespace rules {
class Leader;
}

namespace screens {

inline constexpr int kCategoryCount = 11;

/// The two sides of the table: what the other player gives, and what the local player gives.
enum class Side { Theirs, Ours };

/// One thing that could be put on the table, and who could give it.
struct DealRow {
    rules::DealItem item;
    bool weCanOffer = false;   ///< listed in the local player's panel
    bool weCanGive = false;    ///< and may be put on the table now
    bool theyCanOffer = false; ///< the same for the other player
    bool theyCanGive = false;
    bool onTheirList = false;
    bool onOurList = false;

    bool canOffer(Side side) const { return side == Side::Ours ? weCanOffer : theyCanOffer; }
    bool canGive(Side side) const { return side == Side::Ours ? weCanGive : theyCanGive; }
    bool isOn(Side side) const { return side == Side::Ours ? onOurList : onTheirList; }
};

/// The rows of one kind of item, in the order of their values.
struct DealCategory {
    std::vector<DealRow> rows;
    std::array<bool, 2> available{}; ///< by `Side`: the side could offer something of the kind
    std::array<int, 2> count{};      ///< by `Side`: rows it could offer that are not on its list yet

    bool isAvailable(Side side) const { return available[static_cast<int>(side)]; }
    int countOf(Side side) const { return count[static_cast<int>(side)]; }
    /// What the side could offer and has not put on the table, in row order.
    std::vector<const DealRow*> listedRows(Side side) const;
};

/// Whether the two sides of a meeting are at war, or a peace between them is in question.
struct TableTerms {
    bool atWar = false;
    bool peaceAtStake = false;
};

/// Every item that the local player and the other could trade now, by kind. Items whose row is missing cannot be
/// given: a city or unit that no longer exists has none.
class DealTable {
public:
    /// Rebuilds every row. `ourItems` decides whether a war keeps everything but peace off the table.
    void survey(const rules::Leader& local, const rules::Leader& other, TableTerms terms,
                const rules::IntList& ourItems);

    const DealCategory& category(rules::DealItemType type) const { return m_categories[static_cast<int>(type)]; }
    DealCategory& category(rules::DealItemType type) { return m_categories[static_cast<int>(type)]; }
    const std::array<DealCategory, kCategoryCount>& categories() const { return m_categories; }
    /// Null when there is none.
    DealRow* row(const rules::DealItem& item);
    const DealRow* row(const rules::DealItem& item) const;

    /// Takes the item off or puts it back on the side's list: the row's mark and the side's count.
    void mark(const rules::DealItem& item, Side side, bool onTable);

private:
    std::array<DealCategory, kCategoryCount> m_categories{};
};

} // namespace screens
