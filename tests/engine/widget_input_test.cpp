/*
 * Sends mouse and keyboard input through the driver and checks which widget receives it, in what
 * order and in whose coordinates. The probes note the events that reach them, and take hands over
 * those notes, so each check sees what came since the previous take. The fixture lays two children
 * on a full-size screen. The modal cases use the same layout but run dialogs through driver.run,
 * so that the test can go on sending input while a loop is active.
 */
#include "tests/engine/engine_test.h"

#include "engine/messages/event_sink.h"

namespace engine {
namespace {

using enum WidgetFlag;
using platform::MouseButton;
using testing::ElementsAre;
using testing::IsEmpty;

// The children lie side by side with a gap of 100 between them. The screen is declared before them
// and is therefore destroyed after them. Notes use the widget's own coordinates: a press at
// 110,120 is 10,20 in the first child.
class InputTest : public EngineTest {
protected:
    InputTest()
    {
        screen.open({0, 0, 640, 480});
        desktop.setDefaultKeyTarget(&screen);
        first.open({100, 100, 200, 200}, &screen);
        second.open({300, 100, 400, 200}, &screen);
    }

    Desktop& desktop = engine.desktop();
    Probe screen{engine};
    Probe first{engine};
    Probe second{engine};
};

TEST_F(InputTest, AClickNeedsItsReleaseInsideThePressedWidget)
{
    driver.click({110, 120});
    driver.click(first, MouseButton::Right);
    driver.turnWheel(-1);
    EXPECT_THAT(first.take(), ElementsAre("down 10,20", "click", "up", "right click", "wheel -120"));

    // The press holds the mouse for the first widget, so the release over the second is reported
    // to the first as "up" without a "click", and the second hears nothing.
    driver.drag({110, 120}, {310, 120});
    EXPECT_THAT(first.take(), ElementsAre("down 10,20", "up"));
    EXPECT_THAT(second.take(), IsEmpty());
    driver.moveTo({311, 120});
    EXPECT_THAT(first.take(), ElementsAre("leave"));
}

TEST_F(InputTest, FlagsChangeWhatTheMouseDoes)
{
    driver.doubleClick({100, 100});
    EXPECT_THAT(first.take(), ElementsAre("down 0,0", "click", "up", "double", "down 0,0", "click", "up"));
    first.setFlag(NoDoubleClicks);
    driver.doubleClick({100, 100});
    EXPECT_THAT(first.take(), testing::Not(testing::Contains("double")));

    first.setFlag(Disabled);
    // A disabled widget swallows the click: the screen behind it gets nothing either. A
    // transparent one lets it through, in the screen's coordinates.
    driver.click({100, 100});
    EXPECT_THAT(first.take(), IsEmpty());
    EXPECT_THAT(screen.take(), IsEmpty());
    first.setFlag(MouseTransparent);
    driver.click({100, 100});
    EXPECT_THAT(screen.take(), ElementsAre("down 100,100", "click", "up"));
}

TEST_F(InputTest, TheCaptureHoldsTheMouseUntilItsWidgetHides)
{
    first.captureMouse();
    // The first capture stays in force. The pointer is over the second widget, yet the press goes
    // to the first as 310 - 100 = 210 and 110 - 100 = 10.
    second.captureMouse();
    driver.moveTo({310, 110});
    driver.buttonDown();
    EXPECT_TRUE(first.isLeftButtonDown());
    first.hide();
    EXPECT_THAT(first.take(), ElementsAre("down 210,10", "capture lost"));
    driver.buttonUp();
    // With the capture gone the release goes to the widget under the pointer, which saw no press
    // and so reports no click.
    EXPECT_THAT(second.take(), ElementsAre("up"));
}

TEST_F(InputTest, EventsPlayTheirSoundsAndThoseOfTheFrameTheirOwn)
{
    using enum WidgetSound;
    std::vector<WidgetSound> played;
    // The sounds are installed after the fixture opened its widgets, so those openings are not
    // recorded. The loop variable is captured by value because the callbacks run after the loop.
    for (const WidgetSound sound : {Shown, Hidden, RightClick, FrameRightButtonDown})
        desktop.defaults().sounds[sound] = [&played, sound] { played.push_back(sound); };
    first.open({100, 100, 200, 200}, &screen, Bordered);
    driver.click(first, MouseButton::Right);
    // One pixel inside the corner is still border, so this press plays the frame's sound and
    // leaves no note.
    driver.click({101, 101}, MouseButton::Right);
    first.reset();
    EXPECT_THAT(played, ElementsAre(Shown, RightClick, FrameRightButtonDown, Hidden));
    EXPECT_THAT(first.take(), ElementsAre("right click"));
}

TEST_F(InputTest, TheFrameOfTheMainWidgetBelongsToTheWindow)
{
    screen.setup({.rect = {0, 0, 640, 480}, .caption = "Title", .flags = Resizable});
    screen.show();
    desktop.setMainWidget(&screen);
    EventSink sink(engine);
    // The codes are those of the Windows hit test, such as 1 for the client area, 2 for the
    // caption and 17 for the bottom right corner. The border grips are 4 pixels wide: x 636 is in
    // the corner of a 640 wide window and 635 is not. The caption ends at y 23.
    const std::pair<Point, int> cases[] = {{{3, 3}, 13},   {{3, 475}, 10}, {{636, 476}, 17}, {{635, 476}, 15},
                                           {{100, 3}, 12}, {{100, 23}, 2}, {{100, 24}, 1}};
    for (const auto& [at, code] : cases)
        EXPECT_EQ(sink.onHitTest(at), code) << at.x << ',' << at.y;

    // Dragging the main widget's border must not resize it here, since its frame is left to the
    // window.
    driver.drag({5, 100}, {50, 100});
    EXPECT_EQ(screen.windowRect(), (Rect{0, 0, 640, 480}));
    sink.onSize({320, 200});
    // The frame takes 16 from the width, 8 a side, and 32 from the height, the top 24 found above
    // and 8 below: 320 x 200 leaves 304 x 168.
    EXPECT_EQ(screen.canvas().size(), (Size{304, 168}));
}

TEST_F(InputTest, TheCursorClipIsLiftedWhileTheWindowIsInactive)
{
    first.clipCursor();
    driver.backend().setFocus(false);
    driver.settle();
    EXPECT_EQ(driver.backend().pointerConfinement(), std::nullopt);
    driver.backend().setFocus(true);
    driver.settle();
    // The clip returns with the focus, without a second call to clipCursor.
    EXPECT_EQ(driver.backend().pointerConfinement(), first.clientOnScreen());
}

TEST_F(InputTest, AFrameIsDraggedWithItsCompanionAndReachesNoHandler)
{
    first.setup({.rect = {100, 100, 200, 200}, .caption = "Title", .flags = Child, .parent = &screen});
    first.show();
    first.setCompanion(&second);
    driver.moveTo({150, 110});
    driver.turnWheel(1);
    // The drag covers 20 across and 30 down, and both widgets move by that. The later move comes
    // after the release and must shift nothing.
    driver.drag({150, 110}, {170, 140});
    driver.moveTo({180, 145});
    EXPECT_EQ(first.position(), (Point{120, 130}));
    EXPECT_EQ(second.position(), (Point{320, 130}));
    EXPECT_THAT(first.take(), IsEmpty());
}

TEST_F(InputTest, EdgesAreDraggedDownToTheMinimumSize)
{
    first.open({100, 100, 200, 200}, &screen, {Bordered, Resizable});
    first.setMinimumSize({20, 20});
    driver.moveTo({198, 198});
    EXPECT_EQ(driver.backend().cursor(), platform::Cursor::SizeNorthWestSouthEast);
    driver.buttonDown();
    driver.moveTo({0, 0});
    // The minimum of 20 applies to the client area. With 8 of frame on each side the window stops
    // at 36, so its edges end at 136.
    EXPECT_EQ(first.windowRect(), (Rect{100, 100, 136, 136}));
    // The corner was taken 2 pixels inside the edge and that distance is kept, so 248 and 228 give
    // edges at 250 and 230.
    driver.moveTo({248, 228});
    driver.buttonUp();
    EXPECT_EQ(first.windowRect(), (Rect{100, 100, 250, 230}));

    driver.drag({101, 150}, {600, 300});
    // Only the left edge was taken: it stops at 250 - 36 = 214 and the vertical movement is
    // ignored.
    EXPECT_EQ(first.windowRect(), (Rect{214, 100, 250, 230}));
}

// Notes presses on spots and links, and answers the two link handlers differently. A true result
// ends the handling of the press, a false one lets the widget receive it as an ordinary press as
// well.
class SpotProbe : public Probe {
public:
    using Probe::Probe;

    bool onSpotEvent(MouseEvent event, Point at, const Spot& spot) override
    {
        if (event == MouseEvent::LeftButtonDown)
            note("spot " + std::to_string(spot.id) + " at " + std::to_string(at.x));
        return true;
    }

    bool onLinkActivated(int, int target) override
    {
        note("link " + std::to_string(target));
        return false;
    }

    bool onDropLinkActivated(int, std::string_view target) override
    {
        // The links are cleared before the target is read, so the caller has to pass text that
        // does not live in the link table.
        canvas().clearLinks();
        note("link " + std::string(target));
        return true;
    }
};

TEST_F(InputTest, TheLastSpotAddedTakesTheEventAndShowsItsHintAfterARest)
{
    SpotProbe widget(engine);
    widget.open({0, 300, 200, 400}, &screen);
    widget.spots().addSpot(1, 0, {0, 0, 100, 100});
    // The spots overlap at the point clicked, x 60, where the later one wins. Its position is
    // given relative to the spot: 60 - 50 = 10.
    widget.spots().addSpot(2, 0, {50, 0, 100, 100}, "Second");
    driver.click({60, 310});
    EXPECT_THAT(widget.take(), ElementsAre("spot 2 at 10"));

    driver.pass(900);
    // Redrawing rebuilds the spots in another order while the pointer rests. The wait must carry
    // on for the same id: 900 ms show no hint yet, and 200 more are enough.
    widget.spots().reset();
    widget.spots().addSpot(2, 0, {50, 0, 100, 100}, "Second, drawn again");
    widget.spots().addSpot(1, 0, {0, 0, 50, 100});
    EXPECT_EQ(desktop.hint(), nullptr);
    driver.pass(200);
    ASSERT_NE(desktop.hint(), nullptr);
    // The hint ends where the widget's top edge begins.
    EXPECT_EQ(desktop.hint()->area().bottom, 300);
    driver.moveTo({10, 310});
    EXPECT_EQ(desktop.hint(), nullptr);

    driver.moveTo({60, 310});
    // Here the spot is removed and not added again, so the wait under way must come to nothing.
    widget.spots().reset();
    driver.pass(2000);
    EXPECT_EQ(desktop.hint(), nullptr);
}

TEST_F(InputTest, APressOnALinkGoesToTheHandlerOfItsKind)
{
    SpotProbe widget(engine);
    widget.open({0, 300, 200, 400}, &screen);
    widget.canvas().drawText("$LINK<number=7>", {0, 0});
    widget.canvas().drawText("$LINK<key=A_RATHER_LONG_PAGE_KEY>", {0, 50});
    driver.click({5, 305});
    driver.click({5, 355});
    // A numeric target goes to onLinkActivated, which returns false, so "down" follows. The other
    // goes to onDropLinkActivated, which returns true, so there is no "down", but the click and
    // release still arrive.
    EXPECT_THAT(widget.take(),
                ElementsAre("link 7", "down 5,5", "click", "up", "link A_RATHER_LONG_PAGE_KEY", "click", "up"));
}

TEST_F(InputTest, EachStrokeIsOneCommandKeyWithItsModifiers)
{
    int toggles = 0;
    engine.messages().hooks().toggleNetworkStatistics = [&] { ++toggles; };
    driver.type("a");
    driver.press(withShift(Key::A));
    driver.press(withControl(Key::Left));
    driver.backend().setNumLock(true);
    driver.press(Key::Numpad5);
    // Notes give the character and then the key code. Shift adds 65536 and Control 131072, so
    // Shift with A is 65536 + 65 = 65601, and the modifier keys themselves arrive first, as 65552
    // and 131089.
    EXPECT_THAT(screen.take(),
                ElementsAre("key 97 65", "key 0 65552", "key 65 65601", "key 0 131089", "key 0 131109", "key 0 101"));
    // "eybrts" is completed twice. The attempt ending in x counts for nothing and does not spoil
    // the next.
    driver.type("eybrtseybrtxeybrts");
    EXPECT_EQ(toggles, 2);

    screen.hide();
    // Discards what the typing and the hiding left, so that the check below sees the last key
    // alone.
    screen.take();
    driver.type("a");
    EXPECT_THAT(screen.take(), IsEmpty());
}

TEST_F(InputTest, TheFocusedChildGetsKeysFirstAndTabSkipsHiddenOnes)
{
    Probe third(engine);
    third.open({0, 0, 10, 10}, &screen);
    for (Probe* member : {&first, &second, &third})
        member->joinFocusRing();
    first.takesKeys = true;
    driver.press(Key::Enter);
    driver.press(Key::Up);
    // The screen still hears of the command for Enter, but neither key reaches it because the
    // focused child takes them.
    EXPECT_THAT(screen.take(), ElementsAre("command -1"));
    EXPECT_THAT(first.take(), ElementsAre("command -1", "key 13 13", "key 0 38"));

    second.hide();
    driver.press(Key::Tab);
    EXPECT_THAT(first.take(), ElementsAre("blur"));
    EXPECT_THAT(third.take(), ElementsAre("focus"));
    driver.click(first);
    EXPECT_TRUE(first.hasFocus());
    driver.click(third);
    first.reset();
    // Destroying a member that lacks the focus leaves the focus alone; destroying the one that has
    // it passes it on to the remaining member.
    EXPECT_EQ(screen.focusedChild(), &third);
    third.reset();
    EXPECT_EQ(screen.focusedChild(), &second);
}

class PagingBar : public AttachedScrollBar {
public:
    using AttachedScrollBar::AttachedScrollBar;

    void setPosition(int to) override { value = to; }
    void setRange(int, int) override {}
    void setPage(int) override {}
    // Only PageDown is taken, and the value is raised as part of the test. Any other key is
    // refused and goes on to the owner.
    bool onCommandKey(char, KeyCode key) override { return key == Key::PageDown && ++value != 0; }

    int value = 0;
};

TEST_F(InputTest, AWidgetsOwnScrollBarSitsAtItsEdgeAndGetsKeysFirst)
{
    PagingBar* bar = nullptr;
    desktop.defaults().makeScrollBar = [&](Widget& owner, int, const Rect& area) {
        auto made = std::make_unique<PagingBar>(engine);
        made->setupInRect(area, {Child, InFrameArea}, &owner);
        made->show();
        // The owner receives the bar itself, so this pointer is good only as long as the owner
        // keeps it.
        bar = made.get();
        return made;
    };
    first.open({100, 100, 200, 200}, &screen, VerticalScrollBar);
    first.resize({50, 60});
    // Resizing to 50 x 60 sets the client area. The bar stands outside it, from 150 to 166, and
    // follows its height.
    EXPECT_EQ(bar->clientOnScreen(), (Rect{150, 100, 166, 160}));
    EXPECT_EQ(desktop.findMouseTarget({155, 110}).widget, bar);

    desktop.setDefaultKeyTarget(&first);
    first.setScrollPosition(5);
    driver.press(Key::PageDown);
    driver.press(Key::Home);
    // The position was set to 5 and PageDown raised it to 6. Home was refused and so reached the
    // widget.
    EXPECT_EQ(bar->value, 6);
    EXPECT_THAT(first.take(), ElementsAre("key 0 36"));
}

TEST_F(InputTest, AHandlerMayDestroyItsOwnWidgetEvenInItsModalLoop)
{
    const std::function<void()> inputs[] = {[&] {
                                                driver.doubleClick({5, 5});
                                            },
                                            [&] { driver.type("a"); }, [&] { driver.press(Key::F1); }};
    for (const auto& input : inputs) {
        auto doomed = std::make_unique<Probe>(engine);
        doomed->setupInRect({0, 0, 50, 50});
        doomed->callbacks().mouse[MouseEvent::LeftDoubleClick] = [&](Point) { doomed.reset(); };
        doomed->callbacks().commandKey = [&](char, KeyCode) {
            doomed.reset();
            // The widget is gone by now, so the false result must not make the engine consult it
            // again.
            return false;
        };
        // runModal is still on the stack when the callback destroys its widget. The driver is
        // finished only if that loop notices and returns.
        driver.run([&] { doomed->runModal(); });
        input();
        EXPECT_TRUE(driver.isFinished());
    }
}

using ModalTest = InputTest;

TEST_F(ModalTest, NestedLoopsEachGetAllInputAndEndInTurn)
{
    first.hide();
    second.hide();
    second.setName("INNER");
    first.callbacks().mouse[MouseEvent::RightClick] = [&](Point) { second.runModal(); };
    second.callbacks().mouse[MouseEvent::LeftClick] = [&](Point) { second.hide(); };
    // Typed before the loop starts, and absent from the first dialog's notes: old input does not
    // reach a new dialog.
    driver.backend().type("stale");
    driver.run([&] { first.runModal(); });

    driver.click({10, 10});
    // The modal dialog gets even a click outside itself, at 10 - 100 = -90, but as the release is
    // outside too, no click is reported.
    EXPECT_THAT(first.take(), ElementsAre("down -90,-90", "up"));
    // The inner dialog is not open yet, so waiting for it must time out.
    EXPECT_THROW(driver.waitFor("inner", 100), std::runtime_error);
    driver.click(first, MouseButton::Right);
    EXPECT_EQ(&driver.waitFor("inner"), &second);
    driver.press(Key::Escape);
    EXPECT_THAT(second.take(), ElementsAre("command -2", "key 27 27"));

    // Hiding the inner dialog ends its own loop alone; the outer one becomes modal again and keeps
    // running.
    driver.click(second);
    EXPECT_EQ(desktop.modalWidget(), &first);
    EXPECT_FALSE(driver.isFinished());
    first.endModal();
    // endModal is called from outside the loop, which has to run once more to see it. The dialog
    // stays visible.
    driver.settle();
    EXPECT_TRUE(driver.isFinished());
    EXPECT_TRUE(first.isVisible());
    EXPECT_THAT(screen.take(), IsEmpty());
}

TEST_F(ModalTest, TheOwnerTakesTheMouseOnlyWhileItsDialogIsOnTop)
{
    // EnterOnly returns without looping, so the test can look at the state directly. The point
    // lies over the second widget, which gets the mouse as owner; without an owner the dialog
    // takes it.
    first.runModal(ModalMode::EnterOnly, {}, &second);
    EXPECT_EQ(desktop.findMouseTarget({310, 110}).widget, &second);
    first.endModal();
    first.runModal(ModalMode::EnterOnly);
    EXPECT_EQ(desktop.findMouseTarget({310, 110}).widget, &first);
}

TEST_F(ModalTest, TheStackHoldsFourAndALowerEntryCanEndFirst)
{
    auto dialogs = arrayOf<Probe, 5>(engine);
    for (Probe& dialog : dialogs)
        dialog.setupInRect({0, 0, 10, 10});
    for (int i = 0; i < 4; ++i)
        dialogs[i].runModal(ModalMode::EnterOnly);
    // The fifth dialog is refused at once, without being shown or entering a loop.
    EXPECT_EQ(dialogs[4].runModal(), ModalResult::StackFull);
    EXPECT_FALSE(dialogs[4].isVisible());

    dialogs[2].endModal();
    EXPECT_EQ(desktop.modalWidget(), &dialogs[3]);
    // The third dialog was taken out from beneath the top one, so the second follows directly.
    dialogs[3].endModal();
    EXPECT_EQ(desktop.modalWidget(), &dialogs[1]);
}

// Counts the passes of its modal loop in keepModal and can ask for a redraw in each. Returning
// true keeps the loop going.
class Animation : public Probe {
public:
    using Probe::Probe;

    bool keepModal() override
    {
        ++passes;
        if (draws)
            redraw();
        return true;
    }

    bool draws = false;
    int passes = 0;
};

TEST_F(ModalTest, AWaitingDialogSleepsAndAnAnimatedOneRunsOnceAFrame)
{
    Animation dialog(engine);
    dialog.setupInRect({0, 0, 10, 10});
    driver.run([&] { dialog.runModal(); });
    driver.pass(1000);
    // With nothing to do the loop must sleep; a busy loop would make far more passes in a second.
    EXPECT_LT(dialog.passes, 5);

    dialog.draws = true;
    dialog.setAnimated(true);
    dialog.passes = 0;
    const int presents = driver.backend().presentCount();
    driver.pass(1000);
    EXPECT_NEAR(dialog.passes, 60, 2);
    // Each pass should show one frame, so the number of presents is held to the same rate as the
    // passes, about 60 a second.
    EXPECT_NEAR(driver.backend().presentCount() - presents, 60, 2);
}

TEST_F(ModalTest, TheIdleCallbackRunsWithoutInputAndCanEndTheLoop)
{
    int calls = 0;
    ModalResult result = ModalResult::Ended;
    // The callback returns false on its 30th call. The result starts as Ended, so StoppedByIdle
    // can only have come from runModal.
    driver.run([&] { result = first.runModal(ModalMode::Loop, [&] { return ++calls < 30; }); });
    EXPECT_TRUE(driver.waitUntil([&] { return driver.isFinished(); }, 600));
    EXPECT_EQ(result, ModalResult::StoppedByIdle);
    EXPECT_EQ(desktop.modalWidget(), nullptr);
}

TEST_F(ModalTest, TheDriverSavesTheFrameAndPassesOnWhatTheProgramThrows)
{
    driver.saveFrame(userFolder / "shots/frame.png");
    EXPECT_THAT(userFolder.read("shots/frame.png"), testing::StartsWith("\x89PNG"));
    // The exception is thrown in the driven program and must surface in the test that called run.
    EXPECT_THROW(driver.run([] { throw std::logic_error("fault"); }), std::logic_error);
}

} // namespace
} // namespace engine
