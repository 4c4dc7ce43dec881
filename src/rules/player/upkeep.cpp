// A player's share of the end of a turn. The order is fixed: each stage reads what those before it wrote.
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/barbarians.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"

namespace rules {

namespace {

/// The war weariness beyond which a government that is sensitive to it falls.
constexpr int kRevolutionWeariness = 80;
constexpr int kLowTreasury = 10;
// Odds of one in this number, drawn as random(n) == 0.
constexpr int kSupportFirstOdds = 8;
constexpr int kMoleForgottenOdds = 3;

core::PlayerSet otherNations(const Leader& player)
{
    return player.state.livingNations().without(player.id);
}

void endGoldenAgeIfDue(Leader& player)
{
    // The test for equality makes this happen in one turn only. Tile yields are collected again
    // here, ahead of collectCommerce(), so that this turn's income is already that of ordinary
    // times.
    if (player.goldenAgeEnd != player.state.game.turn)
        return;
    player.updateAllCities();
    if (player.isLocal())
        player.state.notifier.summary("SUMMARY_END_GOLDEN_AGE");
}

// Unit trends move towards 0 from both sides, so 3 becomes 2 and -2 becomes -1. Improvement trends
// only fall: a negative one stays as it is.
void fadeBuildTrends(Leader& player)
{
    for (std::int16_t& trend : player.unitTrend) {
        if (trend > 0)
            --trend;
        else if (trend < 0)
            ++trend;
    }
    for (std::int16_t& trend : player.improvementTrend) {
        if (trend > 0)
            --trend;
    }
}

void lookForContacts(Leader& player)
{
    for (const int other : otherNations(player)) {
        if (!player.hasContact(other))
            player.checkContact(other);
    }
}

void collectCommerce(Leader& player)
{
    for (const City& city : player.cities()) {
        player.researchPoints += city.commerceWithSpecialists(Commerce::Science);
        player.addGold(city.commerceWithSpecialists(Commerce::Tax));
    }
}

/// A payment arrives in full even when the payer cannot afford it.
void settlePayments(Leader& player)
{
    // Each player books only its own side. What others pay is credited here, while their
    // treasuries are charged in their own upkeep.
    for (const int other : otherNations(player))
        player.addGold(player.state.leader(other).paymentPerTurn[player.id]);
    // Widened before the sign is changed, so that the negation cannot overflow an int.
    for (const int other : otherNations(player))
        player.addGold(-std::int64_t{player.paymentPerTurn[other]});
}

void payMaintenance(Leader& player)
{
    const int due = player.buildingMaintenance(player.governmentId);
    // Compared before the payment changes the treasury. With 20 gold and 25 due an improvement is
    // sold; with exactly 25 gold nothing is. Level 0 is spared the sale.
    const bool fallsShort = due > player.gold;
    player.addGold(-due);
    if (fallsShort && player.level > 0)
        player.sellImprovementForMaintenance();
}

void payRunningCosts(Leader& player)
{
    // Whichever cost is paid first has the first claim on a short treasury. Usually that is
    // maintenance; in one turn out of eight, on average, it is unit support.
    if (player.state.game.random(kSupportFirstOdds, "Support Maint Order Rand") == 0) {
        player.payUnitSupport();
        payMaintenance(player);
    } else {
        payMaintenance(player);
        player.payUnitSupport();
    }
}

void advanceGovernment(Leader& player)
{
    if (player.isInAnarchy()) {
        // A count of 1 drops to 0 and ends the anarchy in the same turn. War weariness is looked
        // at only outside anarchy, and must exceed the limit: 80 is still tolerated, 81 is not.
        if (player.anarchyTurns > 0)
            --player.anarchyTurns;
        if (player.anarchyTurns == 0)
            player.endAnarchy();
    } else if (player.government().warWeariness == core::WarWeariness::High &&
               player.warWeariness() > kRevolutionWeariness) {
        player.startRevolution();
    }
}

/// Stolen plans go stale, and the watch for moles slackens.
void ageIntelligence(Leader& player)
{
    for (const int other : player.state.livingNations()) {
        if (!player.hasContact(other))
            continue;
        player.relationFlags[other].clear(RelationFlag::SeesAllUnits);
        // The random number is drawn only if a mole has been caught. Swapping the two conditions
        // would use up extra numbers and change the later course of the game.
        if (player.moleCaught[other] && player.state.game.random(kMoleForgottenOdds, "Espionage Upkeep Rand") == 0)
            player.moleCaught[other] = false;
    }
}

void offerPalaceAdditions(Leader& player)
{
    GameState& state = player.state;
    PalaceRecord& palace = state.history.palaceRecords[player.id];
    // Achievements are checked for each player who gets here, but only the local one is told of
    // them.
    palace.checkAchievements(state, player.id);
    if (!player.isLocal() || !palace.needsAnnouncement(state.host.largestPalacePartCount()))
        return;

    state.notifier.playSound(Sound::Celebration);
    // Marked before the question is put, so that declining it does not bring it back next turn.
    palace.markAnnounced();
    if (state.prompter.askOrCancel("PALACE_VIEW_UPGRADE") == 0)
        state.prompter.openPalaceView(player.id);
    state.stage.redrawMap();
}

void warnOfLowTreasury(const Leader& player)
{
    // Warns about the treasury expected after another turn: 30 gold at -25 a turn leaves 5 and
    // warns, while 40 leaves 15 and does not. Without a loss there is no warning, however little
    // gold there is.
    const int balance = player.goldPerTurn();
    if (balance < 0 && player.gold + balance < kLowTreasury)
        player.state.notifier.summary("SUMMARY_LOW_TREASURY");
}

} // namespace

void Leader::turnUpkeep()
{
    if (isBarbarian()) {
        barbarianUpkeep(state);
        return;
    }

    endGoldenAgeIfDue(*this);
    if (isHuman())
        fadeBuildTrends(*this);
    lookForContacts(*this);
    if (!isHuman())
        adjustRates();

    collectCommerce(*this);
    addGold(interest());
    settlePayments(*this);
    payRunningCosts(*this);
    for (City& city : m_cities)
        city.doTurn();
    // The last city may have starved or gone over to another nation.
    if (!isAlive())
        return;

    advanceGovernment(*this);
    // Uses the research points that collectCommerce() has added this turn.
    advanceResearch();
    culture.turnUpkeep();
    updateWarWeariness();
    ageIntelligence(*this);
    if (!isHuman()) {
        planDiplomatMissions();
        chooseGovernment();
        considerMobilization();
    }
    fitRatesToCap();
    offerPalaceAdditions(*this);
    if (isLocal())
        warnOfLowTreasury(*this);
}

void Leader::startUnitsTurn()
{
    for (Unit& unit : m_units)
        unit.startTurn();
}

void Leader::updateAllCities()
{
    for (City& city : m_cities)
        city.collectTileYields();
}

void Leader::recomputeCities()
{
    for (City& city : m_cities)
        city.recomputeYields();
}

} // namespace rules
