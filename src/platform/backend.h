#pragma once

#include "base/rect.h"
#include "platform/event.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A duration, or a moment counted from the back end's start.
using Microseconds = std::int64_t;
inline constexpr Microseconds kMillisecond = 1000;
inline constexpr Microseconds kSecond = 1000 * kMillisecond;

enum class WindowState { Hidden, Normal, Minimised, Maximised };

/// The standard cursors, by the ids that widgets store. Any other id shows the arrow.
enum class Cursor {
    Arrow = 32512,
    TextCaret = 32513,
    Wait = 32514,
    Cross = 32515,
    SizeNorthWestSouthEast = 32642,
    SizeNorthEastSouthWest = 32643,
    SizeWestEast = 32644,
    SizeNorthSouth = 32645,
    SizeAll = 32646,
    Forbidden = 32648,
    Hand = 32649,
    ArrowAndWait = 32650,
};

struct DisplayMode {
    base::Size size;
    int bitsPerPixel = 0;
    int refreshRate = 0;

    friend constexpr bool operator==(const DisplayMode&, const DisplayMode&) = default;
};

/// 5-5-5 pixels that belong to the caller, in rows `pitch` pixels apart.
struct PixelRows {
    const std::uint16_t* first = nullptr;
    int pitch = 0;

    const std::uint16_t* row(int y) const { return first + std::ptrdiff_t{y} * pitch; }
};

/// 0xAARRGGBB pixels, row after row.
struct Icon {
    base::Size size;
    std::vector<std::uint32_t> pixels;
};

/// What the desktop's file chooser is to ask for. Texts and paths are UTF-8.
struct FileRequest {
    struct Filter {
        std::string description;
        /// Such as "*.SAV"; case is ignored, and ";" separates several.
        std::string pattern;
    };

    /// Saving asks before it overwrites; opening accepts only files that exist.
    bool forSaving = false;
    /// The file to suggest, or a folder with a closing slash.
    std::string startPath;
    std::vector<Filter> filters;
    /// Without the dot; added to a name that the player types without any.
    std::string defaultExtension;
};

/// The system that the game runs on: one window, its input, and the clock.
///
/// The window covers the desktop and shows the *frame*, a picture of any size, scaled with its aspect kept. All
/// positions are in the frame's pixels. While a back end lives it is the one that `backend()` gives.
class Backend {
public:
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;
    virtual ~Backend();

    // The clock.

    virtual Microseconds now() = 0;
    std::int64_t milliseconds() { return now() / kMillisecond; }
    virtual void sleepUntil(Microseconds deadline) = 0;
    void sleepFor(Microseconds duration) { sleepUntil(now() + duration); }

    // The window.

    /// Opens the window, hidden, with a black frame of the desktop's size. The title is Windows-1252.
    [[nodiscard]] virtual bool openWindow(std::string_view title) = 0;
    virtual void closeWindow() = 0;
    virtual void setWindowState(WindowState state) = 0;
    /// One picture in several sizes, of which the back end takes what it can use.
    virtual void setIcons(std::span<const Icon> icons) = 0;
    virtual bool hasFocus() const = 0;

    virtual DisplayMode desktopMode() const = 0;
    /// The modes on offer. Each is only a size of the frame: the desktop itself never changes.
    virtual std::vector<DisplayMode> displayModes() const;
    /// Starts a black frame of this size. False, and no change, for a size that cannot be shown.
    [[nodiscard]] virtual bool setFrameSize(base::Size size) = 0;
    virtual base::Size frameSize() const = 0;
    /// Shows pixels in `area` of the frame, the first at its top-left corner. What lies outside the frame is cut.
    virtual void present(PixelRows pixels, const base::Rect& area) = 0;

    // Input.

    /// Takes the next event, if one is there.
    virtual std::optional<Event> pollEvent() = 0;
    /// Sleeps until an event is there or the deadline has come. May return early.
    virtual void waitForEvent(std::optional<Microseconds> deadline) = 0;
    /// What is held at this moment, which may be later than the event being handled.
    virtual Modifiers modifiers() const = 0;
    virtual base::Point pointer() const = 0;
    /// Keeps the pointer inside a rectangle, or frees it.
    virtual void confinePointer(std::optional<base::Rect> area) = 0;

    virtual Cursor cursor() const = 0;
    virtual void setCursor(Cursor cursor) = 0;
    virtual void setCursorVisible(bool visible) = 0;

    // The desktop's services.

    /// Shows Windows-1252 text until the player dismisses it. Works without the window.
    virtual void messageBox(std::string_view caption, std::string_view text) = 0;
    virtual void beep() = 0;
    virtual bool hasFileDialog() const = 0;
    /// The chosen path; nothing when the player cancels or there is no dialog.
    virtual std::optional<std::string> chooseFile(const FileRequest& request) = 0;

protected:
    Backend();

    /// Whether a frame can have this size.
    static bool isShowable(base::Size size);
};

/// The newest living back end, of which there must be one. The program and the libraries it loads see the same.
Backend& backend();
bool hasBackend();

/// The back end of the player's desktop; null, with the reason in one line, when there is no display.
std::unique_ptr<Backend> openDesktop(std::string& whyNot);

/// Shows a cursor while it lives, then the one that showed before.
class ScopedCursor {
public:
    explicit ScopedCursor(Cursor cursor) : m_before(backend().cursor()) { backend().setCursor(cursor); }
    ScopedCursor(const ScopedCursor&) = delete;
    ScopedCursor& operator=(const ScopedCursor&) = delete;
    ~ScopedCursor() { backend().setCursor(m_before); }

private:
    Cursor m_before;
};

} // namespace platform
