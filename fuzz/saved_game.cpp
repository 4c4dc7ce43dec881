// A saved game that loads must play on: two turns among computer players.
#include "rules/game/saved_game.h"
#include "autoplay/match/match.h"
#include "autoplay/match/seeded_game.h"
#include "base/path_resolver.h"
#include "fuzz/in_place_mutator.h"
#include "rules/game/game_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string dataFolder = base::PathResolver::defaultDataFolder();
    static const base::PathResolver files(dataFolder, dataFolder);
    static rules::SilentPorts ports;

    // Each input gets a fresh state, so nothing carries over from an earlier game, and a state
    // whose load failed is dropped without being played. Only the ports and the path resolver live
    // on between runs.
    const std::unique_ptr<rules::GameState> state = autoplay::emptyGame(files, ports);
    if (loadGame(*state, base::ByteSpan(data, size)) == rules::LoadResult::Loaded)
        autoplay::playMatch(*state, {.turns = 2});
    return 0;
}
