/*
 * Plays through turns with simulated keys and time, checking which unit is selected, when the turn
 * listens for commands and when it is over. Units are added before startTurn if they are to be
 * offered in that turn; the keys then wait, skip or fortify them. Messages shown on the map hold
 * commands back, and passing time clears them.
 */
#include "interface/map/main_screen.h"
#include "interface/map/map_messages.h"
#include "interface/map/terrain_art.h"
#include "tests/interface/orders/orders_test.h"

namespace interface {
namespace {

using engine::withShift;
using testing::ElementsAre;
using Turn = OrdersTest;

TEST_F(Turn, UnitsAreQueuedNearestFirstAfterThoseThatBombard)
{
    const int east = add("Warrior", {32, 30}).id;
    const int near = add("Warrior", kField).id;
    const int gun = add("Catapult", {2, 30}).id;
    const int acrossTheSeam = add("Warrior", {56, 30}).id;
    // The rival's unit must not turn up in the result, since the queue is built for one player.
    add("Warrior", kFarField, kRival);

    UnitQueue queue;
    queue.buildUnitQueue(player(), kHome);
    EXPECT_THAT(queue.unitIds(), ElementsAre(gun, acrossTheSeam, east, near));
}

// Three units claim to be selected. Restoring keeps the player's one with the highest id and
// clears the mark on the others, the foreign unit included.
TEST_F(Turn, ALoadedGameSelectsTheLastUnitSavedAsSelected)
{
    Unit& one = add("Warrior", kHome);
    Unit& other = add("Warrior", kField);
    Unit& foreign = add("Warrior", kFarField, kRival);
    // Units are saved by id.
    Unit& first = one.id < other.id ? one : other;
    Unit& last = one.id < other.id ? other : one;
    first.selected = last.selected = foreign.selected = true;

    orders().selection.restore();
    EXPECT_EQ(selectedUnit(context), &last);
    EXPECT_FALSE(first.selected);
    EXPECT_FALSE(foreign.selected);
}

// W puts a unit behind the others with its moves intact, while the space bar spends them. The
// fortified unit is never offered, so after the second unit the first returns.
TEST_F(Turn, WaitingComesBackToAUnitAfterTheOthers)
{
    const Unit& first = add("Warrior", kHome);
    const Unit& second = add("Warrior", kField);
    add("Warrior", kFarField).setOrder(UnitOrder::Fortified);
    startTurn();

    EXPECT_EQ(selectedUnit(context), &first);
    driver.type("w");
    EXPECT_EQ(selectedUnit(context), &second);
    driver.type(" ");
    EXPECT_EQ(second.movesLeft(), 0);
    EXPECT_EQ(selectedUnit(context), &first);
    EXPECT_FALSE(second.selected);
}

// Three turns: no unit to handle, one handled without the preference, and one handled with it.
// Time alone does not end the first, and the last needs Enter.
TEST_F(Turn, EndsByItselfOnlyAfterAUnitWasHandledAndOnlyByPreference)
{
    game().game.preferences.clear(rules::Preference::WaitAtEndOfTurn);
    startTurn();
    driver.pass(5000);
    EXPECT_FALSE(isTurnOver());
    driver.type(" ");
    EXPECT_TRUE(isTurnOver());
    EXPECT_FALSE(orders().turn.isAtEndOfTurn());

    Unit& unit = add("Warrior", kField);
    startTurn();
    driver.type(" ");
    EXPECT_TRUE(isTurnOver());

    game().game.preferences.set(rules::Preference::WaitAtEndOfTurn);
    // The space bar spent the unit's moves in the turn before; without this it would not be
    // offered again.
    unit.movesUsed = 0;
    startTurn();
    driver.type(" ");
    EXPECT_FALSE(isTurnOver());
    driver.press(Key::Enter);
    EXPECT_TRUE(isTurnOver());
}

TEST_F(Turn, WhileUnitsWaitEnterOpensTheirCityAndOnlyShiftEndsIt)
{
    // Pressed while no unit waits, before the turn that is examined begins.
    driver.press(Key::Enter);
    add("Warrior", kHome);
    startTurn();
    driver.press(Key::Enter);
    EXPECT_THAT(opened, ElementsAre("city Home"));
    EXPECT_FALSE(isTurnOver());
    driver.press(withShift(Key::Enter));
    EXPECT_TRUE(isTurnOver());
    EXPECT_EQ(selectedUnit(context), nullptr);
}

// The queue is not extended during a turn. Skipping the one queued unit leaves nothing selected
// although another could move, and that one is offered and centred on in the next turn.
TEST_F(Turn, AUnitMadeDuringTheTurnWaitsForTheNextToBeOfferedAndBroughtIntoView)
{
    select("Warrior", kField);
    const Unit& far = add("Warrior", {44, 40});
    driver.type(" ");
    EXPECT_EQ(selectedUnit(context), nullptr);
    EXPECT_TRUE(orders().turn.isAtEndOfTurn());

    driver.press(Key::Enter);
    ASSERT_TRUE(isTurnOver());
    startTurn();
    EXPECT_EQ(selectedUnit(context), &far);
    EXPECT_EQ(view().centre(), far.pos);
}

// The same 1000 ms is used twice: too short before a far unit is selected, as that adds a pause
// after the message, yet enough at the end of the turn, where there is none.
TEST_F(Turn, TheMessagesAreReadBeforeTheViewMovesOnOrTheTurnGoesOn)
{
    add("Warrior", kField);
    const Unit& far = add("Warrior", {44, 40});
    game().game.gameFlags.clear(rules::GameFlag::EndOfTurn);
    startTurn();
    screen->showMapMessage(kHome, "BLITZLIMIT", /*wait=*/false);
    driver.type(" ");
    driver.pass(1000);
    EXPECT_NE(selectedUnit(context), &far) << "a far unit comes after a pause";
    driver.pass(300);
    EXPECT_EQ(selectedUnit(context), &far);

    driver.type(" ");
    driver.pass(1000);
    ASSERT_TRUE(orders().turn.isAtEndOfTurn());
    screen->showMapMessage(kHome, "BLITZLIMIT", /*wait=*/false);
    driver.type("h");
    EXPECT_FALSE(orders().turn.isListening());
    driver.pass(1000);
    EXPECT_TRUE(orders().turn.isListening()) << "no pause at the end of the turn";
}

TEST_F(Turn, NoCommandBeginsInTheMiddleOfAnother)
{
    const Unit& unit = select("Warrior", kField);
    // The message with wait set is shown from within the double click's command and keeps it
    // unfinished until the message has gone.
    prompter.onCityScreen = [this](rules::City&) { screen->showMapMessage(kHome, "BLITZLIMIT", /*wait=*/true); };
    driver.doubleClick(at(kHome));
    ASSERT_FALSE(screen->messages().shown().empty());
    driver.type("f");
    EXPECT_EQ(unit.order, UnitOrder::None);

    driver.pass(1500);
    driver.type("f");
    EXPECT_EQ(unit.order, UnitOrder::Fortified);
}

// Five keys arrive during an unfinished command. Zoom, grid and advisor are served; fortifying and
// ending the turn are refused and not kept for later.
TEST_F(Turn, TheViewAndTheScreensAnswerInTheMiddleOfACommandAndOrdersDoNot)
{
    const Unit& unit = select("Warrior", kField);
    prompter.onCityScreen = [this](rules::City&) { screen->showMapMessage(kHome, "BLITZLIMIT", /*wait=*/true); };
    driver.doubleClick(at(kHome));
    ASSERT_FALSE(orders().turn.isListening());
    driver.type("z");
    driver.press(engine::withControl(Key::G));
    driver.press(Key::F1);
    driver.type("f");
    driver.press(withShift(Key::Enter));
    EXPECT_TRUE(view().isZoomedOut());
    EXPECT_TRUE(screen->renderer().isGridOn());
    EXPECT_EQ(unit.order, UnitOrder::None);
    EXPECT_FALSE(isTurnOver());

    driver.pass(1500);
    ASSERT_TRUE(orders().turn.isListening());
    EXPECT_EQ(unit.order, UnitOrder::None) << "a refused order is not carried out later";
    // The city screen was met by the callback above and leaves no entry, so the advisor is the
    // single one.
    EXPECT_THAT(opened, ElementsAre("advisor 0"));
}

TEST_F(Turn, ThePointerAtAnEdgeScrollsUntilTheMapEnds)
{
    driver.moveTo({512, 0});
    driver.pass(3000);
    const TilePos top = view().centre();
    // Rows are staggered, so scrolling straight up may shift the column by one; halving makes 20
    // and 21 equal.
    EXPECT_EQ(top.x / 2, kHome.x / 2);
    EXPECT_TRUE(view().isTileInView({20, 2}));

    driver.moveTo({1023, 400});
    driver.pass(Orders::kTickInterval);
    EXPECT_GT(view().centre().x, top.x);
}

TEST_F(Turn, ThePointerAtAnEdgeScrollsInTheMiddleOfACommand)
{
    select("Warrior", kField);
    prompter.onCityScreen = [this](rules::City&) { screen->showMapMessage(kHome, "BLITZLIMIT", /*wait=*/true); };
    driver.doubleClick(at(kHome));
    ASSERT_FALSE(orders().turn.isListening());
    const TilePos before = view().centre();
    driver.moveTo({1023, 400});
    // A single tick is enough to move the view, while the message still holds the command.
    driver.pass(Orders::kTickInterval);
    EXPECT_GT(view().centre().x, before.x);
}

} // namespace
} // namespace interface
