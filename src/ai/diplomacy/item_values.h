// What the things that change hands in a deal are worth, in gold, to the `player` that would receive them.
// Technologies and maps are valued by `Leader::techValue` and `Leader::mapValueFrom`.
#pragma once

#include "rules/diplomacy/deal.h"
#include "rules/diplomacy/relations.h"

namespace rules {
class City;
class Leader;
class Unit;
} // namespace rules

namespace ai {

/// An introduction to the stranger.
int contactValue(const rules::Leader& player, int stranger);

// To a human with a bad name these three are worth more; finding out draws from the game's generator.
int protectionPactValue(const rules::Leader& player, int other);
int rightOfPassageValue(const rules::Leader& player, int other);
int allianceValue(const rules::Leader& player, int other, int enemy);

int embargoValue(const rules::Leader& player, int other, int target);
int peaceValue(const rules::Leader& player, int enemy);

// With `skipIfHave` the good would be a new one, and is worth nothing to a player that has it.
int strategicGoodValue(const rules::Leader& player, int good, bool skipIfHave);
int luxuryGoodValue(const rules::Leader& player, int good, bool skipIfHave);
/// The one of these two that fits the good.
int goodValue(const rules::Leader& player, int good, bool skipIfHave);

/// What the receiver gains and the giver loses, together.
int cityValue(const rules::Leader& receiver, const rules::Leader& giver, const rules::City& city);
/// To its receiver and its giver alike.
int unitValue(const rules::Leader& player, const rules::Unit& unit);

/// How many times more the listener asks of the accused, for the offences that a witness (-1: none) holds against it.
std::int64_t reputationFactor(const rules::Leader& accused, int listener, int witness, rules::RelationCounter offences);
/// The price that the player asks of the other for something of that value. Draws with `pricing.randomize`.
int applyDiplomaticFactor(const rules::Leader& player, int other, int value, rules::DealPricing pricing);

} // namespace ai
