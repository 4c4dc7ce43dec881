/*
 * Gathers in one pass what a player owns, sends, receives and could trade, as plain lists of ids.
 * The constructor does all the work from the player's state, and the helpers above it pick out
 * goods and trace each of the player's own to a city near its source. The lists are a snapshot:
 * they do not follow later changes in the game, so a new ledger has to be built for those.
 */
#include "screens/advisors/trade_ledger.h"

#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace screens {
namespace {

using rules::Leader;

template <typename Predicate>
std::vector<int> goodsWhere(const Leader& player, Predicate qualifies)
{
    std::vector<int> goods;
    for (int good = 0; good < std::ssize(player.state.scenario.goods); ++good) {
        if (qualifies(good))
            goods.push_back(good);
    }
    return goods;
}

// Compares squared distances, which order the cities as true distances would: offsets of 3 and 4
// give 25 and beat 5 and 1 with 26. On a tie the earlier city stays; a player without cities gets
// -1.
int nearestCityTo(const Leader& player, core::TilePos pos)
{
    const rules::World& world = player.state.world;
    int nearest = -1;
    int least = std::numeric_limits<int>::max();
    for (const rules::City& city : player.cities()) {
        const int across = world.distanceX(city.pos().x, pos.x);
        const int down = world.distanceY(city.pos().y, pos.y);
        if (const int squared = across * across + down * down; squared < least) {
            least = squared;
            nearest = city.id;
        }
    }
    return nearest;
}

/// The tiles from which the good reaches the player's capital.
std::vector<core::TilePos> sourcesOf(const Leader& player, int good)
{
    const rules::GameState& state = player.state;
    const rules::City* capital = player.capital();
    const int slot = player.id;
    std::vector<core::TilePos> sources;
    // Reach is measured from the capital, so without one there are no sources to find.
    if (!capital || !state.scenario.goods[good].isTradeable())
        return sources;
    for (const rules::GameTile& tile : state.world.tiles()) {
        if (tile.resource() == good && tile.getVisibleResource(slot) == good && tile.tradeNetworkId(slot) >= 0 &&
            (tile.owner() == slot || tile.colonyOwner() == slot) && state.network.reachesTile(*capital, tile.pos()))
            sources.push_back(tile.pos());
    }
    return sources;
}

std::vector<TradedGood> ownGoodsOf(const Leader& player)
{
    std::vector<TradedGood> own;
    for (const int good : goodsWhere(player, [&](int each) { return player.hasOwnGood(each); })) {
        const std::vector<core::TilePos> sources = sourcesOf(player, good);
        // The first sources are taken to be those that are exported.
        const int exported = player.countGoodClients(good);
        // Entries are made even where the index runs past the sources found; their nearCity is
        // then -1.
        for (int source = exported; source <= exported + player.goodSupply[good]; ++source)
            own.push_back(
                {.good = good, .nearCity = source < std::ssize(sources) ? nearestCityTo(player, sources[source]) : -1});
    }
    return own;
}

} // namespace

TradeLedger::TradeLedger(const Leader& player) : ownGoods(ownGoodsOf(player))
{
    const rules::GameState& state = player.state;
    const core::PlayerSet others = state.livingNations().without(player.id);
    for (int good = 0; good < std::ssize(player.goodAccess); ++good) {
        for (const int other : others) {
            // Grouped by good, then by nation; nearCity stays -1, as it has meaning only for the
            // player's own sources.
            if (const rules::GoodAccess& flow = player.goodAccess[good][other]; flow.active)
                (flow.receiving ? imports : exports).push_back({good, other});
        }
    }

    for (const rules::City& city : player.cities()) {
        if (city.isConnectedToCapital())
            connectedCities.push_back(city.id);
        else
            unconnectedCities.push_back(
                {city.id, goodsWhere(player, [&](int good) { return city.hasResource(good); })});
    }

    // A nation lands in at most one list: partners if goods come from it or trade is possible,
    // otherwise unreachableNations if there is contact. Without contact it is left out.
    for (const int other : others) {
        const auto isOnOffer = [&](int good) { return player.canReceiveGood(other, good, {.fromSpareOnly = true}); };
        if (player.hasAnyGoodFrom(other) || player.canTradeWith(other, /*refuseAtWar=*/true))
            partners.push_back({other, goodsWhere(player, isOnOffer)});
        else if (player.hasContact(other))
            unreachableNations.push_back(other);
    }
    // Stable, so each group keeps its order: with partners 2, 5 and 7, of which only 5 sends
    // goods, the result is 5, 2, 7.
    std::ranges::stable_partition(partners,
                                  [&](const GoodsHolder& nation) { return player.hasAnyGoodFrom(nation.id); });
}

} // namespace screens
