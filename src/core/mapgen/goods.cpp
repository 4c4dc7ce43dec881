/*
 * Puts resources, goody huts and bonus grassland on the map, all from one random stream. Luxuries
 * go first and strategic goods next, each good up to a target tied to the number of starts; the
 * remaining goods then fill up to a share of the tiles. Every resource goes through `place`, which
 * keeps the map's count per good and the running total in step. Changing the order of the steps
 * changes the draws that follow.
 */
#include "core/map/map.h"
#include "core/mapgen/map_random.h"
#include "core/mapgen/stages.h"
#include "core/scenario/rule_set.h"

#include <algorithm>

namespace core {
namespace {

constexpr std::uint32_t kGoodsSeed = 98531;
constexpr int kTilesPerResource = 32;
constexpr int kTilesPerHutAttempt = 32;
constexpr int kMinSources = 2;
constexpr int kLuxuryClusterOdds = 2;
constexpr int kStrategicClusterOdds = 16;
constexpr int kBonusGrasslandOdds = 3;
constexpr int kAnyContinent = -1;

class GoodsPlacement {
public:
    GoodsPlacement(Map& map, const RuleSet& rules)
        : m_map(map), m_rules(rules), m_random(map.generatorSeed + kGoodsSeed), m_order(m_random.shuffledTiles(map))
    {}

    void placeAll()
    {
        m_map.goodTileCounts.assign(m_rules.goods.size(), 0);
        for (const GoodType type : {GoodType::Luxury, GoodType::Strategic}) {
            for (int good = 0; good < m_rules.goodCount(); ++good) {
                if (m_rules.goods[good].type == type)
                    placeTradeable(good);
            }
        }
        // The sweep runs before the test, so the bonus goods get one try even when the total is
        // already reached. With 3200 tiles the sweeps stop once 100 resources are down, tradeable
        // ones included, or when a sweep finds no site.
        while (sweepBonusGoods() && m_placed < m_map.tileCount() / kTilesPerResource) {
        }
        placeHuts();
        markBonusGrassland();
    }

private:
    void place(int good, TilePos pos)
    {
        m_map.tileAt(pos).setResource(good);
        ++m_map.goodTileCounts[good];
        ++m_placed;
    }

    /// Puts the good on the first of the tiles that can take it.
    template <typename Tiles>
    std::optional<TilePos> placeOnFirstSite(int good, const Tiles& tiles, int continent = kAnyContinent)
    {
        for (const TilePos pos : tiles) {
            if ((continent == kAnyContinent || m_map.tileAt(pos).continentId() == continent) &&
                m_map.checkResourceSite(pos, good, m_rules)) {
                place(good, pos);
                return pos;
            }
        }
        return std::nullopt;
    }

    int drawTarget(const Good& good)
    {
        int ratio = good.appearanceRatio;
        if (ratio == 0) {
            // Two draws of 0 to 25 give 50 to 100, with 75 the likeliest. A ratio of 80 and 8
            // starts make a target of 6.
            ratio = 50 + m_random.below(26);
            ratio += m_random.below(26);
        }
        return std::max(ratio * m_map.startCount / 100, kMinSources);
    }

    /// Luxuries come in clusters and keep to one continent. A cluster's own first tile is counted last, so a good may
    /// end one above its target.
    void placeTradeable(int good)
    {
        const bool isLuxury = m_rules.goods[good].isLuxury();
        const int target = drawTarget(m_rules.goods[good]);
        int continent = kAnyContinent;
        for (int count = 0; count < target; ++count) {
            const std::optional<TilePos> centre = placeOnFirstSite(good, m_order, continent);
            // No site is left, for a luxury none on its continent, so the good stays short of its
            // target.
            if (!centre)
                return;
            if (isLuxury)
                continent = m_map.tileAt(*centre).continentId();
            // A neighbourhood without a site adds nothing to the count, and the loop goes on until
            // the odds end it. With a target of 3, a centre and three neighbours make 4.
            while (count < target && m_random.oneIn(isLuxury ? kLuxuryClusterOdds : kStrategicClusterOdds)) {
                if (placeOnFirstSite(good, m_map.neighbours(*centre)))
                    ++count;
            }
        }
    }

    /// One of each. False when none found a place.
    bool sweepBonusGoods()
    {
        const int before = m_placed;
        for (int good = 0; good < m_rules.goodCount(); ++good) {
            if (!m_rules.goods[good].isTradeable())
                placeOnFirstSite(good, m_order);
        }
        return m_placed > before;
    }

    void placeHuts()
    {
        for (int attempt = 0; attempt < m_map.tileCount() / kTilesPerHutAttempt; ++attempt) {
            // An attempt on an unfit tile is lost, so the number of attempts is only an upper
            // bound on the huts.
            const TilePos pos = m_map.positionOf(m_random.below(m_map.tileCount()));
            if (m_map.checkHutSite(pos))
                m_map.tileAt(pos).setFlags(TileFlag::GoodyHut);
        }
    }

    void markBonusGrassland()
    {
        for (const TilePos pos : m_map.positions()) {
            Tile& tile = m_map.tileAt(pos);
            if (tile.baseTerrain() == TerrainType::Grassland && !tile.hasResource() &&
                m_random.oneIn(kBonusGrasslandOdds))
                tile.setFlags(TileFlag::BonusGrassland);
        }
    }

    Map& m_map;
    const RuleSet& m_rules;
    // Must stay declared before `m_order`, whose shuffle draws from it during construction.
    MapRandom m_random;
    std::vector<TilePos> m_order;
    int m_placed = 0;
};

} // namespace

void placeGoods(Map& map, const RuleSet& rules)
{
    GoodsPlacement(map, rules).placeAll();
}

} // namespace core
