// What two players can hand each other, and the deals that stay in force between them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace rules {

enum class DealItemType : std::int32_t {
    Treaty,         ///< value: a `Treaty`
    Alliance,       ///< value: the common enemy
    Embargo,        ///< value: the target player
    Map,            ///< value: a `MapKind`
    Communications, ///< value: the player to be introduced
    StrategicGood,  ///< value: the good
    LuxuryGood,     ///< value: the good
    Gold,           ///< value: a `Payment`; extra: the amount
    Technology,     ///< value: the technology
    City,           ///< value: the city id
    Unit,           ///< value: the unit id
};

enum class Treaty : std::int32_t { Peace, MutualProtection, RightOfPassage };
enum class MapKind : std::int32_t { World, Territory };
enum class Payment : std::int32_t { PerTurn, LumpSum };

/// One thing that one side of a deal gives.
struct DealItem {
    DealItemType type = DealItemType::Treaty;
    int value = 0;
    int extra = 0;

    static constexpr DealItem treaty(Treaty kind) { return {DealItemType::Treaty, static_cast<int>(kind)}; }
    static constexpr DealItem alliance(int enemy) { return {DealItemType::Alliance, enemy}; }
    static constexpr DealItem embargo(int target) { return {DealItemType::Embargo, target}; }
    static constexpr DealItem map(MapKind kind) { return {DealItemType::Map, static_cast<int>(kind)}; }
    static constexpr DealItem communications(int player) { return {DealItemType::Communications, player}; }
    static constexpr DealItem strategicGood(int good) { return {DealItemType::StrategicGood, good}; }
    static constexpr DealItem luxuryGood(int good) { return {DealItemType::LuxuryGood, good}; }
    static constexpr DealItem technology(int tech) { return {DealItemType::Technology, tech}; }
    static constexpr DealItem city(int cityId) { return {DealItemType::City, cityId}; }
    static constexpr DealItem unit(int unitId) { return {DealItemType::Unit, unitId}; }
    static constexpr DealItem gold(Payment kind, int amount)
    {
        return {DealItemType::Gold, static_cast<int>(kind), amount};
    }

    /// The same thing, whatever the amount.
    constexpr bool matches(const DealItem& other) const { return type == other.type && value == other.value; }
    constexpr bool is(Treaty kind) const { return matches(treaty(kind)); }
    constexpr bool is(MapKind kind) const { return matches(map(kind)); }
    constexpr bool is(Payment kind) const { return matches(gold(kind, 0)); }
    constexpr bool isGood() const { return type == DealItemType::StrategicGood || type == DealItemType::LuxuryGood; }

    friend constexpr bool operator==(const DealItem&, const DealItem&) = default;
};

/// The items of one side of a deal, in the order in which they are carried out.
using IntList = std::vector<DealItem>;

inline bool holdsItem(const IntList& items, const DealItem& wanted)
{
    return std::any_of(items.begin(), items.end(), [&](const DealItem& item) { return item.matches(wanted); });
}

/// Turns after which a new deal comes up for review.
inline constexpr int kDealTurns = 20;

/// One player's side of a deal in force. Both players record every deal, even the side that gives nothing ongoing,
/// so entry i of `a.agreements[b]` and entry i of `b.agreements[a]` are the two sides of one deal. While a deal
/// is being concluded one list is longer by one: walks over both stop at the shorter.
struct Deal {
    int reviewTurn = 0;
    IntList items;  ///< the ongoing items that this side gives
    int serial = 0; ///< tells the deal from its successors while it is being recorded; not saved
};

/// Both sides of a deal, seen from one player.
struct DealSides {
    Deal theirs;
    Deal ours;
};

/// A computer player's answer to a proposed deal.
enum class DealResponse : char {
    Accepted = '$',
    Close = '%',
    HalfWay = '&',
    FarOff = '\'',
    Refused = '(',
    BrokenDeals = '*',
    PassageViolations = '+',
    MilitaryRetracts = ',',
};

/// How a computer player prices a deal.
struct DealPricing {
    bool randomize = false;  ///< the mark-up is drawn
    bool byRelation = false; ///< the mark-up follows the attitude toward the other player
    bool inForce = false;    ///< the deal is only being re-examined
};

struct DealVerdict {
    DealResponse response = DealResponse::Refused;
    int balance = 0;        ///< value received less the marked-up value given
    int ongoingBalance = 0; ///< the same over the ongoing items
    int culprit = -1;       ///< the player whose grievance the response names

    bool accepted() const { return response == DealResponse::Accepted; }
};

} // namespace rules
