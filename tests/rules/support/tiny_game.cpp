/*
 * Builds a complete small game for each test and offers helpers that put records, cities and units
 * into it. The constructor loads the rules, hands a generated island to the world, registers the
 * starting tiles and then runs the normal new-game setup, which relies on all of these. The
 * helpers throw where the rules would return null or no index, so a test can use their results
 * unchecked.
 */
#include "tests/rules/support/tiny_game.h"

#include "base/math.h"
#include "rules/game/new_game.h"

#include <stdexcept>

namespace rules {
namespace {

constexpr int kSide = 40;
constexpr int kShore = 4;
constexpr core::TilePos kStarts[] = {{6, 6}, {32, 6}, {32, 32}};

core::Scenario defaultRules(const base::PathResolver& files)
{
    core::Scenario scenario(files);
    scenario.prepareNewGame();
    if (!scenario.hasDefaultRules())
        throw std::runtime_error("the default rules are not built: " + scenario.problem);
    return scenario;
}

// The size has to be set before `reset`, and the continents are computed last because they follow
// from the finished terrain.
core::Map island(const core::RuleSet& rules)
{
    core::Map map;
    map.width = kSide;
    map.height = kSide;
    map.reset(rules);
    map.characteristics.barbarianActivity = {core::BarbarianActivity::VillagesOnly,
                                             core::BarbarianActivity::VillagesOnly};
    for (const core::TilePos pos : map.positions()) {
        // Shifting by the shore turns the test into a range from 0: x = 4 gives 0 and x = 35 gives
        // 31, both below 32, while x = 36 gives 32 and is coast.
        const bool inland =
            base::inRange(pos.x - kShore, kSide - 2 * kShore) && base::inRange(pos.y - kShore, kSide - 2 * kShore);
        map.tileAt(pos).reset(inland ? core::TerrainType::Grassland : core::TerrainType::Coast);
    }
    map.computeContinents();
    return map;
}

template <typename Record>
int find(const std::vector<Record>& records, std::string_view name)
{
    const int index = core::indexOfName(records, name);
    if (index == core::kNone)
        throw std::runtime_error("the rules have no " + std::string(name));
    return index;
}

} // namespace

// The initialisers rely on the order of declaration in the class: the folder, the resolver and the
// ports exist before the state that uses them.
TinyGame::TinyGame(std::unique_ptr<Strategist> strategist)
    : files(userFolder.path(), base::PathResolver::defaultDataFolder()),
      state(defaultRules(files), std::move(strategist), ports)
{
    state.game.difficulty = 2;
    state.game.ruleOptions = {};
    state.world.finishLoadedMap(island(state.scenario));
    state.world.startTiles = core::MapHeader::kNoStarts;
    state.world.startCount = 0;
    // Start tiles are numbered from 1, hence the increment before use. The count ends at 3 and
    // also serves as the number of players below.
    for (const core::TilePos start : kStarts)
        state.world.startTiles[++state.world.startCount] = state.world.indexOf(start);

    newGameSetup(state, {.playerCount = state.world.startCount, .chosenRaces = {2, 3}, .human = Seating::Human{1}});
    // Drops the texts of the setup, so that `count` sees only what the test causes.
    ports.shown.clear();
}

// Uses the scenario as the test has changed it so far, and a passive strategist even if the
// fixture was given another one.
std::unique_ptr<GameState> TinyGame::freshState()
{
    return std::make_unique<GameState>(state.scenario, std::make_unique<PassiveStrategist>(), ports);
}

int TinyGame::unitType(std::string_view name) const
{
    return find(state.scenario.unitTypes, name);
}

int TinyGame::improvement(std::string_view name) const
{
    return find(state.scenario.buildings, name);
}

int TinyGame::tech(std::string_view name) const
{
    return find(state.scenario.techs, name);
}

int TinyGame::government(std::string_view name) const
{
    return find(state.scenario.governments, name);
}

int TinyGame::good(std::string_view name) const
{
    return find(state.scenario.goods, name);
}

// `size` can only enlarge the city: a city born with 1 citizen and asked for 3 gets 2 more, and a
// smaller request changes nothing.
City& TinyGame::addCity(int owner, core::TilePos pos, int size)
{
    City* city = player(owner).createCity(pos);
    if (!city)
        throw std::runtime_error("no city can stand there");
    if (size > city->size)
        city->addCitizens(size - city->size);
    return *city;
}

Unit& TinyGame::addUnit(int owner, int type, core::TilePos pos)
{
    Unit* unit = player(owner).createUnit(type, pos);
    if (!unit)
        throw std::runtime_error("the unit cannot be created");
    return *unit;
}

void TinyGame::arrangeDraws(std::initializer_list<std::pair<int, int>> rangesAndValues)
{
    // Takes the seed by value, so trying the draws does not advance the game's own generator.
    const auto fits = [&](std::uint32_t seed) {
        return std::ranges::all_of(rangesAndValues, [&](std::pair<int, int> draw) {
            return base::RandomGenerator::nextBelow(seed, draw.first) == draw.second;
        });
    };
    // Searches by trial, so the work grows with the product of the ranges: a single draw below
    // 1000 takes about a thousand tries. After the last seed the counter wraps to 0, which ends a
    // hopeless search.
    for (state.game.seed = 1; !fits(state.game.seed); ++state.game.seed) {
        if (state.game.seed == 0)
            throw std::runtime_error("no seed gives these draws");
    }
}

} // namespace rules
