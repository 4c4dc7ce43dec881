#pragma once

#include "platform/backend.h"
#include "zdraw/api/draw_surface.h"
#include "zdraw/api/event_sink.h"
#include "zdraw/api/font_interface.h"
#include "zdraw/api/palette_interface.h"
#include "zdraw/api/sprite_surface.h"

namespace zdraw {

using platform::DisplayMode;

/// The object of the program that keeps the surface which `present` shows.
class BackBufferOwner {
public:
    /// Called whenever the display's size or depth changes.
    virtual Status rebuild(Size size, int bitsPerPixel) = 0;
    virtual void release() = 0;
    virtual DrawSurface* surface() const = 0;

protected:
    ~BackBufferOwner() = default;
};

/// The graphics library: the window and its messages, display modes, and the maker of all graphics objects.
/// It works on `platform::backend()`, from one thread.
class GraphicsInterface {
public:
    /// Destroys every graphics object still alive, which turns their handles null, and then this object.
    virtual void release() = 0;

    // The window.

    /// Opens the window, hidden, and has the back buffer built at the desktop's size with 8 bits.
    virtual Status createWindow(EventSink& sink, std::string_view title, BackBufferOwner& backBuffer) = 0;
    /// Closes the window and has the back buffer released. Does nothing when there is no window.
    virtual void shutdown() = 0;
    virtual void showNormal() = 0;
    virtual void hide() = 0;
    virtual void minimize() = 0;
    virtual void maximize() = 0;
    /// Records where the program takes its window to be, and reports a new size to the sink.
    /// On the desktop the window covers everything regardless.
    virtual void setWindowPos(const Rect& rect) = 0;
    virtual Rect getWindowRect() const = 0;
    virtual Point getCursorPos() const = 0;
    /// Asks for a paint message; no rectangle means the whole window.
    virtual void invalidate(std::optional<Rect> area) = 0;
    /// Shows that part of the back buffer.
    virtual void present(std::optional<Rect> area) = 0;

    // Display modes.

    /// The size and depth at which the back buffer was last built.
    virtual Size getSize() const = 0;
    int getWidth() const { return getSize().width; }
    int getHeight() const { return getSize().height; }
    virtual int getDepth() const = 0;
    /// Whether 16-bit pixels are 5-6-5. They never are.
    virtual bool is565() const = 0;

    /// Lists the modes anew. The list is valid until the next change of mode.
    virtual std::span<const DisplayMode> enumDisplayModes() = 0;
    /// Switches to a mode of the last list and has the back buffer rebuilt.
    virtual Status setModeByIndex(int index) = 0;
    /// Switches to the mode of that size and depth with the highest refresh rate; `Failed` when there is none.
    virtual Status setDisplayMode(Size size, int bitsPerPixel) = 0;
    /// The same, for a caller that does not care whether it worked.
    virtual void setModeBestRefresh(Size size, int bitsPerPixel) = 0;
    virtual Status setDepth(int bitsPerPixel) = 0;
    /// With `keepMode`, a back buffer of any size; without, `setDisplayMode` at the present depth.
    virtual Status setSize(Size size, int bitsPerPixel, bool keepMode) = 0;
    /// Changes the display for a while, leaving the back buffer as it is.
    virtual Status switchResolution(Size size) = 0;
    virtual Status restoreResolution() = 0;

    // Graphics objects.

    virtual Handle<FontInterface> newFont() = 0;
    virtual Handle<PaletteInterface> newPalette() = 0;
    /// A surface without an owner resizes itself when it loads a picture.
    virtual Handle<DrawSurface> newSurface(SurfaceOwner* owner) = 0;
    virtual Handle<SpriteSurface> newSprite() = 0;

    /// Has both holders create their palettes. That of the first is from now on the default palette, so the holder
    /// must live until `deleteHpalette` or `release`.
    virtual void createHpalette(PaletteHolder& defaultHolder, PaletteHolder& screenHolder) = 0;
    virtual void deleteHpalette() = 0;

    /// Applies to every sprite draw. One with a zero in it makes them answer `BadArgument`.
    virtual void setDrawScale(DrawScale scale) = 0;
    virtual DrawScale getDrawScale() const = 0;

    // Messages. A pump dispatches at most one to the sink and tells whether it did. A paint comes after all others.

    virtual void postUserMessage(UserMessage message) = 0;
    /// Withdraws the pending user messages that carry this value.
    virtual void removeUserMessages(UserMessage message) = 0;
    /// Queues a character as if it had been typed, ahead of the input that waits.
    virtual void postChar(int character) = 0;
    /// What was held at the input message being handled; between messages, what is held now.
    virtual platform::Modifiers modifiers() const = 0;

    /// `pumpMessage`; if there is none, sleeps until one arrives or the deadline comes, and dispatches nothing.
    virtual bool waitMessage(std::optional<platform::Microseconds> deadline) = 0;
    virtual bool pumpMessage() = 0;
    /// Anything but keyboard and mouse input.
    virtual bool pumpOldestMessage() = 0;
    virtual bool pumpUserMessage() = 0;
    virtual bool pumpPaint() = 0;
    /// A key or a character.
    virtual bool pumpKey() = 0;
    virtual bool pumpChar() = 0;
    virtual bool pumpMouse() = 0;
    virtual bool pumpMouseMove() = 0;
    /// A mouse message, and if that was a single press also the button's release, when it is pending.
    virtual bool pumpClick() = 0;
    /// These two discard what is pending.
    virtual void flushKeys() = 0;
    virtual void flushMouse() = 0;
    /// Dispatches user messages until none is left.
    virtual void drainUserMessages() = 0;

protected:
    ~GraphicsInterface() = default;
};

/// The library's name, and the name and type of its one export. Each call of that makes a new graphics system.
inline constexpr const char* kLibraryName = "zdraw";
inline constexpr const char* kEntryPointName = "get_graphics_system";
using EntryPoint = GraphicsInterface*();

} // namespace zdraw
