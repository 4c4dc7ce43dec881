/*
 * Turns the player's choices into a running game. prepareNewGame leads the way: it settles the
 * seating, draws seeds, has the world made, checks that the human has a place to start, and enters
 * the game. The game's seed, its random generator and a generated world are fed by successive
 * calls of nextSeed, so the order of those calls decides what a given seed produces.
 */
#include "engine/engine.h"
#include "interface/context.h"
#include "interface/front_end/front_end.h"
#include "interface/front_end/player_setup_screen.h"
#include "interface/front_end/world_setup_screen.h"
#include "interface/popups/popups.h"
#include "interface/ports/audio.h"
#include "interface/settings/settings.h"
#include "rules/game/game_state.h"
#include "rules/game/saved_game.h"
#include "rules/player/leader.h"

namespace interface {

namespace {

constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 256;
constexpr int kFarthestStarts = 32;

// The division drops an odd unit: 101 becomes 100, while 10 is raised to 16 and 300 cut to 256.
// Both limits are even, so the rounding cannot leave the range.
int evenSide(int side)
{
    return std::clamp(side, kSmallestSide, kLargestSide) / 2 * 2;
}

// Writes the clamped index back, because `world` can come from a game with other rules: index 4
// becomes 2 when the rules now have three sizes. The rules must have at least one size, or the
// clamp's upper bound falls below its lower one.
const core::WorldSize& sizeOf(core::WorldCharacteristics& world, const core::RuleSet& rules)
{
    world.worldSize = std::clamp(world.worldSize, 0, rules.worldSizeCount() - 1);
    return rules.worldSizes[world.worldSize];
}

} // namespace

bool FrontEnd::runWorldSetup()
{
    return WorldSetupScreen(m_context).run(m_world);
}

bool FrontEnd::prepareNewGame(Setup setup, MapSource source)
{
    const core::Scenario& scenario = m_context.game().scenario;
    // A generated world takes its number of players from its size, a scenario's map from its
    // starting places. The clamp below keeps either one from 1 to kMaxSeats.
    const int worldPlayers =
        source == MapSource::Generator ? sizeOf(m_world, scenario).playerCount : scenario.map.startCount;
    const std::optional<rules::Seating> seating = chooseSeating(setup, std::clamp(worldPlayers, 1, rules::kMaxSeats));
    if (!seating)
        return false;
    m_context.settings().savePreferences(m_context.game().game.preferences);

    // The game's seed is drawn first, the generator's second, and createWorld draws a third for a
    // generated world. Another order would give another game for the same m_seed.
    m_context.game().game.seed = nextSeed();
    m_context.game().rand = base::Rand(nextSeed());
    createWorld(source, seating->playerCount);
    // A start tile of -1 means that the human has no place. Seeds and world are already written
    // into the current game by then, so it is exchanged for a blank one before the caller tries
    // again.
    if (m_context.game().world.startTiles[rules::kHumanSeat] == -1) {
        m_context.popups().ask("NO_PLACE_TO_START");
        clearFormerGame();
        return false;
    }
    enterNewGame(*seating);
    return true;
}

/// Nothing when the player cancels. What they have chosen is remembered either way, but stored only once confirmed.
std::optional<rules::Seating> FrontEnd::chooseSeating(Setup setup, int worldPlayers)
{
    rules::GameState& state = m_context.game();
    PreferenceRecord& remembered = m_context.settings().record;
    // Overwrites the remembered difficulty before the choices are built from it, so the tutorial
    // starts at level 0.
    if (setup == Setup::Tutorial)
        remembered.difficultyChoice = 0;

    const bool customRules = state.game.hasOption(rules::GameOption::CustomRules);
    PlayerChoices choices(state.scenario, customRules, worldPlayers, remembered.faction, remembered.difficultyChoice);
    choices.ruleBits = remembered.ruleBits;
    // Only Setup::Asked shows the screen, which edits `choices` in place. The other two count as
    // confirmed.
    const bool confirmed = setup != Setup::Asked || PlayerSetupScreen(m_context, choices).run();

    remembered.faction = choices.faction();
    state.game.difficulty = remembered.difficultyChoice = choices.difficulty;
    state.game.ruleOptions = remembered.ruleBits = choices.ruleBits;
    if (!confirmed)
        return std::nullopt;
    return setup == Setup::Asked ? choices.seating(m_context.rand())
                                 : quickSeating(choices, customRules, worldPlayers, m_context.rand());
}

void FrontEnd::createWorld(MapSource source, int players)
{
    rules::GameState& state = m_context.game();
    rules::World& world = state.world;
    if (source == MapSource::Scenario) {
        // A copy, so that the number of seated players does not overwrite the scenario's own start
        // count.
        core::Map map = state.scenario.map;
        map.startCount = players;
        return world.finishLoadedMap(map);
    }
    const core::WorldSize& size = sizeOf(m_world, state.scenario);
    // Size, start distance and start count go into the world first, as reset and generate are not
    // given them as arguments.
    world.characteristics = m_world;
    world.width = evenSide(size.width);
    world.height = evenSide(size.height);
    world.startDistance = std::clamp(size.startDistance, 1, kFarthestStarts);
    world.startCount = players;
    world.reset();
    world.generate(nextSeed());
}

// The traces of the former game, its autosaves and the entry for the latest save, are removed
// first. newGameSetup has to come before the music, which asks for the viewer's slot and era, and
// the game is entered last.
void FrontEnd::enterNewGame(const rules::Seating& seating)
{
    rules::GameState& state = m_context.game();
    rules::deleteAutosaves(state, m_context.engine().paths());
    m_context.settings().iniSetString(kLatestSaveKey, {});

    rules::newGameSetup(state, seating);
    m_context.audio().startEraMusic(m_context.viewerSlot(), m_context.viewer().era, /*buildUp=*/true);
    m_context.enterGame(GameOrigin::New);
}

std::uint32_t FrontEnd::nextSeed()
{
    // The call moves m_seed on in place. Its returned fraction is dropped, since the new state
    // itself serves as the seed.
    base::RandomGenerator::nextFraction(m_seed);
    return m_seed;
}

} // namespace interface
