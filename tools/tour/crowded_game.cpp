/*
 * Sets up a game from a fixed seed, plays it on through silent ports and returns it as the bytes
 * of a save.
 */
#include "tour/crowded_game.h"

#include "autoplay/match/match.h"
#include "autoplay/match/seeded_game.h"
#include "rules/game/saved_game.h"

namespace tour {

std::string crowdedGame(const base::PathResolver& files)
{
    // Declared before the state that is built on it, so that it is destroyed after it.
    rules::SilentPorts ports;
    const auto state = autoplay::emptyGame(files, ports);
    autoplay::setUpSeededGame(*state, {.seed = 2, .size = 2, .players = 16});
    autoplay::playMatch(*state, {.turns = 200});
    return std::string(base::asText(rules::savedGameBytes(*state)));
}

} // namespace tour
