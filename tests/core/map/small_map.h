#pragma once

#include "core/map/map.h"
#include "core/scenario/rule_set.h"

#include <ostream>

namespace core {

inline void PrintTo(TilePos pos, std::ostream* out)
{
    *out << '(' << pos.x << ", " << pos.y << ')';
}

// The goods of `mapRules`.
inline constexpr int kOre = 0;    ///< Strategic; on hills and mountains.
inline constexpr int kHerds = 1;  ///< Strategic; on plains and grassland.
inline constexpr int kDyes = 2;   ///< A luxury; on grassland, forest and jungle.
inline constexpr int kSalt = 3;   ///< A luxury; on desert, plains and grassland.
inline constexpr int kGrain = 4;  ///< A bonus; on plains, grassland and flood plain.
inline constexpr int kShoals = 5; ///< A bonus; on coast and sea.

/// As much of the rules as maps need. It does not change with the game's own, so worlds made from it can be pinned.
inline RuleSet mapRules()
{
    using enum TerrainType;
    RuleSet rules;
    rules.terrains.resize(kTerrainCount);
    const auto terrain = [&](TerrainType type) -> Terrain& { return rules.terrains[static_cast<int>(type)]; };
    for (Terrain& each : rules.terrains)
        each.setMaskSize(kShoals + 1);
    for (const TerrainType type : {Desert, Plains, Grassland, FloodPlain})
        terrain(type).irrigationBonus = 1;
    for (const TerrainType type : {Plains, Grassland, FloodPlain, Forest, Coast})
        terrain(type).food = 1;
    terrain(Plains).workerJob = Job::PlantForest;
    terrain(Forest).workerJob = Job::ClearForest;
    terrain(Jungle).workerJob = Job::ClearJungle;
    terrain(Forest).pollutionEffect = Base;
    terrain(Plains).pollutionEffect = Desert;

    const auto addGood = [&](GoodType type, int ratio, std::initializer_list<TerrainType> places) {
        for (const TerrainType place : places)
            terrain(place).setPermitted(rules.goodCount(), true);
        rules.goods.emplace_back().type = type;
        rules.goods.back().appearanceRatio = ratio;
    };
    addGood(GoodType::Strategic, 160, {Hills, Mountains});
    addGood(GoodType::Strategic, 0, {Plains, Grassland});
    addGood(GoodType::Luxury, 0, {Grassland, Forest, Jungle});
    addGood(GoodType::Luxury, 25, {Desert, Plains, Grassland});
    addGood(GoodType::Bonus, 0, {Plains, Grassland, FloodPlain});
    addGood(GoodType::Bonus, 0, {Coast, Sea});
    return rules;
}

/// A map of one terrain that wraps in x.
inline Map uniformMap(TerrainType terrain, int width = 32, int height = 32)
{
    Map map;
    map.width = width;
    map.height = height;
    map.reset(mapRules());
    map.clear(terrain, true);
    return map;
}

/// Gives the terrain to every tile in a rectangle, both corners included.
inline void paint(Map& map, TilePos from, TilePos to, TerrainType terrain)
{
    for (const TilePos pos : map.positions()) {
        if (pos.x >= from.x && pos.x <= to.x && pos.y >= from.y && pos.y <= to.y)
            map.setTerrainType(pos, terrain);
    }
    map.computeContinents();
}

} // namespace core
