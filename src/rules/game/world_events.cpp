/*
 * Applies the changes that happen to the world between turns: pollution warms land tiles, goods in
 * use may run out, and the leading cities by culture are marked. Warming and depletion draw on the
 * game's random numbers, so the order and number of draws affect what follows.
 */
#include "rules/game/world_events.h"

#include "base/math.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace rules {
namespace {

constexpr int kPollutionPerAttempt = 10;

int worldPollution(const GameState& state)
{
    // Nuclear events weigh by their square: 3 add 9, 10 add 100. The sum is kept in 64 bits and
    // then clamped to the range of `int`.
    std::int64_t sum = std::int64_t{state.game.nuclearEvents} * state.game.nuclearEvents;
    for (const City& city : state.cities)
        sum += city.pollution();
    return base::saturate(sum);
}

// Gives a level from 0 to 3. On 4,000 tiles, pollution of 1 to 1,000 is level 1, up to 2,000 level
// 2, and more is level 3.
int warmingLevelFor(int pollution, int tileCount)
{
    return (pollution > 0) + (pollution > tileCount / 4) + (pollution > tileCount / 2);
}

// Takes the former terrain as an argument because the tile has already changed.
void announceWarming(GameState& state, const GameTile& tile, core::TerrainType before)
{
    const std::string& formerName = state.scenario.terrain(before).name;
    if (tile.terrain() <= core::TerrainType::Tundra)
        state.notifier.mapMessage(tile.pos(), "GLOBALWARMING",
                                  {formerName, state.scenario.terrain(tile.terrain()).name});
    else
        state.notifier.mapMessage(tile.pos(), "GLOBALWARMING_FOREST_JUNGLE", {formerName});
}

void warmTile(GameState& state, GameTile& tile)
{
    if (tile.isWater())
        return;
    const core::TerrainType before = tile.terrain();
    const core::TerrainType after = tile.warmedTerrain();
    if (after == core::TerrainType::None || after >= core::TerrainType::Coast)
        return;

    state.world.setTileTerrain(after, tile.pos());
    // The world may leave the terrain as it was; mines and irrigation are then kept and nothing is
    // announced.
    if (tile.terrain() != after)
        return;
    tile.clearFlags({core::TileFlag::Mine, core::TileFlag::Irrigation});
    if (state.localPlayer && tile.isSeenBy(*state.localPlayer))
        announceWarming(state, tile, before);
}

/// The player who can draw on the tile's good, or -1.
int userOfResource(const GameState& state, const GameTile& tile, const core::Good& good)
{
    if (!tile.hasColony() && tile.owner() == core::kBarbarians)
        return -1;
    // A colony's owner comes before the owner of the land.
    const int player = tile.hasColony() ? tile.colonyOwner() : tile.owner();
    if (player < 0 || !state.leader(player).hasTech(good.requiredTech) || tile.tradeNetworkId(player) == -1)
        return -1;
    return player;
}

} // namespace

void applyGlobalWarming(GameState& state)
{
    const int pollution = worldPollution(state);
    const int tileCount = state.world.tileCount();
    state.game.warmingLevel = warmingLevelFor(pollution, tileCount);

    // Pollution of 25 on 1,000 tiles makes 3 attempts, each with about 25 chances in 1,000 of
    // warming a tile. At 0 there is still one attempt, but no draw can fall below 0.
    for (int attempt = 0; attempt <= pollution / kPollutionPerAttempt; ++attempt) {
        if (state.game.random(tileCount, "Global Warming Rand") >= pollution)
            continue;
        const int index = state.game.random(tileCount, "Global Warming Tile Rand");
        warmTile(state, state.world.tileAtIndex(index));
    }
}

void applyResourceDepletion(GameState& state)
{
    // A good that turns up again further along the map is tested there in the same turn.
    for (const GameTile& tile : state.world.tiles()) {
        if (!tile.hasResource())
            continue;
        const core::Good& good = state.scenario.goods[tile.resource()];
        // A chance of 0 marks a good that never runs out.
        if (!good.isTradeable() || good.disappearanceChance == 0)
            continue;
        const int player = userOfResource(state, tile, good);
        // The odds are one in `disappearanceChance`, and nothing is drawn for a good that nobody
        // can use.
        if (player != -1 && state.game.random(good.disappearanceChance, "Resource Disapperance Rand") == 0)
            state.world.depleteResource(tile.pos(), state.isLocal(player));
    }
}

void markBestCities(GameState& state)
{
    const auto culture = [](const City* city) { return city->cultureByPlayer[city->ownerId]; };
    City* best = nullptr;
    City* runnerUp = nullptr;
    for (City& city : state.cities) {
        city.flags.clear(CityFlag::LeadingCulture);
        // Worked out before `best` can change. The runner-up is always of another nation than the
        // best: with cities A (nation 1, 50), B (nation 2, 80) and C (nation 1, 60), B pushes A
        // down to runner-up and C then replaces A.
        const bool isRival = best && best->ownerId != city.ownerId;
        if (!best || culture(&city) > culture(best)) {
            if (isRival)
                runnerUp = best;
            best = &city;
        } else if (isRival && (!runnerUp || culture(runnerUp) < culture(&city))) {
            runnerUp = &city;
        }
    }
    // Either can be null: both without cities, the runner-up when one nation owns them all.
    for (City* city : {best, runnerUp}) {
        if (city)
            city->flags.set(CityFlag::LeadingCulture);
    }
}

} // namespace rules
