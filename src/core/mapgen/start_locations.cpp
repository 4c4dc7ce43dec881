/*
 * Chooses the tiles where players start and decides which slot gets which. placeStartLocations()
 * ranks the map's tiles by a value that the caller supplies, lets StartPlacement take sites in
 * passes of falling strictness, then shuffles the filled slots and groups them by continent. These
 * steps share Map::startTiles, where -1 marks an empty slot, and `end`, one past the last slot
 * filled, bounds the later ones. terrainSiteValue() scores a site by the land around it.
 */
#include "core/io/numbers.h"
#include "core/map/map.h"
#include "core/map/player_set.h"
#include "core/mapgen/map_generator.h"
#include "core/mapgen/map_random.h"
#include "core/scenario/rule_set.h"

#include <algorithm>

namespace core {
namespace {

constexpr std::uint32_t kStartSeed = 90210;

/// What one pass over the sites insists on. Each pass asks for less than the one before.
struct Demands {
    bool spareLuxury;
    bool largeContinent;
    int spacingDivisor; ///< Of the map's `startDistance`; 0 for no spacing at all.
};
// The luxury is given up first, then half the spacing, then the continent's size and at last all
// spacing, so a crowded or poor map can still fill its slots while untaken sites remain.
constexpr std::array<Demands, 5> kPasses = {
    {{true, true, 1}, {false, true, 1}, {false, true, 2}, {false, false, 2}, {false, false, 0}}};

/// The tile indexes of the sites that a nation could start on at all, the best first.
std::vector<int> rankSites(const Map& map, const SiteValue& siteValue, MapRandom& random)
{
    std::vector<int> tiles;
    std::vector<int> values;
    // Shuffled so that tiles of equal value do not come to the sort in map order.
    for (const TilePos pos : random.shuffledTiles(map)) {
        tiles.push_back(map.indexOf(pos));
        values.push_back(siteValue(pos));
    }
    sortPairs(tiles, values, SortOrder::LargestFirst);

    std::vector<int> sites;
    // The values are in falling order, so the first one below 1 ends the search.
    for (std::size_t i = 0; i < tiles.size() && values[i] >= 1; ++i) {
        const Tile& tile = map.tileAtIndex(tiles[i]);
        const int row = map.positionOf(tiles[i]).y;
        if (row > 0 && row < map.height - 1 && tile.isLand() && !tile.hasGoodyHut())
            sites.push_back(tiles[i]);
    }
    return sites;
}

// Carries the next slot and the luxuries left from pass to pass. The first slot must be at least
// 1; filled slots below it stay as they are but count as rivals.
class StartPlacement {
public:
    StartPlacement(Map& map, const RuleSet& rules, int firstSlot)
        : m_map(map), m_spareLuxuries(map.continents.size()), m_slot(firstSlot)
    {
        countLuxuries(rules);
    }

    /// Returns one past the last slot filled.
    int fillSlots(const std::vector<int>& sites)
    {
        const int lastSlot = std::min(m_map.startCount, kPlayerSlots - 1);
        // Each pass starts again from the best site, so one refused earlier is tried under weaker
        // demands. If the sites run out, the remaining slots keep their -1.
        for (const Demands& demands : kPasses) {
            for (const int site : sites) {
                if (m_slot <= lastSlot && meets(demands, site))
                    take(site);
            }
        }
        return m_slot;
    }

private:
    /// A luxury counts for the continent of its first source.
    void countLuxuries(const RuleSet& rules)
    {
        std::vector<bool> counted(rules.goods.size());
        for (const TilePos pos : m_map.positions()) {
            const Tile& tile = m_map.tileAt(pos);
            if (!tile.hasResource() || !rules.goods[tile.resource()].isLuxury() || counted[tile.resource()])
                continue;
            counted[tile.resource()] = true;
            ++m_spareLuxuries[tile.continentId()];
            ++m_luxuryCount;
        }
    }

    bool meets(const Demands& demands, int site) const
    {
        const Tile& tile = m_map.tileAtIndex(site);
        // take() sets this flag, which keeps a later pass from using the same site again.
        if (tile.isStartingLocation())
            return false;
        // With 3 luxuries on the map, only slots 1 to 3 must find one to spare; slot 4 is exempt
        // even in the first pass.
        if (demands.spareLuxury && m_slot <= m_luxuryCount && m_spareLuxuries[tile.continentId()] <= 0)
            return false;
        if (demands.largeContinent && m_map.continent(tile.continentId()).size < kLargeContinentSize)
            return false;
        // A startDistance of 9 refuses rivals up to 9 away, and up to 9 / 2 = 4 once halved.
        return demands.spacingDivisor == 0 || !hasRivalWithin(site, m_map.startDistance / demands.spacingDivisor);
    }

    bool hasRivalWithin(int site, int distance) const
    {
        // Stops before m_slot, because the slots from there on hold no tile index yet.
        return std::any_of(m_map.startTiles.begin() + 1, m_map.startTiles.begin() + m_slot, [&](int other) {
            return m_map.tileAtIndex(other).continentId() == m_map.tileAtIndex(site).continentId() &&
                   m_map.distance(m_map.positionOf(site), m_map.positionOf(other)) <= distance;
        });
    }

    void take(int site)
    {
        Tile& tile = m_map.tileAtIndex(site);
        tile.setFlags(TileFlag::StartingLocation);
        --m_spareLuxuries[tile.continentId()];
        m_map.startTiles[m_slot++] = site;
    }

    Map& m_map;
    std::vector<int> m_spareLuxuries; ///< By continent: its luxuries less the starts placed on it.
    int m_luxuryCount = 0;
    int m_slot;
};

/// Slot 1, usually the human's, takes the site three quarters down the list; the others draw theirs.
void shuffleSlots(MapHeader::StartTiles& starts, int end, MapRandom& random)
{
    for (int slot = 1; slot < end; ++slot) {
        // With 8 starts, end is 9 and slot 1 swaps with slot 3 * 8 / 4 + 1 = 7. Later slots draw
        // from themselves onwards, so slot 1 keeps its site.
        const int partner = slot == 1 ? 3 * (end - 1) / 4 + 1 : slot + random.below(end - slot);
        std::swap(starts[slot], starts[partner]);
    }
}

void groupSlotsByContinent(Map& map, int end)
{
    const auto last = map.startTiles.begin() + end;
    // Pulls the sites on the previous slot's continent forward: continents A B A C B become A A B
    // C B, then A A B B C. Slot 1 never moves.
    for (int slot = 2; slot < end; ++slot) {
        const int continent = map.tileAtIndex(map.startTiles[slot - 1]).continentId();
        const auto isThere = [&](int site) { return map.tileAtIndex(site).continentId() == continent; };
        for (auto start = map.startTiles.begin() + slot; start != last; ++start) {
            if (const auto found = std::find_if(start, last, isThere); found != last)
                std::iter_swap(start, found);
        }
    }
}

} // namespace

void placeStartLocations(Map& map, const RuleSet& rules, const SiteValue& siteValue, int firstSlot,
                         std::uint32_t seedAddition)
{
    map.startTiles[kBarbarians] = -1;
    std::fill(map.startTiles.begin() + firstSlot, map.startTiles.end(), -1);
    MapRandom random(map.generatorSeed + kStartSeed, kPlayerSlots - firstSlot);

    const int end = StartPlacement(map, rules, firstSlot).fillSlots(rankSites(map, siteValue, random));
    // Added only after the sites are taken, so it affects who gets which site but not which tiles
    // are chosen.
    random.addToSeed(seedAddition);
    shuffleSlots(map.startTiles, end, random);
    groupSlotsByContinent(map, end);
}

int terrainSiteValue(const Map& map, const RuleSet& rules, TilePos pos)
{
    constexpr int kPerFood = 3;
    constexpr int kPerShield = 2;
    constexpr int kResourceValue = 6;
    constexpr int kFreshWaterValue = 20;
    constexpr int kShoreValue = 10;
    // rankSites() drops a tile with this value.
    if (map.checkCitySite(pos, -1) != SiteCheck::Allowed)
        return 0;

    int value =
        (map.hasFreshWater(pos) ? kFreshWaterValue : 0) + (map.waterNear(pos, kNeighbourhood) ? kShoreValue : 0);
    for (const auto [index, near] : map.spiral(pos, kWorkArea).indexed()) {
        const Tile& tile = map.tileAt(near);
        const Terrain& terrain = rules.terrain(tile.terrain());
        // Food 2 and shields 1 without a resource yield 3 * 2 + 2 * 1 = 8, which counts as 16
        // close to the city.
        const int yield =
            kPerFood * terrain.food + kPerShield * terrain.shields + (tile.hasResource() ? kResourceValue : 0);
        // A new city works only its neighbours.
        value += index < kNeighbourhood ? 2 * yield : yield;
    }
    return value;
}

} // namespace core
