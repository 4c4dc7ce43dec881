// A scenario that loads must give a game that plays: on its own map if it has one, else on a small generated world.
#include "ai/player/computer_strategist.h"
#include "autoplay/match/match.h"
#include "autoplay/match/seeded_game.h"
#include "base/path_resolver.h"
#include "fuzz/in_place_mutator.h"
#include "rules/game/game_state.h"
#include "rules/game/new_game.h"
#include "tests/support/temp_folder.h"

#include <algorithm>

namespace {

constexpr std::string_view kFileName = "Scenarios/fuzzed.bic";
constexpr int kPlayers = 3;

void playTwoTurns(core::Scenario scenario)
{
    static rules::SilentPorts ports;
    // Asked before the move below, after which `scenario` no longer holds its content.
    const bool hasMap = scenario.hasMap();
    rules::GameState state(std::move(scenario), std::make_unique<ai::ComputerStrategist>(), ports);
    if (hasMap) {
        // The start count is limited on a copy, so the scenario held by the state keeps the value
        // from the file. A count of 0 becomes 1, and one above `kMaxSeats` becomes `kMaxSeats`;
        // the same number then gives the player count.
        core::Map map = state.scenario.map;
        map.startCount = std::clamp(map.startCount, 1, rules::kMaxSeats);
        state.world.finishLoadedMap(map);
        // Without a start tile for the human seat the map is passed over before any setup.
        if (state.world.startTiles[rules::kHumanSeat] == -1)
            return;
        rules::newGameSetup(state, {.playerCount = map.startCount});
    } else {
        // The fixed seed makes the generated world repeatable, so a failing input fails again.
        autoplay::setUpSeededGame(state, {.seed = 7, .size = 0, .players = kPlayers});
    }
    autoplay::playMatch(state, {.turns = 2});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const test::TempFolder userFolder;
    static const base::PathResolver files(userFolder.path(), base::PathResolver::defaultDataFolder());

    if (!files.write(kFileName, base::ByteSpan(data, size)))
        return 0;
    core::Scenario scenario(files);
    if (scenario.loadSequence(kFileName) == core::ScenarioResult::Ok)
        playTwoTurns(std::move(scenario));
    return 0;
}
