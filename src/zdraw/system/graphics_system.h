/*
 * Ties the window, display mode, object creation and message handling together in one object.
 * Drawing objects share its `Context`, input and paint requests pass through its `MessageQueue`,
 * and both the frame and the pointer are reached through the platform's backend. Simple queries
 * and queue calls are answered inline; the pump calls differ only in the message types they pass
 * to `pump`.
 */
#pragma once

#include "zdraw/api/graphics_interface.h"
#include "zdraw/context.h"
#include "zdraw/system/message_queue.h"

#include <vector>

namespace zdraw {

/// The object behind the library's export. Its bodies lie in this folder, a file for each group of operations.
class GraphicsSystem final : public GraphicsInterface {
public:
    GraphicsSystem();
    // Not copyable, since created objects are tied to this instance's context and registry.
    GraphicsSystem(const GraphicsSystem&) = delete;
    GraphicsSystem& operator=(const GraphicsSystem&) = delete;
    ~GraphicsSystem();

    Context& context() { return m_context; }

    void release() override;

    Status createWindow(EventSink& sink, std::string_view title, BackBufferOwner& backBuffer) override;
    void shutdown() override;
    void showNormal() override;
    void hide() override;
    void minimize() override;
    void maximize() override;
    void setWindowPos(const Rect& rect) override;
    // Answers from the stored rectangle without asking the backend, unlike `getCursorPos`.
    Rect getWindowRect() const override { return m_windowRect; }
    Point getCursorPos() const override { return m_backend.pointer(); }
    void invalidate(std::optional<Rect> area) override;
    void present(std::optional<Rect> area) override;

    Size getSize() const override { return m_size; }
    // The depth lives in the context, where drawing objects can see it as well, and
    // `rebuildBackBuffer` updates it.
    int getDepth() const override { return m_context.displayDepth; }
    bool is565() const override { return m_context.layout == PixelLayout::Rgb565; }
    // The span looks into `m_modes`, so a later enumeration, including the one inside
    // `setDisplayMode`, can leave it dangling.
    std::span<const DisplayMode> enumDisplayModes() override;
    Status setModeByIndex(int index) override;
    Status setDisplayMode(Size size, int bitsPerPixel) override;
    // Drops the status, so a caller who must know whether the mode was found should use
    // `setDisplayMode`.
    void setModeBestRefresh(Size size, int bitsPerPixel) override;
    Status setDepth(int bitsPerPixel) override;
    Status setSize(Size size, int bitsPerPixel, bool keepMode) override;
    // Leaves `getSize` and the back buffer as they were, because only the frame changes.
    Status switchResolution(Size size) override;
    Status restoreResolution() override;

    Handle<FontInterface> newFont() override;
    Handle<PaletteInterface> newPalette() override;
    Handle<DrawSurface> newSurface(SurfaceOwner* owner) override;
    Handle<SpriteSurface> newSprite() override;
    void createHpalette(PaletteHolder& defaultHolder, PaletteHolder& screenHolder) override;
    // Clears the pointer only; the holders given to `createHpalette` stay the caller's to destroy.
    void deleteHpalette() override { m_context.defaultPalette = nullptr; }
    void setDrawScale(DrawScale scale) override { m_context.drawScale = scale; }
    DrawScale getDrawScale() const override { return m_context.drawScale; }

    void postUserMessage(UserMessage message) override { m_queue.postUser(message); }
    void removeUserMessages(UserMessage message) override { m_queue.removeUser(message); }
    void postChar(int character) override { m_queue.postChar(character); }
    platform::Modifiers modifiers() const override { return m_queue.modifiers(); }
    bool waitMessage(std::optional<platform::Microseconds> deadline) override;
    bool pumpMessage() override { return pump(kAllMessages); }
    // User messages get their turn only when the pump for window messages returns false, so at
    // most one of the two pumps succeeds per call.
    bool pumpOldestMessage() override { return pump(kWindowMessages) || pumpUserMessage(); }
    bool pumpUserMessage() override { return pump(MessageType::User); }
    bool pumpPaint() override { return pump(MessageType::Paint); }
    bool pumpKey() override { return pump(kKeyMessages); }
    bool pumpChar() override { return pump(MessageType::Char); }
    bool pumpMouse() override { return pump(kMouseMessages); }
    bool pumpMouseMove() override { return pump(MessageType::MouseMove); }
    bool pumpClick() override;
    void flushKeys() override { m_queue.discard(kKeyMessages); }
    void flushMouse() override { m_queue.discard(kMouseMessages); }
    void drainUserMessages() override;

private:
    /// Shows a frame of that size, which must then be painted.
    Status changeFrame(Size size);
    /// Changes the frame and has the back buffer rebuilt to match.
    Status adoptMode(Size size, int bitsPerPixel);
    // Needs a back buffer: the pointer is used without a test, which `adoptMode` makes beforehand.
    Status rebuildBackBuffer(Size size, int bitsPerPixel);

    bool pump(MessageTypes types);
    void dispatch(const Message& message);
    void dispatchKeyDown(const platform::Event& event);
    bool isClientPress(const platform::Event& event);

    // Declared ahead of `m_queue`, whose constructor receives it; members are initialised in the
    // order of declaration.
    platform::Backend& m_backend;
    Context m_context;
    MessageQueue m_queue;

    /// Both are null while there is no window.
    EventSink* m_sink = nullptr;
    BackBufferOwner* m_backBuffer = nullptr;
    // Set back to the origin with the new size whenever the back buffer is rebuilt.
    Rect m_windowRect;
    // The size last given to the back buffer, which differs from the backend's frame size after
    // `switchResolution`.
    Size m_size;

    // The latest enumeration, kept because `setModeByIndex` takes a position in it.
    std::vector<DisplayMode> m_modes;
    // Empty until the first `switchResolution`; `restoreResolution` reads it without clearing it,
    // so restoring twice asks for the same size again.
    std::optional<Size> m_sizeBeforeSwitch;
};

} // namespace zdraw
