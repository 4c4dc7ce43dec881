// The data of one player, as it is saved. `Leader` adds the rules that work on it.
#pragma once

#include "base/flags.h"
#include "core/map/player_set.h"
#include "core/map/tile.h"
#include "core/scenario/unit_type.h"
#include "rules/city/build.h"
#include "rules/diplomacy/deal.h"
#include "rules/diplomacy/relations.h"
#include "rules/player/research_queue.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace rules {

template <typename T>
using PerPlayer = std::array<T, core::kPlayerSlots>;

enum class PlayerStatus : std::uint32_t {
    VictoriousArmy = 0x1, ///< a unit riding in one of the player's armies has won a fight
    LastStandTaken = 0x2,
    CitySiteRemains = 0x4,
    BorderGrowthExplained = 0x8,
    DiseaseAsMapMessage = 0x10,
    StrategicNoticeGiven = 0x20,
    LuxuryNoticeGiven = 0x40,
    PalaceExplained = 0x80,
};

/// The computer player's plan for one continent.
enum class ContinentPlan : std::uint32_t {
    Invaded = 0x1,  ///< enemy units stand in the player's territory
    Attack = 0x2,   ///< a target was chosen for the forces there
    Invasion = 0x4, ///< a target was chosen although the player has no forces there
};

/// The flow of one good between the player and one slot; the player's own slot stands for its own source.
struct GoodAccess {
    bool active = false;
    bool receiving = false; ///< false while the player is the one that gives
    bool supplied = false;  ///< scratch of the trade network

    bool arrives() const { return active && receiving; }
    void serialize(core::Archive& archive);
};

/// The names that a human player chose in place of its nation's; an empty one is not replaced.
struct CustomNames {
    std::string leaderName;
    std::string leaderTitle;
    std::string nationName;
    std::string nationNoun;
    std::string nationAdjective;
    int gender = 0; ///< With `plural`, only kept: the names take the grammar of the nation's own.
    int plural = 1;
};

struct LeaderRecord {
    int id = 0;
    int raceId = -1;
    int powerRank = 0; ///< 31 for the strongest living player, one less for each next
    int power = 0;
    int capitalId = -1;
    int level = 0;          ///< the game's difficulty for a human, the rules' default for a computer player
    int governmentWait = 0; ///< turns before a computer player may change government again
    int greatLeaderIndex = 0;
    int goldenAgeEnd = -1; ///< the turn on which it ends or ended; -1 before it
    base::Flags<PlayerStatus> status = PlayerStatus::CitySiteRemains;
    int gold = 0; ///< never negative: written only by `Leader::setGold`
    float averageScore = 0;
    std::array<float, 4> averages{}; ///< of happy citizens, content citizens, tiles and future technologies
    std::array<bool, core::kGenericCampName + 1> tribeNoticeShown{};
    int tilesExplored = 0;
    int colour = 0;
    std::int8_t destroyedBy = -1;
    CustomNames customNames;

    int anarchyTurns = 0;
    int governmentId = 0;
    int mobilized = 0;  ///< 1 or 0
    int luxuryRate = 0; ///< the three rates are in tenths
    int scienceRate = 5;
    int taxRate = 5;

    int era = 0;
    int researching = -1; ///< -1 for none; the technology count stands for the next future technology
    int researchPoints = 0;
    int researchTurns = 0;
    int techsKnown = 0;
    int futureTechs = 0;
    ResearchQueue research;
    /// Pending notice that the technology being researched came from one or two other nations.
    bool libraryNotice = false;
    std::string libraryNationA;
    std::string libraryNationB;
    int libraryTech = -1;

    int unitCount = 0;
    int militaryUnitCount = 0;
    int cityCount = 0;
    int colonyCount = 0;
    std::int16_t armyCount = 0;
    std::array<std::int16_t, core::kStrategyCount> unitsByStrategy{};
    std::array<std::int16_t, core::kStrategyCount> buildsByStrategy{};
    std::array<Build, kBuildQueueLength> storedQueue{}; ///< a build queue to be copied to other cities

    // By the other player's slot.
    PerPlayer<RelationRecord> relations{};
    PerPlayer<RelationFlags> relationFlags{};
    PerPlayer<bool> atWar{};
    PerPlayer<bool> embassy{};
    PerPlayer<bool> mole{};
    PerPlayer<bool> moleCaught{}; ///< a new mole is bound to fail there
    PerPlayer<Pacts> pacts{};
    PerPlayer<core::PlayerSet> allies{};          ///< the allies against that player
    PerPlayer<core::PlayerSet> embargoPartners{}; ///< the partners in an embargo against that player
    PerPlayer<int> paymentPerTurn{};              ///< paid to that player
    PerPlayer<int> warWearinessAgainst{};
    PerPlayer<int> contactCooldown{}; ///< turns before this computer player approaches that human again
    PerPlayer<int> warGoal{};
    PerPlayer<int> credit{};
    PerPlayer<int> trespass{};
    PerPlayer<std::vector<Deal>> agreements; ///< this player's side of the deals in force, oldest first

    // Sized by the rules; empty, with the flag clear, for a slot that has never been in the game.
    bool ruleArrays = false;
    std::vector<std::int16_t> citiesWithImprovement;
    std::vector<std::int16_t> citiesBuildingImprovement;
    std::vector<std::int16_t> improvementTrend; ///< how much a human player has favoured it lately
    std::vector<int> improvementCity;           ///< the city that holds a small wonder, or -1
    std::vector<std::uint8_t> improvementNotice;
    std::vector<std::int16_t> unitsOfType;
    std::vector<std::int16_t> citiesBuildingUnit;
    std::vector<std::int16_t> unitTrend;
    std::vector<std::int16_t> spaceshipParts;
    std::vector<PerPlayer<GoodAccess>> goodAccess; ///< by good, then by slot
    std::vector<std::uint8_t> goodSupply;          ///< sources of a good beyond the one in use

    // By continent id.
    int continentSlots = 0;
    std::vector<base::Flags<ContinentPlan>> continentPlan;
    std::vector<int> continentValue;  ///< nonzero once the computer player has explored the continent
    std::vector<int> continentTarget; ///< the enemy city to attack there, or -1
    std::vector<int> continentCities;

    int unitsWithStrategy(core::Strategy strategy) const { return unitsByStrategy[strategyIndex(strategy)]; }
    int buildsWithStrategy(core::Strategy strategy) const { return buildsByStrategy[strategyIndex(strategy)]; }
    static constexpr int strategyIndex(core::Strategy strategy)
    {
        return std::countr_zero(static_cast<std::uint32_t>(strategy));
    }
};

} // namespace rules
