#pragma once

#include "base/flags.h"
#include "core/io/data_io.h"

#include <array>

namespace rules {

class GameState;

/// The deeds that each earn one addition to the palace, the first time they happen.
enum class Achievement : std::uint32_t {
    FirstThroughEra0 = 1U << 0,
    FirstThroughEra1 = 1U << 1,
    FirstThroughEra2 = 1U << 2,
    FirstThroughEra3 = 1U << 3,
    GreatTrade = 1U << 4,
    EveryLuxury = 1U << 5,
    EveryLuxuryInCapital = 1U << 6,
    Monopoly = 1U << 7,
    EveryStrategicGood = 1U << 8,
    EveryStrategicGoodInCapital = 1U << 9,
    CapitalOfSize10 = 1U << 10,
    CapitalOfSize20 = 1U << 11,
    CapitalOfSize30 = 1U << 12,
    CapitalOfWonders = 1U << 13,
    CapitalCelebrates = 1U << 14,
    CityOfSize10 = 1U << 15,
    CityOfSize20 = 1U << 16,
    CityOfSize30 = 1U << 17,
    CityOfWonders = 1U << 18,
    ManyGreatWonders = 1U << 19,
    AllCitiesCelebrate = 1U << 20,
    CulturedCapital = 1U << 21,
    ManyCitiesOfCulture2 = 1U << 22,
    ManyCitiesOfCulture3 = 1U << 23,
    ManyCitiesOfCulture4 = 1U << 24,
    Culture5000 = 1U << 25,
    Milestone = 1U << 26, ///< A first victory, camp or second city on the easier levels; else 10000 culture.
    DestroyedNation = 1U << 27,
    DefendedCity = 1U << 28,
    ExploredWorld = 1U << 29,
    MilitaryAlliance = 1U << 30,
    ProtectionPact = 1U << 31,
};

/// The achievement of being the first to know every technology of an era, 0..3.
constexpr Achievement firstThroughEra(int era)
{
    return static_cast<Achievement>(1U << era);
}

/// One player's palace: the additions earned, and the parts built with them.
class PalaceRecord : public core::DataIO {
public:
    static constexpr int kParts = 32;
    static constexpr int kStyles = 5;
    static constexpr int kNotBuilt = -1;

    PalaceRecord() { partStyle.fill(kNotBuilt); }
    /// Empties the record; the count last announced stays, so that a reloaded palace is not announced again.
    void reset()
    {
        const int announced = announcedCount;
        *this = {};
        announcedCount = announced;
    }

    /// Earns an addition, unless the achievement has earned one before or the palace is complete.
    void award(Achievement achievement);
    /// Awards whatever the state of the player's empire has earned.
    void checkAchievements(const GameState& state, int player);

    /// Whether there are additions that the player has not been told of.
    /// `largestPartCount` is the most parts that the palace has in any style, or 0 while that is unknown.
    bool needsAnnouncement(int largestPartCount) const;
    void markAnnounced() { announcedCount = pendingCount + builtCount; }

    bool isBuilt(int part) const { return (builtParts >> part & 1U) != 0; }
    /// Spends a pending addition on a part, in the style of a culture group.
    void build(int part, int style);
    /// How grand the palace is, 0..3.
    int stage() const;

    void serialize(core::Archive& archive) override;

    base::Flags<Achievement> achievements;
    std::array<int, kParts> partStyle; ///< The culture group in which each part was built.
    int announcedCount = 0;
    int builtCount = 0;
    std::uint32_t builtParts = 0;
    int pendingCount = 0; ///< Not saved: it follows from the achievements and the parts built.
};

} // namespace rules
