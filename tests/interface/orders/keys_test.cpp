/*
 * Drives the map keys during a human turn and checks what they do to units, cities, the view, and
 * the screens and popups that open. Each test puts units on the meadow with `select` or `add`,
 * sends keys through the driver, and reads the outcome from the game state, from `opened` or from
 * the prompter. Popups are either answered by key name through `answer` or worked by hand with
 * `waitFor` and keys. A turn that is still listening shows that a key neither ended it nor left a
 * question open.
 */
#include "interface/map/main_screen.h"
#include "interface/map/map_messages.h"
#include "interface/map/terrain_art.h"
#include "interface/orders/city_pickers.h"
#include "interface/orders/map_keys.h"
#include "interface/orders/unit_commands.h"
#include "tests/interface/orders/orders_test.h"

namespace interface {
namespace {

using core::TerrainType;
using core::TileFlag;
using engine::KeyCode;
using engine::withControl;
using engine::withShift;
using testing::ElementsAre;
using Keys = OrdersTest;

TEST_F(Keys, GiveAWorkerItsJobsAndStandingOrders)
{
    // One key press on `kField` and the order it should give. Terrain and overlays are set first,
    // since the same key can mean different jobs: Shift+C clears forest, jungle or, where there is
    // some, pollution.
    struct Case {
        KeyCode key;
        UnitOrder order;
        TerrainType terrain = TerrainType::Grassland;
        core::TileFlags overlays = {};
    };
    // Shift+R is listed twice: without a road it gives no order, and with one it starts a
    // railroad.
    const Case cases[] = {
        {Key::M, UnitOrder::Mine},
        {Key::R, UnitOrder::Road},
        {withShift(Key::R), UnitOrder::None},
        {withShift(Key::R), UnitOrder::Railroad, TerrainType::Grassland, TileFlag::Road},
        {Key::I, UnitOrder::Irrigation},
        {Key::N, UnitOrder::PlantForest},
        {Key::S, UnitOrder::Fort},
        {withControl(Key::F), UnitOrder::Fort},
        {Key::F, UnitOrder::Fortified},
        {withShift(Key::C), UnitOrder::ClearForest, TerrainType::Forest},
        {withShift(Key::C), UnitOrder::ClearJungle, TerrainType::Jungle},
        {withShift(Key::C), UnitOrder::ClearPollution, TerrainType::Forest, TileFlag::Pollution},
        {withControl(Key::I), UnitOrder::IrrigateForCity},
        {withShift(Key::I), UnitOrder::ImproveCityTiles},
        {withControl(Key::N), UnitOrder::AutoWork},
        {withShift(Key::F), UnitOrder::AutoClearForests},
        {withShift(Key::J), UnitOrder::AutoClearJungles},
        {withShift(Key::P), UnitOrder::AutoClearPollution},
        {Key::E, UnitOrder::Explore},
        {Key::J, UnitOrder::None},
        {engine::withAlt(Key::F), UnitOrder::None},
    };
    // Technologies and goods would otherwise keep some of these jobs from being offered.
    learnEverything();
    // This tile touches `kField` and gives the irrigation there its source of water.
    tile({23, 31}).setFlags(TileFlag::Irrigation);
    for (const auto& [key, order, terrain, overlays] : cases) {
        // `setFlags` adds to what is there, so the overlays of the case before have to go first.
        tile(kField).clearFlags(core::kOverlayFlags);
        tile(kField).setTerrainType(terrain);
        tile(kField).setFlags(overlays);
        Unit& worker = select("Worker", kField);
        driver.press(key);
        EXPECT_EQ(worker.order, order) << std::hex << key.code();
        EXPECT_EQ(worker.aiTarget, key.key == Key::I && order != UnitOrder::Irrigation ? home->id : -1);
        // Takes the worker away so that the next case starts with a single one on the field.
        worker.remove();
    }
}

// Calls `handleMapKey` directly, because here the character and the key have to be chosen apart
// from each other.
TEST_F(Keys, WithAltTheCharacterTypedIsTheCommand)
{
    const Unit& unit = select("Warrior", kHome);
    // A null character means that nothing was typed, so with Alt even F1, the arrow and Escape do
    // nothing.
    for (const Key key : {Key::F1, Key::Left, Key::Escape, Key::Enter, Key::F})
        handleMapKey(context, '\0', engine::withAlt(key));
    driver.settle();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(unit.pos, kHome);
    EXPECT_EQ(driver.find("REALLYQUIT"), nullptr);
    EXPECT_FALSE(isTurnOver());

    // `runCommand` marks a command as under way while the key arrives, and the key is dropped.
    orders().turn.runCommand([&] { handleMapKey(context, 'f', engine::withAlt(Key::G)); });
    EXPECT_EQ(unit.order, UnitOrder::None) << "not in the middle of a command";
    // The key is G but the character is f, and the unit fortifies: the character wins.
    handleMapKey(context, 'f', engine::withAlt(Key::G));
    EXPECT_EQ(unit.order, UnitOrder::Fortified);
}

TEST_F(Keys, OnlyWorkersAreAutomated)
{
    for (const bool shift : {false, true}) {
        const Unit& worker = select("Worker", kField);
        driver.type(shift ? "A" : "a");
        EXPECT_TRUE(worker.automated);
        // Both letters automate the worker; the capital one also tells it to keep existing
        // improvements.
        EXPECT_EQ(worker.flags.has(rules::UnitFlag::KeepsImprovements), shift);
    }
    const Unit& warrior = select("Warrior", kField);
    // F, J and P as capitals are orders for automated workers, so the warrior does not fortify
    // either.
    driver.type("aAFJP");
    EXPECT_TRUE(warrior.awaitsOrders());
}

TEST_F(Keys, ArrowsMoveTheUnitOrWithNumLockTheView)
{
    // Both lists run clockwise from the upper right, in the order of `core::tileSpiral` from index
    // 1. That is why the key for a direction is at `direction - 1`.
    constexpr Key kArrows[] = {Key::PageUp, Key::Right, Key::PageDown, Key::Down,
                               Key::End,    Key::Left,  Key::Home,     Key::Up};
    constexpr Key kKeypad[] = {Key::Numpad9, Key::Numpad6, Key::Numpad3, Key::Numpad2,
                               Key::Numpad1, Key::Numpad4, Key::Numpad7, Key::Numpad8};
    for (const bool numLock : {false, true}) {
        driver.backend().setNumLock(numLock);
        for (int direction = 1; direction <= core::kDirectionCount; ++direction) {
            Unit& unit = select("Warrior", kHome);
            driver.press((numLock ? kKeypad : kArrows)[direction - 1]);
            EXPECT_EQ(unit.pos, kHome + core::tileSpiral[direction]);
            // Each unit starts from the capital, and the one that has moved is taken away before
            // the next.
            unit.remove();
        }
    }
    // Num lock is still on from the last round, so the plain arrow now moves the view and not the
    // unit.
    const Unit& unit = select("Warrior", kHome);
    driver.press(Key::Left);
    EXPECT_EQ(unit.pos, kHome);
    EXPECT_LT(view().centre().x, kHome.x);
    driver.type("c");
    EXPECT_EQ(view().centre(), kHome);
}

TEST_F(Keys, AStepLeavesTheModeInHand)
{
    // The go-to mode is switched on before the step, and the step must neither cancel it nor
    // change the selection.
    const Unit& rider = select("Horseman", kField);
    driver.type("g");
    driver.press(Key::Right);
    EXPECT_EQ(rider.pos, kField + core::tileSpiral[core::kEast]);
    EXPECT_EQ(orders().selection.selectedUnit(), &rider);
    EXPECT_EQ(orders().pointer.mode(), PointerMode::GoTo);
}

TEST_F(Keys, ARefusedStepSaysWhyButADeclinedWarDoesNot)
{
    // The rival stands one step east of `kField`, so the right arrow leads straight into its tile.
    add("Warrior", {24, 30}, kRival);
    const Unit& warrior = select("Warrior", kField);
    driver.press(Key::Right);
    EXPECT_TRUE(warrior.awaitsOrders());
    EXPECT_FALSE(player().isAtWarWith(kRival));
    // Turning down the war is the player's own choice and needs no explanation, so the message
    // list stays empty.
    EXPECT_TRUE(screen->messages().shown().empty());

    // A worker cannot attack whatever the answer, and this refusal is reported.
    select("Worker", kField);
    driver.press(Key::Right);
    ASSERT_EQ(screen->messages().shown().size(), 1U);
    EXPECT_EQ(screen->messages().shown().front().text, "This unit cannot attack.");
}

TEST_F(Keys, ACityIsFoundedOnceItHasANameOfItsOwn)
{
    const Unit& settler = select("Settler", kFarField);
    // Escape in the name popup calls the founding off, and the settler keeps its turn.
    driver.type("b");
    driver.waitFor("NEWCITY");
    driver.press(Key::Escape);
    EXPECT_TRUE(settler.awaitsOrders());

    driver.type("b");
    // The first name is taken by the capital and the second is blank. Each one leads to a
    // complaint, and after it the name is asked for again, which is why the loop waits for the
    // same popup twice.
    for (const std::string_view refused : {"Home", "  "}) {
        driver.waitFor("NEWCITY");
        driver.type(refused);
        driver.press(Key::Enter);
        driver.waitFor("BADCITYNAME");
        driver.press(Key::Enter);
    }
    // The outer blanks are dropped, and HOME counts as different from Home because case matters.
    // The popup is already open again after the last complaint.
    driver.type(" HOME ");
    driver.press(Key::Enter);
    EXPECT_TRUE(settler.isRemoved());
    EXPECT_THAT(opened, ElementsAre("city HOME"));
}

TEST_F(Keys, BMeansWhatSuitsTheUnitAndThePlace)
{
    // In a city the worker joins it, which raises the size to 2.
    select("Worker", kHome);
    driver.type("B");
    EXPECT_EQ(home->size, 2);

    // The player has one city, so the limit has to be 1 for an army to be possible.
    game().scenario.rules.citiesPerArmy = 1;
    select("Leader", kHome);
    driver.type("b");
    EXPECT_TRUE(selectedUnit(context)->isArmy());

    const Unit& soldier = select("Warrior", kHome);
    // The army made above is still in the capital, and the warrior boards it.
    driver.type("l");
    EXPECT_NE(soldier.getArmy(), nullptr);
}

TEST_F(Keys, PillageUnloadAndFinishABuild)
{
    tile(kFarField).setFlags(TileFlag::Mine);
    select("Warrior", kFarField);
    driver.type("p");
    EXPECT_FALSE(tile(kFarField).hasMine());

    Unit& ship = add("Galley", kHome);
    const Unit& passenger = select("Warrior", kHome);
    // The same key boards when a passenger is selected and unloads when the ship is, hence the
    // change of selection between the two presses.
    driver.type("l");
    EXPECT_EQ(passenger.carrier(), &ship);
    orders().selection.selectUnit(&ship);
    prompter.answer = 1; // Everybody gets off.
    driver.type("l");
    EXPECT_EQ(passenger.carrier(), nullptr);

    // Sets something unfinished for the leader to complete; the test then compares the stored
    // shields with the full cost.
    home->setProduction(rules::Build::improvement(core::indexOfName(game().scenario.buildings, "Barracks")), false);
    select("Leader", kHome);
    driver.press(withControl(Key::H));
    EXPECT_EQ(home->shieldsStored, home->productionCost());
}

TEST_F(Keys, DisbandingAndUpgradingNeedAYes)
{
    const Unit& worker = select("Worker", kField);
    driver.type("d");
    // In these popups choice 1 declines and 0 agrees, the reverse of the question about quitting.
    answer("DISBAND_NONCOM", 1);
    EXPECT_FALSE(worker.isRemoved());
    driver.type("d");
    answer("DISBAND_NONCOM", 0);
    EXPECT_TRUE(worker.isRemoved());

    learnEverything();
    player().setGold(5000);
    const Unit& spearman = select("Spearman", kHome);
    // Even with the technology and the gold, an upgrade is refused until the city has its
    // Barracks.
    EXPECT_FALSE(performUnitAction(context, core::OrderFlag::Upgrade));
    build(*home, "Barracks");
    driver.type("u");
    answer("UPGRADE", 1);
    EXPECT_FALSE(spearman.isRemoved());

    // Read before the upgrade, while the spearman is still in play. Its replacement is a new unit,
    // so the old one counts as removed and the new type is counted instead.
    const int successor = spearman.getUpgradeType();
    driver.type("u");
    answer("UPGRADE", 0);
    EXPECT_TRUE(spearman.isRemoved());
    EXPECT_EQ(player().unitsOfType[successor], 1);
}

// The three refusals and the success come in the order of the checks: first a base, then the gold
// for the whole group.
TEST_F(Keys, UpgradeAllTakesOnlyThoseAtABaseAndAllOrNone)
{
    learnEverything();
    const Unit& afield = add("Spearman", kField);
    const Unit& other = add("Spearman", kHome);
    const Unit& selected = select("Spearman", kHome);
    const int cost = selected.getUpgradeCost();
    // One gold short of two upgrades. It would pay for one of them, yet neither is made.
    player().setGold(2 * cost - 1);

    driver.type("U");
    answer("NO_UNITS_TO_UPGRADE_ALL", 0);
    build(*home, "Barracks");
    driver.type("U");
    answer("NO_GOLD_TO_UPGRADE_ALL", 0);
    // The missing coin makes the sum exact, so the treasury ends at 0. The spearman in the field
    // is not counted in the price.
    player().addGold(1);
    driver.type("U");
    answer("UPGRADE_ALL", 0);

    EXPECT_EQ(player().gold, 0);
    EXPECT_TRUE(other.isRemoved() && selected.isRemoved() && !afield.isRemoved());
}

TEST_F(Keys, OpenTheScreens)
{
    // Relies on F1 to F12 being consecutive values of the enumeration.
    for (int key = static_cast<int>(Key::F1); key <= static_cast<int>(Key::F12); ++key)
        driver.press(static_cast<Key>(key));
    driver.type("D");
    driver.press(withControl(Key::C));
    // The list is in order of opening. The number after "page" comes from the recorded `pageFor`:
    // 13000 is 1000 * 13 + 0, category 13 and index 0.
    EXPECT_THAT(opened,
                ElementsAre("advisor 0", "advisor 1", "advisor 2", "advisor 3", "advisor 4", "advisor 5", "wonders",
                            "histograph", "palace 1", "spaceship", "demographics", "diplomacy -1", "page 13000"));
}

TEST_F(Keys, ChangeTheViewDirectlyOrThroughTheMenus)
{
    const auto isReduced = [&] { return game().game.gameFlags.has(rules::GameFlag::ReducedView); };
    // Waits for each menu before typing, since the letter would otherwise go to whatever has the
    // keys at that moment.
    const auto fromMapMenu = [&](std::string_view letter) {
        driver.press(withControl(Key::M));
        driver.waitFor("GMENU_MAIN");
        driver.type("m");
        driver.waitFor("GMENU_MAP");
        driver.type(letter);
    };
    driver.type("z");
    driver.press(withControl(Key::G));
    EXPECT_TRUE(view().isZoomedOut() && screen->renderer().isGridOn());
    // The menu lines switch back what the two direct keys switched on, so both ways reach the same
    // settings.
    fromMapMenu("Z");
    fromMapMenu("g");
    EXPECT_FALSE(view().isZoomedOut() || screen->renderer().isGridOn());

    fromMapMenu("m");
    EXPECT_TRUE(isReduced());
    // In the reduced view Escape only leaves that view; the question about quitting must not come
    // up.
    driver.press(Key::Escape);
    EXPECT_FALSE(isReduced());
    EXPECT_EQ(driver.find("REALLYQUIT"), nullptr);
}

TEST_F(Keys, QOnlyClosesTheMainMenuWhoseLastLineQuits)
{
    driver.press(withControl(Key::M));
    // In the open menu the letter closes it, and the turn goes on.
    driver.type("q");
    EXPECT_TRUE(orders().turn.isListening());

    driver.press(withControl(Key::M));
    answer("GMENU_MAIN", 7);
    // Here choice 1 is the yes. Without it the turn would go on.
    answer("REALLYQUIT", 1);
    EXPECT_TRUE(isTurnOver());
}

TEST_F(Keys, ControlAndCapitalQLeaveTheProgram)
{
    // Declined first, to show that the question alone changes nothing, and then confirmed.
    driver.press(withControl(withShift(Key::Q)));
    answer("REALLYQUIT", 0);
    EXPECT_TRUE(orders().turn.isListening());

    driver.press(withControl(withShift(Key::Q)));
    answer("REALLYQUIT", 1);
    EXPECT_TRUE(isTurnOver());
    EXPECT_TRUE(context.isProgramEnding()) << "Escape is the key that goes back to the title";
}

TEST_F(Keys, EscapeGoesBackToTheTitle)
{
    driver.press(Key::Escape);
    answer("REALLYQUIT", 0);
    EXPECT_TRUE(orders().turn.isListening());

    driver.press(Key::Escape);
    answer("REALLYQUIT", 1);
    EXPECT_TRUE(isTurnOver());
    // The host is told to quit the game while the program itself goes on.
    EXPECT_TRUE(context.host().quitGame);
    EXPECT_FALSE(context.isProgramEnding()) << "Ctrl+Shift+Q is the key that leaves the program";
}

TEST_F(Keys, MobilizationIsOfferedOnlyWithItsTechnology)
{
    driver.type("M");
    EXPECT_TRUE(orders().turn.isListening());
    learnEverything();
    // Enter takes the line that is selected when the popup opens, and that one changes nothing.
    driver.type("M");
    driver.press(Key::Enter);
    EXPECT_EQ(player().mobilized, 0);
    driver.type("M");
    answer("CHANGEMOBILIZATION", 1);
    EXPECT_TRUE(player().isMobilized());
}

TEST_F(Keys, MissionsNeedAgentsAndAskWhichWhenThereAreBoth)
{
    // Gives the rival a city, so that what is missing at first is only an agent.
    game().leader(kRival).createCity({40, 30});
    driver.type("E");
    EXPECT_TRUE(orders().turn.isListening());

    player().embassy[kRival] = true;
    // With an embassy alone there is one kind of mission, so no second question follows the choice
    // of the rival.
    driver.type("E");
    answer("PICKWHOM", kRival);
    EXPECT_TRUE(orders().turn.isListening());

    player().mole[kRival] = true;
    const auto& buildings = game().scenario.buildings;
    // The building is found by its flag and not by its name. Together with the mole it makes spy
    // missions possible beside those of the embassy.
    for (int i = 0; i < static_cast<int>(buildings.size()); ++i) {
        if (buildings[i].has(core::SmallWonderFlag::AllowsSpyMissions))
            home->setImprovement(i, true);
    }
    player().makeContact(kRival);
    driver.type("E");
    answer("PICKWHOM", kRival);
    EXPECT_NE(driver.find("WHICHICON"), nullptr);
    // Turning the question down leaves the matter to the spies.
    driver.press(Key::Escape);
    ASSERT_FALSE(prompter.lists.empty());
    EXPECT_EQ(prompter.lists.back(), "ESPIONAGE_SPY_MISSION_SELECT");
}

TEST_F(Keys, CitiesArePickedFromLists)
{
    const rules::City& second = *player().createCity({40, 40}, -1, -1, "Second");
    const rules::City& foreign = *game().leader(kRival).createCity({40, 10}, -1, -1, "Far");
    EXPECT_EQ(cityListText(*home), "{Home}");
    EXPECT_EQ(cityListText(foreign), "[{Far}] [(" + foreign.owner().nationAdjective().text + ")]");
    driver.type("L");
    // City ids serve as the choices of the list, so a city can be picked without knowing its row.
    answer("city list", second.id);
    EXPECT_EQ(view().centre(), second.pos());

    const Unit& walker = select("Warrior", kField);
    driver.press(withControl(withShift(Key::G)));
    answer("GOTO_CITY", second.id);
    // A land unit gets a go-to order and has yet to travel, while the bomber below is in the other
    // city at once.
    EXPECT_EQ(walker.order, UnitOrder::GoTo);
    EXPECT_EQ(walker.gotoPos, second.pos());

    const Unit& flyer = select("Bomber", kHome);
    driver.press(withControl(withShift(Key::G)));
    answer("GOTO_CITY", second.id);
    EXPECT_EQ(flyer.pos, second.pos());
}

TEST_F(Keys, ShipsReachOnlyThePortsOfTheirOwnWaters)
{
    // The first two tiles join the capital at {20, 30} to the city at {17, 27}, step by diagonal
    // step. The third is separate water beside {40, 40}.
    for (const TilePos pos : {TilePos{19, 29}, TilePos{18, 28}, TilePos{42, 40}})
        tile(pos).setTerrainType(TerrainType::Coast);
    // The waters have to be worked out again after the terrain has changed, and before ports are
    // looked up.
    game().world.computeContinents();
    const rules::City* acrossTheLake = player().createCity({17, 27});
    player().createCity({40, 40});
    // The capital is in the list even for a ship that already lies there. The city at {40, 40} is
    // a port too, but on other water.
    EXPECT_THAT(citiesInReach(add("Galley", kHome)), ElementsAre(home, acrossTheLake));
    EXPECT_THAT(citiesInReach(add("Galley", {18, 28})), ElementsAre(home, acrossTheLake));
}

} // namespace
} // namespace interface
