/*
 * Builds the main screen on a started engine and puts games on it for tests. The constructor loads
 * rules, labels, art and fonts before it creates the screen; startGame then swaps in a fresh game
 * on a given map. The two map helpers begin with the same prepared map of the requested size and
 * differ in how they fill it.
 */
#include "tests/interface/support/interface_rig.h"

#include "core/mapgen/map_generator.h"
#include "interface/style/fonts.h"
#include "interface/style/interface_art.h"
#include "interface/style/interface_style.h"
#include "interface/style/labels.h"
#include "rules/game/new_game.h"
#include "tests/rules/support/passive.h"

namespace test {
namespace {

constexpr int kNations = 2;
constexpr int kPlainGamma = 100;

core::Map ocean(base::Size size, const core::RuleSet& rules)
{
    core::Map map;
    map.width = size.width;
    map.height = size.height;
    map.startCount = kNations;
    map.reset(rules);
    map.characteristics.barbarianActivity = {core::BarbarianActivity::VillagesOnly,
                                             core::BarbarianActivity::VillagesOnly};
    return map;
}

} // namespace

// The factory given to the context uses the prompter and the ports, so both are declared before
// the context. It passes the silent stage, as there is no screen yet; startGame passes the
// screen's own stage instead.
InterfaceRig::InterfaceRig(base::Size screenSize)
    : EngineRig(engine::StartStep::All, screenSize),
      context({engine, settings, screens, ports.host,
               [this](core::Scenario rules) { return makeGame(std::move(rules), ports.stage); }},
              1)
{
    m_rules.prepareNewGame();
    // Throws when rules or labels are absent, so a test fails here and not later in the loading
    // steps that follow.
    if (!m_rules.hasDefaultRules() || !context.labels().load())
        throw std::runtime_error("the game's data is not built");
    context.art().loadInterfaceArt(kPlainGamma);
    context.fonts().loadFonts(engine, settings);
    interface::installWidgetDefaults(context);
    interface::applyInterfaceStyle(context);
    context.art().loadGameArt();

    screen = std::make_unique<interface::MainScreen>(context);
    // The context gets a bare pointer; the rig's unique_ptr keeps the ownership.
    context.setMainScreen(screen.get());
    screen->initInterface();
}

core::Map InterfaceRig::meadow(base::Size size, base::Flags<core::WrapFlag> wrap) const
{
    core::Map map = ocean(size, m_rules);
    map.wrapFlags = wrap;
    map.clear(core::TerrainType::Grassland, true);
    return map;
}

core::Map InterfaceRig::generatedWorld(base::Size size, std::uint32_t seed) const
{
    core::Map map = ocean(size, m_rules);
    map.characteristics.landForm = {core::LandForm::Pangaea, core::LandForm::Pangaea};
    map.characteristics.oceanCoverage = {core::OceanCoverage::Percent60, core::OceanCoverage::Percent60};
    core::generateMap(map, m_rules, seed);
    return map;
}

void InterfaceRig::startGame(const core::Map& map)
{
    // The rules are copied, so a later call starts again from the same ones.
    context.replaceGame(makeGame(m_rules, screen->stage()));
    rules::World& world = game().world;
    world.finishLoadedMap(map);
    // Drops the starts that came with the map and sets two by hand, before the setup that seats
    // the players. On a map 20 wide the rival's start is {14, 4}.
    world.startTiles = core::MapHeader::kNoStarts;
    world.startCount = kNations;
    world.startTiles[kHuman] = world.indexOf({4, 4});
    world.startTiles[kRival] = world.indexOf({world.width - 6, 4});
    rules::newGameSetup(game(), {.playerCount = kNations, .chosenRaces = {2}, .human = rules::Seating::Human{1}});
    context.enterGame(interface::GameOrigin::New);
}

std::unique_ptr<rules::GameState> InterfaceRig::makeGame(core::Scenario rules, rules::Stage& stage)
{
    return std::make_unique<rules::GameState>(std::move(rules), std::make_unique<rules::PassiveStrategist>(),
                                              rules::Ports{prompter, ports.notifier, stage, ports.host});
}

} // namespace test
