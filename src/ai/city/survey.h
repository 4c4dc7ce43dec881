#pragma once

#include "ai/city/replacement.h"
#include "core/scenario/unit_type.h"
#include "rules/city/city.h"
#include "rules/player/leader.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace ai {

/// A number for each of the unit strategies.
class PerStrategy {
public:
    int& operator[](core::Strategy strategy) { return m_values[rules::Leader::strategyIndex(strategy)]; }
    int operator[](core::Strategy strategy) const { return m_values[rules::Leader::strategyIndex(strategy)]; }

    /// Counts one for each of the strategies.
    void add(base::Flags<core::Strategy> strategies);
    PerStrategy& operator+=(const PerStrategy& other);

private:
    std::array<int, core::kStrategyCount> m_values{};
};

/// The owner's units by strategy, those in production included, as one city sees them.
struct Forces {
    PerStrategy here; ///< In the city.
    PerStrategy land; ///< On its continent.
    PerStrategy sea;  ///< On its water.
    PerStrategy all;

    // Units in the open, and those that their cities can spare. The first two count the continent only.
    int fieldDefenders = 0;
    int fieldArtillery = 0;
    int fieldAirDefence = 0;

    int armies = 0; ///< On the continent.
    int armyRoom = 0;
};

/// The greatest strengths among the unit types of one domain that a city can build.
struct TopStrengths {
    int attack = 1;
    int defence = 1;
    int bombard = 1;
};

/// What the surveys of one player's cities can share while they are made one after another and only what the cities
/// build changes in between: where the player's units stand, and what it knows of its rivals. Each answer is found
/// at the first survey that asks for it. It holds for one such round only.
class SurveyMemo {
public:
    explicit SurveyMemo(const rules::Leader& owner) : m_owner(owner) {}

    /// What the survey reads of a unit on the map.
    struct UnitSketch {
        base::Flags<core::Strategy> strategies;
        int continent = -1;
        core::TilePos pos;
        bool inTheOpen = false;
        int transportCapacity = 0; ///< Read for armies alone.
    };
    /// The units in one of the owner's cities of the strategies whose spares the survey counts.
    struct Garrison {
        int cityId = -1;
        int defence = 0;
        int artillery = 0;
        int airDefence = 0;
    };
    /// What the survey counts of the owner's units on one continent or body of water.
    struct UnitsOn {
        PerStrategy units;
        int fieldDefenders = 0;
        int fieldArtillery = 0;
        int armies = 0;
        int armyRoom = 0;
    };
    /// The owner's units on the map, counted as every survey of the round counts them.
    struct UnitTotals {
        PerStrategy all;
        int fieldAirDefence = 0;
        std::vector<UnitsOn> on;           ///< By continent or body of water, from -1 on.
        std::vector<PerStrategy> inCities; ///< By city id.
    };

private:
    friend class Survey;

    const rules::Leader& m_owner;
    std::optional<UnitTotals> m_unitTotals;
    std::vector<Garrison> m_garrisons; ///< By city id; a city id of -1 for one not counted yet.
    std::optional<int> m_enemyBombers;
    std::vector<std::pair<int, bool>> m_siteOn;        ///< By continent.
    std::vector<std::pair<int, bool>> m_rivalsOnWater; ///< By body of water.
};

/// All that a city weighs when it chooses what to build. It holds for one choice only.
class Survey {
public:
    /// `memo`, if any, is the owner's for the round of choices that this one is part of.
    explicit Survey(const rules::City& surveyed, SurveyMemo* memo = nullptr);

    /// Whether the continent still has room for a city. Looked up at the first call, since it searches the map.
    bool siteOnContinent() const;
    int defendersHere() const { return forces.here[core::Strategy::Defence]; }

    const rules::City& city;
    const rules::Leader& owner;
    std::vector<int> buildableUnits;
    BestReplacement bestReplacement;

    // The lie of the land.
    int continent = -1;
    int continentSize = 0;
    int water = -1; ///< The largest body of water beside the city, if any.
    int waterSize = 0;
    bool onMainOcean = false;
    int coastTiles = 0;     ///< In the work area.
    int foreignTiles = 0;   ///< Likewise.
    int freeLand = 0;       ///< Three and four tiles away, and in no city's reach.
    int nearestOwnCity = 0; ///< Its distance.

    // The city.
    int sizeImprovement = -1;
    int bestDefender = -1;
    int defendersShort = 0; ///< How many more of the best defender it would like.
    bool veteranGround = false;
    bool veteranSea = false;
    bool veteranAir = false;
    bool canBuildWarships = false;
    TopStrengths landTop;
    TopStrengths seaTop;
    TopStrengths airTop;

    // The empire.
    int cities = 0;
    int citiesOnContinent = 0;
    int settleLimit = 0; ///< The number of cities at which it stops founding more.
    bool losingGold = false;
    bool researching = false;
    bool researchIsSlow = false;
    bool researchStarved = false;
    Forces forces;

    // Its rivals.
    bool atWar = false; ///< Or about to be.
    bool enemyNear = false;
    bool rivalsOnContinent = false;
    bool rivalsOnWater = false;
    int enemyBombers = 0;
    int rivalTacticalNukes = 0;
    int rivalIcbms = 0;

private:
    void surveyLand();
    void surveyCity();
    void surveyEmpire();
    void surveyRivals();
    void countUnits();
    void countUnit(const SurveyMemo::UnitSketch& unit);
    void countUnits(const SurveyMemo::UnitTotals& totals);
    void countCity(const rules::City& other);
    SurveyMemo::Garrison garrisonOf(const rules::City& other, bool onContinent);

    SurveyMemo* m_memo;
    mutable std::optional<bool> m_siteOnContinent;
};

/// How much the owner lacks units of each strategy; 0 or less where it has enough.
PerStrategy assessNeeds(const Survey& survey);

} // namespace ai
