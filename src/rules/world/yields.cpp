// What a tile yields, and where its water comes from.

#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/world/map_queries.h"
#include "rules/world/world.h"

#include <algorithm>

namespace rules {
namespace {

using core::TerrainType;
using core::TilePos;

// Applied before the tile penalty. As 2 is not above kPenaltyThreshold, a city tile raised to this
// floor keeps it.
constexpr int kMinCityTileFood = 2;
/// Under a government with the tile penalty, a yield above this loses one.
constexpr int kPenaltyThreshold = 2;

/// The steps that food, shields and commerce have in common, for one tile and one player.
class YieldRules {
public:
    // Keeps references to the state, the tile and the leader, so an instance must not outlive
    // them; the yield methods use it as a local.
    YieldRules(const GameState& state, const GameTile& tile, int player, bool assumeImproved)
        : m_state(state), m_tile(tile), m_leader(state.leader(player)), m_assumeImproved(assumeImproved)
    {}

    const Leader& leader() const { return m_leader; }

    /// The bonus of irrigation or a mine, which a railroad raises by one.
    int improvement(bool isPresent, int bonus) const
    {
        if (!isPresent && !m_assumeImproved)
            return 0;
        // Assuming improvements stands in for the railroad but not for the technology, which the
        // player must still have. A bonus of 1 becomes 2 with rail, while ground with a bonus of 0
        // gets nothing from it.
        const bool hasRail = bonus > 0 && (m_assumeImproved || m_tile.hasRailroad()) &&
                             m_leader.hasTech(m_state.scenario.workerJob(core::Job::Railroad).requiredTech);
        return bonus + (hasRail ? 1 : 0);
    }

    // The member pointer picks which yield of the good to read. A tile without a resource, or one
    // whose visible resource for this player is -1, adds nothing.
    int good(int core::Good::*yield) const
    {
        const int good = m_tile.hasResource() ? m_tile.getVisibleResource(m_leader.id) : -1;
        return good == -1 ? 0 : m_state.scenario.goods[good].*yield;
    }

    /// A city's own tile yields at least one, and more with each size class; beyond a town, a trait adds one.
    int withCityTile(int amount, int perSizeClass, core::Trait trait) const
    {
        const City* city = m_state.cities.objectAt(m_tile.cityId());
        if (!city)
            return amount;
        // With 2 per size class and the trait, an amount of 1 stays 1 in a town, becomes 1 + 2 + 1
        // = 4 in the next class and 1 + 4 + 1 = 6 in a metropolis.
        if (const SizeClass size = city->sizeClass(); size != SizeClass::Town)
            amount += perSizeClass * (size == SizeClass::Metropolis ? 2 : 1) + (m_leader.hasTrait(trait) ? 1 : 0);
        return std::max(amount, 1);
    }

    int afterPenalty(int amount) const
    {
        // Under the penalty 3 becomes 2 and 4 becomes 3, while 2 and less stay as they are.
        return amount > kPenaltyThreshold && m_leader.government().standardTilePenalty ? amount - 1 : amount;
    }

private:
    const GameState& m_state;
    const GameTile& m_tile;
    const Leader& m_leader;
    bool m_assumeImproved;
};

} // namespace

// The ground's figures come from `terrain`, which the caller passes, while improvements, water,
// city and resource are read from the tile itself. `city` may be null, and then no city
// improvements count.
int World::tileFood(TilePos pos, TerrainType terrain, int player, bool assumeImproved, const City* city) const
{
    const GameTile& tile = tileAt(pos);
    // Pollution comes before everything else, so even the minimum for a city tile does not apply.
    if (tile.hasPollution())
        return 0;
    const core::Terrain& ground = m_state.scenario.terrain(terrain);
    const YieldRules rules(m_state, tile, player, assumeImproved);

    int food =
        ground.food + rules.improvement(tile.hasIrrigation(), ground.irrigationBonus) + rules.good(&core::Good::food);
    if (tile.isWater()) {
        // Water up to kMaxLakeSize gets a flat extra food; only larger water profits from the
        // city's improvements, never both.
        if (continent(tile.continentId()).size <= core::kMaxLakeSize)
            ++food;
        else if (city)
            food += city->countImprovementsWithFlags(core::ImprovementFlag::IncreasesFoodInWater);
    }
    // The floor comes first and the penalty last: a city tile with 1 food is raised to 2 and stays
    // there, while 5 drops to 4.
    return rules.afterPenalty(std::max(food, tile.hasCity() ? kMinCityTileFood : 0));
}

int World::tileShields(TilePos pos, TerrainType terrain, int player, bool assumeImproved, const City* city) const
{
    const GameTile& tile = tileAt(pos);
    if (tile.hasPollution())
        return 0;
    const core::Terrain& ground = m_state.scenario.terrain(terrain);
    const YieldRules rules(m_state, tile, player, assumeImproved);

    int shields =
        ground.shields + rules.improvement(tile.hasMine(), ground.miningBonus) + rules.good(&core::Good::shields);
    if (terrain == TerrainType::Grassland && tile.isBonusGrassland())
        ++shields;
    if (city && tile.isWater() && continent(tile.continentId()).size > core::kMaxLakeSize)
        shields += city->countImprovementsWithFlags(core::ImprovementFlag::IncreasesShieldsInWater);
    // Must come before the test for zero: a city tile with no shields is raised to 1 and goes on
    // to the bonuses below, while another tile with none stops there.
    shields = rules.withCityTile(shields, 1, core::Trait::Industrious);
    if (shields <= 0)
        return 0;

    if (rules.leader().isInGoldenAge())
        ++shields;
    if (city && city->mobilizationBonus())
        ++shields;
    // The penalty sees the total with all bonuses, so 2 shields in a golden age become 3 and fall
    // back to 2.
    return rules.afterPenalty(shields);
}

int World::tileCommerce(TilePos pos, TerrainType terrain, int player, bool assumeImproved, const City* city) const
{
    const GameTile& tile = tileAt(pos);
    if (tile.hasPollution())
        return 0;
    const core::Terrain& ground = m_state.scenario.terrain(terrain);
    const YieldRules rules(m_state, tile, player, assumeImproved);

    int commerce = ground.commerce + rules.good(&core::Good::commerce);
    // An assumed road counts like a real one, and unlike irrigation and mines it gains nothing
    // from a railroad.
    if (assumeImproved || tile.hasRoad())
        commerce += ground.roadBonus;
    if (tile.hasRiver())
        ++commerce;
    commerce = rules.withCityTile(commerce, 2, core::Trait::Commercial);
    // Golden age, wonders and government only add to commerce that is already there; a tile with
    // none stays at 0.
    if (commerce <= 0)
        return 0;

    if (rules.leader().isInGoldenAge())
        ++commerce;
    if (city)
        commerce += rules.leader().countWondersWithEffect(core::WonderFlag::ExtraTrade, city);
    if (rules.leader().government().standardTradeBonus)
        ++commerce;
    // For example, 1 commerce plus golden age and trade bonus makes 3, which the penalty, if it
    // applies, cuts to 2.
    return rules.afterPenalty(commerce);
}

// Water can be passed on by an irrigated neighbour or, with `throughCities`, by a neighbouring
// city on ground that can be irrigated. The inner call passes false, so the search goes through
// one city at most and cannot run back and forth between two.
bool World::hasIrrigationSource(TilePos pos, bool throughCities) const
{
    return hasFreshWater(pos) || neighbours(pos).any([&](TilePos near) {
        const GameTile& tile = tileAt(near);
        return tile.hasIrrigation() ||
               (throughCities && tile.hasCity() && m_state.scenario.terrain(tile.terrain()).irrigationBonus > 0 &&
                hasIrrigationSource(near, false));
    });
}

AdjacentWater World::findAdjacentWater(TilePos pos, int player) const
{
    AdjacentWater water;
    if (tileAt(pos).isWater())
        return water;
    for (const auto [direction, near] : neighbours(pos).indexed()) {
        const GameTile& tile = tileAt(near);
        if (tile.isLand())
            continue;
        // Set before the test for units, so water held by another player still counts as found
        // even though it is not chosen.
        water.found = true;
        // With player -1 no owner is looked up, and no water tile is passed over.
        const int holder = player == -1 ? -1 : unitOwnerAt(m_state, near, player, false);
        if (holder != -1 && holder != player)
            continue;
        // Only strictly larger water replaces the choice, so the first direction wins a tie: sizes
        // 4, 30 and 30 give the second tile.
        if (water.waterBody == -1 || continent(tile.continentId()).size > continent(water.waterBody).size) {
            water.direction = direction;
            water.waterBody = tile.continentId();
        }
    }
    return water;
}

} // namespace rules
