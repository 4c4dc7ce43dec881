/*
 * Builds game states that a few numbers determine: emptyGame supplies the rules and computer
 * players, and setUpSeededGame then fills such a fresh state with a world and its nations.
 */
#include "autoplay/match/seeded_game.h"

#include "ai/player/computer_strategist.h"
#include "rules/game/new_game.h"

#include <stdexcept>

namespace autoplay {

std::unique_ptr<rules::GameState> emptyGame(const base::PathResolver& files, rules::Ports ports)
{
    core::Scenario rules(files);
    rules.prepareNewGame();
    if (!rules.hasDefaultRules())
        throw std::runtime_error("cannot read the default rules, " + std::string(core::kDefaultRulesFile));
    return std::make_unique<rules::GameState>(std::move(rules), std::make_unique<ai::ComputerStrategist>(), ports);
}

void setUpSeededGame(rules::GameState& fresh, const GameRecipe& recipe)
{
    // One seed feeds the game's record, its random numbers and, further down, the map generator.
    fresh.game.seed = recipe.seed;
    fresh.game.difficulty = recipe.difficulty;
    fresh.rand = base::Rand(recipe.seed);

    rules::World& world = fresh.world;
    world.characteristics.worldSize = recipe.size;
    if (recipe.landForm)
        world.characteristics.landForm.selected = *recipe.landForm;
    // Read only after the size is set above, since the dimensions, start distance and default
    // player count all follow from it.
    const core::WorldSize& size = fresh.worldSize();
    world.width = size.width;
    world.height = size.height;
    world.startDistance = size.startDistance;
    // Capped at the number of seats, whether the count was asked for or comes from the size.
    world.startCount = std::min(recipe.players.value_or(size.playerCount), rules::kMaxSeats);
    world.reset();
    world.generate(recipe.seed);

    rules::Seating seating;
    seating.playerCount = world.startCount;
    if (recipe.humanRace)
        seating.human = rules::Seating::Human{*recipe.humanRace, {}};
    newGameSetup(fresh, seating);
}

} // namespace autoplay
