// How a player leaves the game, and a computer player's one reprieve.
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/game/victory.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"
#include "rules/world/map_queries.h"

namespace rules {

namespace {

/// A refuge has nobody else within this many spiral entries.
constexpr int kRefugeClearance = core::spiralCount[5];
constexpr int kRefugeDefenders = 3;
constexpr int kRefugeTreasuries = 10;

// Without cities, one unit that can found a city is enough to stay in the game.
bool canCarryOn(const Leader& player)
{
    return player.cityCount > 0 ||
           player.units().any([](const Unit& unit) { return unit.unitType().has(core::OrderFlag::BuildCity); });
}

// Clears both directions, and runs before the last stand, so even a reprieved player loses its
// embassies and moles.
void recallAgents(Leader& player)
{
    for (const int slot : player.state.game.livingPlayers.without(player.id)) {
        Leader& other = player.state.leader(slot);
        player.embassy[slot] = player.mole[slot] = false;
        other.embassy[player.id] = other.mole[player.id] = false;
    }
}

// The tile itself must be empty, even of the player's own units. Around it the player's units are
// allowed, but no unit of others and no territory at all, whoever owns it.
bool isSecluded(const Leader& player, core::TilePos pos)
{
    const GameState& state = player.state;
    return occupantAt(state, pos, -1, false) == -1 &&
           !state.world.spiral(pos, kRefugeClearance).any([&](core::TilePos near) {
               const int stranger = unitOwnerAt(state, near, -1, false);
               return state.world.tileAt(near).owner() != 0 || (stranger != -1 && stranger != player.id);
           });
}

std::optional<core::TilePos> findRefuge(const Leader& player, int continent)
{
    const GameState& state = player.state;
    std::optional<core::TilePos> best;
    int bestValue = 0;
    for (const GameTile& tile : state.world.tiles()) {
        if (tile.continentId() != continent || tile.isWater() || !isSecluded(player, tile.pos()))
            continue;
        // Any secluded tile will do; the best site among them is taken.
        const int value = state.strategist().citySiteValue(state, tile.pos(), player.id, false);
        // The first candidate is accepted whatever its value, so a site worth less than zero can
        // still win. Of equal sites the earlier one stays.
        if (!best || value > bestValue) {
            bestValue = value;
            best = tile.pos();
        }
    }
    return best;
}

// Needs a computer player, a real continent and a reprieve not yet used. False means that the
// elimination goes on.
bool makeLastStand(Leader& player, int continent)
{
    if (player.isHuman() || continent < 0 || player.status.has(PlayerStatus::LastStandTaken))
        return false;
    const std::optional<core::TilePos> refuge = findRefuge(player, continent);
    const City* city = refuge ? player.createCity(*refuge) : nullptr;
    if (!city)
        return false;

    const core::GeneralRules& rules = player.state.scenario.rules;
    for (int i = 0; i < kRefugeDefenders; ++i)
        player.createUnit(city->bestDefensiveUnitType(false, true), *refuge);
    player.createUnit(city->bestOffensiveUnitType(), *refuge);
    player.createUnit(rules.startUnit1, *refuge);
    player.createUnit(rules.startUnit2, *refuge);
    // A starting treasury of 10 would bring 100 gold here. The product is taken in 64 bits and
    // addGold caps the sum.
    player.addGold(std::int64_t{kRefugeTreasuries} * rules.startingTreasury);
    // Set only once the new city stands, so a failed search does not use up the reprieve.
    player.status.set(PlayerStatus::LastStandTaken);
    return true;
}

/// Ends the deals with the player and those against it, and the war footing of its enemies.
void windUpAffairs(Leader& departed)
{
    // Expects the departed player to be off the list of living players, so that the loops meet
    // survivors only.
    GameState& state = departed.state;
    for (const int slot : state.game.livingPlayers) {
        Leader& survivor = state.leader(slot);
        departed.cancelAllDeals(slot, false);
        // Deals among the survivors can name the departed as the target of an alliance or embargo,
        // so each pair is checked in both directions.
        for (const int partner : state.game.livingPlayers.without(slot)) {
            survivor.cancelDealContaining(partner, DealItem::alliance(departed.id), false);
            survivor.cancelDealContaining(partner, DealItem::embargo(departed.id), false);
        }
    }
    for (const int slot : state.game.livingPlayers) {
        if (state.leader(slot).isAtWarWith(departed.id))
            state.leader(slot).demobilize();
    }
}

} // namespace

// True means that the player is out, also when it was out before. Force skips the test for cities
// and settlers but not the last stand.
bool Leader::checkElimination(int continent, int killer, bool force)
{
    if (isBarbarian())
        return false;
    if (!isAlive())
        return true;
    if (!force && canCarryOn(*this))
        return false;
    recallAgents(*this);
    if (makeLastStand(*this, continent))
        return false;

    state.game.humanPlayers.remove(id);
    // Must precede windUpAffairs, which would otherwise treat the departed as a survivor.
    state.game.livingPlayers.remove(id);
    state.game.racesInPlay.remove(raceId);
    removePossessions(killer);
    windUpAffairs(*this);

    // The local player's record names only a nation that conquered it; another's names whoever struck last.
    const bool conquered = killer > core::kBarbarians;
    if (conquered || !isLocal())
        destroyedBy = static_cast<std::int8_t>(killer);
    if (!isLocal()) {
        state.notifier.announcePlayerDestroyed(id, killer);
        // A negative killer stands for nobody and must not be used as an index. Barbarians do get
        // the award, though they cannot win by conquest below.
        if (killer >= core::kBarbarians)
            state.history.palaceRecords[killer].award(Achievement::DestroyedNation);
    } else if (conquered) {
        abandonGame(state, GameResult::Conquest, killer);
    } else {
        abandonGame(state, GameResult::NoVictory, bestAveragedPlayer(state));
    }
    return true;
}

} // namespace rules
