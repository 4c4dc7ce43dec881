#include "interface/orders/orders.h"
#include "engine/widgets/menu.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "rules/city/city.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"
#include "tour/tour.h"

namespace tour {
namespace {

using engine::Key;
using engine::withControl;
using rules::Unit;

class Orders : public Tour {
protected:
    base::Point at(core::TilePos pos) { return context().mainScreen().view().tileCentre(pos); }

    Unit& add(std::string_view type, core::TilePos pos)
    {
        return *player().createUnit(core::indexOfName(game().scenario.unitTypes, type), pos);
    }

    void select(Unit& unit)
    {
        call([&] { game().stage.selectUnit(&unit); });
        driver.type("c");
    }

    void shootMap(std::string_view name)
    {
        driver.pass(200);
        shoot(name);
    }

    void visit(std::string_view name, std::string_view widget)
    {
        driver.waitFor(widget);
        shoot(name);
        driver.press(Key::Escape);
    }
};

TEST_F(Orders, FirstTurn)
{
    startEarlyGame();
    const core::TilePos start = interface::selectedUnit(context())->pos;
    // The land about the landing has been seen from the boats and by the first scouts, so that the first city's
    // ground and the country round it lie in the light.
    for (const core::TilePos pos : game().world.spiral(start, core::spiralCount[6]))
        player().updateVisibility(pos);
    while (!interface::selectedUnit(context())->hasStrategy(core::Strategy::Settle))
        driver.type("w");
    driver.moveTo(driver.waitFor("B: Found a city").clientOnScreen().centre());
    driver.pass(1200);
    shoot("orders_first_move");
    driver.moveTo({512, 384});
    driver.type("b");
    visit("orders_new_city", "NEWCITY");
}

TEST_F(Orders, SettlerInAGrownRealm)
{
    startLateGame();
    // Everyone else has had orders this turn, so that the orders shown are the new settler's own.
    for (Unit& unit : player().units())
        unit.skipTurn();
    const core::TilePos capital = player().capital()->pos();
    Unit& settler = add("Settler", capital);
    select(settler);
    // The settler stands left of the middle, clear of the dialogs that open in the middle of the screen.
    const auto recentre = [&] {
        context().mainScreen().view().centreOn(capital + core::TilePos{4, 2}, interface::Centring::Force);
        driver.pass(200);
    };
    recentre();

    // The goal is dry land some way off, so that the way there takes a few turns.
    const std::array goals = {core::TilePos{5, -3}, core::TilePos{6, 2}, core::TilePos{4, 4},  core::TilePos{-4, 4},
                              core::TilePos{3, 3},  core::TilePos{2, 4}, core::TilePos{-3, 3}, core::TilePos{4, -2}};
    const auto goal = std::ranges::find_if(goals, [&](core::TilePos offset) {
        const core::Tile& tile = game().world.tileAt(game().world.wrap(capital + offset));
        return tile.isLand() && !tile.hasCity();
    });
    ASSERT_NE(goal, goals.end());
    driver.type("g");
    recentre();
    // Low in the tile, so that the pointer stays clear of the count of turns.
    driver.moveTo(at(game().world.wrap(capital + *goal)) + base::Point{0, 26});
    shootMap("orders_go_to");
    driver.click(at(capital), platform::MouseButton::Right);
    recentre();

    driver.type("d");
    driver.waitFor("DISBAND_NONCOM");
    shoot("orders_disband");
    answer("DISBAND_NONCOM", 1);
    driver.press(withControl(Key::M));
    visit("orders_main_menu", "GMENU_MAIN");
    driver.press(withControl(Key::M));
    driver.type("m");
    visit("orders_map_menu", "GMENU_MAP");

    game().game.preferences.set(rules::Preference::WaitAtEndOfTurn);
    while (interface::selectedUnit(context()))
        driver.type(" ");
    driver.waitUntil([&] { return interface::ordersOf(context()).turn.isBlinkLit(); });
    shoot("orders_end_of_turn");
}

TEST_F(Orders, LateGame)
{
    startLateGame();
    const core::TilePos capital = player().capital()->pos();
    Unit& ship = add("Transport", capital);
    Unit* passenger = nullptr;
    for (const std::string_view type : {"Marine", "Marine", "Tank", "Howitzer", "Worker"}) {
        passenger = &add(type, capital);
        passenger->loadInto(ship);
    }
    select(ship);
    // The cargo strip stands at the panel's corner; the map is moved so that only sea lies under it.
    context().mainScreen().view().centreOn(capital + core::TilePos{2, 2}, interface::Centring::Force);
    driver.pass(200);
    driver.click({850, 560});
    shootMap("orders_cargo");
    // A passenger takes the order, so that the ship's cargo strip closes before the next scenes.
    call([&] { game().stage.selectUnit(passenger); });

    driver.click(at(capital), platform::MouseButton::Right);
    // The pointer rests on the worker's row, which stands out on its lit band.
    const auto& tileMenu = dynamic_cast<engine::Menu&>(driver.waitFor("tile menu"));
    driver.moveTo(tileMenu.rectLocalToScreen(tileMenu.rowRect(2)).centre());
    driver.pass(200);
    visit("orders_tile_menu", "tile menu");
    // The city stands high on the screen, so that its list drops down clear of the panels below.
    const core::TilePos viewed = context().mainScreen().view().centre();
    context().mainScreen().view().centreOn(capital + core::TilePos{0, 6});
    driver.pass(200);
    driver.backend().keyDown(Key::Shift);
    driver.click(at(capital), platform::MouseButton::Right);
    driver.backend().keyUp(Key::Shift);
    visit("orders_production_menu", "production menu");
    context().mainScreen().view().centreOn(viewed);
    driver.type("L");
    visit("orders_city_list", "city list");

    select(add("Fighter", capital));
    driver.press(withControl(engine::withShift(Key::G)));
    visit("orders_go_to_city", "GOTO_CITY");
    driver.type("r");
    driver.moveTo(at(capital + core::TilePos{-3, -1}));
    shootMap("orders_air_range");
}

} // namespace
} // namespace tour
