/*
 * Decides by repeated draws whether a player looks for a war this turn, and if so marks one nation
 * as the target. considerWar runs the tests of mood, growth and readiness, and the first that
 * fails ends the matter. chooseWarTarget then scores each nation that the player knows, is not at
 * war with and is not reluctant to attack. The score adds strength, appetite and weakness, and is
 * cut down for shared interests and risks. Nothing here declares war; the result is a relation
 * flag.
 */
#include "ai/diplomacy/war_decision.h"

#include "ai/best.h"
#include "ai/player/queries.h"
#include "ai/player/standing.h"
#include "base/math.h"
#include "rules/city/city.h"
#include "rules/world/map_queries.h"

namespace ai {

using core::Strategy;
using rules::Leader;
using rules::Pact;

namespace {

/// A misgiving stops the thought of war, but for one time in `odds`.
bool getsPast(const Leader& player, bool misgiving, int odds, const char* label)
{
    // No number is drawn when there is no misgiving. As the generator belongs to the game,
    // changing the order or the conditions of these tests shifts later draws as well.
    return !misgiving || player.state.game.random(odds, label) == 0;
}

// The first two tests are drawn every time, being given a misgiving outright. At aggression 0 the
// second passes one time in 24, at 2 one time in 16.
bool isInTheMood(const Leader& player)
{
    return getsPast(player, true, placeInPower(player), "Leader AI Upkeep War #1 Rand") &&
           getsPast(player, true, 24 - 4 * aggressionOf(player), "Leader AI Upkeep War #2 Rand") &&
           getsPast(player, player.countEnemies(true) != 0, 16, "Leader AI Upkeep War #3 Rand") &&
           getsPast(player, player.isInAnarchy(), 8, "Leader AI Upkeep War #4 Rand");
}

bool wouldRatherFightThanBuild(const Leader& player)
{
    const bool hasRoomToGrow = wantsMoreCities(player) && hasCitySiteOn(player, player.capitalContinent());
    const bool tiresOfWar = player.government().warWeariness != core::WarWeariness::None;
    return getsPast(player, hasRoomToGrow, 4, "Leader AI Upkeep War #5 Rand") &&
           getsPast(player, tiresOfWar, 2, "Leader AI Upkeep War #6 Rand");
}

// The first three tests grow stricter, and each one failed halves the chance. With 10 cities, 4
// attackers fail all three, leaving one chance in 8; 7 attackers and 15 defenders fail two,
// leaving one in 4.
bool feelsPrepared(const Leader& player)
{
    const int attackers = player.unitsWithStrategy(Strategy::Offence);
    const int defenders = player.unitsWithStrategy(Strategy::Defence);
    const int cities = player.cityCount;
    return getsPast(player, attackers < cities / 2 || defenders < cities, 2, "Leader AI Upkeep War #7 Rand") &&
           getsPast(player, attackers < cities / 2 || defenders < 2 * cities, 2, "Leader AI Upkeep War #8 Rand") &&
           getsPast(player, attackers < cities || defenders < 2 * cities, 2, "Leader AI Upkeep War #9 Rand") &&
           getsPast(player, player.gold <= goldReserve(player, kSmallReserve), 2, "Leader AI Upkeep War #10 Rand");
}

// Fewer troops per city mean more weakness: 4, 2 and 1 for none, one and two, and 0 from three
// upwards. Anarchy adds 1.
int weaknessOf(const Leader& target)
{
    constexpr int kByTroopsPerCity[] = {4, 2, 1};
    const int troops =
        perCity(target, target.unitsWithStrategy(Strategy::Offence) + target.unitsWithStrategy(Strategy::Defence));
    return (base::inRange(troops, std::ssize(kByTroopsPerCity)) ? kByTroopsPerCity[troops] : 0) +
           (target.isInAnarchy() ? 1 : 0);
}

} // namespace

void considerWar(Leader& player)
{
    // The capital is tested before the question of building, which looks at the capital's
    // continent.
    if (isInTheMood(player) && player.capital() && wouldRatherFightThanBuild(player) && feelsPrepared(player))
        chooseWarTarget(player);
}

int chooseWarTarget(Leader& player)
{
    Highest<int> target{-1, 0};
    for (const int other : player.state.livingNations().without(player.id)) {
        // Reluctance is drawn anew for each nation, so two calls in the same position can choose
        // differently.
        if (!player.isAtWarWith(other) && player.hasContact(other) && !isReluctantWarTarget(player, other))
            target.offer(other, warTargetValue(player, other));
    }
    if (target.item != -1)
        player.relationFlags[target.item].set(rules::RelationFlag::WarTarget);
    return target.item;
}

bool isReluctantWarTarget(const Leader& player, int other)
{
    if (player.warGoal[other] > 0)
        return true;
    // One common enemy and a protection pact make 2 ties, so the player gets over its reluctance
    // one time in 5. Without ties the draw has a single outcome, and there is no reluctance.
    const int ties = countCommonEnemies(player, other) + (player.hasPact(other, Pact::MutualProtection) ? 1 : 0) +
                     player.countAlliancesWith(other);
    return player.state.game.random(1 + 2 * ties, "") != 0;
}

int warTargetValue(const Leader& player, int other)
{
    const Leader& target = player.state.leader(other);
    // A sum of 36 becomes 27 if the target supplies the player with a good, then 18 and 12 with
    // two common enemies. Each step drops its fraction, so the order of the cuts matters.
    int value = 2 * strengthOf(target) + appetiteForWar(player, other) + weaknessOf(target);
    if (player.hasAnyGoodFrom(other))
        value = value * 3 / 4;
    for (int enemies = countCommonEnemies(player, other); enemies > 0; --enemies)
        value = value * 2 / 3;
    return discountForRisks(player, other, value);
}

bool warIsWorthContinuing(const Leader& player, int other)
{
    const int goal = player.warGoal[other];
    return !player.isAtWarWith(other) || goal == 0 || perCity(player, warScoreDifference(player, other)) >= goal;
}

int appetiteForWar(const Leader& player, int other)
{
    constexpr int kByRelationBand[] = {0, 1, 2, 4, 8};
    constexpr int kForNextDoorNeighbour = 64;
    int appetite = kByRelationBand[base::toInt(player.relationBand(other, false))];
    if (const rules::City* capital = player.capital()) {
        const rules::NearestCity nearest =
            nearestCity(player.state, capital->pos(), {.owner = other, .continent = capital->continent()});
        // Closeness fades quickly: 16 at distance 4, and 0 beyond 64. The lower bound of 1
        // prevents a division by zero.
        appetite += kForNextDoorNeighbour / std::max(1, nearest.distance);
    }
    return appetite;
}

int discountForRisks(const Leader& player, int other, int value)
{
    if (!player.sharesContinentWith(other))
        value /= 2;
    if (player.state.leader(other).countMutualProtectionPacts() > 0)
        value /= 2;
    if (player.hasPact(other, Pact::MutualProtection))
        value /= 2;
    // With one alliance a value of 40 becomes 20, and a lead of 3 points per city then leaves 5. A
    // negative difference counts as 0, so neither divisor falls below 1.
    value /= player.countAlliancesWith(other) + 1;
    return value / (perCity(player, std::max(0, warScoreDifference(player, other))) + 1);
}

} // namespace ai
