#pragma once

#include <cstdint>

namespace core {

enum class Climate : std::int32_t { Arid, Normal, Wet, Random };
enum class BarbarianActivity : std::int32_t { VillagesOnly, Roaming, Restless, Raging, Random };
enum class LandForm : std::int32_t { Archipelago, Continents, Pangaea, Random };
enum class OceanCoverage : std::int32_t { Percent80, Percent70, Percent60, Random };
enum class Temperature : std::int32_t { Cool, Temperate, Warm, Random };
enum class WorldAge : std::int32_t { ThreeBillionYears, FourBillionYears, FiveBillionYears, Random };

/// A choice made for a map, which may be `Random`, and what the generator made of it, which never is.
template <typename Choice>
struct WorldSetting {
    Choice selected = Choice{1};
    Choice actual = Choice{1};

    bool isValid() const
    {
        return selected >= Choice{} && selected <= Choice::Random && actual >= Choice{} && actual < Choice::Random;
    }
    bool operator==(const WorldSetting&) const = default;
};

/// The settings from which a world is generated, in the order in which files hold them.
struct WorldCharacteristics {
    WorldSetting<Climate> climate;
    WorldSetting<BarbarianActivity> barbarianActivity;
    WorldSetting<LandForm> landForm;
    WorldSetting<OceanCoverage> oceanCoverage;
    WorldSetting<Temperature> temperature;
    WorldSetting<WorldAge> age;
    std::int32_t worldSize = 2; ///< Index of the rules' `WorldSize` record.

    /// Whether the six settings are within their ranges.
    bool isValid() const
    {
        return climate.isValid() && barbarianActivity.isValid() && landForm.isValid() && oceanCoverage.isValid() &&
               temperature.isValid() && age.isValid();
    }
    bool operator==(const WorldCharacteristics&) const = default;
};

} // namespace core
