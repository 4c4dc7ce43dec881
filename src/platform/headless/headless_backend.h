#pragma once

#include "platform/backend.h"
#include "platform/frame.h"

#include <deque>
#include <functional>
#include <stdexcept>

namespace platform {

/// Thrown by a wait that nothing could ever end: no event, no deadline, and a driver that supplied neither.
class EndlessWait : public std::runtime_error {
public:
    EndlessWait() : std::runtime_error("the program waits for input that never comes") {}
};

/// A back end without a screen: a virtual clock, scripted input and a frame that can be read.
///
/// Waiting takes no real time, since the clock jumps to the deadline. Each reading of the clock also moves it on a
/// little, so that a loop which watches it comes to an end.
class HeadlessBackend final : public Backend {
public:
    struct Wait {
        /// True when the program waits for an event and none is queued; false when it merely sleeps.
        bool forInput = false;
        std::optional<Microseconds> deadline;
    };

    struct MessageBox {
        std::string caption;
        std::string text;
    };

    using Driver = std::function<void(const Wait&)>;
    using FileChooser = std::function<std::optional<std::string>(const FileRequest&)>;

    explicit HeadlessBackend(base::Size desktop = {1024, 768});

    // Driving the program.

    /// The driver takes control at every wait, nested ones included. If it queues an event, a wait for input ends
    /// without time passing; otherwise the clock jumps to the deadline.
    void setDriver(Driver driver) { m_driver = std::move(driver); }
    void advanceClock(Microseconds duration) { m_now += duration; }
    /// Ends the present or next wait for input at once, without an event, so that the program looks round again.
    void wake() { m_woken = true; }

    /// Queues an event as it is.
    void post(const Event& event);
    /// Shift, Control and Alt stay held from their `keyDown` to their `keyUp`.
    void keyDown(Key key);
    void keyUp(Key key);
    /// Presses and releases a key, with the modifiers held around it.
    void press(Key key, Modifiers held = {});
    /// Presses the keys that type a Windows-1252 text.
    void type(std::string_view text);
    void setNumLock(bool on) { m_modifiers.set(Modifier::NumLock, on); }

    void movePointer(base::Point to);
    void buttonDown(MouseButton button, bool isDouble = false);
    void buttonUp(MouseButton button);
    /// Moves the pointer there, presses and releases.
    void click(base::Point at, MouseButton button = MouseButton::Left);
    void doubleClick(base::Point at, MouseButton button = MouseButton::Left);
    /// Positive notches turn away from the player.
    void turnWheel(int notches);

    void setFocus(bool focused);
    void requestClose();
    void setDisplayModes(std::vector<DisplayMode> modes) { m_modes = std::move(modes); }
    /// Answers in place of the file dialog. Without one there is no dialog.
    void setFileChooser(FileChooser chooser) { m_fileChooser = std::move(chooser); }

    // Looking at what it did.

    bool hasEvents() const { return !m_events.empty(); }
    /// The frame's 5-5-5 pixels, row after row.
    std::span<const std::uint16_t> frame() const { return m_frame.pixels(); }
    std::uint16_t pixel(base::Point at) const;
    /// The smallest rectangle around all that was presented since the last call.
    base::Rect takePresentedArea();
    int presentCount() const { return m_presentCount; }

    bool isWindowOpen() const { return m_windowOpen; }
    const std::string& title() const { return m_title; }
    WindowState windowState() const { return m_windowState; }
    const std::vector<Icon>& icons() const { return m_icons; }
    bool isCursorVisible() const { return m_cursorVisible; }
    const std::optional<base::Rect>& pointerConfinement() const { return m_confinement; }
    const std::vector<MessageBox>& messageBoxes() const { return m_messageBoxes; }
    int beepCount() const { return m_beepCount; }

    // Backend.

    Microseconds now() override;
    void sleepUntil(Microseconds deadline) override;

    bool openWindow(std::string_view title) override;
    void closeWindow() override;
    void setWindowState(WindowState state) override;
    void setIcons(std::span<const Icon> icons) override { m_icons.assign(icons.begin(), icons.end()); }
    bool hasFocus() const override { return m_focused; }
    DisplayMode desktopMode() const override { return m_desktop; }
    std::vector<DisplayMode> displayModes() const override;
    bool setFrameSize(base::Size size) override;
    base::Size frameSize() const override { return m_frame.size(); }
    void present(PixelRows pixels, const base::Rect& area) override;

    std::optional<Event> pollEvent() override;
    void waitForEvent(std::optional<Microseconds> deadline) override;
    Modifiers modifiers() const override { return m_modifiers; }
    base::Point pointer() const override { return m_pointer; }
    void confinePointer(std::optional<base::Rect> area) override { m_confinement = area; }
    Cursor cursor() const override { return m_cursor; }
    void setCursor(Cursor cursor) override { m_cursor = cursor; }
    void setCursorVisible(bool visible) override { m_cursorVisible = visible; }

    void messageBox(std::string_view caption, std::string_view text) override;
    void beep() override { ++m_beepCount; }
    bool hasFileDialog() const override { return m_fileChooser != nullptr; }
    std::optional<std::string> chooseFile(const FileRequest& request) override;

private:
    Event inputEvent(Event::Type type) const;
    void strike(KeyStroke stroke, std::optional<char> character);
    void drive(const Wait& wait);

    Microseconds m_now = 0;
    Driver m_driver;
    bool m_woken = false;
    FileChooser m_fileChooser;
    std::deque<Event> m_events;
    Modifiers m_modifiers;
    base::Point m_pointer;
    std::optional<base::Rect> m_confinement;

    DisplayMode m_desktop;
    std::optional<std::vector<DisplayMode>> m_modes;
    Frame m_frame;
    base::Rect m_presentedArea;
    int m_presentCount = 0;

    bool m_windowOpen = false;
    bool m_focused = true;
    std::string m_title;
    WindowState m_windowState = WindowState::Hidden;
    std::vector<Icon> m_icons;
    Cursor m_cursor = Cursor::Arrow;
    bool m_cursorVisible = true;
    std::vector<MessageBox> m_messageBoxes;
    int m_beepCount = 0;
};

} // namespace platform
