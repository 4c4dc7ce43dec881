#pragma once

#include <cstdint>

/// The rules records that the game knows by their position, and the limits of the others.

namespace core {

/// A reference to no record.
inline constexpr int kNone = -1;

/// Indexes Scenario::terrains.
enum class TerrainType : std::int32_t {
    None = -1,
    Desert,
    Plains,
    Grassland,
    Tundra,
    FloodPlain,
    Hills,
    Mountains,
    Forest,
    Jungle,
    Coast,
    Sea,
    Ocean,
    Base, ///< Not a record: stands for whatever base terrain the tile has.
};
inline constexpr int kTerrainCount = 12;

/// Indexes Scenario::workerJobs.
enum class Job : std::int32_t {
    None = -1,
    Mine,
    Irrigation,
    Fort,
    Road,
    Railroad,
    PlantForest,
    ClearForest,
    ClearJungle,
    ClearPollution,
};
inline constexpr int kJobCount = 9;

/// Indexes Scenario::espionageMissions.
enum class Mission : std::int32_t {
    None = -1,
    BuildEmbassy,
    InvestigateCity,
    StealTechnology,
    StealWorldMap,
    PlantMole,
    StealPlans,
    InitiatePropaganda,
    SabotageProduction,
    ExposeMole,
};
inline constexpr int kMissionCount = 9;

/// Indexes Scenario::experienceLevels.
enum class Experience : std::int32_t { Conscript, Regular, Veteran, Elite };
inline constexpr int kExperienceCount = 4;

enum class CultureGroup : std::int32_t { None = -1, American, European, Mediterranean, MidEast, Asian };
inline constexpr int kCultureGroupCount = 5;

/// Eras are compared and counted, so they are plain indexes of Scenario::eras.
inline constexpr int kAncientEra = 0;
inline constexpr int kMiddleEra = 1;
inline constexpr int kIndustrialEra = 2;
inline constexpr int kModernEra = 3;
inline constexpr int kEraCount = 4;

/// Level 0 is the easiest.
inline constexpr int kDifficultyCount = 6;

/// Tiny, small, standard, large and huge.
inline constexpr int kWorldSizeCount = 5;
inline constexpr int kStandardWorldSize = 2;

/// Town, city and metropolis.
inline constexpr int kCitySizeLevelCount = 3;

inline constexpr int kBarbarianRace = 0;

inline constexpr int kMaxRaces = 32;
inline constexpr int kColourCount = 32;
inline constexpr int kMaxBuildings = 256;
inline constexpr int kMaxUnitTypes = 255;
/// Luxuries and strategic resources must have indexes below this.
inline constexpr int kMaxTradeableGoods = 32;

} // namespace core
