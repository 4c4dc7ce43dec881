/*
 * Scores a tile as a place for a city, for a nation looking to settle or for the start of a game.
 * isCitySite first refuses what cannot be settled; citySiteValue then has AreaSurvey go over the
 * work area, adds the bonuses of the site and takes off a penalty for poor spacing. For a start
 * position the sum is further divided once for each shortcoming. The result is 0 for an unusable
 * site and otherwise a number to compare with those of other sites.
 */
#include "ai/player/city_site.h"

#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/world/map_queries.h"

#include <algorithm>
#include <cstdlib>

namespace ai {

using core::TerrainType;
using core::TileFlag;
using core::TilePos;
using rules::GameState;
using rules::GameTile;

namespace {

/// So large that the divisions for a start position rank sites by their faults first, and then by their yields.
constexpr int kBaseValue = 1'000'000;
constexpr int kTooManyClaimedTiles = 10;
constexpr int kFreshWaterBonus = 4;
constexpr int kCoastBonus = 8;
constexpr int kChokepointBonus = 4;
constexpr int kForeignNeighbourPenalty = 4;
constexpr int kIdealSpacing = 5;
constexpr int kPenaltyPerTileOffSpacing = 8;

/// The values are what the kind adds to a site when it is that of the city's own tile.
enum class TileKind { Barren, FoodOnly, Poor, Balanced, FoodAndCommerce, Rich };

// The order of the tests matters, since a tile without food is barren whatever else it yields.
// Food 3 with a shield is rich, food 3 with commerce alone is the next kind down, food 2 is
// balanced and food 1 poor.
TileKind kindOf(int food, int shields, int commerce)
{
    if (food <= 0)
        return TileKind::Barren;
    if (shields <= 0 && commerce <= 0)
        return TileKind::FoodOnly;
    if (food > 2)
        return shields > 0 ? TileKind::Rich : TileKind::FoodAndCommerce;
    return food == 2 ? TileKind::Balanced : TileKind::Poor;
}

const core::Good* goodOn(const GameState& state, const GameTile& tile)
{
    return tile.hasResource() ? &state.scenario.goods[tile.resource()] : nullptr;
}

// Water bodies are numbered like continents, so the size of the body tells a lake from the sea.
bool isLake(const GameState& state, const GameTile& tile)
{
    return tile.isWater() && state.world.continent(tile.continentId()).size <= core::kMaxLakeSize;
}

bool hasBonusShield(const GameTile& tile, TerrainType terrain)
{
    return terrain == TerrainType::Grassland && tile.isBonusGrassland();
}

/// Goes over the work area of a site.
class AreaSurvey {
public:
    // The whole survey is done on construction, so the totals are ready as soon as the object
    // exists. Without an owner there is no capital to compare goods with.
    AreaSurvey(const GameState& state, TilePos site, int owner)
        : m_state(state), m_owner(owner), m_capital(owner != -1 ? state.leader(owner).capital() : nullptr)
    {
        for (const auto [index, pos] : state.world.spiral(site, core::kWorkArea).indexed())
            examine(state.world.tileAt(pos), index);
    }

    // Each division drops its remainder. With 4 rich, 3 food-and-commerce, 5 balanced, 7 poor and
    // 2 barren tiles, the kinds give 8 + 3 + 2 + 2 - 2 = 13.
    int value() const
    {
        return m_points + 2 * detail.richTiles + detail.foodAndCommerceTiles + detail.balancedTiles / 2 +
               detail.poorTiles / 3 - detail.barrenTiles + detail.luxuries;
    }

    // The three yields in here are overwritten for each tile and end up as those of the last one
    // examined; the counts accumulate.
    CitySiteDetail detail;

private:
    void examine(const GameTile& tile, int index)
    {
        if (holdsForeignTroops(tile))
            --m_points;
        // A tile that a city already works costs 2 points and is then ignored, so its goods and
        // yields do not count for the new site.
        if (tile.has(TileFlag::InWorkArea)) {
            m_points -= 2;
            return;
        }
        if (tile.hasResource())
            noteResource(tile.resource(), index < core::kNeighbourhood);
        if (tile.hasRiver())
            ++m_points;

        const bool isCentre = index == 0;
        // Only the centre is judged by its base terrain, and only where its present cover can be
        // cleared; the tiles around it are judged as they stand.
        const bool isCleared = isCentre && tile.clearedTerrain() != TerrainType::None;
        notePotential(tile, isCleared ? tile.baseTerrain() : tile.terrain());
        const TileKind kind = kindOf(detail.food, detail.shields, detail.commerce);
        count(kind);
        // The enumerator's number is the score, from 0 for barren to 5 for rich. Reordering
        // TileKind would change the value of every site.
        if (isCentre)
            m_points += static_cast<int>(kind);
    }

    bool holdsForeignTroops(const GameTile& tile) const
    {
        if (m_owner == -1 || !tile.hasUnits())
            return false;
        const int holder = combatUnitOwnerAt(m_state, tile.pos(), m_owner, true);
        return holder != -1 && holder != m_owner;
    }

    void noteResource(int good, bool isClose)
    {
        const core::Good& record = m_state.scenario.goods[good];
        if (!record.isTradeable()) {
            ++m_points;
            return;
        }
        // A good counts as new only if there is a capital that lacks it. A new one close by gives
        // 8 points, a known one farther out gives 2. A luxury gains one more point later, through
        // the detail.
        const bool isNew = m_capital && !m_capital->hasResource(good);
        m_points += (isClose ? 4 : 2) * (isNew ? 2 : 1);
        detail.luxuries += record.isLuxury() ? 1 : 0;
    }

    void notePotential(const GameTile& tile, TerrainType type)
    {
        const core::Terrain& terrain = m_state.scenario.terrain(type);
        // Yields are taken as if irrigation, mine and road were all in place. Water gets one more
        // food, and the sea, but not a lake, one more shield.
        detail.food = terrain.food + terrain.irrigationBonus + (tile.isWater() ? 1 : 0);
        detail.shields = terrain.shields + terrain.miningBonus + (hasBonusShield(tile, type) ? 1 : 0) +
                         (tile.isWater() && !isLake(m_state, tile) ? 1 : 0);
        detail.commerce = terrain.commerce + terrain.roadBonus;
        if (const core::Good* good = goodOn(m_state, tile)) {
            detail.food += good->food;
            detail.shields += good->shields;
            detail.commerce += good->commerce;
        }
    }

    void count(TileKind kind)
    {
        switch (kind) {
        case TileKind::Barren: ++detail.barrenTiles; break;
        case TileKind::FoodOnly: break;
        case TileKind::Poor: ++detail.poorTiles; break;
        case TileKind::Balanced: ++detail.balancedTiles; break;
        case TileKind::FoodAndCommerce: ++detail.foodAndCommerceTiles; break;
        case TileKind::Rich: ++detail.richTiles; break;
        }
    }

    const GameState& m_state;
    int m_owner;
    const rules::City* m_capital;
    int m_points = 0;
};

int spacingPenalty(const GameState& state, TilePos site, int owner)
{
    // The nearest city of any nation is measured. A distance of 5 costs nothing, 3 or 7 costs 16,
    // and a foreign city adds 4 to either; with no city on the map there is no penalty.
    const rules::NearestCity nearest = nearestCity(state, site);
    if (!nearest.city)
        return 0;
    const bool isForeign = owner != -1 && nearest.city->ownerId != owner;
    return kPenaltyPerTileOffSpacing * std::abs(nearest.distance - kIdealSpacing) +
           (isForeign ? kForeignNeighbourPenalty : 0);
}

// What each shortcoming divides the value of a start position by.

template <typename Predicate>
int countAround(const GameState& state, TilePos site, int spiralCount, Predicate matches)
{
    int count = 0;
    for (const TilePos near : state.world.around(site, spiralCount))
        count += matches(state.world.tileAt(near)) ? 1 : 0;
    return count;
}

int divisorForWater(const GameState& state, TilePos site)
{
    // Each land tile takes one off the divisor, so the more water lies around the site, the lower
    // it ranks.
    return core::kNeighbourhood -
           countAround(state, site, core::kNeighbourhood, [](const GameTile& tile) { return tile.isLand(); });
}

int divisorForLuxuries(const GameState& state, TilePos site)
{
    constexpr int kReach = 45;
    const auto hasLuxury = [&](TilePos near) {
        const core::Good* good = goodOn(state, state.world.tileAt(near));
        return good && good->isLuxury();
    };
    return state.world.spiral(site, kReach).any(hasLuxury) ? 1 : 16;
}

int divisorForJungle(const GameState& state, TilePos site)
{
    const auto isJungle = [](const GameTile& tile) { return tile.terrain() == TerrainType::Jungle; };
    // Jungle on half of the surrounding tiles gives 16 + 1 = 17. The added 1 keeps the divisor
    // from being 0 where there is none.
    return 32 * countAround(state, site, core::kWorkArea, isJungle) / (core::kWorkArea - 1) + 1;
}

/// For the want of neighbouring tiles that feed their worker from the first turn; 0 when there is none at all.
int divisorForFirstTiles(const GameState& state, TilePos site)
{
    int feeding = 0;
    int productive = 0;
    for (const TilePos near : state.world.neighbours(site)) {
        const GameTile& tile = state.world.tileAt(near);
        const core::Terrain& terrain = state.scenario.terrain(tile.terrain());
        const core::Good* good = goodOn(state, tile);
        // A good that needs a technology is left out, because it would not help at the start.
        const bool showsGood = good && good->requiredTech == core::kNone;
        // Counts the food of the terrain as it is, without irrigation. A tile needs at least 2 to
        // pass.
        if (terrain.food + (isLake(state, tile) ? 1 : 0) + (showsGood ? good->food : 0) <= 1)
            continue;
        ++feeding;
        if (terrain.shields > 0 || hasBonusShield(tile, tile.terrain()) || (showsGood && good->shields > 0))
            ++productive;
    }
    if (feeding == 0)
        return 0;
    // Three feeding tiles of which two give shields divide by 1; with one productive tile it is
    // 128. A single feeding tile cannot meet the second condition either, so it costs 64 * 128 =
    // 8192.
    return (feeding == 1 ? 64 : 1) * (productive < 2 ? 128 : 1);
}

int divisorForDrought(const rules::World& world, TilePos site)
{
    constexpr int kRiverReach = 45;
    constexpr int kLakeReach = 77;
    if (world.hasFreshWater(site))
        return 1;
    // Fresh water within reach but not at the site itself only halves the divisor.
    return world.riverNear(site, kRiverReach) || world.lakeNear(site, kLakeReach) ? 256 : 512;
}

int divisorForGround(TerrainType terrain)
{
    switch (terrain) {
    case TerrainType::Jungle: return 1024;
    case TerrainType::Desert: return 2048;
    case TerrainType::Tundra: return 4096;
    default: return 1;
    }
}

int valueAsStartPosition(const GameState& state, TilePos site, int value)
{
    const GameTile& centre = state.world.tileAt(site);
    const int firstTiles = divisorForFirstTiles(state, site);
    // This refusal also keeps the 0 from divisorForFirstTiles out of the divisions below.
    if (state.scenario.terrain(centre.baseTerrain()).irrigationBonus == 0 || firstTiles == 0)
        return 0;
    for (const int divisor :
         {divisorForWater(state, site), divisorForLuxuries(state, site), divisorForJungle(state, site), firstTiles,
          divisorForDrought(state.world, site), divisorForGround(centre.terrain())})
        value /= divisor;
    // Faults can use up the whole value: 1000000 / 512 is 1953, and desert's 2048 brings that to
    // 0. Raising it to 1 keeps a poor site distinct from an impossible one.
    return std::max(value, 1);
}

} // namespace

// An owner of -1 skips the test of territory. With a real owner, foreign land is refused, but a
// tile whose owner is 0 is let through.
bool isCitySite(const GameState& state, TilePos pos, int owner)
{
    const rules::World& world = state.world;
    const GameTile& centre = world.tileAt(pos);
    // Whole maps are searched with this, so the cheapest refusals come first.
    if (centre.isWater() || (owner != -1 && centre.owner() != 0 && centre.owner() != owner))
        return false;

    int claimed = 0;
    for (const auto [index, near] : world.spiral(pos, core::kSightArea).indexed()) {
        const GameTile& tile = world.tileAt(near);
        // Claimed tiles count only within the work area, while a city anywhere in the wider sight
        // area refuses the site. Both are tested inside the loop, so it stops at the first reason
        // found.
        claimed += index < core::kWorkArea && tile.has(TileFlag::InWorkArea) ? 1 : 0;
        if (tile.hasCity() || claimed >= kTooManyClaimedTiles)
            return false;
    }
    return world.checkCitySite(pos, owner) == core::SiteCheck::Allowed;
}

int citySiteValue(const GameState& state, TilePos pos, int owner, bool startPosition, CitySiteDetail* detail)
{
    if (!isCitySite(state, pos, owner))
        return 0;

    const rules::World& world = state.world;
    AreaSurvey area(state, pos, owner);
    // Set after the survey, which fills the rest of the same detail. Coast and chokepoint are left
    // out for a start position, where nearby water is judged by a divisor instead.
    area.detail.freshWaterBonus = world.hasFreshWater(pos) ? kFreshWaterBonus : 0;
    area.detail.coastBonus = !startPosition && world.findAdjacentWater(pos).found ? kCoastBonus : 0;
    const int chokepointBonus = !startPosition && world.tileAt(pos).isChokepoint() ? kChokepointBonus : 0;

    int value = kBaseValue + area.value() + area.detail.freshWaterBonus + area.detail.coastBonus + chokepointBonus -
                spacingPenalty(state, pos, owner);
    if (startPosition)
        value = valueAsStartPosition(state, pos, value);
    // The caller's detail is written only for a usable site; otherwise it keeps its former
    // contents, so the returned value has to be checked first.
    if (detail && value > 0)
        *detail = area.detail;
    return value;
}

} // namespace ai
