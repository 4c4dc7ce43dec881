#pragma once

#include "platform/backend.h"
#include "platform/frame.h"
#include "platform/sdl/scaler.h"

#include <SDL.h>

#include <chrono>
#include <deque>
#include <map>

namespace platform {

/// The player's desktop, through SDL. Made by `openDesktop`, which has started SDL's video; this stops it.
class SdlBackend final : public Backend {
public:
    SdlBackend();
    ~SdlBackend() override;

    Microseconds now() override;
    void sleepUntil(Microseconds deadline) override;

    bool openWindow(std::string_view title) override;
    void closeWindow() override;
    void setWindowState(WindowState state) override;
    void setIcons(std::span<const Icon> icons) override;
    bool hasFocus() const override { return hasWindowFlag(SDL_WINDOW_INPUT_FOCUS); }
    DisplayMode desktopMode() const override;
    bool setFrameSize(base::Size size) override;
    base::Size frameSize() const override { return m_frame.size(); }
    void present(PixelRows pixels, const base::Rect& area) override;

    std::optional<Event> pollEvent() override;
    void waitForEvent(std::optional<Microseconds> deadline) override;
    Modifiers modifiers() const override;
    base::Point pointer() const override;
    void confinePointer(std::optional<base::Rect> area) override;
    Cursor cursor() const override { return m_cursor; }
    void setCursor(Cursor cursor) override;
    void setCursorVisible(bool visible) override;

    void messageBox(std::string_view caption, std::string_view text) override;
    void beep() override;
    bool hasFileDialog() const override;
    std::optional<std::string> chooseFile(const FileRequest& request) override;

private:
    bool hasWindowFlag(Uint32 flag) const;
    /// Fits the frame to the window's present size, and shows all of it with its black borders.
    void showAll();
    void show(const base::Rect& area);

    void collectEvents();
    void translate(const SDL_Event& event);
    void translateKey(const SDL_KeyboardEvent& event);
    void translateText(std::string_view utf8);
    void translateButton(const SDL_MouseButtonEvent& event);
    void translateWindowEvent(const SDL_WindowEvent& event);
    Event& addMouseEvent(Event::Type type, base::Point inWindow);

    std::chrono::steady_clock::time_point m_start;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> m_window{nullptr, SDL_DestroyWindow};
    Frame m_frame;
    Scaler m_scaler;
    std::optional<base::Rect> m_confinement;

    std::deque<Event> m_events;
    /// As of the last key event translated; SDL's own state may already be that of a later one.
    Modifiers m_eventModifiers;

    Cursor m_cursor = Cursor::Arrow;
    std::map<SDL_SystemCursor, std::unique_ptr<SDL_Cursor, decltype(&SDL_FreeCursor)>> m_cursors;
    /// 0 until the first beep.
    SDL_AudioDeviceID m_beeper = 0;
    bool m_triedBeeper = false;
};

} // namespace platform
