/*
 * Runs the window code against a simulated platform and compares what the program is told with an
 * expected line of words. The fixture is both the event sink and the owner of the back buffer, so
 * opening the window in its constructor also creates the buffer. Tests queue input on `backend` or
 * `graphics`, then pump; the handlers append to one shared log, which `heard` returns and empties.
 * Words left unread therefore turn up in the next comparison.
 */
#include "tests/zdraw/drawing_test.h"

#include <utility>

namespace zdraw {
namespace {

using platform::Key;
using platform::Modifier;
using platform::MouseButton;

std::string text(Point at)
{
    return std::to_string(at.x) + "," + std::to_string(at.y);
}

/// Plays the program: it keeps the back buffer and writes down what the sink is told.
class Window : public DrawingTest, public EventSink, public BackBufferOwner {
protected:
    // The window calls back into `rebuild` during this call. That works because the members are
    // already initialised and the overrides of this class are in force once the constructor's body
    // runs.
    Window() { EXPECT_EQ(graphics.createWindow(*this, "Title", *this), Status::Ok); }

    /// What the sink has been told since the last call.
    std::string heard() { return std::exchange(log, ""); }

    // Returns words logged before the call as well, since it empties the same log.
    std::string pumpAll()
    {
        while (graphics.pumpMessage()) {
        }
        return heard();
    }

    Handle<DrawSurface> backBuffer;
    std::string log;
    // Runs inside the key-down callback, after the key is logged, so a test can act while a
    // message is still being dispatched.
    std::function<void()> onKeyDown = [] {};
    // The answer to every hit test. With a value other than the client area's, a press may belong
    // to the window's frame.
    int hitCode = kHitClient;

private:
    // A change of size or depth can replace the surface, so tests must go through `backBuffer`
    // again afterwards and not keep a reference to the old one.
    Status rebuild(Size size, int bitsPerPixel) override
    {
        backBuffer = graphics.newSurface(nullptr);
        return backBuffer->create(size, bitsPerPixel);
    }
    void release() override { backBuffer.reset(); }
    DrawSurface* surface() const override { return backBuffer.get(); }

    void note(const std::string& what) { log += (log.empty() ? "" : " ") + what; }
    void onSize(Size size) override { note("size:" + text({size.width, size.height})); }
    void onPaint(const Rect& area) override
    {
        note("paint:" + text(area.topLeft()) + "-" + text({area.right, area.bottom}));
    }
    int onHitTest(Point) override { return hitCode; }
    void onKey(Key key, bool down) override
    {
        // The shift state is read on delivery, not when the key was queued: Shift's own press is
        // logged as "+16s" but its release as "-16".
        note((down ? "+" : "-") + std::to_string(int(key)) + (graphics.modifiers().has(Modifier::Shift) ? "s" : ""));
        if (down)
            onKeyDown();
    }
    void onChar(int character) override { note("char:" + std::to_string(character)); }
    void onMouseMove(Point at) override { note("move:" + text(at)); }
    void onMouseWheel(int delta, Point) override { note("wheel:" + std::to_string(delta)); }
    void onLeftButtonDown(bool isDouble, Point at) override { note((isDouble ? "LL:" : "L:") + text(at)); }
    void onLeftButtonUp(Point) override { note("l"); }
    void onRightButtonDown(bool isDouble, Point at) override { note((isDouble ? "RR:" : "R:") + text(at)); }
    void onRightButtonUp(Point) override { note("r"); }
    void onActivate(bool active, bool) override { note(active ? "active" : "inactive"); }
    void onUserMessage(UserMessage message) override { note("user:" + std::to_string(message)); }
    void onCloseRequest() override { note("close"); }
};

TEST_F(Window, OpensHiddenWithAn8BitBackBufferAndShutsDownOnce)
{
    EXPECT_EQ(backend.title(), "Title");
    EXPECT_EQ(backend.windowState(), platform::WindowState::Hidden);
    EXPECT_EQ(backBuffer->bounds(), (Rect{0, 0, 1024, 768}));
    EXPECT_EQ(backBuffer->pixelFormat().bitsPerPixel, 8);
    EXPECT_EQ(graphics.createWindow(*this, "Second", *this), Status::Failed);

    graphics.showNormal();
    graphics.setWindowPos({0, 0, 800, 600});
    // This moves the window but keeps it 800 by 600, so one size message is expected. The paint
    // area is the back buffer's, which the window's size does not change.
    graphics.setWindowPos({5, 5, 805, 605});
    EXPECT_EQ(pumpAll(), "size:800,600 paint:0,0-1024,768");

    // A second shutdown and a late present must both do nothing. The buffer is let go through
    // `release`.
    graphics.shutdown();
    graphics.shutdown();
    graphics.present({});
    EXPECT_FALSE(backend.isWindowOpen());
    EXPECT_FALSE(backBuffer);
}

TEST_F(Window, PresentsOnlyWhatLiesInTheBackBuffer)
{
    backBuffer->fillRect({}, Colour::index(100));
    // An 8-bit buffer holds indices, which cannot be shown until a palette gives them colours.
    graphics.present({});
    EXPECT_EQ(backend.pixel({3, 3}), 0) << "there is no palette yet";
    graphics.createHpalette(defaultHolder, screenHolder);
    graphics.present({});
    EXPECT_EQ(backend.pixel({3, 3}), 0x318C);

    ASSERT_EQ(graphics.setSize({5, 4}, 16, true), Status::Ok);
    backBuffer->fillRect(Rect{4, 3, 5, 4}, Colour::raw(7));
    backBuffer->fillRect(Rect{0, 0, 1, 1}, Colour::raw(8));
    // Discards the area gathered by earlier presents, so the check below covers just the two that
    // follow.
    backend.takePresentedArea();
    graphics.present(Rect{3, 2, 99, 99});
    // Right and bottom are exclusive, so this rectangle ends just short of pixel (0, 0), and the 8
    // written there never reaches the screen. The one before it is cut to the 5 by 4 buffer.
    graphics.present(Rect{-9, -9, 0, 0});
    EXPECT_EQ(backend.takePresentedArea(), (Rect{3, 2, 5, 4}));
    EXPECT_EQ(backend.pixel({4, 3}), 7);
    EXPECT_EQ(backend.pixel({0, 0}), 0);
}

TEST_F(Window, SwitchesOnlyToAListedMode)
{
    backend.setDisplayModes({{{800, 600}, 32, 60}, {{640, 480}, 16, 60}, {{640, 480}, 8, 85}, {{9999, 9999}, 16, 60}});
    // 800 by 600 is listed at 32 bits alone, so 16 fails. The 9999 mode is listed, but the
    // platform turns it down. Valid indices are 0 to 3, and no failure may alter the current size.
    EXPECT_EQ(graphics.setDisplayMode({800, 600}, 16), Status::Failed);
    EXPECT_EQ(graphics.setDisplayMode({9999, 9999}, 16), Status::Refused);
    EXPECT_EQ(graphics.setModeByIndex(-1), Status::BadArgument);
    EXPECT_EQ(graphics.setModeByIndex(4), Status::BadArgument);
    EXPECT_EQ(graphics.getSize(), (Size{1024, 768}));

    EXPECT_EQ(graphics.setSize({640, 480}, 16, false), Status::Ok);
    EXPECT_EQ(graphics.getDepth(), 8) << "the depth argument counts only when the mode is kept";
    EXPECT_EQ(graphics.setDepth(16), Status::Ok);
    EXPECT_EQ(backend.frameSize(), (Size{640, 480}));
    EXPECT_EQ(backBuffer->bounds().size(), (Size{640, 480}));
    EXPECT_EQ(backBuffer->pixelFormat().bitsPerPixel, 16);
}

TEST_F(Window, APassingResolutionLeavesTheBackBufferAndAsksForARepaint)
{
    // There is nothing to restore before a switch.
    EXPECT_EQ(graphics.restoreResolution(), Status::Refused);
    EXPECT_EQ(graphics.switchResolution({640, 480}), Status::Ok);
    EXPECT_EQ(backend.frameSize(), (Size{640, 480}));
    EXPECT_EQ(backBuffer->bounds().size(), (Size{1024, 768}));
    EXPECT_EQ(graphics.restoreResolution(), Status::Ok);
    EXPECT_EQ(pumpAll(), "paint:0,0-1024,768");
}

TEST_F(Window, AKeysCharacterFollowsItAtOnceButTheKeypadTypesNothing)
{
    backend.keyDown(Key::Digit5);
    backend.keyDown(Key::Numpad5);
    backend.type("A\xE9");
    // One pump delivers both the key and its character. The keypad's 5 stays queued and later
    // gives "+101" with no character.
    graphics.pumpMessage();
    EXPECT_EQ(heard(), "+53 char:53");
    EXPECT_EQ(pumpAll(), "+101 +16s +65s char:65 -65s -16 +231 char:233 -231");

    backend.press(Key::F4, Modifier::Alt);
    // Alt+F4 arrives as ordinary keys, without a character or a close request.
    EXPECT_EQ(pumpAll(), "+18 +115 -115 -18");
}

TEST_F(Window, AHandlerThatFlushesKeysSwallowsItsOwnCharacter)
{
    // The flush happens while the first key-down is being handled, so it removes that key's
    // character and release and all of "b". Mouse input is kept.
    onKeyDown = [&] { graphics.flushKeys(); };
    backend.type("ab");
    backend.click({1, 2});
    EXPECT_EQ(pumpAll(), "+65 move:1,2 L:1,2 l");
}

TEST_F(Window, MouseMessagesArriveInOrderWithOnlyTheLastOfAMove)
{
    backend.movePointer({9, 9});
    backend.doubleClick({1, 2});
    backend.turnWheel(-1);
    backend.doubleClick({3, 4}, MouseButton::Right);
    // The move to (9, 9) is overtaken by the one to (1, 2) and vanishes. One wheel notch counts
    // 120.
    EXPECT_EQ(pumpAll(), "move:1,2 L:1,2 l LL:1,2 l wheel:-120 move:3,4 R:3,4 r RR:3,4 r");

    hitCode = 2;
    backend.click({5, 6});
    EXPECT_EQ(pumpAll(), "move:5,6 l") << "a press on the caption is not the program's";
}

TEST_F(Window, EachPumpTakesOnlyItsOwnKind)
{
    const std::pair<bool (GraphicsInterface::*)(), std::string> cases[] = {
        {&GraphicsInterface::pumpKey, "char:114 +112"},
        {&GraphicsInterface::pumpChar, "char:114"},
        {&GraphicsInterface::pumpMouse, "move:1,2 L:1,2 l"},
        {&GraphicsInterface::pumpMouseMove, "move:1,2"},
        {&GraphicsInterface::pumpPaint, "paint:1,1-4,4"},
        {&GraphicsInterface::pumpUserMessage, "user:7"},
        {&GraphicsInterface::pumpOldestMessage, "close paint:1,1-4,4 user:7"},
        {&GraphicsInterface::pumpMessage, "char:114 user:7 +112 move:1,2 L:1,2 l close paint:1,1-4,4"},
    };
    // Each round queues the same mix, so the cases differ only in the pump. The two invalid
    // rectangles merge into 1,1-4,4, and the full pump delivers that paint last.
    for (const auto& [pump, expected] : cases) {
        graphics.invalidate(Rect{1, 1, 2, 2});
        graphics.invalidate(Rect{3, 3, 4, 4});
        graphics.postUserMessage(7);
        backend.keyDown(Key::F1);
        backend.click({1, 2});
        backend.requestClose();
        graphics.postChar(114);
        while ((graphics.*pump)()) {
        }
        EXPECT_EQ(heard(), expected);
        // Throws away what the tested pump left behind, so that the next case starts with an empty
        // queue and log.
        pumpAll();
    }
}

TEST_F(Window, PumpClickBringsTheReleaseWithThePress)
{
    backend.buttonDown(MouseButton::Right);
    backend.movePointer({1, 2});
    backend.buttonUp(MouseButton::Right);
    EXPECT_TRUE(graphics.pumpClick());
    // The press is reported at (0, 0), where the pointer was when the button went down, and the
    // move between press and release is not reported.
    EXPECT_EQ(heard(), "R:0,0 r");
    graphics.flushMouse();
    EXPECT_FALSE(graphics.pumpClick());
}

TEST_F(Window, UserMessagesCanBeWithdrawnOrDrained)
{
    for (const UserMessage message : {1, 2, 1, 3})
        graphics.postUserMessage(message);
    backend.setFocus(false);
    // Removes both 1s. Draining then delivers the remaining user messages in order but leaves the
    // loss of focus for `pumpAll`.
    graphics.removeUserMessages(1);
    graphics.drainUserMessages();
    EXPECT_EQ(heard(), "user:2 user:3");
    EXPECT_EQ(pumpAll(), "inactive paint:0,0-1024,768");
}

TEST_F(Window, WaitingSleepsOnlyWhenNothingIsPendingAndDispatchesNothing)
{
    graphics.postUserMessage(1);
    // The pending message ends this wait before the backend's clock moves; the next wait runs its
    // full 1000 milliseconds.
    EXPECT_TRUE(graphics.waitMessage(platform::kSecond));
    EXPECT_EQ(backend.milliseconds(), 0);
    EXPECT_FALSE(graphics.waitMessage(platform::kSecond));
    EXPECT_EQ(backend.milliseconds(), 1000);

    backend.setDriver([&](const auto&) { backend.requestClose(); });
    EXPECT_FALSE(graphics.waitMessage({}));
    // No pump has run yet, so the user message reached the sink during the waits. The close
    // request, raised by the driver, is not reported until `pumpAll`.
    EXPECT_EQ(heard(), "user:1");
    EXPECT_EQ(pumpAll(), "close");
}

} // namespace
} // namespace zdraw
