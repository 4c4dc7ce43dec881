// What one player remembers about another.
#pragma once

#include "base/flags.h"

#include <array>
#include <cstdint>

namespace rules {

/// What another player did to this one. The computer player's upkeep lets the counters fade.
struct RelationRecord {
    int declaredWar = 0;
    int brokenDeals = 0;
    int militaryRetract = 0;
    int passageViolation = 0;
    int diplomaticIncident = 0;
    int actOfAggression = 0;
    int demandedTribute = 0;
    int gaveTribute = 0;
    int refusedTribute = 0;
    int recentDealValue = 0;
    int madeDeal = 0;
    int nuclearAttackAgainstUs = 0;
    int nuclearAttackAgainstFriends = 0;
    int aggression = 0; ///< the war score: what this player has suffered from the other
    int aggressionThisTurn = 0;
    int refusedConversion = 0;
    int razedCity = 0;
    int killedForeignCitizenSlave = 0;
    int toldUsToGetOut = 0;
};

/// Names one counter of a `RelationRecord`.
using RelationCounter = int RelationRecord::*;

/// Every counter, in the order in which they are saved.
inline constexpr std::array<RelationCounter, 19> kRelationCounters = {
    &RelationRecord::declaredWar,
    &RelationRecord::brokenDeals,
    &RelationRecord::militaryRetract,
    &RelationRecord::passageViolation,
    &RelationRecord::diplomaticIncident,
    &RelationRecord::actOfAggression,
    &RelationRecord::demandedTribute,
    &RelationRecord::gaveTribute,
    &RelationRecord::refusedTribute,
    &RelationRecord::recentDealValue,
    &RelationRecord::madeDeal,
    &RelationRecord::nuclearAttackAgainstUs,
    &RelationRecord::nuclearAttackAgainstFriends,
    &RelationRecord::aggression,
    &RelationRecord::aggressionThisTurn,
    &RelationRecord::refusedConversion,
    &RelationRecord::razedCity,
    &RelationRecord::killedForeignCitizenSlave,
    &RelationRecord::toldUsToGetOut,
};

enum class RelationFlag : std::uint32_t {
    Contact = 0x1,
    GreetingPending = 0x2,
    TrespassComplaintPending = 0x4,
    TrespassedThisTurn = 0x8,
    TrespassLimitReached = 0x10,
    WarTarget = 0x20,
    SeesAllUnits = 0x40, ///< stolen plans show that player's units everywhere, for one turn
};
using RelationFlags = base::Flags<RelationFlag>;

enum class Pact : std::uint32_t {
    MutualProtection = 0x1,
    RightOfPassage = 0x2,
};
using Pacts = base::Flags<Pact>;

/// The band of a computer player's relation value; low is friendly.
enum class RelationBand { Gracious, Polite, Neutral, Annoyed, Furious };

/// Why a war is declared.
struct WarReason {
    enum class Kind {
        OwnDecision,
        Provoked, ///< adds no war weariness
        MutualProtection,
        MilitaryAlliance,
    };

    Kind kind = Kind::OwnDecision;
    int partner = -1; ///< the player whose pact or alliance draws the declarer in

    static constexpr WarReason ownDecision() { return {}; }
    static constexpr WarReason provoked() { return {Kind::Provoked}; }
    static constexpr WarReason protecting(int partner) { return {Kind::MutualProtection, partner}; }
    static constexpr WarReason alliedWith(int partner) { return {Kind::MilitaryAlliance, partner}; }
};

} // namespace rules
