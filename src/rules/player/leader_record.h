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
    std::string m_szLeaderName;
    std::string m_szLeaderTitle;
    std::string m_szNationName;
    std::string m_szNationNoun;
    std::string m_szNationAdjective;
    int gender = 0; ///< With `plural`, only kept: the names take the grammar of the nation's own.
    int plural = 1;
};

struct LeaderRecord {
    int m_iId = 0;
    int m_iRace = -1;
    int m_iPowerRank = 0; ///< 31 for the strongest living player, one less for each next
    int m_iPower = 0;
    int m_iCapital = -1;
    int m_iLevel = 0;          ///< the game's difficulty for a human, the rules' default for a computer player
    int m_iGovernmentWait = 0; ///< turns before a computer player may change government again
    int m_iGreatLeaderIndex = 0;
    int m_iGoldenAgeEnd = -1; ///< the turn on which it ends or ended; -1 before it
    base::Flags<PlayerStatus> m_uStatus = PlayerStatus::CitySiteRemains;
    int m_iGold = 0; ///< never negative: written only by `Leader::setGold`
    float m_fAverageScore = 0;
    std::array<float, 4> m_afAverages{}; ///< of happy citizens, content citizens, tiles and future technologies
    std::array<bool, core::kGenericCampName + 1> m_abTribeNoticeShown{};
    int m_iTilesExplored = 0;
    int m_iColour = 0;
    std::int8_t m_cDestroyedBy = -1;
    CustomNames m_customNames;

    int m_iAnarchyTurns = 0;
    int m_iGovernment = 0;
    int m_iMobilized = 0;  ///< 1 or 0
    int m_iLuxuryRate = 0; ///< the three rates are in tenths
    int m_iScienceRate = 5;
    int m_iTaxRate = 5;

    int m_iEra = 0;
    int m_iResearch = -1; ///< -1 for none; the technology count stands for the next future technology
    int m_iResearchPoints = 0;
    int m_iResearchTurns = 0;
    int m_iTechsKnown = 0;
    int m_iFutureTechs = 0;
    ResearchQueue m_research;
    /// Pending notice that the technology being researched came from one or two other nations.
    bool m_bLibraryNotice = false;
    std::string m_szLibraryNationA;
    std::string m_szLibraryNationB;
    int m_iLibraryTech = -1;

    int m_iUnits = 0;
    int m_iMilitaryUnits = 0;
    int m_iCities = 0;
    int m_iColonies = 0;
    std::int16_t m_sArmies = 0;
    std::array<std::int16_t, core::kStrategyCount> m_asUnitsByStrategy{};
    std::array<std::int16_t, core::kStrategyCount> m_asBuildsByStrategy{};
    std::array<Build, kBuildQueueLength> m_aStoredQueue{}; ///< a build queue to be copied to other cities

    // By the other player's slot.
    PerPlayer<RelationRecord> m_aRelations{};
    PerPlayer<RelationFlags> m_auRelationFlags{};
    PerPlayer<bool> m_abAtWar{};
    PerPlayer<bool> m_abEmbassy{};
    PerPlayer<bool> m_abMole{};
    PerPlayer<bool> m_abMoleCaught{}; ///< a new mole is bound to fail there
    PerPlayer<Pacts> m_auPacts{};
    PerPlayer<core::PlayerSet> m_auAllies{};          ///< the allies against that player
    PerPlayer<core::PlayerSet> m_auEmbargoPartners{}; ///< the partners in an embargo against that player
    PerPlayer<int> m_aiPaymentPerTurn{};              ///< paid to that player
    PerPlayer<int> m_aiWarWeariness{};
    PerPlayer<int> m_aiContactCooldown{}; ///< turns before this computer player approaches that human again
    PerPlayer<int> m_aiWarGoal{};
    PerPlayer<int> m_aiCredit{};
    PerPlayer<int> m_aiTrespass{};
    PerPlayer<std::vector<Deal>> m_agreements; ///< this player's side of the deals in force, oldest first

    // Sized by the rules; empty, with the flag clear, for a slot that has never been in the game.
    bool m_bRuleArrays = false;
    std::vector<std::int16_t> m_asCitiesWithImprovement;
    std::vector<std::int16_t> m_asCitiesBuildingImprovement;
    std::vector<std::int16_t> m_asImprovementTrend; ///< how much a human player has favoured it lately
    std::vector<int> m_aiImprovementCity;           ///< the city that holds a small wonder, or -1
    std::vector<std::uint8_t> m_abImprovementNotice;
    std::vector<std::int16_t> m_asUnitsOfType;
    std::vector<std::int16_t> m_asCitiesBuildingUnit;
    std::vector<std::int16_t> m_asUnitTrend;
    std::vector<std::int16_t> m_asSpaceshipParts;
    std::vector<PerPlayer<GoodAccess>> m_aGoodAccess; ///< by good, then by slot
    std::vector<std::uint8_t> m_abGoodSupply;         ///< sources of a good beyond the one in use

    // By continent id.
    int m_iContinentSlots = 0;
    std::vector<base::Flags<ContinentPlan>> m_aiContinentPlan;
    std::vector<int> m_aiContinentValue;  ///< nonzero once the computer player has explored the continent
    std::vector<int> m_aiContinentTarget; ///< the enemy city to attack there, or -1
    std::vector<int> m_aiContinentCities;

    int unitsWithStrategy(core::Strategy strategy) const { return m_asUnitsByStrategy[strategyIndex(strategy)]; }
    int buildsWithStrategy(core::Strategy strategy) const { return m_asBuildsByStrategy[strategyIndex(strategy)]; }
    static constexpr int strategyIndex(core::Strategy strategy)
    {
        return std::countr_zero(static_cast<std::uint32_t>(strategy));
    }
};

} // namespace rules
