// The deals that a player puts together for another. Each function gives none when it finds no such deal. They
// change nothing, but many draw from the game's generator, even when they fail.
#pragma once

#include "rules/diplomacy/deal.h"

#include <optional>

namespace rules {
class Leader;
}

namespace ai {

/// A deal as the proposing player sees it.
struct Proposal {
    rules::IntList receive = {};
    rules::IntList give = {};
    int thirdParty = 0; ///< The enemy of an alliance, the target of an embargo, or the player to be introduced.
};

// Trades

std::optional<Proposal> proposeLuxuryTrade(const rules::Leader& player, int other, rules::DealPricing pricing);
std::optional<Proposal> proposeTechTrade(const rules::Leader& player, int other, rules::DealPricing pricing);
std::optional<Proposal> proposeMapExchange(const rules::Leader& player, int other, rules::DealPricing pricing);
std::optional<Proposal> proposeTerritoryMapExchange(const rules::Leader& player, int other, rules::DealPricing pricing);
std::optional<Proposal> proposeContactExchange(const rules::Leader& player, int other, rules::DealPricing pricing);
/// The player lends a quarter of its treasury against payments by the turn.
std::optional<Proposal> proposeLoan(const rules::Leader& player, int other, rules::DealPricing pricing);
std::optional<Proposal> buildTributeDemand(const rules::Leader& player, int other);

// Treaties

std::optional<Proposal> buildProtectionPact(const rules::Leader& player, int other, rules::DealPricing pricing);
std::optional<Proposal> proposeRightOfPassage(const rules::Leader& player, int other, rules::DealPricing pricing);
std::optional<Proposal> buildAlliance(const rules::Leader& player, int other, rules::DealPricing pricing);
std::optional<Proposal> buildEmbargo(const rules::Leader& player, int other, rules::DealPricing pricing);
/// Peace, with the enemy making up for what it is worth more to it: `demanding`, at least in full; else at most.
std::optional<Proposal> proposePeaceTreaty(const rules::Leader& player, int enemy, bool demanding);
/// Peace for a city or, failing that, for all the enemy's gold and knowledge.
std::optional<Proposal> proposeSurrenderTerms(const rules::Leader& player, int enemy);

/// Appends to `receive` what the other player could add to even the deal out; false, adding nothing, when it cannot
/// be evened out. With `fromOtherSide` the player is the computer player that judges the deal and asks for enough;
/// without, the other one is, and offers no more than it must.
bool balanceDeal(const rules::Leader& player, rules::IntList& receive, const rules::IntList& give, int other,
                 rules::DealPricing pricing, bool fromOtherSide);

} // namespace ai
