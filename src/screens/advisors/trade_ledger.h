#pragma once

#include <vector>

namespace rules {
class Leader;
}

namespace screens {

/// One source of a good, or one delivery of it.
struct TradedGood {
    int good = -1;
    /// The other nation, or -1 for a source of the player's own.
    int partner = -1;
    /// For such a source, the player's city that is nearest to it; -1 when it cannot be told.
    int nearCity = -1;
};

/// A nation, or a city, with the goods that it has to offer.
struct GoodsHolder {
    int id = -1;
    std::vector<int> goods{};
};

/// Everything that the trade advisor knows of a player.
struct TradeLedger {
    TradeLedger() = default;
    explicit TradeLedger(const rules::Leader& player);

    std::vector<TradedGood> ownGoods;
    std::vector<TradedGood> exports;
    std::vector<TradedGood> imports;
    std::vector<int> connectedCities;
    std::vector<GoodsHolder> unconnectedCities;
    /// The nations with which goods pass already, then those with which they could.
    std::vector<GoodsHolder> partners;
    std::vector<int> unreachableNations;
};

} // namespace screens
