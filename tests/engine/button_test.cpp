/*
 * Plays mouse input, key commands and the passing of time into buttons, a progress bar and scroll
 * bars, then checks the events their parent panel received and the pixels that were drawn. The
 * fixtures set up one control in their constructor; tests of other kinds of button build their own
 * on the same panel. Taking the panel's events also empties its list, so an expectation covers
 * just the steps since the last take. Waiting is done through the driver, whose backend also
 * supplies the time that the first test measures.
 */
#include "engine/widgets/bevel_button.h"
#include "engine/widgets/dialog_button.h"
#include "engine/widgets/progress_bar.h"
#include "tests/engine/controls_test.h"

namespace engine {
namespace {

constexpr Rect kArea = Rect::at(20, 20, 100, 30);
constexpr Point kOutside{300, 300};

class ButtonTest : public ControlsTest {
protected:
    ButtonTest() { button.setup("Fortify", 5, kArea, panel); }

    PushButton button{engine};
};

TEST_F(ButtonTest, AQuickClickIsReportedAtOnceAndThenWaitsOutTheMinimumPressTime)
{
    // The driver's clock is read before the press, so both limits below count from the same start.
    // The callback must run within 20 ms, while the release does not return until at least 125 ms
    // have gone by.
    driver.moveTo(kArea.topLeft() + Point{6, 6});
    const std::int64_t start = driver.backend().milliseconds();
    std::int64_t clickTime = -1;
    button.clickCallback = [&](int) { clickTime = driver.backend().milliseconds() - start; };
    driver.buttonDown();
    driver.buttonUp();

    EXPECT_EQ(panel.take(), (Events{"press 5", "command 5"}));
    EXPECT_LT(clickTime, 20);
    EXPECT_GE(driver.backend().milliseconds() - start, 125);
    EXPECT_FALSE(button.isPressed());
}

TEST_F(ButtonTest, DraggingOutReleasesAndDraggingBackPressesAgain)
{
    // Leaving the face while the mouse button is down ends the press without a command. The second
    // half returns before letting go, which presses again and makes the release count as a click.
    driver.drag(kArea.centre(), kOutside);
    EXPECT_THAT(panel.take(),
                testing::AllOf(testing::Contains("release 5"), testing::Not(testing::Contains("command 5"))));

    driver.moveTo(kArea.centre());
    driver.buttonDown();
    driver.moveTo(kOutside);
    driver.moveTo(kArea.centre());
    driver.buttonUp();
    EXPECT_EQ(panel.take(), (Events{"press 5", "release 5", "press 5", "command 5"}));
}

TEST_F(ButtonTest, AHeldButtonRepeatsUntilItIsReleasedOrLosesTheMouse)
{
    button.setAutoRepeat(50);
    driver.moveTo(kArea.centre());
    driver.buttonDown();
    // Repeats 50 ms apart from the press on would number five by 275 ms. Four means that the first
    // wait is longer than the later ones.
    driver.pass(275);
    EXPECT_EQ(panel.take(), (Events{"press 5", "repeat 5", "repeat 5", "repeat 5", "repeat 5"}));

    // Flushing the input takes the mouse from the held button: no repeat follows in the next 500
    // ms, and no release event is sent either.
    engine.messages().flushInput();
    driver.pass(500);
    EXPECT_EQ(panel.take(), Events{});
    EXPECT_FALSE(button.isPressed());
}

TEST_F(ButtonTest, ASilentOkButtonRunsItsCallbackButNeitherTheHookNorTheCommand)
{
    int hooks = 0;
    int clicks = 0;
    // The hook belongs to the style shared through the engine, not to this button. It counts the
    // first click but not the silent one, while the button's own callback counts both.
    engine.shared<ButtonStyle>().okClickHook = [&] { ++hooks; };
    button.setup("OK", kCommandOk, kArea, panel);
    button.clickCallback = [&](int) { ++clicks; };
    driver.click(button);
    button.setSilent(true);
    driver.click(button);

    EXPECT_EQ(panel.take(), (Events{"press -1", "command -1", "press -1"}));
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, AClickMayDestroyItsButton)
{
    auto doomed = std::make_unique<PushButton>(engine);
    doomed->setup("Go", 1, Rect::at(200, 20, 50, 20), panel);
    // The callback deletes the button while its click is still being handled, so nothing after the
    // callback may touch the button's members. Its place must then show the panel's paper colour
    // again.
    doomed->clickCallback = [&](int) { doomed.reset(); };
    driver.click({220, 30});
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(driver.colourAt({220, 30}), kPaper);
}

TEST_F(ButtonTest, TheHintComesAfterASecondOrOnARightClickAndGoesWithThePointer)
{
    button.setText("Dig in");
    driver.moveTo(kArea.centre());
    // The hint is still absent at 900 ms and present at 1100 ms. The right click further down
    // needs no such wait.
    driver.pass(900);
    EXPECT_EQ(engine.desktop().hint(), nullptr);
    driver.pass(200);
    ASSERT_NE(engine.desktop().hint(), nullptr);
    EXPECT_EQ(engine.desktop().hint()->text(), "Dig in");

    driver.moveTo(kOutside);
    EXPECT_EQ(engine.desktop().hint(), nullptr);
    driver.click(button, platform::MouseButton::Right);
    EXPECT_NE(engine.desktop().hint(), nullptr);
}

TEST_F(ButtonTest, TheIconFollowsHoverPressToggleAndAForcedState)
{
    const Sprite icons[] = {block({20, 20}, 1), block({20, 20}, 2), block({20, 20}, 3)};
    // The pictures are 20 pixels square and start at 40, so the point 50, 50 that is sampled lies
    // at their centre. Blocks 1, 2 and 3 show as red, green and blue for the normal, hovered and
    // pressed states.
    button.setupWithIcons(5, {40, 40}, panel, statePictures(icons));
    const auto shown = [&] {
        driver.settle();
        return driver.colourAt({50, 50});
    };

    EXPECT_EQ(shown(), kRed);
    driver.moveTo({50, 50});
    EXPECT_EQ(shown(), kGreen);
    driver.buttonDown();
    EXPECT_EQ(shown(), kBlue);
    driver.buttonUp();
    driver.moveTo(kOutside);
    EXPECT_EQ(shown(), kRed);

    // Drops the press and command events of the click above, so that the next take shows the
    // toggle alone. Setting the same toggle state twice reports it once.
    panel.take();
    button.setToggleState(true);
    button.setToggleState(true);
    EXPECT_EQ(panel.take(), Events{"toggled 1"});
    EXPECT_EQ(shown(), kBlue);
    // A forced state outranks the toggle: the button is still toggled on, yet the hover picture
    // replaces the pressed one.
    button.setForcedState(ButtonState::Hovered);
    EXPECT_EQ(shown(), kGreen);
}

TEST_F(ButtonTest, ACaptionThatIsTooLongIsCutInsideTheFace)
{
    button.setup("Unpronounceability", 5, Rect::at(20, 20, 70, 24), panel);
    // With a white face and neither bevel nor outline, a pixel that is not white can come only
    // from the caption. Its ink must start about 3 pixels in and end by 67 of the 70.
    button.appearance() = {.face = kWhite, .bevelLines = 0, .outline = Colour::none()};
    button.redraw();
    const Rect ink = extentWhere(button.canvas(), [](Colour colour) { return colour != kWhite; });
    EXPECT_NEAR(ink.left, 3, 1);
    EXPECT_THAT(ink.right, testing::AllOf(testing::Ge(64), testing::Le(67)));
}

TEST_F(ButtonTest, ADialogButtonTilesItsPiecesAndIsFlatWithoutItsFirstCorner)
{
    const Sprite corner = block({4, 4}, 1);
    const Sprite edge = block({4, 4}, 2);
    const Sprite centre = block({4, 4}, 3);
    // The order is four edges, four corners, then the centre. With pieces 4 pixels wide on a 40 by
    // 20 face, the centre fills 4 to 36 across and 4 to 16 down.
    FacePieces pieces{&edge, &edge, &edge, &edge, &corner, &corner, &corner, &corner, &centre};
    DialogButton dialog(engine);
    dialog.setup({}, 1, Rect::at(0, 100, 40, 20), panel);

    dialog.setPieces(pieces, pieces);
    EXPECT_EQ(extentOf(dialog.canvas(), kBlue), (Rect{4, 4, 36, 16}));
    EXPECT_EQ(colourAt(dialog.canvas(), {39, 19}), kRed);
    EXPECT_EQ(colourAt(dialog.canvas(), {20, 0}), kGreen);

    // One missing edge is enough to keep the centre from being drawn.
    pieces.left = nullptr;
    dialog.setPieces(pieces, pieces);
    EXPECT_EQ(extentOf(dialog.canvas(), kBlue), Rect{});
    // The first set is the face shown while the button is up. Without corners there it stays flat,
    // even though the second set is complete.
    dialog.setPieces({}, pieces);
    EXPECT_EQ(extentOf(dialog.canvas(), kRed), Rect{});
}

TEST_F(ButtonTest, ABevelButtonSinksWithItsPictureAndShrinksOneThatIsTooWide)
{
    BevelButton bevel(engine);
    bevel.setup({}, 1, Rect::at(200, 20, 40, 40), panel);
    bevel.appearance() = {.bevelLight = kGreen, .bevelDark = kBlue, .outline = Colour::none()};
    const Sprite small = block({10, 10}, 1);
    bevel.setPicture(&small);
    // Exact centring would put the picture at (40 - 10) / 2 = 15. It rests at 14 and sinks to 16
    // when pressed, while the light and dark bevel colours change places.
    EXPECT_EQ(extentOf(bevel.canvas(), kRed), Rect::at(14, 14, 10, 10));
    EXPECT_EQ(colourAt(bevel.canvas(), {0, 0}), kGreen);

    driver.moveTo({220, 40});
    driver.buttonDown();
    EXPECT_EQ(extentOf(bevel.canvas(), kRed), Rect::at(16, 16, 10, 10));
    EXPECT_EQ(colourAt(bevel.canvas(), {0, 0}), kBlue);
    driver.buttonUp();

    // The picture may take up 36 of the 40 pixels. A width of 38 shrinks to 36 and the height
    // follows in proportion, 19 * 36 / 38 = 18.
    const Sprite wide = block({38, 19}, 1);
    bevel.setPicture(&wide);
    EXPECT_EQ(extentOf(bevel.canvas(), kRed).size(), (Size{36, 18}));
}

TEST_F(ButtonTest, AProgressBarReachesTheWindowAtOnceAndStopsAtItsTotal)
{
    ProgressBar bar(engine);
    bar.setup(Rect::at(20, 100, 204, 30), &panel, 10, font);
    bar.barColour = kBlue;
    bar.textColour = kWhite;
    bar.backgroundColour = kGreen;
    bar.show();

    bar.advance(3);
    EXPECT_EQ(bar.label(), "30%");
    // Three of ten steps fill 60 pixels, three tenths of 200 rather than of the full 204, so the
    // bar ends before 20 + 60 = 80. The pixels are read without settling the driver first, so
    // advancing must draw by itself.
    EXPECT_EQ(driver.colourAt({79, 103}), kBlue);
    EXPECT_EQ(driver.colourAt({80, 103}), kGreen);

    bar.advance(2);
    screenshot("buttons");
    // The steps would add up to 55 but stop at the total of 10, and a label of 200 characters is
    // cut to 127.
    bar.advance(50, std::string(200, 'x'));
    EXPECT_EQ(bar.stepsDone(), 10);
    EXPECT_EQ(bar.label().size(), 127U);

    // A total of zero must not be divided by; the label stays at 0%.
    bar.setup(Rect::at(20, 100, 204, 30), &panel, 0, font);
    bar.advance(1);
    EXPECT_EQ(bar.label(), "0%");
}

class ScrollBarTest : public ControlsTest {
protected:
    ScrollBarTest() { bar.setup(Rect::at(0, 0, 16, 200), panel, 7); }

    ScrollBar bar{engine};
};

TEST_F(ScrollBarTest, TheThumbRunsBetweenTheArrowsAndAReversedRangeCountsDown)
{
    // The default range comes from the length less two arrows of 16 pixels: 200 - 32 = 168. The
    // thumb's last top is also 168, since 200 - 16 - 16 leaves room for itself and the lower
    // arrow.
    EXPECT_EQ(bar.maximum(), 168);
    EXPECT_EQ(bar.thumbRect(), Rect::at(0, 17, 16, 16));
    bar.setPosition(1000);
    EXPECT_EQ(bar.thumbRect(), Rect::at(0, 168, 16, 16));

    bar.setRange(10, 0);
    // A new range starts at its first bound, although the thumb stood at the far end before. The
    // lower arrow then moves towards the second bound, from 10 to 9.
    EXPECT_EQ(bar.value(), 10);
    driver.click({8, 192});
    EXPECT_EQ(panel.take(), Events{"scroll 9"});
}

TEST_F(ScrollBarTest, APressInTheTrackPagesOnceThenPausesAndNeverPassesThePointer)
{
    bar.setRange(0, 10);
    driver.moveTo({8, 100});
    driver.buttonDown();
    // The first page is followed by a pause that still holds after 400 ms, so moving the pointer
    // brings no second one yet.
    driver.pass(400);
    driver.moveTo({9, 100});
    EXPECT_EQ(panel.take(), Events{"track 2"});

    driver.pass(200);
    // There are more moves here than pages left to make. At value 6 the thumb starts near 107,
    // beyond the pointer at 100, so paging ends there; the release reports the final value as a
    // scroll.
    for (const int x : {8, 9, 8, 9})
        driver.moveTo({x, 100});
    driver.buttonUp();
    EXPECT_EQ(panel.take(), (Events{"track 4", "track 6", "scroll 6"}));
}

TEST_F(ScrollBarTest, AHeldArrowStepsOncePausesAndThenRuns)
{
    driver.moveTo({8, 192});
    driver.buttonDown();
    driver.pass(320);
    EXPECT_EQ(panel.take(), Events{"track 1"});
    driver.pass(300);
    const int held = bar.value();
    EXPECT_GE(held, 3);
    driver.buttonUp();
    // Letting go of the arrow makes one more step, which is why the final value is one above the
    // held one. In a quick click that is the only step.
    EXPECT_EQ(panel.take().back(), fmt::format("scroll {}", held + 1));
}

TEST_F(ScrollBarTest, ADraggedThumbFollowsThePointerAndIsLetGoOutsideTheBar)
{
    bar.setRange(0, 152);
    // Only the distance down counts: 24 to 124 moves the value by 100, although the pointer ends
    // far to the side of the bar.
    driver.drag({8, 24}, {200, 124});
    EXPECT_EQ(bar.value(), 100);
    bar.setPosition(0);
    EXPECT_EQ(bar.thumbRect().top, 17);

    // Between the arrows 48 - 32 = 16 pixels remain, just the thumb's own height, so it has no
    // room to travel. The drag must still reach a value, here the maximum of 16, without dividing
    // by that zero travel.
    bar.setup(Rect::at(0, 0, 16, 48), panel, 7);
    driver.drag({8, 24}, {8, 40});
    EXPECT_EQ(bar.value(), 16);
}

TEST_F(ScrollBarTest, EachOrientationTakesItsOwnKeys)
{
    // A key of the other orientation is refused and reports nothing, so the events at the end come
    // from the two accepted keys: a page of 2, then the end of the range.
    EXPECT_FALSE(bar.onCommandKey(0, Key::End));
    EXPECT_TRUE(bar.onCommandKey(0, Key::PageDown));
    bar.setupHorizontal({0, 0}, 200, panel, 7);
    EXPECT_FALSE(bar.onCommandKey(0, Key::PageDown));
    EXPECT_TRUE(bar.onCommandKey(0, Key::End));
    EXPECT_EQ(panel.take(), (Events{"scroll 2", "scroll 168"}));
}

} // namespace
} // namespace engine
