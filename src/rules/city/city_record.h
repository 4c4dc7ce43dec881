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

/// Indexes `CityRecord::m_abMoodCauses`.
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
    int m_iBuiltYear = 0;
    int m_iBuiltBy = -1;
    int m_iCultureTotal = 0; ///< What it has produced there since.

    void serialize(core::Archive& archive);
};

/// The data of one city, as it is saved. `City` adds the citizens and the rules.
struct CityRecord {
    static constexpr std::size_t kMaxNameLength = 23;
    static constexpr int kMaxCultureLevel = 6;
    static constexpr int kViewVariants = 8;

    int m_iId = -1;
    std::int16_t m_sX = 0;
    std::int16_t m_sY = 0;
    std::uint8_t m_cOwner = 0;
    std::string m_szName;
    base::Flags<CityFlag> m_uFlags;
    int m_iFoundedYear = 0;

    base::Flags<core::GovernorFlag> m_uGovernorFlags;
    base::Flags<core::BuildPreference> buildNeverRoles;
    base::Flags<core::BuildPreference> buildOftenRoles;

    int m_iSize = 0;
    int m_iSpecialists = 0;
    int m_iFoodBox = 0;
    int m_iPlague = 0; ///< 1 while a disease rages.
    DiseaseCause m_iDiseaseCause = DiseaseCause::Unknown;

    BuildKind m_iBuildKind = BuildKind::None;
    int m_iBuildItem = 0;
    int m_iShieldsStored = 0;
    int m_iQueueCount = 0;
    std::array<Build, kBuildQueueLength> m_aQueue{};

    core::BitSet m_Improvements;
    core::BitSet m_ImprovementsEver;            ///< Also those since removed. Not saved.
    std::vector<BuildingRecord> m_BuildingInfo; ///< By improvement.
    int m_iUpkeep = 0;
    int m_iBuildingPollution = 0;
    std::uint32_t m_uLocalGoods = 0; ///< Bit g: good g reaches the city by itself. Kept by the trade network.

    // The city tile and the worked tiles together.
    int m_iTileFood = 0;
    int m_iTileShields = 0;
    int m_iTileTrade = 0;

    // What becomes of them each turn.
    int m_iFoodEaten = 0;
    int m_iFoodSurplus = 0;
    int m_iShieldWaste = 0;
    int m_iShieldsPerTurn = 0;
    int m_iCorruption = 0;
    int m_iCommerce = 0; ///< The sum of the next three.
    int m_iLuxury = 0;
    int m_iScience = 0;
    int m_iTax = 0;
    int m_iSpecialistLuxury = 0;
    int m_iSpecialistScience = 0;
    int m_iSpecialistTax = 0;

    int m_iContentPoints = 0; ///< The size of the content tally, without its sign; likewise the next.
    int m_iHappyPoints = 0;
    std::array<std::uint8_t, kMoodCauseCount> m_abMoodCauses{}; ///< Percent; all 0 while nobody is unhappy.
    int m_iDraftedThisTurn = 0;
    // Discontent that fades by 1 each turn.
    int m_iDraftUnhappiness = 0;
    int m_iHurryUnhappiness = 0;
    int m_iPropagandaTurns = 0;

    int m_iCulturePerTurn = 0;
    std::array<int, core::kPlayerSlots> m_aiCultureByPlayer{};
    int m_iCultureLevel = 1;    ///< 1..6: how far the borders reach.
    int m_iConversionGrace = 0; ///< Turns during which culture cannot take the city.

    // Kept for the screens.
    CityAnimation m_iAnimationKind = CityAnimation::None;
    std::array<int, 6> m_aiViewVariants{}; ///< Different values 0..7.
    std::array<int, 4> m_aiViewVariantsFirst{};
    std::array<StatusIcon, 3> m_aStatusIcons{};
    int m_iStatusIconsShown = 0;
    int m_iQueueScroll = 0;
};

} // namespace rules
