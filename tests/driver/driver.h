#pragma once

#include "engine/engine.h"
#include "engine/widgets/widget.h"
#include "platform/headless/headless_backend.h"

namespace test {

class Coroutine;

/// Plays a program on the headless platform, as a player would. The program runs only inside the driver's calls, each
/// of which returns when it waits for input again, however deep in modal loops; in between, the test may look at and
/// change anything. Time is virtual.
///
///     driver.run([&] { choice = popup.run(); });
///     driver.waitFor("RAZE_CITY");
///     driver.press(Key::Down);
///     driver.saveFrame("raze.png");
///     driver.press(Key::Enter);
///     EXPECT_TRUE(driver.isFinished());
class Driver {
public:
    using MouseButton = platform::MouseButton;

    /// How long the program is given for anything that the driver waits for.
    static constexpr engine::Milliseconds kPatience = 30'000;

    explicit Driver(base::Size desktop = {1024, 768});
    ~Driver();

    platform::HeadlessBackend& backend() { return m_backend; }

    /// The engine in which widgets are looked up, and whose messages are pumped once a program has returned.
    /// A program that makes its own engine names it here, and null before it destroys it.
    void watch(engine::Engine* engine) { m_engine = engine; }

    // The program.

    /// Starts it, in place of any earlier one, and lets it reach its first wait.
    void run(std::function<void()> program);
    bool isFinished() const { return m_finished; }
    /// Unwinds it from wherever it waits. Do so before stopping the engine from outside the program.
    void stop();

    // Input. Each lets the program deal with it.

    void press(engine::KeyCode key);
    /// Windows-1252 text.
    void type(std::string_view text);
    void moveTo(base::Point at);
    void buttonDown(MouseButton button = MouseButton::Left);
    void buttonUp(MouseButton button = MouseButton::Left);
    void click(base::Point at, MouseButton button = MouseButton::Left);
    /// In the middle of its client area.
    void click(const engine::Widget& widget, MouseButton button = MouseButton::Left);
    void doubleClick(base::Point at, MouseButton button = MouseButton::Left);
    void drag(base::Point from, base::Point to);
    /// Positive notches turn away from the player.
    void turnWheel(int notches);

    // Time.

    /// Lets the program run until it waits for input, with all that is pending handled and painted.
    void settle();
    /// Lets that much time go by, with its timers and animations.
    void pass(engine::Milliseconds duration);
    /// Lets time go by until the condition holds; false when it does not in time.
    bool waitUntil(const std::function<bool()>& condition, engine::Milliseconds patience = kPatience);
    /// Waits for a visible widget of that name, such as a screen's or a popup's key. Throws when none comes.
    engine::Widget& waitFor(std::string_view name, engine::Milliseconds patience = kPatience);

    // The screen.

    /// The visible widget of that name; null when there is none.
    engine::Widget* find(std::string_view name) const;
    /// What the window shows at that point.
    engine::Colour colourAt(base::Point at) const { return engine::Colour::raw(m_backend.pixel(at)); }
    /// Writes what the window shows as a PNG file, creating its folder. Throws when that fails.
    void saveFrame(const std::string& path) const;

private:
    void resume(engine::Milliseconds atMost, bool untilInputWait);
    void onWait(const platform::HeadlessBackend::Wait& wait);

    platform::HeadlessBackend m_backend;
    engine::Engine* m_engine = nullptr;
    std::unique_ptr<Coroutine> m_program;
    bool m_finished = true;
    platform::Microseconds m_runUntil = 0;
    bool m_stopAtInputWait = false;
};

} // namespace test
