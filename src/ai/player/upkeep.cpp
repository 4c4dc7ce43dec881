// The start of a player's turn: its feelings toward the others, and what it does about them.
#include "ai/diplomacy/approaches.h"
#include "ai/diplomacy/trespass.h"
#include "ai/diplomacy/war_decision.h"
#include "ai/player/computer_leader.h"
#include "ai/player/standing.h"

namespace ai {

using rules::Leader;
using rules::RelationFlag;
using rules::RelationRecord;

namespace {

// Credit toward a nation stops growing at ten times its number of cities: with 5 cities it grows
// only while below 50.
constexpr int kCreditPerCity = 10;

/// A counter that loses one with a chance of one in `odds` each turn.
struct Fading {
    rules::RelationCounter counter;
    int odds;
    const char* label;
};

// The larger the odds, the longer the memory: a point of `aggression` lasts 2 turns on average, a
// point of `nuclearAttackAgainstUs` 1024.
constexpr Fading kFadings[] = {
    {&RelationRecord::declaredWar, 64, "Leader AI Upkeep Declared War Rand"},
    {&RelationRecord::brokenDeals, 128, "Leader AI Upkeep Broken Deals Rand"},
    {&RelationRecord::militaryRetract, 256, "Leader AI Upkeep Military Extract Rand"},
    {&RelationRecord::passageViolation, 256, "Leader AI Upkeep Passage Violation Rand"},
    {&RelationRecord::diplomaticIncident, 32, "Leader AI Upkeep Diplomatic Incident Rand"},
    {&RelationRecord::actOfAggression, 4, "Leader AI Upkeep Act of Aggression Rand"},
    {&RelationRecord::demandedTribute, 32, "Leader AI Upkeep Demanded Tribute Rand"},
    {&RelationRecord::gaveTribute, 32, "Leader AI Upkeep Gave Tribute Rand"},
    {&RelationRecord::refusedTribute, 32, "Leader AI Upkeep Refused Tribute Rand"},
    {&RelationRecord::madeDeal, 16, "Leader AI Upkeep Made Deal Rand"},
    {&RelationRecord::nuclearAttackAgainstUs, 1024, "Leader AI Upkeep Nuclear Attack Against Us Rand"},
    {&RelationRecord::nuclearAttackAgainstFriends, 256, "Leader AI Upkeep Nuclear Attack Against Friends Rand"},
    {&RelationRecord::aggression, 2, "Leader AI Upkeep Act of Aggression Rand"},
    {&RelationRecord::refusedConversion, 512, "Leader AI Upkeep Refused Conversion Rand"},
    {&RelationRecord::razedCity, 512, "Leader AI Upkeep Razed City Rand"},
    {&RelationRecord::killedForeignCitizenSlave, 128, "Leader AI Upkeep Killed Foreign Citizen Slave Rand"},
    {&RelationRecord::toldUsToGetOut, 16, "Leader AI Upkeep Told Us To Get Out Rand"},
};

void countDown(int& counter)
{
    if (counter > 0)
        --counter;
}

void letMemoriesFade(rules::Game& game, RelationRecord& record)
{
    // Each counter draws for itself and loses at most one point a turn. One at zero or below makes
    // no draw, so it cannot turn negative here.
    for (const auto& [counter, odds, label] : kFadings) {
        if (record.*counter > 0 && game.random(odds, label) == 0)
            --(record.*counter);
    }
    countDown(record.recentDealValue);
    // A positive amount is dropped, while a negative one carries over: 3 becomes 0, but -2 stays
    // -2.
    record.aggressionThisTurn = std::min(record.aggressionThisTurn, 0);
}

/// Credit, the readiness to give in, grows only toward a stronger neighbour.
void updateCredit(Leader& player, const Leader& other)
{
    int& credit = player.credit[other.id];
    // A higher `powerRank` means a stronger nation. Halving in integers wears credit down to
    // nothing, as in 7, 3, 1, 0. Otherwise the gain grows with the gap in places: toward the
    // nation in 2nd place, a player in 6th gains 6 / (2 + 1) = 2 a turn, and one in 3rd gains 1.
    if (player.powerRank > other.powerRank || !player.sharesContinentWith(other.id) ||
        warScoreDifference(player, other.id) < 0)
        credit /= 2;
    else if (credit < kCreditPerCity * other.cityCount)
        credit += placeInPower(player) / (placeInPower(other) + 1);
}

void updateContacts(Leader& player)
{
    for (const int other : player.state.livingNations()) {
        if (!player.hasContact(other))
            continue;
        updateCredit(player, player.state.leader(other));
        // Counted down before `approachHumans` tests it, so a cooldown of 1 left from the last
        // turn no longer holds back an approach in this one.
        countDown(player.contactCooldown[other]);
        countDown(player.warGoal[other]);
    }
}

/// True when there was something to be said.
bool settlePendingMatter(Leader& player, int other)
{
    // At most one matter is settled in a call, in this order, so a greeting puts off a warning or
    // a complaint.
    const rules::RelationFlags flags = player.relationFlags[other];
    if (flags.has(RelationFlag::GreetingPending))
        player.greetPlayer(other, true);
    else if (flags.has(RelationFlag::TrespassLimitReached))
        orderOutOfTerritory(player, other);
    else if (isComplaintDue(player, other))
        complainAboutTrespass(player, other);
    else
        return false;
    return true;
}

/// Gives the players who have heard from this one.
core::PlayerSet settlePendingMatters(Leader& player)
{
    core::PlayerSet addressed;
    // Life is tested afresh for each nation, because a matter settled earlier in the loop may have
    // changed who is left.
    for (const int other : player.state.livingNations())
        addressed.set(other, player.state.isLiving(other) && settlePendingMatter(player, other));
    return addressed;
}

void dealWithComputerPlayers(Leader& player)
{
    rules::GameState& state = player.state;
    for (const int other : state.livingNations().without(player.id)) {
        if (!state.isHuman(other) && player.hasContact(other) &&
            state.game.random(4, "Leader AI Upkeep Deals Rand") == 0)
            player.considerAlliancesAndEmbargoes(other);
    }
}

void approachHumans(Leader& player, core::PlayerSet addressed)
{
    rules::GameState& state = player.state;
    // A single draw decides for all humans together: on about seven turns in eight none of them is
    // approached.
    if (state.game.random(8, "Leader AI Upkeep Diplomacy Rand") != 0)
        return;
    for (const int human : state.livingNations() & state.game.humanPlayers) {
        if (player.hasContact(human) && player.contactCooldown[human] <= 0 && !addressed.has(human) &&
            warIsWorthContinuing(player, human))
            approachHuman(player, human);
    }
}

} // namespace

// Humans go through this as well: their trespass tally, memories and agreements are kept up here,
// and only the decisions in between are left to computer players.
void ComputerLeader::aiUpkeep()
{
    if (isBarbarian())
        return;

    tallyTrespass(*this);
    // Fading comes before `updateContacts`, whose credit rule compares the `aggression` of both
    // sides and so reads this player's value as already faded.
    for (const int other : state.livingNations().without(id))
        letMemoriesFade(state.game, relations[other]);

    if (!isHuman()) {
        updateContacts(*this);
        const core::PlayerSet addressed = settlePendingMatters(*this);
        // At a meeting it may have sold its last city.
        if (!isAlive())
            return;
        considerWar(*this);
        dealWithComputerPlayers(*this);
        approachHumans(*this, addressed);
    }
    reviewAgreements();
}

} // namespace ai
