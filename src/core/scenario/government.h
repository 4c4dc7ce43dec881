/*
 * Describes a form of government as plain data: its flags, titles, limits and unit support, with a
 * list of relations to the other governments. In both records serialize carries every member, the
 * reserved ones included, so these survive a round trip through a file and also count when two
 * rule sets are compared.
 */
#pragma once

#include "core/scenario/fixed_orders.h"

#include <array>
#include <string>
#include <vector>

namespace core {

class Archive;

enum class Corruption : std::int32_t { Minimal, Nuisance, Problematic, Rampant, Catastrophic, Communal };
enum class Hurrying : std::int32_t { None, ForcedLabour, PaidLabour };
enum class WarWeariness : std::int32_t { None, Low, High };

/// How one government fares against another.
struct GovernmentRelation {
    int reservedWord = 0;
    int propagandaModifier = 0;
    int resistanceModifier = 0;

    void serialize(Archive& archive);
    bool operator==(const GovernmentRelation&) const = default;
};

/// A form of government.
struct Government {
    // Counts pairs, so rulerTitles has eight strings. The whole array is stored, so another value
    // here changes the file layout.
    static constexpr int kMaxRulerTitles = 4;
    /// The value of `freeUnits` under which no unit costs support.
    static constexpr int kAllUnitsFree = -1;

    bool isDefault = false;
    bool isTransition = false;
    bool requiresMaintenance = false;
    int reserved = 0;
    bool standardTilePenalty = false;
    bool standardTradeBonus = false;
    std::string name;
    std::string lorecodexKey;
    std::array<std::string, 2 * kMaxRulerTitles> rulerTitles; ///< Masculine and feminine by turns.
    Corruption corruption = Corruption::Minimal;
    Mission immuneTo = Mission::None;
    Experience diplomatLevel = Experience::Regular;
    Experience spyLevel = Experience::Regular;
    std::vector<GovernmentRelation> relations; ///< By the index of the other government.
    Hurrying hurrying = Hurrying::None;
    int assimilationChance = 0; ///< Percent.
    int draftLimit = 0;
    int militaryPoliceLimit = 0;
    int rulerTitleCount = 0;
    int requiredTech = kNone;
    // The default of 5 is 50 percent.
    int rateCap = 5; ///< Tenths.
    int workerRate = 2;
    std::array<std::uint8_t, 12> reservedBlock{};
    int freeUnits = 0;
    int freeUnitsPerTown = 0;
    int freeUnitsPerCity = 0;
    int freeUnitsPerMetropolis = 0;
    int costPerUnit = 0;
    WarWeariness warWeariness = WarWeariness::None;

    // Picks from the pair `index`, which the caller must keep within 0 to 3: index 1 gives element
    // 2 for the masculine title and 3 for the feminine.
    const std::string& rulerTitle(int index, bool feminine) const
    {
        return rulerTitles[2 * index + (feminine ? 1 : 0)];
    }

    void serialize(Archive& archive);
    bool operator==(const Government&) const = default;
};

} // namespace core
