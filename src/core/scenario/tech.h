/*
 * Describes one technology as plain data: its texts, price, place on the chart, the technologies
 * it builds on and a set of effect bits. Links to other records are indices into the rules' lists,
 * with kNone for no link.
 */
#pragma once

#include "base/flags.h"
#include "core/scenario/fixed_orders.h"

#include <array>
#include <string>

namespace core {

class Archive;

enum class TechFlag : std::uint32_t {
    Diplomats = 0x1,
    IrrigationWithoutWater = 0x2,
    Bridges = 0x4,
    EndsFloodPlainDisease = 0x8,
    Conscription = 0x10,
    Mobilization = 0x20,
    Recycling = 0x40,
    PrecisionBombing = 0x80,
    MutualProtection = 0x100,
    RightOfPassage = 0x200,
    MilitaryAlliances = 0x400,
    TradeEmbargoes = 0x800,
    DoublesWealth = 0x1000,
    SeaTrade = 0x2000,
    OceanTrade = 0x4000,
    MapTrading = 0x8000,
    CommunicationTrading = 0x10000,
    NotRequiredForEra = 0x20000,
    DoublesWorkRate = 0x40000,
};

/// A technology.
struct Tech {
    static constexpr int kIconCount = 83;

    std::string name = "Tech Name";
    std::string lorecodexKey;
    int cost = 0; ///< Before the cost factor.
    int era = kNone;
    // Validation accepts 0 to kIconCount - 1, so 0 to 82.
    int icon = 0;
    int x = 0; ///< With y, its place on the chart of its era.
    int y = 0;
    // Free slots hold kNone. Validation refuses a chain of these links that leads back to its own
    // start.
    std::array<int, 4> prerequisites{kNone, kNone, kNone, kNone};
    base::Flags<TechFlag> flags;

    bool has(TechFlag flag) const { return flags.has(flag); }

    void serialize(Archive& archive);
    bool operator==(const Tech&) const = default;
};

} // namespace core
