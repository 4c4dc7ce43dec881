/*
 * Lets a computer leader call on a human player with a greeting, a demand, a trade or a treaty. An
 * approach raises at most one subject: peace if the two are at war, otherwise tribute, then
 * trades, then treaties, each tried only if the one before came to nothing. Trades and treaties
 * sit in tables of builder functions, walked in order until one yields a proposal that is then
 * made. Whatever is chosen goes through one function, which opens the talks and starts the
 * cooldown for that human.
 */
#include "ai/diplomacy/approaches.h"

#include "ai/diplomacy/proposals.h"
#include "ai/diplomacy/trespass.h"
#include "ai/player/computer_leader.h"
#include "ai/player/standing.h"
#include "rules/diplomacy/meeting.h"

#include <span>

namespace ai {

using rules::DealPricing;
using rules::Leader;
using rules::TalkCode;

namespace {

constexpr int kTurnsBetweenApproaches = 30;
constexpr DealPricing kOpeningPrices{.randomize = true, .byRelation = true};
constexpr DealPricing kGreetingPrices{.byRelation = true};

/// A kind of proposal that is made one time in `odds` when it could be.
struct Overture {
    // Returns nothing when no such deal can be put together, which passes the turn to the next
    // entry.
    std::optional<Proposal> (*build)(const Leader&, int other, DealPricing);
    TalkCode line;
    int odds;
    const char* label;
};

// The order matters, since a later trade gets its chance only when the earlier ones fail. If all
// five can be built, luxuries come up half the time and each of the others one time in eight; the
// last, with odds of 1, is certain once reached.
constexpr Overture kTrades[] = {
    {proposeLuxuryTrade, TalkCode::LuxuryTrade, 2, "Leader Diplo AI Human Deal Luxury Rand"},
    {proposeTechTrade, TalkCode::TechTrade, 4, "Leader Diplo AI Human Deal Tech Rand"},
    {proposeTerritoryMapExchange, TalkCode::MapTrade, 3, "Leader Diplo AI Human Deal Territory Map Rand"},
    {proposeMapExchange, TalkCode::MapTrade, 2, "Leader Diplo AI Human Deal World Map Rand"},
    {proposeContactExchange, TalkCode::Communications, 1, "Leader Diplo AI Human Deal Communications Rand"},
};

// If all three can be built, the odds even out: a pact one time in three, an alliance half of the
// remaining two thirds, an embargo the last third.
constexpr Overture kTreaties[] = {
    {buildProtectionPact, TalkCode::MutualProtection, 3, "Leader AI Upkeep Protection Rand"},
    {buildAlliance, TalkCode::MilitaryAlliance, 2, "Leader AI Upkeep Alliance Rand"},
    {buildEmbargo, TalkCode::TradeEmbargo, 1, "Leader AI Upkeep Embargo Rand"},
};

/// A greeting and a demand for tribute must be heard; any other envoy may be turned away.
void callOn(Leader& player, int human, TalkCode line, const Proposal& proposal = {})
{
    if (player.state.isLocal(human)) {
        const bool mustBeHeard =
            line == TalkCode::FirstContact || line == TalkCode::FirstDeal || line == TalkCode::DemandTribute;
        // The talks are laid out from the human's side, so what the leader gives becomes their
        // items and what it receives becomes ours.
        player.state.prompter.openDiplomacy({.talkCode = line,
                                             .talkArgument = proposal.thirdParty,
                                             .other = player.id,
                                             .confirmed = mustBeHeard,
                                             .theirItems = proposal.give,
                                             .ourItems = proposal.receive});
    }
    // Starts even if the human is not local and no talks were opened here.
    player.contactCooldown[human] = kTurnsBetweenApproaches;
}

bool makeOverture(Leader& player, int human, std::span<const Overture> overtures)
{
    for (const auto& [build, line, odds, label] : overtures) {
        const std::optional<Proposal> proposal = build(player, human, kOpeningPrices);
        // The roll is made only for a proposal that exists, so an impossible deal uses up no
        // random number.
        if (proposal && player.state.game.random(odds, label) == 0) {
            callOn(player, human, line, *proposal);
            return true;
        }
    }
    return false;
}

// Ignores the odds: the first trade that can be built is offered. It goes out as FirstDeal instead
// of the trade's own line, which is what makes it one that must be heard.
bool greetWithTrade(Leader& player, int human)
{
    for (const Overture& trade : kTrades) {
        if (const std::optional<Proposal> proposal = trade.build(player, human, kGreetingPrices)) {
            callOn(player, human, TalkCode::FirstDeal, *proposal);
            return true;
        }
    }
    return false;
}

// Every condition must hold, and a later roll is made only if the earlier ones succeed. A leader
// in place 4 facing a human in place 2 passes the first test, as 4 <= 2 * 2, then has one chance
// in four; against a human in place 1 it never asks. A relation value of -5 leaves one chance in
// five, while zero or more passes that roll for certain.
bool daresToDemand(const Leader& player, int human)
{
    rules::Game& game = player.state.game;
    return placeInPower(player) <= 2 * placeInPower(player.state.leader(human)) &&
           game.random(placeInPower(player), "Leader AI Upkeep Tribute (Power) Rand") == 0 &&
           warScoreDifference(player, human) <= 0 &&
           game.random(std::max(1, -player.relationValue(human, false)), "Leader AI Upkeep Tribute (Mood) Rand") == 0 &&
           game.random(2 - aggressionOf(player), "Leader AI Upkeep Tribute (Aggression) Rand") == 0;
}

} // namespace

void approachHuman(Leader& player, int human)
{
    // War shuts out every other subject, even when no peace proposal can be built.
    if (player.isAtWarWith(human)) {
        if (const std::optional<Proposal> peace = proposePeaceTreaty(player, human, /*demanding=*/true))
            callOn(player, human, TalkCode::PeaceTreaty, *peace);
        return;
    }
    if (const auto tribute = buildTributeDemand(player, human); tribute && daresToDemand(player, human)) {
        callOn(player, human, TalkCode::DemandTribute, *tribute);
        return;
    }
    // Half the time trades are passed over. A trade that was tried but not made also falls through
    // to the treaties.
    if (player.state.game.random(2, "Leader AI Upkeep Human Deals Rand") == 1 && offerHumanDeal(player, human, false))
        return;
    makeOverture(player, human, kTreaties);
}

bool offerHumanDeal(Leader& player, int human, bool greeting)
{
    return greeting ? greetWithTrade(player, human) : makeOverture(player, human, kTrades);
}

void ComputerLeader::greetPlayer(int other, bool proposing)
{
    if (!state.isHuman(other)) {
        // Between two computer players both sides consider each other, since each call covers one
        // leader's view only.
        considerAlliancesAndEmbargoes(other);
        state.leader(other).considerAlliancesAndEmbargoes(id);
    } else if (!proposing) {
        callOn(*this, other, TalkCode::FirstContact);
    } else if (!offerHumanDeal(*this, other, true) &&
               relationFlags[other].has(rules::RelationFlag::TrespassComplaintPending)) {
        complainAboutTrespass(*this, other);
    }
}

} // namespace ai
