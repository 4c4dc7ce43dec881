#include "rules/city/city.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "interface/ports/screens.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/tile_units.h"
#include "rules/unit/unit.h"
#include "screens/city/build_orders.h"
#include "screens/city/city_layout.h"
#include "tests/screens/city/city_rig.h"
#include "tour/tour.h"

namespace tour {
namespace {

namespace layout = screens::city_layout;
using platform::MouseButton;
using rules::City;

class CityTour : public Tour {
protected:
    using Tour::Tour;

    void open(City& city)
    {
        call([&] { city.refreshScreen(); });
        driver.waitFor("city screen");
    }

    City& largestCity()
    {
        City* largest = player().capital();
        for (City& city : player().cities())
            largest = city.size > largest->size ? &city : largest;
        return *largest;
    }

    /// A settled player has explored the country round its first city, so the map round the work area is not void.
    void revealLand() { game().game.gameFlags.set(rules::GameFlag::RevealMap); }
};

class WideCityTour : public CityTour {
protected:
    WideCityTour() : CityTour({1920, 1080}) { presetSettings("KeepRes=1\n"); }
};

TEST_F(CityTour, Town)
{
    startEarlyGame();
    City& city = test::foundCapital(*this);
    // A few turns on, its boxes are part filled.
    city.shieldsStored = 6;
    city.foodBox = 8;
    revealLand();
    open(city);
    shoot("city_town");
    driver.click(layout::kProductionButton.centre());
    shoot("city_town_builds");
    driver.type("g");
    const engine::Widget& governor = driver.waitFor("governor");
    shoot("governor_citizens");
    driver.click(governor.localToScreen({110, 50}));
    driver.click(driver.waitFor("Culture").localToScreen({188, 10}));
    shoot("governor_production");
}

TEST_F(CityTour, Riot)
{
    startEarlyGame();
    City& city = test::foundCapital(*this);
    city.governorFlags = {};
    city.addCitizens(7);
    city.foodBox = 14;
    city.shieldsStored = 4;
    call([&] { city.checkCivilDisorder(); });
    dismissUntilPlayersTurn();
    revealLand();
    open(city);
    driver.moveTo(layout::citizenRow(city.size).topLeft() + base::Point{20, 35});
    shoot("city_riot");
    driver.click(layout::citizenRow(city.size).topLeft() + base::Point{320, 40});
    driver.waitFor("unhappiness");
    shoot("city_riot_reasons");
}

TEST_F(CityTour, Metropolis)
{
    startLateGame();
    City& city = largestCity();
    const core::RuleSet& ruleSet = game().scenario;
    city.addCitizens(std::max(16 - city.size, 0));
    city.foodBox = 41;
    city.shieldsStored = city.productionCost() * 3 / 5;
    // A great city keeps a few of each kind of specialist, whose heads and outputs stand apart from the workers',
    // and its people are of more than one mood.
    player().luxuryRate = 4;
    player().scienceRate = 3;
    player().taxRate = 3;
    for (int type = 1; type < std::min(4, ruleSet.citizenTypeCount()); ++type)
        city.makeSpecialists(type == 2 ? 2 : 1, /*idleOnly=*/false, type);
    // Its garrison is foot soldiers, whose figures leave room for the health bar beside each, and a tank at the end
    // of the row, the newest units standing first.
    for (int count = 0; count < 14; ++count) {
        const char* type = count == 0 ? "Tank" : count % 2 == 0 ? "Marine" : "Paratrooper";
        player().createUnit(core::indexOfName(ruleSet.unitTypes, type), city.pos());
    }
    open(city);
    driver.moveTo(context().mainScreen().view().tileCentre(city.pos() + core::TilePos{1, 1}));
    shoot("city_metropolis");

    city.setProduction(rules::Build::unit(core::indexOfName(ruleSet.unitTypes, "Fighter")), /*ask=*/false);
    for (const rules::Build build : screens::offeredBuilds(city)) {
        if (build.isImprovement() && city.queueCount < 3)
            screens::queueAtCursor(city, build);
    }
    driver.click(layout::kProductionButton.centre());
    driver.moveTo(driver.waitFor("production list").clientOnScreen().centre());
    for (int notch = 0; notch < 14; ++notch)
        driver.turnWheel(-1);
    driver.click(layout::kImprovements.topLeft() + base::Point{60, 60}, MouseButton::Right);
    driver.waitFor("improvement menu");
    shoot("city_metropolis_builds");
}

TEST_F(WideCityTour, Capital)
{
    startLateGame();
    City& capital = *player().capital();
    // Its aircraft are based in its other cities, so that the row of its garrison is one of soldiers.
    City* airbase = nullptr;
    for (City& city : player().cities())
        airbase = &city != &capital ? &city : airbase;
    ASSERT_TRUE(airbase);
    for (rules::Unit* unit : rules::unitsAt(game(), capital.pos()).snapshot()) {
        if (unit->isAir())
            unit->moveTo(airbase->pos());
    }
    open(capital);
    shoot("city_wide");
}

} // namespace
} // namespace tour
