/*
 * Drives the map through simulated keys, clicks, drags and time, then reads back pointer modes,
 * unit orders, opened screens and single pixels. A typical case puts units on tiles, selects one,
 * presses a key to enter a pointer mode, aims at a tile and checks what the click did. Some cases
 * skip the input and call checkTarget, describeUnit, turnsForPath or citySiteEdges directly.
 * Commands and redraws take simulated time, so a check that depends on them comes after
 * driver.pass or waitUntil. Rules data such as unit types and building flags belongs to the
 * running game, so editing it changes units and cities that already exist.
 */
#include "engine/media/movie_player.h"
#include "interface/map/main_screen.h"
#include "interface/orders/city_site.h"
#include "interface/orders/unit_description.h"
#include "interface/ports/screens.h"
#include "interface/style/colours.h"
#include "interface/style/interface_art.h"
#include "tests/interface/orders/orders_test.h"

namespace interface {
namespace {

using core::TileFlag;
using engine::withControl;
using engine::withShift;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Not;
using testing::StartsWith;
using Pointer = OrdersTest;

// The tiles are prepared so that each differs in what it holds: a rival unit, a rival city, a
// road, a carrier on coast, an airport. A mode that confused two of these conditions would return
// the wrong list.
TEST_F(Pointer, EachModeTakesItsOwnTargets)
{
    constexpr TilePos kEnemy{24, 30};
    constexpr TilePos kEnemyCity{26, 34};
    constexpr TilePos kRoad{20, 26};
    constexpr TilePos kLake{18, 34};
    constexpr TilePos kAirport{10, 30};
    add("Warrior", kEnemy, kRival);
    add("Warrior", kField);
    game().leader(kRival).createCity(kEnemyCity);
    tile(kRoad).setFlags(TileFlag::Road);
    tile(kLake).setTerrainType(core::TerrainType::Coast);
    // The carrier is what puts the lake into the Rebase list; the same coast tile is refused for
    // an airdrop.
    add("Carrier", kLake);
    build(*player().createCity(kAirport), "Airport");
    const Unit& bomber = add("Bomber", kHome);

    // Each list must follow the order of the candidates below, because filtering keeps that order
    // and the vectors are compared element by element.
    const std::pair<PointerMode, std::vector<TilePos>> cases[] = {
        {PointerMode::Bombing, {kEnemy, kEnemyCity, kRoad}},
        {PointerMode::PrecisionBombing, {kEnemyCity}},
        {PointerMode::Airlift, {kAirport}},
        {PointerMode::Rebase, {kLake, kAirport, kHome}},
        {PointerMode::Airdrop, {kEnemyCity, kRoad, kAirport, kHome, kField}},
        {PointerMode::None, {}},
    };
    for (const auto& [mode, expected] : cases) {
        // The last candidate, {20, -2}, has a negative row and lies off the map, so it appears in
        // no expected list.
        std::vector<TilePos> taken{kEnemy, kEnemyCity, kRoad, kLake, kAirport, kHome, kField, {20, -2}};
        // What checkTarget refuses is erased, leaving the accepted tiles. The copy of mode gives
        // the lambda a variable of its own instead of a captured structured binding.
        std::erase_if(taken, [&, mode = mode](TilePos pos) { return !checkTarget(bomber, mode, {}, pos); });
        EXPECT_EQ(taken, expected) << static_cast<int>(mode);
    }
    // Range 3 admits an offset of (4, 2) and refuses (6, 2), which fits a distance of half the sum
    // of both offsets: 3 against 4.
    EXPECT_TRUE(checkTarget(bomber, PointerMode::Recon, 3, kHome + TilePos{4, 2}));
    EXPECT_FALSE(checkTarget(bomber, PointerMode::Recon, 3, kHome + TilePos{6, 2}));
    // The missile is given no range and accepts a distant tile on which nothing was placed.
    EXPECT_TRUE(checkTarget(add("ICBM", kHome), PointerMode::Bombard, {}, {50, 50}));
}

// The flags are changed on the building's rules entry, not on the city, so the airport already
// built at kAirport gains or loses the ability at once. Each assignment replaces the whole set,
// which leaves one flag at a time to explain the answer.
TEST_F(Pointer, AnAirliftLandsOnlyInACityThatTrainsAirUnits)
{
    using core::ImprovementFlag;
    constexpr TilePos kAirport{10, 30};
    build(*player().createCity(kAirport), "Airport");
    const Unit& paratrooper = add("Paratrooper", kHome);
    auto& airport = game().scenario.buildings[core::indexOfName(game().scenario.buildings, "Airport")];

    airport.improvementFlags = ImprovementFlag::AllowsAirTrade;
    EXPECT_FALSE(checkTarget(paratrooper, PointerMode::Airlift, {}, kAirport));
    airport.improvementFlags = ImprovementFlag::VeteranAirUnits;
    EXPECT_TRUE(checkTarget(paratrooper, PointerMode::Airlift, {}, kAirport));
}

// Each row selects a new unit, presses one key and compares the mode, then ends the mode and
// checks that the cursor is the ordinary one again. The Warrior pressing Ctrl+R is the
// counterexample: the key that starts RoadTo for a Worker starts nothing for it.
TEST_F(Pointer, KeysStartTheModesAndSpaceOrARightClickEndsThem)
{
    struct Case {
        std::string_view type;
        TilePos pos;
        engine::KeyCode key;
        PointerMode mode;
    };
    const Case cases[] = {
        {"Warrior", kField, Key::G, PointerMode::GoTo},
        {"Worker", kField, withControl(Key::R), PointerMode::RoadTo},
        {"Worker", kFarField, withControl(withShift(Key::R)), PointerMode::RailroadTo},
        {"Worker", kField, withControl(Key::B), PointerMode::ColonyTo},
        {"Warrior", kField, withControl(Key::R), PointerMode::None},
        {"Catapult", kField, Key::B, PointerMode::Bombard},
        {"Paratrooper", kHome, Key::A, PointerMode::Airdrop},
        {"Paratrooper", kHome, Key::T, PointerMode::Airlift},
        {"Bomber", kHome, Key::B, PointerMode::Bombing},
        {"Fighter", kHome, Key::R, PointerMode::Recon},
        {"Fighter", kHome, withShift(Key::R), PointerMode::Rebase},
        {"Stealth Bomber", kHome, Key::P, PointerMode::PrecisionBombing},
    };
    learnEverything();
    build(*home, "Airport");
    // Laid for the RailroadTo row, whose Worker stands on kFarField; the RoadTo row uses kField,
    // which gets no road.
    tile(kFarField).setFlags(TileFlag::Road);
    for (const auto& [type, pos, key, mode] : cases) {
        Unit& unit = select(type, pos);
        driver.press(key);
        EXPECT_EQ(orders().pointer.mode(), mode) << type;
        // GoTo is ended by the right click and the other modes by the space bar, so both ways out
        // are covered. In the row where no mode began, the space goes to the unit itself.
        if (mode == PointerMode::GoTo)
            driver.click(at(kFarField), kRight);
        else
            driver.type(" ");
        EXPECT_EQ(orders().pointer.mode(), PointerMode::None) << type;
        EXPECT_EQ(screen->cursorSprite(), nullptr);
        // Removed so that the next row does not start with units of earlier rows stacked on the
        // same tile, several of which share kHome.
        unit.remove();
    }

    // Air superiority needs no target: the key gives the order directly, without a pointer mode,
    // and uses up the fighter's moves.
    const Unit& fighter = select("Fighter", kHome);
    driver.type("s");
    EXPECT_EQ(fighter.order, UnitOrder::AirSuperiority);
    EXPECT_EQ(fighter.movesLeft(), 0);
}

// Rebase is the mode used, with an open field as the refused tile and a second own city as the
// accepted one. The cursor picture changes with the tile under the pointer before anything is
// clicked.
TEST_F(Pointer, ARefusedTileShowsItAndAClickThereOnlyEndsTheMode)
{
    const rules::City& base = *player().createCity(kFarField);
    const Unit& fighter = select("Fighter", kHome);
    const auto& cursors = context.art().cursorPictures;
    driver.type("R");
    driver.moveTo(at(kField));
    EXPECT_EQ(screen->cursorSprite(), &cursors[5].picture);
    driver.moveTo(at(kFarField));
    EXPECT_EQ(screen->cursorSprite(), &cursors[10].picture);

    driver.click(at(kField));
    EXPECT_EQ(orders().pointer.mode(), PointerMode::None);
    EXPECT_EQ(fighter.pos, kHome);
    // The refused click already ended the mode, so the key has to be pressed again before the city
    // can be aimed at.
    driver.type("R");
    driver.click(at(kFarField));
    // The fighter belongs to the new city's tile as soon as the click is handled; no time is
    // passed in between.
    EXPECT_EQ(fighter.city(), &base);
}

TEST_F(Pointer, AClickCarriesOutTheModesCommand)
{
    learnEverything();
    build(*home, "Airport");
    player().declareWar(kRival);
    add("Warrior", {24, 30}, kRival);
    // Runs one whole command: select a new unit, press its key, click the target. It returns only
    // once the turn listens again, so the caller sees the finished result rather than a unit still
    // on its way.
    const auto order = [&](std::string_view type, TilePos from, engine::KeyCode key, TilePos target) -> const Unit& {
        const Unit& unit = select(type, from);
        driver.press(key);
        driver.click(at(target));
        driver.waitUntil([&] { return orders().turn.isListening(); });
        return unit;
    };

    // Bombarding shows in the attacker, whose attack for the turn is spent, and not in the target,
    // whose damage is not checked.
    EXPECT_FALSE(order("Catapult", kField, Key::B, {24, 30}).hasAttackLeft());
    EXPECT_FALSE(order("Bomber", kHome, Key::B, {24, 30}).hasAttackLeft());
    EXPECT_EQ(order("Fighter", kHome, Key::R, kFarField).reconPos, kFarField);
    EXPECT_EQ(order("Paratrooper", kHome, Key::A, kFarField).pos, kFarField);
    const Unit& worker = order("Worker", kField, withControl(Key::R), kFarField);
    EXPECT_EQ(worker.order, UnitOrder::BuildRoadTo);
    EXPECT_EQ(worker.gotoPos, kFarField);

    // Giving the target another continent number cuts it off from kField as far as the rules can
    // tell. The same key and click that gave BuildRoadTo a moment ago now leave the new worker
    // without an order.
    tile(kFarField).setContinentId(99);
    EXPECT_EQ(order("Worker", kField, withControl(Key::R), kFarField).order, UnitOrder::None);
}

// Two ways of using a held button: dragging to a distant tile leaves a GoTo order with its
// destination, while pressing on an adjacent tile and holding still turns into GoTo mode by time
// alone.
TEST_F(Pointer, DraggingSendsTheUnitOrStepsIt)
{
    const Unit& traveller = select("Warrior", kField);
    driver.drag(at(kField), at(kFarField));
    EXPECT_EQ(traveller.order, UnitOrder::GoTo);
    EXPECT_EQ(traveller.gotoPos, kFarField);

    const Unit& neighbour = select("Warrior", kField);
    driver.moveTo(at({23, 31}));
    driver.buttonDown();
    // 50 ms short of the delay no mode may have begun; the next 100 ms carry the press 50 ms past
    // it.
    driver.pass(MapMouse::kDragDelay - 50);
    EXPECT_EQ(orders().pointer.mode(), PointerMode::None);
    driver.pass(100);
    EXPECT_EQ(orders().pointer.mode(), PointerMode::GoTo);
    driver.buttonUp();
    EXPECT_EQ(neighbour.pos, (TilePos{23, 31}));
    // A plain click would have centred the view on the tile, so an unmoved view shows that the
    // release was taken as the end of a drag.
    EXPECT_EQ(view().centre(), kHome);
}

// One pixel on the way stands for the whole path. It is sampled with the preview on, after
// cancelling, and again when the route has become free.
TEST_F(Pointer, TheGoToPreviewDrawsThePathAndCountsItsTurns)
{
    // A 15-bit colour with five bits to a channel: 0x7C00 is 31 shifted left by ten, full red with
    // no green or blue.
    constexpr auto kRed = engine::Colour::raw(0x7C00);
    const base::Point onTheWay = at({22, 34}) + base::Point{0, 8};
    select("Warrior", kField);
    driver.type("g");
    driver.moveTo(at({22, 36}));
    // The preview is not drawn by the mouse move itself. Two ticks give it time to appear, and the
    // later checks for its absence wait as long, so they cannot pass merely by looking too early.
    driver.pass(2 * Orders::kTickInterval);
    EXPECT_EQ(driver.colourAt(onTheWay), kRed);
    driver.click(at({22, 36}), kRight);
    driver.pass(2 * Orders::kTickInterval);
    EXPECT_NE(driver.colourAt(onTheWay), kRed);

    // Along a railroad the path costs nothing, and only its count of turns is shown.
    for (const TilePos pos : {kField, TilePos{22, 32}, TilePos{22, 34}, TilePos{22, 36}})
        tile(pos).setFlags({TileFlag::Road, TileFlag::Railroad});
    driver.type("g");
    driver.moveTo(at({22, 36}));
    driver.pass(2 * Orders::kTickInterval);
    EXPECT_NE(driver.colourAt(onTheWay), kRed);
    driver.click(at({22, 36}), kRight);

    // The figures fit the path's cost, a full turn's moves and the moves left now. Cost 3 is met
    // by the 3 left, so one turn. Cost 4 leaves 1 for a second turn. Cost 10 leaves 7, which at 6
    // a turn needs two more, three in all. With no moves now or later there is no answer, and a
    // division by zero must not happen.
    EXPECT_EQ(turnsForPath(3, 6, 3), 1);
    EXPECT_EQ(turnsForPath(4, 6, 3), 2);
    EXPECT_EQ(turnsForPath(10, 6, 3), 3);
    EXPECT_EQ(turnsForPath(3, 0, 0), std::nullopt);
}

// The sentry's tile has no double-click meaning, so its click takes effect at once. The home city
// can be opened by a double click, so a single click there is held back until a second one can no
// longer follow.
TEST_F(Pointer, AClickCentresAndWakesButWaitsWhereADoubleClickMeansSomething)
{
    Unit& sentry = add("Warrior", kFarField);
    Unit& guard = add("Warrior", kHome);
    sentry.setOrder(UnitOrder::Fortified);
    guard.setOrder(UnitOrder::Fortified);
    driver.click(at(kFarField));
    EXPECT_EQ(selectedUnit(context), &sentry);
    EXPECT_EQ(view().centre(), kFarField);

    driver.click(at(kHome));
    // Checked before any time passes: the click on the city is still pending and the view stays on
    // the sentry.
    EXPECT_EQ(view().centre(), kFarField);
    driver.pass(MapMouse::kClickDelay + 50);
    EXPECT_EQ(selectedUnit(context), &guard);
    EXPECT_TRUE(opened.empty());

    // Separates the clicks, so that the earlier single click cannot be paired with the first half
    // of the double click.
    driver.pass(1000);
    driver.doubleClick(at(kHome));
    EXPECT_THAT(opened, ElementsAre("city Home"));
}

// The same click at kFarField is made twice, first with the movie flag set and last with it clear.
// The first must merely clear the flag; the last must select the sentry, which proves that the
// position and the unit were good all along.
TEST_F(Pointer, TheClickOrKeyThatEndsAMovieGoesNoFurther)
{
    Unit& sentry = add("Warrior", kFarField);
    sentry.setOrder(UnitOrder::Fortified);
    // As a movie that has run to its end leaves it.
    bool& playing = engine.shared<engine::MovieState>().moviePlaying;
    playing = true;
    driver.click(at(kFarField));
    EXPECT_FALSE(playing);
    EXPECT_EQ(selectedUnit(context), nullptr);

    // The key is dropped only after the tutorial's popup has been closed.
    struct Tutorial : Lessons {
        int closed = 0;
        void closePopup() override { ++closed; }
    };
    auto tutorial = std::make_unique<Tutorial>();
    const Tutorial& lessons = *tutorial;
    context.screens().tutorial = std::move(tutorial);
    playing = true;
    driver.type("z");
    EXPECT_FALSE(playing);
    // The z key normally zooms the map out, so an unchanged zoom shows that the key was swallowed.
    EXPECT_FALSE(view().isZoomedOut());
    EXPECT_EQ(lessons.closed, 1);
    driver.click(at(kFarField));
    EXPECT_EQ(selectedUnit(context), &sentry);
}

class WideScreenPointer : public OrdersTest {
protected:
    // At this size a zoomed-out world 60 columns wide fits into the view more than once.
    WideScreenPointer() : OrdersTest({2560, 1200}) {}
};

// Looks for the white digit in a box of 25 by 17 pixels around the tile's centre and checks the
// four direct neighbours of each white pixel. A neighbour may be white too, since white is also
// grey; coloured ground touching the digit is what fails.
TEST_F(Pointer, TheGoToTurnCountIsEdgedDarkOnEverySide)
{
    // Writing and its dark edge are shades of grey; land, the path and the marker are not.
    const auto isGrey = [](engine::Colour colour) {
        const int pixel = colour.lowWord();
        // The three five-bit channels must be equal. 0x7FFF gives 31, 31, 31 and counts as grey;
        // 0x7C00 gives 0, 0, 31 and does not.
        return (pixel & 0x1f) == ((pixel >> 5) & 0x1f) && (pixel & 0x1f) == ((pixel >> 10) & 0x1f);
    };
    constexpr TilePos kTarget{22, 36};
    const base::Point centre = view().tileBox(kTarget).centre();
    select("Warrior", kField);
    driver.type("g");
    // Low in the tile, the pointer's own picture stays clear of the count.
    driver.moveTo(centre + base::Point{0, 26});
    driver.pass(2 * Orders::kTickInterval);
    // The pointer was lowered by 26 pixels, which must still fall inside the target tile, or the
    // path would lead elsewhere and its count would not be at this centre.
    ASSERT_EQ(view().screenToTile(centre + base::Point{0, 26}), kTarget);

    int written = 0;
    for (int y = centre.y - 8; y <= centre.y + 8; ++y) {
        for (int x = centre.x - 12; x <= centre.x + 12; ++x) {
            if (driver.colourAt({x, y}) != kWhite)
                continue;
            ++written;
            for (const base::Point side : {base::Point{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
                EXPECT_TRUE(isGrey(driver.colourAt(base::Point{x, y} + side))) << x << ", " << y;
        }
    }
    // Without a single white pixel the loops above would check nothing and pass.
    EXPECT_GT(written, 0) << "the count of turns is written in the middle of the target";
    // Beside the digit, above and below it, the count stands on a dark disc whatever the ground is.
    for (const base::Point beside : {base::Point{-9, 0}, {9, 0}, {0, -10}, {0, 9}}) {
        const engine::Colour disc = driver.colourAt(centre + beside);
        // Grey alone would let the white digit through, so the level must also be below 6 of 31.
        EXPECT_TRUE(isGrey(disc) && (disc.lowWord() & 0x1f) < 6) << beside.x << ", " << beside.y;
    }
}

// Compares the pixels of one tile at two places on the screen, a world's width apart. They must
// match before the path is drawn and again afterwards, although the pointer is over just one of
// them.
TEST_F(WideScreenPointer, AWorldNarrowerThanTheViewIsAimedAtOnAnyOfItsRepeats)
{
    view().setZoomedOut(true);
    select("Warrior", kHome);
    constexpr TilePos kTarget{52, 30};
    // The upper half of the tile: the pointer's picture lies below its hot spot, in the middle.
    base::Rect nearest = view().tileBox(kTarget);
    nearest.bottom -= nearest.height() / 2;
    // Moving by 60 columns goes once round the world, so this box shows the same tile again
    // further right.
    const base::Rect repeat = nearest.moved({60 * view().step().x, 0});
    // Both copies must lie wholly inside the view, or the comparison would read pixels that are
    // not map.
    ASSERT_TRUE(view().area().contains(nearest) && view().area().contains(repeat));
    const auto pixelsOf = [&](const base::Rect& box) {
        std::vector<engine::Colour> pixels;
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x)
                pixels.push_back(driver.colourAt({x, y}));
        }
        return pixels;
    };

    // Has to be read before the g key, as it is the picture without a path that the later one is
    // compared with.
    const std::vector<engine::Colour> bare = pixelsOf(nearest);
    EXPECT_EQ(pixelsOf(repeat), bare);
    // Two pixels below the half box, which is just under the tile's middle: still the target tile,
    // yet the pointer's picture stays out of the pixels compared.
    const base::Point pointer{repeat.centre().x, repeat.bottom + 2};
    driver.moveTo(pointer);
    driver.type("g");
    driver.pass(2 * Orders::kTickInterval);
    // The position on the repeat resolves to the real column 52, not to 112.
    EXPECT_EQ(view().screenToTile(pointer), kTarget);
    EXPECT_NE(pixelsOf(nearest), bare) << "the path ends there, marked with its turns";
    EXPECT_EQ(pixelsOf(repeat), pixelsOf(nearest));
}

// The same double click is made three times on one rival unit: in the open, inside its city, and
// in the city with its nationality hidden. Contact is offered the second time alone.
TEST_F(Pointer, ADoubleClickOnAForeignerInItsCityOffersContact)
{
    // In the open the first click is taken at once, and the second finds nothing kept for it.
    add("Warrior", kField, kRival);
    driver.doubleClick(at(kField));
    EXPECT_TRUE(orders().turn.isListening());
    EXPECT_TRUE(opened.empty());

    game().leader(kRival).createCity(kField);
    // Lets the previous clicks expire, so that the next two count as a new pair.
    driver.pass(1000);
    driver.doubleClick(at(kField));
    answer("ENEMY_UNIT_DOUBLECLICK", 0);
    EXPECT_THAT(opened, ElementsAre("diplomacy 2"));

    // The ability is set on the type, so the Warrior already standing in the city has it too. The
    // turn listening straight after the double click means that no question is waiting for an
    // answer.
    typeNamed("Warrior").abilities.set(core::Ability::HiddenNationality);
    driver.pass(1000);
    driver.doubleClick(at(kField));
    EXPECT_TRUE(orders().turn.isListening());
}

// Being off the map is neither a target nor a refusal. A drag that leaves the map starts no GoTo,
// and a right click out there does not cancel the mode, though the same click on a tile does.
TEST_F(Pointer, OffTheMapTheMouseLeavesModesAndDragsAlone)
{
    constexpr TilePos kNorth{20, 2};
    view().centreOn(kNorth, Centring::Force);
    // Three rows above row 2 would be row -1, beyond the northern end. The map does not repeat in
    // that direction, so no tile is found there.
    const base::Point offTheMap = view().tileCentre(kNorth) - base::Point{0, 3 * view().step().y};
    ASSERT_EQ(view().screenToTile(offTheMap), std::nullopt);

    select("Warrior", kNorth);
    driver.moveTo(at(kNorth));
    driver.buttonDown();
    driver.moveTo(offTheMap);
    EXPECT_EQ(orders().pointer.mode(), PointerMode::None);
    driver.buttonUp();

    select("Fighter", kNorth);
    driver.type("r");
    ASSERT_EQ(orders().pointer.mode(), PointerMode::Recon);
    driver.click(offTheMap, kRight);
    EXPECT_EQ(orders().pointer.mode(), PointerMode::Recon);
    driver.click(at(kNorth), kRight);
    EXPECT_EQ(orders().pointer.mode(), PointerMode::None);
}

// The text runs verb, nationality, experience, hit points, type and strengths. The verb and the
// nationality depend on who looks and on what the unit is doing, so the same few units are
// described again after each change.
TEST_F(Pointer, UnitsAreDescribedAsThePlayerKnowsThem)
{
    core::UnitType& type = typeNamed("Warrior");
    type.attack = 3;
    type.defence = 2;
    type.bombardStrength = 4;
    type.moves = 2;
    // A level is a name and its hit points; units added here are of level 1. With one point of
    // damage that reads (2/3).
    game().scenario.experienceLevels[1] = {"Regular", 3};
    const std::string rival = game().leader(kRival).nationAdjective().text;

    Unit& own = add("Warrior", kHome);
    own.damage = 1;
    own.movesUsed = 1;
    // The bracket holds attack 3 with bombard strength 4, defence 2, and moves as 1/2 because some
    // are used. An untouched unit shows a plain 2, as the foreign one does below.
    EXPECT_EQ(describeUnit(context, own), "Activate Regular (2/3) Warrior (3(4).2.1/2)");
    own.setOrder(UnitOrder::Fortified);
    own.nationality = game().leader(kRival).raceId;
    EXPECT_THAT(describeUnit(context, own), StartsWith("Wake (" + rival + ") Regular"));
    // An own unit of foreign nationality has it named in brackets. It is found through the race,
    // so race 9 works as well as the rival leader's.
    own.nationality = 9;
    EXPECT_THAT(describeUnit(context, own), StartsWith("Wake (" + game().scenario.races[9].adjective + ")"));

    const Unit& foreign = add("Warrior", kField, kRival);
    EXPECT_EQ(describeUnit(context, foreign), "Contact " + rival + " Regular (3/3) Warrior (3(4).2.2)");
    type.abilities.set(core::Ability::HiddenNationality);
    // With the owner hidden both the verb and the nation are dropped, but the space before the
    // level remains.
    EXPECT_EQ(describeUnit(context, foreign), " Regular (3/3) Warrior (3(4).2.2)");
    // With nobody at the controls every owner is named.
    const std::optional<int> local = std::exchange(game().localPlayer, std::nullopt);
    EXPECT_EQ(describeUnit(context, foreign), rival + " Regular (3/3) Warrior (3(4).2.2)");
    game().localPlayer = core::kBarbarians;
    // The beginning is left open: for the barbarians this case settles just that the owner is
    // named.
    EXPECT_THAT(describeUnit(context, foreign), EndsWith(rival + " Regular (3/3) Warrior (3(4).2.2)"));
    // Put back because the local player is part of the game shared with the rest of the fixture.
    game().localPlayer = local;
}

// One city tile is right-clicked again and again, each time for another row: waking a unit,
// renaming, opening the city, the unit's page and the production list. Later rows depend on
// earlier steps, as the new name must show in "Zoom to Hearth".
TEST_F(Pointer, TheTileMenuServesTheStackAndTheCity)
{
    add("Spearman", kHome).setOrder(UnitOrder::Fortified);
    Unit& worker = add("Worker", kHome);
    worker.setOrder(UnitOrder::Fortified);
    driver.click(at(kHome), kRight);
    EXPECT_THAT(rowsOf(driver.waitFor("tile menu")), Not(Contains(context.label(rules::Label::DisorderReport))));
    chooseRow("tile menu", "Wake Worker");
    EXPECT_EQ(selectedUnit(context), &worker);

    driver.click(at(kHome), kRight);
    chooseRow("tile menu", "Rename Home");
    // The typed name replaces the old one instead of being added to it; otherwise the next menu
    // would have no row for Hearth.
    driver.type("Hearth");
    driver.press(Key::Enter);
    driver.click(at(kHome), kRight);
    chooseRow("tile menu", "Zoom to Hearth");
    driver.click(at(kHome), kRight);
    chooseRow("tile menu", "Lorecodex entry: Worker");
    EXPECT_THAT(opened, ElementsAre("city Hearth", "page " + std::to_string(9000 + worker.type)));

    driver.click(at(kHome), kRight);
    chooseRow("tile menu", "Change production");
    chooseRow("production menu", "Worker");
    EXPECT_EQ(home->getProduction(), rules::Build::unit(worker.type));

    // Held for the click alone. With Shift down the right click goes straight to the production
    // menu, and the key is up again before Escape is pressed.
    driver.backend().keyDown(Key::Shift);
    driver.click(at(kHome), kRight);
    driver.backend().keyUp(Key::Shift);
    EXPECT_THAT(rowsOf(driver.waitFor("production menu")).front(), StartsWith("Worker ("));
    driver.press(Key::Escape);
    // Escape closes the list without touching the choice made before.
    EXPECT_EQ(home->getProduction(), rules::Build::unit(worker.type));
}

// Samples one point in the margin of a lit row and one in an unlit row, then two opposite corners
// of the menu, which must show neither of the two row colours.
TEST_F(Pointer, AMenuLightsTheRowUnderThePointerOnItsPaperInsideAnEdge)
{
    constexpr auto kPaper = engine::Colour::rgb(255, 247, 222);
    constexpr auto kHighlight = engine::Colour::rgb(255, 190, 111);
    driver.click(at(kHome), kRight);
    auto& menu = dynamic_cast<engine::Menu&>(driver.waitFor("tile menu"));
    const int lit = menu.findItem(0);
    const int plain = menu.itemCount() - 1;
    const auto beside = [&](int row) {
        const base::Rect area = menu.rowRect(row);
        // In the row's margin, clear of its text and of the edge.
        return menu.localToScreen({area.left + 4, area.centre().y});
    };
    driver.moveTo(menu.localToScreen(menu.rowRect(lit).centre()));
    driver.pass(50);
    EXPECT_EQ(driver.colourAt(beside(lit)), kHighlight);
    EXPECT_EQ(driver.colourAt(beside(plain)), kPaper);
    const base::Rect outline = menu.clientOnScreen();
    // The right and bottom of a rectangle lie one past its last pixel, hence the minus one.
    for (const base::Point corner : {outline.topLeft(), base::Point{outline.right - 1, outline.bottom - 1}}) {
        EXPECT_NE(driver.colourAt(corner), kPaper);
        EXPECT_NE(driver.colourAt(corner), kHighlight);
    }
    driver.press(Key::Escape);
}

// Measures the layout from the first and last row: a frame of 2 pixels makes 2 above, 2 below and
// 4 at either side. Pixels 0 and 1 belong to the edge, and the paper begins at 2.
TEST_F(Pointer, AMenuKeepsTheEnginesFrameOfTwoPixelsInsideItsGiltEdge)
{
    constexpr auto kPaper = engine::Colour::rgb(255, 247, 222);
    driver.click(at(kHome), kRight);
    auto& menu = dynamic_cast<engine::Menu&>(driver.waitFor("tile menu"));
    const base::Rect first = menu.rowRect(0);
    const base::Rect last = menu.rowRect(menu.itemCount() - 1);
    // Rows start one frame down and two frames in; the frame closes the menu below the last row.
    EXPECT_EQ(first.topLeft(), (base::Point{4, 2}));
    EXPECT_EQ(first.right, menu.clientSize().width - 4);
    EXPECT_EQ(menu.clientSize().height, last.bottom + 2);
    const int middle = (first.top + last.bottom) / 2;
    for (const int x : {0, 1})
        EXPECT_NE(driver.colourAt(menu.localToScreen({x, middle})), kPaper) << x;
    EXPECT_EQ(driver.colourAt(menu.localToScreen({2, middle})), kPaper);
    driver.press(Key::Escape);
}

// A tile with nothing but a rival's unit gives no menu, while fifty own units give more rows than
// fit.
TEST_F(Pointer, TheTileMenuScrollsWhenLongAndIsSkippedWhenEmpty)
{
    add("Warrior", {40, 30}, kRival);
    view().centreOn({38, 30});
    driver.click(at({40, 30}), kRight);
    EXPECT_EQ(driver.find("tile menu"), nullptr);
    // The click still had an effect: the orders stopped listening. Escape ends that before the
    // long menu is tried.
    EXPECT_FALSE(orders().turn.isListening());
    driver.press(Key::Escape);

    for (int count = 0; count < 50; ++count)
        add("Warrior", {38, 30}).setOrder(UnitOrder::Fortified);
    driver.click(at({38, 30}), kRight);
    engine::Widget& menu = driver.waitFor("tile menu");
    // What does not fit is reached through a closing row, and the window itself must stay within
    // the screen.
    EXPECT_EQ(rowsOf(menu).back(), "More...");
    EXPECT_TRUE(screen->clientBounds().contains(menu.windowOnScreen()));
}

TEST_F(Pointer, ASitesOutlineLeavesOutWhatOthersHold)
{
    // Adds up the edges marked 1 over the tiles of the site, which gives the length of its
    // outline.
    const auto edgeCount = [&](TilePos site) {
        int count = 0;
        for (const auto& edges : citySiteEdges(game().world, site, kHuman))
            count += static_cast<int>(std::ranges::count(edges, 1));
        return count;
    };
    // Alone, a new city has its inner ring: a square of three by three.
    EXPECT_EQ(edgeCount({40, 40}), 12);
    EXPECT_EQ(edgeCount(kField), 0);

    // Two columns make one tile eastward, so a city at column 44 takes the tile at 42, the site's
    // eastern corner. That tile loses its edges, and its north-eastern neighbour, a side tile with
    // one outer edge, gains a second where the corner used to join it.
    game().leader(kRival).createCity({44, 40});
    const SiteEdges edges = citySiteEdges(game().world, {40, 40}, kHuman);
    EXPECT_THAT(edges[core::kEast], ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(edges[core::kNorthEast], ElementsAre(1, 1, 0, 0));
}

} // namespace
} // namespace interface
