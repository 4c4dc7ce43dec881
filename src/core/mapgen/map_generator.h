#pragma once

#include "core/map/tile_pos.h"

#include <cstdint>
#include <functional>

namespace core {

class Map;
struct RuleSet;

/// The worth of founding a city on a tile; below 1 where no nation should start.
using SiteValue = std::function<int(TilePos)>;

/// What the generator takes from the program that runs it. Either may be left empty.
struct GeneratorHooks {
    SiteValue siteValue = {};                ///< Without one, starting locations go by `terrainSiteValue`.
    std::function<void()> showProgress = {}; ///< Called `kGeneratorSteps` times.
};

inline constexpr int kGeneratorSteps = 14;

/// Makes a random world on a map that has its tiles (`Map::reset`), its `characteristics`, its `startCount` and its
/// `startDistance`. The same seed, settings and rules give the same world.
void generateMap(Map& map, const RuleSet& rules, std::uint32_t seed, const GeneratorHooks& hooks = {});

/// Gives the slots from `firstSlot` to the map's `startCount` a starting location, then shuffles the locations of all
/// the slots and groups them by continent. `seedAddition` varies the shuffle.
void placeStartLocations(Map& map, const RuleSet& rules, const SiteValue& siteValue, int firstSlot,
                         std::uint32_t seedAddition);

/// A valuation of a city site by its ground alone, for programs that have no computer players to ask.
int terrainSiteValue(const Map& map, const RuleSet& rules, TilePos pos);

} // namespace core
