// Which luxuries and strategic resources reach which players and cities over the trade network.

#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/world/trade_network.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace rules {
namespace {

/// One recomputation of everybody's access to goods.
class GoodsDistribution {
public:
    explicit GoodsDistribution(GameState& state) : m_state(state)
    {
        // While a game is being set up, the later seats are alive but have no tables yet.
        for (const int player : state.livingNations())
            m_nations.set(player, state.leader(player).ruleArrays);
        for (int good = 0; good < state.scenario.goodCount(); ++good) {
            if (state.scenario.goods[good].isTradeable())
                m_goods.push_back(good);
        }
    }

    void run()
    {
        forgetSupplies();
        const std::span<const int> current = m_state.world.resourceTiles();
        for (const int index : std::vector(current.begin(), current.end())) // A popup may come between two.
            tapSource(m_state.world.tileAtIndex(index));
        endUnservedDeals();
        recomputeMoods();
        if (m_firstStrategicCity)
            announceStrategicGood(*m_firstStrategicCity, m_firstStrategicGood);
    }

private:
    GoodAccess& access(int player, int good, int other) { return m_state.leader(player).goodAccess[good][other]; }

    /// Every deal has to be served anew.
    void forgetSupplies()
    {
        for (const int player : m_nations) {
            for (const int good : m_goods) {
                m_state.leader(player).goodSupply[good] = 0;
                access(player, good, player).active = false;
                for (const int other : m_nations)
                    access(player, good, other).supplied = !access(player, good, other).active;
            }
        }
        for (City& city : m_state.cities)
            city.localGoods = 0;
    }

    void tapSource(const GameTile& tile)
    {
        const int owner = tile.hasColony() ? tile.colonyOwner() : tile.owner();
        if (!m_nations.has(owner))
            return;
        const City* hub = m_state.cities.objectAt(tile.tradeNetworkId(owner));
        const int good = tile.getVisibleResource(owner);
        if (hub && good != -1 && m_state.scenario.goods[good].isTradeable())
            supplyGood(good, m_state.leader(owner), *hub);
    }

    /// `hub` is the city for which the source's road network is named.
    void supplyGood(int good, Leader& owner, const City& hub)
    {
        if (good < core::kMaxTradeableGoods) {
            for (City* city : citiesConnectedTo(owner, hub))
                city->localGoods |= 1U << good;
        }
        if (m_state.network.areConnected(owner.capital(), &hub, owner.id) && !serveDeal(good, owner))
            keep(good, owner);
        if (owner.isLocal())
            noteFirstGood(good, owner, hub);
    }

    /// The owner's cities that are connected to the hub for it. The connections stay as they are while the goods are
    /// shared out, so the cities of each hub are looked for once, not for every source on its roads.
    const std::vector<City*>& citiesConnectedTo(const Leader& owner, const City& hub)
    {
        const auto [entry, isNew] = m_connectedCities.try_emplace({owner.id, hub.id});
        if (isNew) {
            for (City& city : owner.cities()) {
                if (m_state.network.areConnected(&city, &hub, owner.id))
                    entry->second.push_back(&city);
            }
        }
        return entry->second;
    }

    /// Customers come before the owner's own use.
    bool serveDeal(int good, const Leader& giver)
    {
        for (const int customer : m_nations.without(giver.id)) {
            GoodAccess& outgoing = access(giver.id, good, customer);
            if (!outgoing.supplied && !outgoing.receiving && giver.canTradeWith(customer, true)) {
                outgoing.supplied = true;
                access(customer, good, giver.id).supplied = true;
                return true;
            }
        }
        return false;
    }

    void keep(int good, Leader& owner)
    {
        GoodAccess& own = access(owner.id, good, owner.id);
        if (own.active)
            ++owner.goodSupply[good];
        own.active = true;
        own.receiving = true;
    }

    void endUnservedDeals()
    {
        for (const int good : m_goods) {
            for (const int customer : m_nations) {
                for (const int giver : m_nations) {
                    if (const GoodAccess incoming = access(customer, good, giver);
                        incoming.receiving && !incoming.supplied)
                        endDeal(good, giver, customer);
                }
            }
        }
    }

    void endDeal(int good, int giver, int customer)
    {
        for (GoodAccess* side : {&access(customer, good, giver), &access(giver, good, customer)}) {
            side->active = false;
            side->supplied = true;
        }
        const bool isLuxury = m_state.scenario.goods[good].isLuxury();
        m_state.leader(giver).cancelDealContaining(
            customer, isLuxury ? DealItem::luxuryGood(good) : DealItem::strategicGood(good), false);
    }

    /// The goods stay as they are while the moods are tallied.
    void recomputeMoods()
    {
        MoodBatch batch(m_state);
        for (City& city : m_state.cities)
            city.recomputeMoods(batch);
    }

    /// The local player is told of its first luxury at once, and of its first strategic good once it can be used.
    void noteFirstGood(int good, Leader& owner, const City& hub)
    {
        const core::Good& record = m_state.scenario.goods[good];
        const PlayerStatus notice =
            record.isLuxury() ? PlayerStatus::LuxuryNoticeGiven : PlayerStatus::StrategicNoticeGiven;
        if (owner.status.has(notice))
            return;
        for (const City& city : owner.cities()) {
            if (!m_state.network.areConnected(&city, &hub, -1))
                continue;
            owner.status.set(notice);
            if (record.isLuxury()) {
                m_state.notifier.popup("HAVE_LUXURY", {record.name, city.name});
            } else {
                m_firstStrategicGood = good;
                m_firstStrategicCity = &city;
            }
            return;
        }
    }

    void announceStrategicGood(const City& city, int good)
    {
        const std::string& goodName = m_state.scenario.goods[good].name;
        for (int index = 0; index < m_state.scenario.unitTypeCount(); ++index) {
            const core::UnitType& type = m_state.scenario.unitTypes[index];
            if (std::count(type.requiredGoods.begin(), type.requiredGoods.end(), good) > 0 &&
                city.canBuildUnit(index, true)) {
                m_state.notifier.popup("HAVE_RESOURCE", {goodName, city.name, type.name});
                return;
            }
        }
        m_state.notifier.popup("HAVE_RESOURCE_NO_UNIT", {goodName, city.name});
    }

    GameState& m_state;
    core::PlayerSet m_nations;
    std::vector<int> m_goods;
    std::map<std::pair<int, int>, std::vector<City*>> m_connectedCities; ///< By owner and hub.
    int m_firstStrategicGood = -1;
    const City* m_firstStrategicCity = nullptr;
};

} // namespace

void TradeNetwork::updateResources()
{
    GoodsDistribution(m_state).run();
}

} // namespace rules
