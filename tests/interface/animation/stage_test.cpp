/*
 * Checks how the stage draws units as figures on the map and how it plays moves, fights, work and
 * other scenes. A test places units, gives an order or asks the stage for a sequence, and the
 * driver runs it on the backend's clock, so that durations can be compared as plain numbers. What
 * was drawn is read back as pixel colours; action, frame, direction and position are read from the
 * animation instance that belongs to the unit. Where a test changes the game directly, it renders
 * a frame before it looks at the pixels.
 */
#include "engine/messages/engine_timer.h"
#include "interface/animation/unit_moves.h"
#include "interface/orders/unit_commands.h"
#include "interface/style/interface_art.h"
#include "rules/game/saved_game.h"
#include "rules/unit/tile_units.h"
#include "tests/interface/animation/animation_test.h"

namespace interface {
namespace {

using engine::Colour;
using rules::Preference;
using rules::Sequence;
using rules::Unit;
using testing::Contains;

// The test art is read in two places: the centre of a figure takes the player's colour, and its
// top left corner, kSide / 2 from the centre both ways, has a colour that tells the direction
// block and the frame. A position is a tile when its column and row add up to an even number, so
// the neighbour to the east is two columns, or 128 pixels, away.
class OnStage : public AnimationTest {
protected:
    OnStage()
    {
        // Units of type Army are drawn with the art named Army Ancient. Spearman is not in the
        // list: one test needs a unit without a figure, and another gives it art that lacks an
        // action.
        for (const char* type : {"Warrior", "Worker", "Settler", "Army Ancient", "Bomber", "Catapult", "Galley"})
            giveArt(type);
        seeEverything();
        game().game.preferences = rules::kDefaultPreferences;
    }

    /// Plays a scene to its end, and answers how many milliseconds it took.
    int timed(const std::function<void()>& scene)
    {
        // The backend's clock can be advanced by the test, so the result does not hang on the
        // speed of the machine. It is rounded down to whole milliseconds.
        const platform::Microseconds start = driver.backend().now();
        driver.run(scene);
        EXPECT_TRUE(driver.isFinished());
        return static_cast<int>((driver.backend().now() - start) / platform::kMillisecond);
    }

    /// Begins a scene, and leaves it so many milliseconds in.
    void playInto(int milliseconds, const std::function<void()>& scene)
    {
        // A scene returns only when it has been played, so it is started from a timer and the test
        // keeps control while it is under way. The timer's delay of 1 is part of the time passed,
        // which is why the test that counts single frames adds 1.
        m_cue.startOnce(1, scene);
        driver.run([] {});
        driver.pass(milliseconds);
    }

    void frame() const { animator().renderFrame(); }
    Colour layerAt(Point at) const { return Colour::raw(screen->layer().canvas().getPixel(at)); }
    Colour colourOf(int player) const
    {
        // The test art has this shade at the centre of its square, so one exact colour decides
        // whether a player's figure is there.
        return context.art().playerColours.entry(game().leader(player).colour, kShade);
    }
    bool shows(int player, Point at) const { return layerAt(at) == colourOf(player); }
    bool shows(int player, TilePos pos) const { return shows(player, view().tileCentre(pos)); }
    AnimationInstance& animationOf(const Unit& unit) const { return animator().animationOf(unit); }
    // Both parts are needed, since a figure can stand on its tile while the unit is still marked
    // as animating, or be left beside the tile after the mark is gone. The position is in pixels
    // of the map, so the answer stays the same wherever the view is centred.
    bool isAtHome(const Unit& unit) const
    {
        return !unit.animating && animationOf(unit).position() == mapPixelOf(unit.pos);
    }

private:
    // A member, because the timer has to outlive playInto, which returns while the scene may still
    // be running.
    engine::EngineTimer m_cue{engine};
};

TEST_F(OnStage, AFigureStandsOnItsTileAtBothZoomsAndAcrossTheSeam)
{
    addUnit(kHuman, "Warrior", {0, 30});
    addUnit(kRival, "Warrior", {57, 31});
    for (const bool zoomedOut : {false, true}) {
        // From column 58, column 0 lies across the seam; from column 2, column 57 does. Each
        // figure is thus once the one whose place has to be wrapped.
        for (const TilePos centre : {TilePos{58, 30}, TilePos{2, 28}}) {
            view().setZoomedOut(zoomedOut);
            view().centreOn(centre);
            frame();
            EXPECT_TRUE(shows(kHuman, TilePos{0, 30}));
            EXPECT_TRUE(shows(kRival, TilePos{57, 31}));
            // Six pixels from the centre is inside the figure at full size and outside it when
            // zoomed out, which shows that figures shrink with the map.
            EXPECT_EQ(shows(kHuman, view().tileCentre({0, 30}) + Point{6, 0}), !zoomedOut);
            EXPECT_EQ(driver.colourAt(view().tileCentre({0, 30})), colourOf(kHuman));
        }
    }
}

TEST_F(OnStage, UnitsPastTheLastColumnAndRowInViewAreLeftOutButNotOnTheMapsBottomRow)
{
    const TileRange range = view().range();
    // The last term makes the row match maxX, so that both columns tried are tiles: with maxX 41
    // and minY 10 it is 1, y is 15, and 41 + 15 is even.
    const int y = range.minY + 4 + ((range.maxX + range.minY) & 1);
    const int x = range.maxX - 2;
    // The same correction for the bottom edge: x 39 and maxY 30 give 36, and one column right and
    // one row up from there is a tile again.
    const int aside = x - 2 - ((x + range.maxY) & 1);
    // On the map's last row a unit in row maxY is listed, so the two checks of rows below only
    // hold while the view ends above it.
    ASSERT_LT(range.maxY, game().world.height - 1);
    const Unit& lastColumn = addUnit(kHuman, "Warrior", {x, y});
    const Unit& pastColumn = addUnit(kHuman, "Warrior", {range.maxX, y});
    const Unit& pastRow = addUnit(kHuman, "Warrior", {aside, range.maxY});
    const Unit& lastRow = addUnit(kHuman, "Warrior", {aside + 1, range.maxY - 1});
    frame();
    const MapCast& cast = animator().cast();
    EXPECT_TRUE(cast.isListed(lastColumn));
    EXPECT_TRUE(cast.isListed(lastRow));
    EXPECT_FALSE(cast.isListed(pastColumn));
    EXPECT_FALSE(cast.isListed(pastRow));

    const int bottom = game().world.height - 1;
    // The column follows the parity of the row: a bottom row of 59 needs an odd column, here 31.
    const Unit& onBottomRow = addUnit(kHuman, "Warrior", {30 + (bottom & 1 ? 1 : 0), bottom});
    view().centreOn(onBottomRow.pos);
    frame();
    ASSERT_EQ(view().range().maxY, bottom);
    EXPECT_TRUE(cast.isListed(onBottomRow));
}

TEST_F(OnStage, TheSelectionMarkerHoldsItsFrame)
{
    userFolder.write("Art/Animations/Cursor/Cursor.ini", "[Animations]\nDEFAULT=Art/Units/square.flc\n");
    // The sets have to be forgotten before the marker is loaded, so that the file just written is
    // read.
    animator().manager().forgetSets();
    animator().cast().loadMarker(animator().manager());
    // A Spearman has no test art here, so no square of the unit's own can be mistaken for the
    // marker at that corner.
    Unit& unit = addUnit(kHuman, "Spearman", kMiddle);
    game().stage.selectUnit(&unit);
    animator().markerHidden = false;
    // The frames are rendered at 0, 150 and 300 ms. An animation running at 100 ms a frame would
    // have moved on by the second pass, but the colour expected is that of frame 0 throughout.
    const auto [red, green, blue] = tellingColour(blockOfDirection(core::kSouthWest), 0);
    const Point corner = view().tileCentre(kMiddle) - Point{kSide / 2, kSide / 2};
    for (int pass = 0; pass < 3; ++pass) {
        frame();
        EXPECT_EQ(layerAt(corner), Colour::rgb(red, green, blue)) << pass;
        driver.pass(150);
    }
}

TEST_F(OnStage, ADirectionIsDrawnFromItsBlock)
{
    const Unit& unit = addUnit(kHuman, "Warrior", kMiddle);
    // Blocks run against the directions. The three pairs fit (5 - direction) modulo 8: 1 gives 4,
    // 5 gives 0, and 6 wraps round to 7.
    for (const auto& [direction, block] : {std::pair{1, 4}, {5, 0}, {6, 7}}) {
        animationOf(unit).face(direction);
        animationOf(unit).show(Action::Default, 2);
        frame();
        const auto [red, green, blue] = tellingColour(block, 2);
        EXPECT_EQ(layerAt(view().tileCentre(kMiddle) - Point{kSide / 2, kSide / 2}), Colour::rgb(red, green, blue));
    }
}

TEST_F(OnStage, AColourWithoutItsPaletteLeavesAFigureInItsOwnColours)
{
    game().leader(kHuman).colour = 40;
    const Unit& unit = addUnit(kHuman, "Warrior", kMiddle);
    animationOf(unit).show(Action::Default, 2);
    frame();
    const auto [red, green, blue] = tellingColour(blockOfDirection(animationOf(unit).direction()), 2);
    EXPECT_EQ(layerAt(view().tileCentre(kMiddle) - Point{kSide / 2, kSide / 2}), Colour::rgb(red, green, blue));
    // The centre is the pixel that a palette would have tinted, so here it must keep the shade
    // stored in the art.
    EXPECT_EQ(layerAt(view().tileCentre(kMiddle)), Colour::rgb(kOwnShade.red, kOwnShade.green, kOwnShade.blue));
}

TEST_F(OnStage, WhatThePlayerMayNotSeeOrDoesNotWantIsLeftOut)
{
    const Unit& rival = addUnit(kRival, "Warrior", {34, 34});
    // The ability is set on the type, so the garrison has it as well; still, the viewer's own unit
    // keeps its colours and only the rival's passes for a barbarian.
    game().scenario.unitTypes[rival.type].abilities.set(core::Ability::HiddenNationality);
    addCity(kHuman, kMiddle);
    Unit& garrison = addUnit(kHuman, "Warrior", kMiddle);
    frame();
    EXPECT_TRUE(shows(core::kBarbarians, rival.pos));
    EXPECT_TRUE(shows(kHuman, kMiddle));

    // Two separate reasons to leave a figure out: the rival's tile is no longer in sight, and the
    // garrison stands over a city while the preference for that is off.
    context.viewer().clearUnitSight(rival.pos);
    game().game.preferences.clear(Preference::ShowUnitsOverCities);
    frame();
    EXPECT_FALSE(shows(core::kBarbarians, rival.pos));
    EXPECT_FALSE(shows(kHuman, kMiddle));

    // The preference and the lost sight stay as they are. With the garrison selected and the map
    // revealed both figures are back, and the rival now shows its true owner.
    game().stage.selectUnit(&garrison);
    game().game.gameFlags.set(rules::GameFlag::RevealMap);
    frame();
    EXPECT_TRUE(shows(kRival, rival.pos));
    EXPECT_TRUE(shows(kHuman, kMiddle));
}

TEST_F(OnStage, APortraitIsInTheColoursOfThePlayerAtTheControlsButAnArmyKeepsItsOwnersTint)
{
    const struct {
        const char* type;
        // The player whose colour is expected, which is not always the owner: the rival owns both
        // units.
        int painter;
    } cases[] = {{"Warrior", kHuman}, {"Army", kRival}};
    for (const auto& [type, painter] : cases) {
        const Unit& rival = addUnit(kRival, type, kMiddle);
        engine::Canvas canvas(engine);
        canvas.create({100, 100});
        ASSERT_TRUE(animator().drawPortrait(rival, canvas, {0, 0, 100, 100})) << type;
        EXPECT_EQ(Colour::raw(canvas.getPixel({50, 50})), colourOf(painter)) << type;
    }
}

TEST_F(OnStage, AFramePresentsOnlyWhatHasChangedAndNoneIsDrawnBetweenTurns)
{
    addUnit(kHuman, "Warrior", kMiddle);
    addUnit(kHuman, "Warrior", {36, 36}).setOrder(rules::UnitOrder::Fortified);
    frame();
    // Taking the area empties it, so the next reading covers only what is presented from here on.
    driver.backend().takePresentedArea();
    driver.backend().advanceClock(150 * platform::kMillisecond);
    // After 150 ms the warrior is due for its next frame, but a step by itself must not present
    // it; that is left to the next rendered frame.
    animator().step();
    EXPECT_TRUE(driver.backend().takePresentedArea().empty());

    frame();
    const Rect presented = driver.backend().takePresentedArea();
    EXPECT_TRUE(presented.contains(view().tileCentre(kMiddle) - Point{kSide / 2, kSide / 2}));
    // The limit keeps the area close to the one figure that moves. The fortified one holds its
    // pose and must not widen the rectangle.
    EXPECT_LT(presented.width() * presented.height(), 128 * 128);
}

TEST_F(OnStage, ALongGapBetweenFramesDoesNotMakeAnimationsJump)
{
    AnimationInstance& animation = animationOf(addUnit(kHuman, "Warrior", kMiddle));
    // At 100 ms a frame, 350 ms is three frames. A gap of 600 ms would be six, which in a loop of
    // four is frame 2, so the 0 expected means that the gap was not counted at all.
    for (const auto& [gap, frames] : {std::pair{350, 3}, {600, 0}}) {
        frame();
        // The action is shown anew for each case, so that both gaps are measured from its first
        // frame.
        animation.show(Action::Road);
        driver.backend().advanceClock(gap * platform::kMillisecond);
        frame();
        EXPECT_EQ(animation.frame(), frames);
    }
}

TEST_F(OnStage, AWaitPlaysAnActionToItsEndAndWithoutItPausesSixFrames)
{
    // The actions listed are the ones that the art goes without.
    giveArt("Spearman", {Action::Victory});
    const Unit& warrior = addUnit(kHuman, "Warrior", kMiddle);
    const Unit& lacking = addUnit(kHuman, "Spearman", kMiddle + TilePos{2, 0});
    const Unit& away = addUnit(kHuman, "Warrior", kMiddle + TilePos{20, 0});
    const auto wait = [&](const Unit& unit, Action action) {
        return timed([&] { animator().waitForUnit(unit, action); });
    };
    // Neither unit has an end to wait for, one for want of the action and the other because it is
    // out of view, so both get the same fixed pause.
    EXPECT_EQ(wait(lacking, Action::Victory), 6 * Animator::kFrameInterval);
    EXPECT_EQ(wait(away, Action::Victory), 6 * Animator::kFrameInterval);

    // Four frames of 100 ms: the wait ends as the last one begins, and for fortifying as the one before it does.
    EXPECT_NEAR(wait(warrior, Action::Victory), 300, 2 * Animator::kFrameInterval);
    EXPECT_NEAR(wait(warrior, Action::Fortify), 200, 2 * Animator::kFrameInterval);
}

TEST_F(OnStage, AUnitFortifiedOutOfViewIsNotWaitedForAndTakesItsPoseWhenSeen)
{
    Unit& away = addUnit(kHuman, "Warrior", kMiddle + TilePos{20, 0});
    // Out of view the action takes no time, yet the order is set at once. The pose is only checked
    // after the view has moved there and frames have been rendered.
    EXPECT_EQ(timed([&] { performUnitAction(context, core::OrderFlag::Fortify, &away); }), 0);
    EXPECT_EQ(away.order, rules::UnitOrder::Fortified);

    view().centreOn(away.pos);
    frame();
    driver.pass(300);
    frame();
    EXPECT_EQ(animationOf(away).action(), Action::Fortify);
}

TEST_F(OnStage, NoMoreThan512UnitsAreWaitedForAtOnce)
{
    std::vector<Unit*> units;
    // One more than the limit: index 511 is the last unit taken into the queue and index 512 the
    // first one left out.
    for (int count = 0; count < 513; ++count)
        units.push_back(&addUnit(kHuman, "Warrior", kMiddle));
    for (Unit* unit : units)
        animator().queueUnit(*unit);
    EXPECT_TRUE(units[511]->animating);
    EXPECT_FALSE(units[512]->animating);
}

TEST_F(OnStage, AStepRunsOverTheSeamUncoversItsStackAndLeavesNoTrail)
{
    const TilePos from{58, 30};
    view().centreOn(from);
    // The worker shares the tile and the colour of the runner. Colour on the start tile while the
    // runner is away can therefore only be the worker's.
    addUnit(kHuman, "Worker", from);
    Unit& runner = addUnit(kHuman, "Warrior", from);
    playInto(350, [&] { runner.moveToNeighbour(core::kEast); });
    // Half of a step's 128 pixels. The figure passes here about 350 ms in, and another 500 ms is
    // enough to finish the step.
    const Point halfway = view().tileCentre(from) + Point{64, 0};
    EXPECT_TRUE(shows(kHuman, halfway));
    EXPECT_TRUE(shows(kHuman, from));

    driver.pass(500);
    ASSERT_EQ(runner.pos, (TilePos{0, 30}));
    EXPECT_TRUE(isAtHome(runner));
    // Nothing stands at this point once the runner has arrived, so its colour here would be a
    // trace that was not painted over.
    EXPECT_NE(driver.colourAt(halfway), colourOf(kHuman));
    EXPECT_EQ(driver.colourAt(view().tileCentre(runner.pos)), colourOf(kHuman));
}

TEST_F(OnStage, AStepIsSlidWithoutThePreferenceAndSkippedWithShift)
{
    Unit& unit = addUnit(kHuman, "Warrior", kMiddle);
    const auto step = [&] {
        // The same unit steps twice, so its moves are given back; without any left the second call
        // could take 0 ms for the wrong reason.
        unit.movesUsed = 0;
        return timed([&] { unit.moveToNeighbour(core::kEast); });
    };
    game().game.preferences.clear(Preference::AnimateOwnMoves);
    const int frames = driver.backend().presentCount();
    EXPECT_EQ(step(), 150);
    // Fewer than 25 presents in 150 ms means more than 6 ms between them on average.
    EXPECT_LT(driver.backend().presentCount() - frames, 25) << "it sleeps between frames";

    // Shift stays down for the second step, which must put the figure on its new tile with no time
    // passing.
    driver.backend().keyDown(engine::Key::Shift);
    EXPECT_EQ(step(), 0);
    EXPECT_TRUE(isAtHome(unit));
}

TEST_F(OnStage, AnArmyIsDrawnBesideItsFrontMemberAndMovesWithIt)
{
    Unit& army = addUnit(kHuman, "Army", kMiddle);
    Unit& member = addUnit(kHuman, "Warrior", kMiddle);
    member.loadInto(army);
    playInto(350, [&] { army.moveToNeighbour(core::kWest); });
    const Point halfway = view().tileCentre(kMiddle) - Point{64, 0};
    EXPECT_TRUE(shows(kHuman, halfway));
    // Army and member have the same colour, so it takes a second point, 40 pixels to the right, to
    // show that both figures are there and moving together.
    EXPECT_TRUE(shows(kHuman, halfway + Point{40, 0}));
    EXPECT_EQ(animationOf(member).action(), Action::Run);

    driver.pass(500);
    EXPECT_TRUE(isAtHome(member));
    EXPECT_EQ(animationOf(member).action(), Action::Default);
}

TEST_F(OnStage, FightsOfEveryKindLeaveTheSurvivorsOnTheirTilesInTheirPoses)
{
    context.viewer().declareWar(kRival);
    const TilePos target = kMiddle + TilePos{1, 1};
    // An army is mustered with two members loaded into it, and the army itself is returned, so the
    // caller can order either kind of side in the same way.
    const auto muster = [&](int owner, TilePos pos, bool asArmy) -> Unit& {
        Unit& side = addUnit(owner, asArmy ? "Army" : "Warrior", pos);
        for (int member = 0; asArmy && member < 2; ++member)
            addUnit(owner, "Warrior", pos).loadInto(side);
        return side;
    };
    // Each bit of kind switches one thing: 1 animates battles, 2 makes the attacker an army, 4 the
    // defender, and 8 adds a catapult. Kind 11, for example, is 8 + 2 + 1: an animated attack by
    // an army on a single defender beside a catapult.
    for (int kind = 0; kind < 16; ++kind) {
        SCOPED_TRACE(kind);
        game().game.preferences.set(Preference::AnimateBattles, (kind & 1) != 0);
        Unit& attacker = muster(kHuman, kMiddle, (kind & 2) != 0);
        Unit& defender = muster(kRival, target, (kind & 4) != 0);
        defender.setOrder(rules::UnitOrder::Fortified);
        if ((kind & 8) != 0)
            addUnit(kRival, "Catapult", target);

        // The sounds of the previous kind are dropped, since the count of DEATH below has to
        // belong to this fight alone.
        heard.clear();
        driver.run([&] { attacker.moveToNeighbour(core::kSouthEast); });
        ASSERT_TRUE(driver.waitUntil([&] { return driver.isFinished(); }));
        EXPECT_EQ(std::ranges::count(heard, "DEATH") > 0, (kind & 1) != 0);

        // Who wins is left to chance, so the checks go over whatever units are left on the two
        // tiles instead of naming a survivor.
        for (Unit& unit : game().units) {
            if (unit.pos != kMiddle && unit.pos != target)
                continue;
            EXPECT_TRUE(isAtHome(unit));
            EXPECT_FALSE(isAttack(animationOf(unit).action()));
            EXPECT_FALSE(animator().figures().of(unit).inSpotlight);
            if (&unit == &defender && !unit.isArmy()) {
                EXPECT_EQ(animationOf(unit).action(), Action::Fortify);
            }
        }
        for (const TilePos pos : {kMiddle, target}) {
            // Removing a unit changes the stack on its tile, so the loop walks a snapshot. Both
            // tiles must be empty before the next kind is mustered.
            for (Unit* unit : rules::unitsAt(game(), pos).snapshot())
                unit->remove();
        }
    }
}

TEST_F(OnStage, AFightOpensWithTheAttackerPoisedAndTheDefenderStrikesARoundLater)
{
    context.viewer().declareWar(kRival);
    game().game.preferences.set(Preference::AnimateBattles);
    Unit& attacker = addUnit(kHuman, "Warrior", kMiddle);
    Unit& defender = addUnit(kRival, "Warrior", kMiddle + TilePos{1, 1});

    playInto(0, [&] { attacker.moveToNeighbour(core::kSouthEast); });
    ASSERT_TRUE(driver.waitUntil([&] { return isAttack(animationOf(attacker).action()); }));
    // The defender is already in its pose when the attacker is first seen attacking; it has not
    // begun to strike.
    EXPECT_EQ(animationOf(defender).action(), Action::Fortify);
    const platform::Microseconds poised = driver.backend().now();
    ASSERT_TRUE(driver.waitUntil([&] { return isAttack(animationOf(defender).action()); }));
    // The opening's pause, then the pause between the first round's two strikes.
    const int lag = static_cast<int>((driver.backend().now() - poised) / platform::kMillisecond);
    EXPECT_NEAR(lag, 650 + 650, Animator::kFrameInterval * 2);
    EXPECT_EQ(view().centre(), defender.pos);
    ASSERT_TRUE(driver.waitUntil([&] { return driver.isFinished(); }));
}

TEST_F(OnStage, AnArmyThatWalkedInStaysThereAndAnyOtherAttackerComesBack)
{
    context.viewer().declareWar(kRival);
    game().game.preferences.set(Preference::AnimateBattles);
    const TilePos target = kMiddle + TilePos{1, 1};
    Unit& army = addUnit(kHuman, "Army", kMiddle);
    Unit& member = addUnit(kHuman, "Warrior", kMiddle);
    member.loadInto(army);
    Unit& warrior = addUnit(kHuman, "Warrior", kMiddle);
    // Two of them at their last hit point: one blow wins a fight, and the other still holds the tile.
    for (int guard = 0; guard < 4; ++guard)
        addUnit(kRival, "Warrior", target).damage = 2;

    for (Unit* side : {&army, &warrior}) {
        driver.run([&] { side->moveToNeighbour(core::kSouthEast); });
        ASSERT_TRUE(driver.waitUntil([&] { return driver.isFinished(); }));
        // The target must still be held after each fight. A winner that moved in would have a new
        // tile, and the positions checked below would say nothing about walking back.
        ASSERT_FALSE(rules::unitsAt(game(), target).empty());
    }
    // Half a step to the south-east: a column is 64 pixels wide, and the member has stopped 32 of
    // them towards the target.
    EXPECT_EQ(animationOf(member).position(), (mapPixelOf(kMiddle) + Point{32, 16}));
    EXPECT_TRUE(isAtHome(warrior));
}

TEST_F(OnStage, SequencesChangeNothingSavedAndReturnTheViewWhereTheyShould)
{
    const TilePos target{40, 36};
    const std::pair<Sequence, bool> cases[] = {{Sequence::AirDropFlight, true},  {Sequence::Paradrop, false},
                                               {Sequence::MissileFlight, false}, {Sequence::NuclearStrike, true},
                                               {Sequence::MissileDefence, true}, {Sequence::BombingRun, true},
                                               {Sequence::AntiAirFire, true}};
    for (const auto& [sequence, returnsView] : cases) {
        SCOPED_TRACE(base::toInt(sequence));
        Unit& unit = addUnit(kHuman, "Bomber", kMiddle);
        view().centreOn(kMiddle);
        // Copied before the first save, so that both saves can start from the same random state.
        const base::Rand unstamped = game().rand;
        const base::Bytes before = rules::savedGameBytes(game());

        EXPECT_GT(timed([&, played = sequence] { game().stage.showSequence(played, unit, target); }), 450);
        // A paradrop and a missile's flight leave the view on the target; the other five bring it
        // back to where it was.
        EXPECT_EQ(view().centre(), returnsView ? kMiddle : target);
        EXPECT_TRUE(isAtHome(unit));
        EXPECT_FALSE(animator().markerHidden);

        // The saves are compared byte for byte, so the view and the random state, which a sequence
        // may leave changed, are put back first. Any other difference fails.
        view().centreOn(kMiddle);
        game().rand = unstamped;
        EXPECT_TRUE(rules::savedGameBytes(game()) == before);
    }
}

TEST_F(OnStage, AnApproachIsOnlyGlimpsedOverTilesOutOfSightWhateverIsKnownOfTheUnit)
{
    const TilePos target{40, 36};
    Unit& missile = addUnit(kRival, "Bomber", {28, 28});
    const auto flight = [&] {
        return timed([&] { game().stage.showSequence(Sequence::MissileFlight, missile, target); });
    };
    const int watched = flight();
    // The missile and its path stay the same; only the sight of the tiles is taken away, so the
    // shorter time comes from that alone.
    for (const TilePos pos : game().world.positions())
        context.viewer().clearUnitSight(pos);
    const int glimpsed = flight();
    ASSERT_LT(glimpsed, watched);
    // Stolen plans show where the enemy's units are, not the tiles that they cross.
    context.viewer().relationFlags[kRival].set(rules::RelationFlag::SeesAllUnits);
    EXPECT_EQ(flight(), glimpsed);
}

TEST_F(OnStage, ASlideFacesTheWayThatItGoes)
{
    Unit& unit = addUnit(kHuman, "Warrior", kMiddle);
    const struct {
        Point by;
        int facing;
    } cases[] = {{{-64, 0}, core::kWest}, {{64, 0}, core::kEast}, {{0, 64}, core::kSouth}};
    for (const auto& [by, facing] : cases) {
        // The figure first faces the other way, so the direction found afterwards must come from
        // the slide.
        animationOf(unit).face(core::oppositeDirection(facing));
        driver.run([&] { slideTo(animator(), unit, mapPixelOf(unit.pos) + by, 3, 30); });
        EXPECT_EQ(animationOf(unit).direction(), facing) << by.x << "," << by.y;
        // A slide moves the figure and not the unit, so the figure is put back for the next case
        // to start from the tile.
        animationOf(unit).setPosition(mapPixelOf(unit.pos));
    }
}

TEST_F(OnStage, WithoutBattleAnimationsAStrikeOnlyCentresAndPauses)
{
    game().game.preferences.clear(Preference::AnimateBattles);
    Unit& unit = addUnit(kHuman, "Bomber", kMiddle);
    // The same strike with battle animations lasts over 450 ms and returns the view; here it is a
    // pause of 200 ms and the view stays on the target.
    EXPECT_EQ(timed([&] { game().stage.showSequence(Sequence::NuclearStrike, unit, {40, 36}); }), 200);
    EXPECT_EQ(view().centre(), (TilePos{40, 36}));
}

TEST_F(OnStage, TheLoserOfAnAirCombatIsNotSeenAgain)
{
    Unit& intruder = addUnit(kRival, "Bomber", {28, 28});
    Unit& interceptor = addUnit(kHuman, "Bomber", kMiddle);
    timed([&] { game().stage.showAirCombat(intruder, {32, 32}, interceptor, true); });
    EXPECT_THAT(heard, testing::IsSupersetOf({"ATTACK1", "DEATH"}));
    frame();
    // The intruder has not been removed from the game by the test, so it is the scene that keeps
    // its figure from being drawn again.
    EXPECT_FALSE(shows(kRival, intruder.pos));
    EXPECT_TRUE(shows(kHuman, kMiddle));
}

TEST_F(OnStage, LeavingTheGameCutsASceneShort)
{
    Unit& unit = addUnit(kHuman, "Bomber", kMiddle);
    bool ended = false;
    playInto(100, [&] {
        game().stage.showSequence(Sequence::BombingRun, unit, {40, 36});
        ended = true;
    });
    ports.host.quitGame = true;
    driver.pass(20);
    // The flag is set only after showSequence has returned, so the scene has been left in the
    // ordinary way and within 20 ms of quitting.
    EXPECT_TRUE(ended);
    EXPECT_TRUE(isAtHome(unit));
}

TEST_F(OnStage, AShipTurnsItsSideToTheTargetOneFacingAtATime)
{
    Unit& ship = addUnit(kHuman, "Galley", kMiddle);
    game().scenario.unitTypes[ship.type].abilities.set(core::Ability::TurnsToAttack);
    // A facing a frame, so that the turn holds up nothing.
    playInto(Animator::kFrameInterval + 1, [&] { game().stage.showBombardStrike(ship, kMiddle + TilePos{2, 0}); });
    // The target lies to the east, so the side is turned to it when the ship faces north. It
    // passes north-east one frame earlier, and the long wait below shows that it does not turn on.
    EXPECT_EQ(animationOf(ship).direction(), core::kNorthEast);
    driver.pass(Animator::kFrameInterval);
    EXPECT_EQ(animationOf(ship).direction(), core::kNorth);
    driver.pass(1000);
    EXPECT_EQ(animationOf(ship).direction(), core::kNorth);
    EXPECT_THAT(heard, testing::AllOf(Contains("ATTACK1"), testing::Not(Contains("FORTIFY"))));
}

TEST_F(OnStage, UnitsAreFirstSeenInThePoseOfTheirOrderAndTakeItAgainAfterTheirTurn)
{
    Unit& guard = addUnit(kRival, "Warrior", kMiddle);
    guard.setOrder(rules::UnitOrder::Fortified);
    Unit& worker = addUnit(kHuman, "Worker", {26, 30});
    worker.job = core::Job::Railroad;
    frame();
    // A unit first seen when already fortified starts on the last frame, instead of playing its
    // way into the pose.
    EXPECT_EQ(animationOf(guard).frame(), kFrames - 1);
    EXPECT_EQ(animationOf(worker).action(), Action::Road);

    // From here on both units are out of view: their poses still change, but no sound may be
    // heard.
    view().centreOn({0, 10});
    frame();
    game().stage.releaseFortifyPoses(kRival);
    EXPECT_EQ(animationOf(guard).action(), Action::Default);
    game().stage.showFortifyPoses(kRival);
    game().stage.showWork(worker, core::Job::ClearPollution);
    EXPECT_EQ(animationOf(guard).action(), Action::Fortify);
    EXPECT_EQ(animationOf(worker).action(), Action::Irrigate);
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(OnStage, OnlySomeJobsPutAWorkerToWorkAsTheyAreGiven)
{
    using core::OrderFlag;
    using core::TerrainType;
    using core::TileFlag;
    // A case that names no terrain or overlays is worked on bare grassland.
    struct Case {
        OrderFlag job;
        Action pose;
        TerrainType terrain = TerrainType::Grassland;
        core::TileFlags overlays = {};
    };
    const Case cases[] = {
        {OrderFlag::BuildMine, Action::Mine},
        {OrderFlag::Irrigate, Action::Irrigate},
        {OrderFlag::BuildRailroad, Action::Road, TerrainType::Grassland, TileFlag::Road},
        {OrderFlag::ClearForest, Action::Forest, TerrainType::Forest},
        {OrderFlag::ClearJungle, Action::Jungle, TerrainType::Jungle},
        {OrderFlag::BuildRoad, Action::Default},
        {OrderFlag::BuildFort, Action::Default},
        {OrderFlag::PlantForest, Action::Default},
        {OrderFlag::ClearPollution, Action::Default, TerrainType::Grassland, TileFlag::Pollution},
    };
    // The player gets every technology and the jobs lose their required goods, so that no order is
    // refused for want of either.
    for (core::PlayerSet& knowers : game().game.techKnownBy)
        knowers.add(kHuman);
    for (core::WorkerJob& job : game().scenario.workerJobs)
        job.requiredGoods.fill(core::kNone);
    game().world.tileAt(kMiddle + TilePos{1, 1}).setFlags(TileFlag::Irrigation);
    for (const auto& [job, pose, terrain, overlays] : cases) {
        rules::GameTile& tile = game().world.tileAt(kMiddle);
        // The tile is reused, so what the previous case put on it is cleared before this case's
        // terrain and overlays are set.
        tile.clearFlags(core::kOverlayFlags);
        tile.setTerrainType(terrain);
        tile.setFlags(overlays);
        Unit& worker = addUnit(kHuman, "Worker", kMiddle);
        frame();
        ASSERT_TRUE(performUnitAction(context, job, &worker)) << static_cast<int>(job);
        driver.pass(100);
        frame();
        // Each job is taken on as an order, also where the pose stays Default; only the look at
        // the moment of the order differs.
        EXPECT_NE(worker.order, rules::UnitOrder::None) << static_cast<int>(job);
        EXPECT_EQ(animationOf(worker).action(), pose) << static_cast<int>(job);
        worker.remove();
    }
}

TEST_F(OnStage, WorkersChangeTheirLooksWithTheEra)
{
    giveArt("Worker Modern");
    // The instance is taken before the era changes, so it is this same figure that has to be given
    // the new set.
    const AnimationInstance& worker = animationOf(addUnit(kHuman, "Worker", kMiddle));
    context.viewer().era = core::kModernEra;
    game().stage.rebindUnitArt(context.viewer());
    EXPECT_EQ(worker.set()->path(), ".\\art\\units\\Worker Modern\\Worker Modern.ini");
}

TEST_F(OnStage, ACityBurnsWhileItIsInDisorderEvenFromALoad)
{
    userFolder.write("Art/Animations/Disorder/Disorder.ini",
                     "[Animations]\nDEFAULT=Art/Units/square.flc\nATTACK1=Art/Units/square.flc\n");
    rules::City& city = addCity(kHuman, kMiddle);
    // Only the field is set, as it would be after loading a game, and nothing tells the stage to
    // start the animation.
    city.animationKind = rules::CityAnimation::Disorder;
    timed([&] { animator().waitMs(1000); });
    // The fire is told from the city by the barbarians' colour at the centre of the tile.
    EXPECT_TRUE(shows(core::kBarbarians, kMiddle));

    city.stopAnimation();
    frame();
    EXPECT_FALSE(shows(core::kBarbarians, kMiddle));
}

} // namespace
} // namespace interface
