/*
 * Runs the SDL back end against an invisible X server and checks it with command-line tools:
 * import photographs the screen, xdotool works the mouse and keys. A Desktop test starts its own
 * Xvfb, points DISPLAY at it, opens a window there and waits until that is active. Input then
 * travels through the server into the back end's queue, from which next() takes it in order,
 * dropping what it was not asked for, so a test must ask for events in the order it caused them.
 */
#include "platform/backend.h"

#include "tests/platform/scoped_variable.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <ctime>

/// For the leak checker: SDL never shuts down the message bus's library.
extern "C" const char* __lsan_default_suppressions()
{
    // LeakSanitizer finds this function by its unmangled name and drops leaks whose allocation
    // stack matches the text after the colon.
    return "leak:libdbus-1";
}

/// The SDL back end on an X server of the test's own, seen and worked from outside.
namespace platform {
namespace {

using base::Point;
using base::Rect;

constexpr base::Size kScreen{1920, 1080};
constexpr base::Size kFrame{1024, 768};

class VirtualScreen {
public:
    // The shell prints its process number and then becomes Xvfb through exec, so the number is the
    // server's too. With -displayfd 1, Xvfb picks a free display itself and writes that number to
    // the same pipe.
    VirtualScreen()
        : m_output(
              ::popen("echo $$; exec Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 1920x1080x24 2>/dev/null", "r"))
    {
        // Blocks until Xvfb has a display ready. If it cannot start, m_number stays -1 and the
        // destructor sends no signal.
        EXPECT_EQ(std::fscanf(m_output, "%d %d", &m_process, &m_number), 2) << "Xvfb did not start";
    }
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    ~VirtualScreen()
    {
        // pclose waits for the process to end, and Xvfb runs until it is told to stop, so the
        // signal has to come first.
        if (m_number >= 0)
            ::kill(m_process, SIGTERM);
        ::pclose(m_output);
    }

    std::string name() const { return ':' + std::to_string(m_number); }

private:
    std::FILE* m_output;
    int m_process = 0;
    int m_number = -1;
};

// The other two variables go as well, since either could lead SDL away from the X display under
// test.
class NoDisplay : public testing::Test {
    test::ScopedVariable m_x11{"DISPLAY", std::nullopt};
    test::ScopedVariable m_wayland{"WAYLAND_DISPLAY", std::nullopt};
    test::ScopedVariable m_driver{"SDL_VIDEODRIVER", std::nullopt};
};

class Desktop : public NoDisplay {
protected:
    void SetUp() override
    {
        std::string whyNot;
        desktop = openDesktop(whyNot);
        ASSERT_TRUE(desktop) << whyNot;
        ASSERT_TRUE(desktop->openWindow("Test"));
        ASSERT_TRUE(desktop->setFrameSize(kFrame));
        desktop->setWindowState(WindowState::Normal);
        // Keys sent before the window is active could miss it.
        next(Event::Type::Activate);
    }

    static void run(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }

    /// Skips events of other types.
    Event next(Event::Type type)
    {
        // The queue is emptied before each wait, and the deadline ends the loop, so a missing
        // event fails the test after about 20 seconds instead of hanging it.
        for (const Microseconds deadline = desktop->now() + 20 * kSecond; desktop->now() < deadline;) {
            while (const std::optional<Event> event = desktop->pollEvent())
                if (event->type == type)
                    return *event;
            desktop->waitForEvent(deadline);
        }
        ADD_FAILURE() << "no event of type " << static_cast<int>(type);
        return {};
    }

    void fill(const Rect& area, std::uint16_t pixel)
    {
        // With a stride of 0 every line of the area is read from this one row.
        const std::vector<std::uint16_t> row(area.width(), pixel);
        desktop->present({row.data(), 0}, area);
    }

    /// The rectangle around the screen's pixels of exactly this colour.
    static Rect extentOf(const std::string& screenshot, std::string_view rgb)
    {
        Rect extent;
        for (int pixel = 0; pixel < kScreen.width * kScreen.height; ++pixel)
            if (std::string_view(screenshot).substr(pixel * 3, 3) == rgb)
                extent = extent.united(Rect::at(pixel % kScreen.width, pixel / kScreen.width, 1, 1));
        return extent;
    }

    // Destroyed in reverse: the back end closes while its server still runs, then DISPLAY is put
    // back, and Xvfb stops last.
    VirtualScreen screen;
    test::ScopedVariable display{"DISPLAY", screen.name()};
    std::unique_ptr<Backend> desktop;
};

TEST_F(NoDisplay, IsReportedInOneLine)
{
    for (const auto& name : {std::optional<std::string>(), std::optional<std::string>(":30999")}) {
        const test::ScopedVariable display("DISPLAY", name);
        std::string whyNot;
        testing::internal::CaptureStderr();
        EXPECT_EQ(openDesktop(whyNot), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_NE(whyNot.find("display"), std::string::npos);
        EXPECT_EQ(whyNot.find('\n'), std::string::npos);
    }
}

TEST_F(Desktop, ShowsTheFrameUndistortedBetweenBlackBorders)
{
    using namespace std::string_view_literals;
    EXPECT_EQ(desktop->desktopMode().size, kScreen);
    fill(Rect::at({}, kFrame), 0x7FFF);
    fill(Rect::at(256, 128, 256, 256), 0x7C00);

    const test::TempFolder folder;
    run("import -silent -window root -depth 8 'rgb:" + folder / "screen'");
    const std::string screenshot = folder.read("screen");
    ASSERT_EQ(std::ssize(screenshot), kScreen.width * kScreen.height * 3);
    // 1080 / 768 = 1.40625, so the picture is 1440 wide with (1920 - 1440) / 2 = 240 on either
    // side. The red square starts at 240 + 256 * 1.40625 = 600 across and 128 * 1.40625 = 180
    // down.
    EXPECT_EQ(extentOf(screenshot, "\xFF\xFF\xFF"), Rect::at(240, 0, 1440, 1080));
    // Without the sv suffix the text would end at its first zero byte.
    EXPECT_EQ(extentOf(screenshot, "\xFF\0\0"sv), Rect::at(600, 180, 360, 360));
    // The side borders reach all four corners, so their extent is the whole screen although the
    // middle is not black.
    EXPECT_EQ(extentOf(screenshot, "\0\0\0"sv), Rect::at({}, kScreen));
}

TEST_F(Desktop, ClicksArriveInTheFramesCoordinates)
{
    run("xdotool mousemove 600 180 click --repeat 2 --delay 20 1 mousemove 10 1079 keydown shift click 3 keyup shift "
        "click 4");
    const Event first = next(Event::Type::ButtonDown);
    EXPECT_EQ(first.position, (Point{256, 128}));
    EXPECT_FALSE(first.isDouble);
    EXPECT_TRUE(next(Event::Type::ButtonDown).isDouble);

    const Event inBorder = next(Event::Type::ButtonDown);
    EXPECT_EQ(inBorder.button, MouseButton::Right);
    // x = 10 lies in the left border and is held to column 0; 1079 / 1.40625 = 767.3 gives row
    // 767.
    EXPECT_EQ(inBorder.position, (Point{0, 767}));
    // Shift has been released by the time this is read, so the event must carry the state at the
    // click.
    EXPECT_EQ(inBorder.modifiers, Modifiers(Modifier::Shift));
    EXPECT_EQ(next(Event::Type::Wheel).wheelDelta, 120);
    EXPECT_EQ(desktop->pointer(), (Point{0, 767}));
}

TEST_F(Desktop, KeysArriveWithTheirCodesAndCharacters)
{
    // Num_Lock stays on once pressed, so its case has to be the last.
    const struct {
        std::string pressed;
        int code;
        char character;
        Modifiers modifiers;
    } cases[] = {
        {"b", 66, 'b', {}},
        {"shift+b", 66, 'B', Modifier::Shift},
        {"ctrl+s", 83, '\x13', Modifier::Control},
        {"alt+b", 66, 0, Modifier::Alt},
        {"shift+1", 49, '!', Modifier::Shift},
        {"0", 48, '0', {}},
        {"slash", 191, '/', {}},
        {"Return", 13, '\r', {}},
        {"Escape", 27, '\x1B', {}},
        {"Delete", 46, 0, {}},
        {"F10", 121, 0, {}},
        {"KP_Home", 36, 0, {}},
        {"Num_Lock KP_Home", 103, '7', Modifier::NumLock},
    };
    for (const auto& [pressed, code, character, modifiers] : cases) {
        run("xdotool key " + pressed);
        Event event = next(Event::Type::KeyDown);
        // Shift, Control, Alt and Num Lock send a KeyDown of their own before the key that is
        // meant.
        while (event.key == Key::Shift || event.key == Key::Control || event.key == Key::Alt ||
               event.key == Key::NumLock)
            event = next(Event::Type::KeyDown);
        EXPECT_EQ(static_cast<int>(event.key), code) << pressed;
        EXPECT_EQ(event.character, character) << pressed;
        EXPECT_EQ(event.modifiers, modifiers) << pressed;
    }
}

TEST_F(Desktop, WaitingSleeps)
{
    desktop->sleepFor(200 * kMillisecond);
    while (desktop->pollEvent()) {
    }
    // std::clock counts processor time, not elapsed time: 400 ms of waiting may cost at most 50 ms
    // of work, which a busy loop would exceed.
    const std::clock_t before = std::clock();
    for (const Microseconds deadline = desktop->now() + 400 * kMillisecond; desktop->now() < deadline;) {
        desktop->waitForEvent(deadline);
        desktop->pollEvent();
    }
    EXPECT_LT(std::clock() - before, CLOCKS_PER_SEC / 20);
}

} // namespace
} // namespace platform
