#pragma once

#include "base/flags.h"
#include "core/io/bit_set.h"
#include "core/map/player_set.h"
#include "core/scenario/race.h"
#include "rules/city/build.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rules {

enum class CityFlag : std::uint32_t {
    Disorder = 0x1,
    Celebrating = 0x2,
    Airlifted = 0x4,       ///< An airlift or a re-base has left the city this turn.
    LeadingCulture = 0x8,  ///< One of the world's two cities with the most culture.
    OutsideShields = 0x10, ///< The build holds shields that were bought, recycled or brought by a unit.
};

enum class CityAnimation : std::int32_t { None, Disorder, Celebration };
enum class DiseaseCause : std::int32_t { Unknown, Jungle, FloodPlains };

/// Indexes `CityRecord::moodCauses`.
enum class MoodCause {
    None,
    Overcrowding,
    WarWeariness,
    EnemyNationals,
    Propaganda,
    Draft,
    Sacrifice,
    Improvements,
    ImprovementsElsewhere,
};
inline constexpr int kMoodCauseCount = 9;

enum class StatusIconKind : std::int32_t { None = -1, Espionage, Capital, Diplomacy };

/// A small icon beside a city, where the map last drew it.
struct StatusIcon {
    StatusIconKind kind = StatusIconKind::None;
    int x = -1;
    int y = -1;

    void serialize(core::Archive& archive);
};

/// When and by whom an improvement was last built in a city.
struct BuildingRecord {
    int builtYear = 0;
    int builtBy = -1;
    int cultureTotal = 0; ///< What it has produced there since.

    void serialize(core::Archive& archive);
};

/// The data of one city, as it is saved. `City` adds the citizens and the rules.
struct CityRecord {
    static constexpr std::size_t kMaxNameLength = 23;
    static constexpr int kMaxCultureLevel = 6;
    static constexpr int kViewVariants = 8;

    int id = -1;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::uint8_t ownerId = 0;
    std::string name;
    base::Flags<CityFlag> flags;
    int foundedYear = 0;

    base::Flags<core::GovernorFlag> governorFlags;
    base::Flags<core::BuildPreference> buildNeverRoles;
    base::Flags<core::BuildPreference> buildOftenRoles;

    int size = 0;
    int specialists = 0;
    int foodBox = 0;
    int plague = 0; ///< 1 while a disease rages.
    DiseaseCause diseaseCause = DiseaseCause::Unknown;

    BuildKind buildKind = BuildKind::None;
    int buildItem = 0;
    int shieldsStored = 0;
    int queueCount = 0;
    std::array<Build, kBuildQueueLength> queue{};

    core::BitSet improvements;
    core::BitSet improvementsEver;            ///< Also those since removed. Not saved.
    std::vector<BuildingRecord> buildingInfo; ///< By improvement.
    int upkeep = 0;
    int improvementPollution = 0;
    std::uint32_t localGoods = 0; ///< Bit g: good g reaches the city by itself. Kept by the trade network.

    // The city tile and the worked tiles together.
    int tileFood = 0;
    int tileShields = 0;
    int tileTrade = 0;

    // What becomes of them each turn.
    int foodEaten = 0;
    int foodSurplus = 0;
    int shieldWaste = 0;
    int shieldsPerTurn = 0;
    int corruption = 0;
    int commerce = 0; ///< The sum of the next three.
    int luxury = 0;
    int science = 0;
    int tax = 0;
    int specialistLuxury = 0;
    int specialistScience = 0;
    int specialistTax = 0;

    int contentPoints = 0; ///< The size of the content tally, without its sign; likewise the next.
    int happyPoints = 0;
    std::array<std::uint8_t, kMoodCauseCount> moodCauses{}; ///< Percent; all 0 while nobody is unhappy.
    int draftedThisTurn = 0;
    // Discontent that fades by 1 each turn.
    int draftUnhappiness = 0;
    int hurryUnhappiness = 0;
    int propagandaTurns = 0;

    int culturePerTurn = 0;
    std::array<int, core::kPlayerSlots> cultureByPlayer{};
    int cultureLevel = 1;    ///< 1..6: how far the borders reach.
    int conversionGrace = 0; ///< Turns during which culture cannot take the city.

    // Kept for the screens.
    CityAnimation animationKind = CityAnimation::None;
    std::array<int, 6> viewVariants{}; ///< Different values 0..7.
    std::array<int, 4> viewVariantsFirst{};
    std::array<StatusIcon, 3> drawnStatusIcons{};
    int statusIconsShown = 0;
    int queueScroll = 0;
};

} // namespace rules
