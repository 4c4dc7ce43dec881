#pragma once

#include "core/scenario/building.h"
#include "core/scenario/general_rules.h"
#include "core/scenario/good.h"
#include "core/scenario/government.h"
#include "core/scenario/race.h"
#include "core/scenario/small_records.h"
#include "core/scenario/tech.h"
#include "core/scenario/terrain.h"
#include "core/scenario/unit_type.h"

#include <string_view>
#include <vector>

namespace core {

/// Every record of the rules. A record refers to another by its index here, or by kNone.
struct RuleSet {
    std::vector<Building> buildings;
    std::vector<CitizenType> citizenTypes;
    std::vector<CultureLevel> cultureLevels;
    std::vector<DifficultyLevel> difficultyLevels;
    std::vector<Era> eras;
    std::vector<EspionageMission> espionageMissions;
    std::vector<ExperienceLevel> experienceLevels;
    std::vector<Good> goods;
    std::vector<Government> governments;
    GeneralRules rules;
    std::vector<UnitType> unitTypes;
    std::vector<Race> races;
    std::vector<Tech> techs;
    std::vector<WorkerJob> workerJobs;
    std::vector<Terrain> terrains;
    std::vector<WorldSize> worldSizes;

    int defaultCitizen = 0;
    int defaultGovernment = 0;
    int transitionGovernment = kNone; ///< Anarchy.
    int cultureMinRatio = 0;          ///< The smallest `ratioPercent` of the culture levels.
    int cultureMinRatioLevel = kNone; ///< The level that has it, which applies when no level's ratio fits.

    int buildingCount() const { return static_cast<int>(buildings.size()); }
    int citizenTypeCount() const { return static_cast<int>(citizenTypes.size()); }
    int cultureLevelCount() const { return static_cast<int>(cultureLevels.size()); }
    int difficultyLevelCount() const { return static_cast<int>(difficultyLevels.size()); }
    int eraCount() const { return static_cast<int>(eras.size()); }
    int espionageMissionCount() const { return static_cast<int>(espionageMissions.size()); }
    int experienceLevelCount() const { return static_cast<int>(experienceLevels.size()); }
    int goodCount() const { return static_cast<int>(goods.size()); }
    int governmentCount() const { return static_cast<int>(governments.size()); }
    int unitTypeCount() const { return static_cast<int>(unitTypes.size()); }
    int raceCount() const { return static_cast<int>(races.size()); }
    int techCount() const { return static_cast<int>(techs.size()); }
    int workerJobCount() const { return static_cast<int>(workerJobs.size()); }
    int terrainCount() const { return static_cast<int>(terrains.size()); }
    int worldSizeCount() const { return static_cast<int>(worldSizes.size()); }

    const Terrain& terrain(TerrainType type) const { return terrains[static_cast<std::size_t>(type)]; }
    const WorkerJob& workerJob(Job job) const { return workerJobs[static_cast<std::size_t>(job)]; }
    const EspionageMission& espionageMission(Mission mission) const
    {
        return espionageMissions[static_cast<std::size_t>(mission)];
    }
    /// The last level stands in for any that these rules lack.
    const ExperienceLevel& experienceLevel(Experience level) const
    {
        const auto index = static_cast<std::size_t>(level);
        return index < experienceLevels.size() ? experienceLevels[index] : experienceLevels.back();
    }

    /// The first improvement with the flag, or kNone.
    int firstBuildingWith(ImprovementFlag flag) const;
    /// One of the era's researchers, chosen by `draw`, a number from the cosmetic generator; empty when it has none.
    std::string_view randomEraName(int era, int draw) const;

    /// Sets `defaultCitizen`, `defaultGovernment` and `transitionGovernment` to the last records flagged so.
    void findDefaults();
    /// Sets `cultureMinRatio` and `cultureMinRatioLevel`; for whoever edits the culture levels.
    void findCultureMinRatio();

    bool operator==(const RuleSet&) const = default;
};

/// The index of the first record with that name, or kNone.
template <class Record>
int indexOfName(const std::vector<Record>& records, std::string_view name)
{
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].name == name)
            return static_cast<int>(i);
    }
    return kNone;
}

} // namespace core
