// How a meeting on the negotiation screen begins.
#pragma once

#include "rules/diplomacy/deal.h"

namespace rules {

/// A line of a negotiation, by its number in the dialogue.
enum class TalkCode {
    HumanOpens = -1, ///< Not a line: the local player asks for the meeting, and is greeted as befits it.
    FirstContact = 0,
    FirstDeal = 1,
    DemandTribute = 2,
    Renegotiate = 5,
    RenegotiatePeace = 6,
    BorderWarning = 7, ///< argument: the city near which the trespassers stand
    BorderUltimatum = 8,
    TechTrade = 14,
    LuxuryTrade = 15,
    MapTrade = 18,
    Communications = 20, ///< argument: the player to be introduced
    PeaceTreaty = 24,
    MutualProtection = 26,
    MilitaryAlliance = 29, ///< argument: the common enemy
    TradeEmbargo = 30,     ///< argument: its target
};

/// A meeting of the local player with another.
struct Meeting {
    TalkCode talkCode = TalkCode::HumanOpens;
    int talkArgument = 0;
    int other = -1;            ///< -1 lets the local player pick a nation.
    bool confirmed = true;     ///< False when the local player may turn the envoy away.
    bool peaceAtStake = false; ///< Leaving without a deal means war.
    bool clearTable = false;   ///< Without items: whatever an earlier meeting left on the table goes.
    IntList theirItems = {};   ///< What the other player offers.
    IntList ourItems = {};     ///< What it asks of the local player.
};

} // namespace rules
