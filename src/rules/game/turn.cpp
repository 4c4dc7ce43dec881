/*
 * Carries a game through one round. The human's turn is prepared and autosaved, and `endTurn` then
 * moves the computer players, runs the upkeep of all living players and advances the world and the
 * calendar. The host's quit flag is looked at between players and before the world advances.
 */
#include "rules/game/turn.h"

#include "core/io/calendar.h"
#include "rules/game/game_state.h"
#include "rules/game/world_events.h"
#include "rules/player/leader.h"

namespace rules {
namespace {

// Shared by human and computer players, so both start their moves from the same preparation.
void prepareToMove(Leader& player)
{
    player.aiUpkeep();
    player.reviewUnits();
    player.startUnitsTurn();
}

void playComputerPlayers(GameState& state)
{
    for (int slot = core::kPlayerSlots - 1; slot >= 0 && !state.host.quitGame; --slot) {
        if (!state.isLiving(slot) || state.isHuman(slot))
            continue;
        Leader& player = state.leader(slot);
        state.stage.releaseFortifyPoses(slot);
        prepareToMove(player);
        player.moveUnits(0);
        player.moveUnits(1);
        state.stage.showFortifyPoses(slot);
        state.host.pumpNonInputMessages();
    }
}

// Unlike the moves, upkeep includes human players and runs from the lowest slot up.
void runUpkeep(GameState& state)
{
    for (int slot = 0; slot < core::kPlayerSlots && !state.host.quitGame; ++slot) {
        if (!state.isLiving(slot))
            continue;
        state.leader(slot).turnUpkeep();
        state.host.pumpNonInputMessages();
    }
}

void publishHistoryBookIfDue(GameState& state)
{
    const Leader* reader = state.localLeader();
    if (!reader)
        return;
    // With a last book at -2000, a reader before the industrial era gets the next once the date
    // reaches -1000.
    const int yearsBetweenBooks = reader->era < core::kIndustrialEra ? 1000 : 500;
    if (state.game.date - state.history.lastBookDate < yearsBetweenBooks)
        return;
    // The rules decide when a book is due; a screen only shows it, so a game without one keeps the same dates.
    state.notifier.historyBook();
    state.history.lastBookDate = state.game.date;
}

void advanceWorld(GameState& state)
{
    applyGlobalWarming(state);
    applyResourceDepletion(state);
    markBestCities(state);
    publishHistoryBookIfDue(state);
    state.host.debugLine("begin city net update...\n");
    state.network.rebuildAll(/*blockade=*/true);
    state.strategist().rankPlayersByPower(state);

    Game& game = state.game;
    game.updateAverages();
    // The turn is raised first, so the date and the scores recorded next belong to the new turn,
    // while the averages above still see the old date.
    game.date = core::yearOfTurn(++game.turn, state.startYear);
    state.history.scores.recordTurn(state);

    state.stage.redrawControlPanel();
    state.stage.redrawMap();
    state.stage.turnAdvanced();
    state.flushRemovedObjects();
}

} // namespace

void startHumanTurn(GameState& state)
{
    // Needs a local player, as the pointer is used unchecked.
    prepareToMove(*state.localLeader());
    state.host.autosave();
}

void endTurn(GameState& state)
{
    state.stage.redrawControlPanel();
    {
        const BusyScope busy(state.host);
        playComputerPlayers(state);
        runUpkeep(state);
        // After a quit the turn number and date stay as they were.
        if (!state.host.quitGame)
            advanceWorld(state);
    }
    state.host.pumpNonInputMessages();
}

} // namespace rules
