/*
 * Runs one full-screen window and copies a frame of game pixels, scaled, onto its surface.
 * present() puts new pixels into the frame and passes the changed area to show(), which redraws
 * just that area, or everything through showAll() when the surface no longer has the size the
 * scaler was built for. showAll() builds the scaler anew and then reapplies the pointer's
 * confinement, which is kept in frame coordinates and depends on it. Nothing is drawn while the
 * window is hidden, but the frame goes on taking updates for the next showAll().
 */
#include "platform/sdl/sdl_backend.h"

#include "base/text.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Stands in when SDL reports no usable mode, so that the window, the frame and the scaler still
// get a positive size.
constexpr DisplayMode kAssumedDesktop{{1024, 768}, 32, 60};

SDL_Rect toSdl(const base::Rect& rect)
{
    return {rect.left, rect.top, rect.width(), rect.height()};
}

WindowPixels pixelsOf(SDL_Surface& surface)
{
    // SDL gives the pitch in bytes, padding included, but rows are stepped here in 32-bit pixels:
    // 5120 bytes become 1280. The surface must therefore have four bytes per pixel.
    return {static_cast<std::uint32_t*>(surface.pixels), surface.pitch / static_cast<int>(sizeof(std::uint32_t))};
}

/// Scales an area of the frame onto the window's surface and returns what changed there.
SDL_Rect scaleOnto(SDL_Surface& window, const Scaler& scaler, const Frame& frame, const base::Rect& area)
{
    // This is SDL's 32-bit layout with an unused top byte, so the scaler can write straight into
    // the window.
    if (window.format->format == SDL_PIXELFORMAT_RGB888)
        return toSdl(scaler.scale(frame, area, pixelsOf(window)));

    // A desktop with other pixels is rare enough to be served the slow way.
    const Surface scaled(SDL_CreateRGBSurfaceWithFormat(0, window.w, window.h, 32, SDL_PIXELFORMAT_RGB888),
                         SDL_FreeSurface);
    // An empty rectangle tells show() that there is nothing to update.
    if (!scaled)
        return {};
    SDL_Rect changed = toSdl(scaler.scale(frame, area, pixelsOf(*scaled)));
    // One rectangle serves as source and target because the temporary surface has the window's
    // size. Only that part of it has been drawn, so nothing beyond it may be copied.
    SDL_BlitSurface(scaled.get(), &changed, &window, &changed);
    return changed;
}

SDL_SystemCursor systemCursorOf(Cursor cursor)
{
    switch (cursor) {
    case Cursor::TextCaret: return SDL_SYSTEM_CURSOR_IBEAM;
    case Cursor::Wait: return SDL_SYSTEM_CURSOR_WAIT;
    case Cursor::Cross: return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case Cursor::SizeNorthWestSouthEast: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case Cursor::SizeNorthEastSouthWest: return SDL_SYSTEM_CURSOR_SIZENESW;
    case Cursor::SizeWestEast: return SDL_SYSTEM_CURSOR_SIZEWE;
    case Cursor::SizeNorthSouth: return SDL_SYSTEM_CURSOR_SIZENS;
    case Cursor::SizeAll: return SDL_SYSTEM_CURSOR_SIZEALL;
    case Cursor::Forbidden: return SDL_SYSTEM_CURSOR_NO;
    case Cursor::Hand: return SDL_SYSTEM_CURSOR_HAND;
    case Cursor::ArrowAndWait: return SDL_SYSTEM_CURSOR_WAITARROW;
    default: return SDL_SYSTEM_CURSOR_ARROW;
    }
}

} // namespace

DisplayMode SdlBackend::desktopMode() const
{
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0)
        return kAssumedDesktop;
    // Counted in bytes of storage, so an RGB888 desktop gives 4 * 8 = 32 bits, not the 24 that
    // carry colour.
    return {{mode.w, mode.h}, static_cast<int>(SDL_BYTESPERPIXEL(mode.format)) * 8, mode.refresh_rate};
}

bool SdlBackend::openWindow(std::string_view title)
{
    if (m_window)
        return false;
    const base::Size size = desktopMode().size;
    // The window starts hidden and appears only through setWindowState().
    m_window.reset(SDL_CreateWindow(base::toUtf8(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    size.width, size.height,
                                    SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_FULLSCREEN_DESKTOP));
    // The frame and the scaler are set up even if SDL made no window; only the result tells the
    // caller.
    m_frame = Frame(size);
    showAll();
    return m_window != nullptr;
}

void SdlBackend::closeWindow()
{
    m_window.reset();
    // Forgotten with the window, or the next one would take over its confinement.
    m_confinement.reset();
}

bool SdlBackend::hasWindowFlag(Uint32 flag) const
{
    return m_window && (SDL_GetWindowFlags(m_window.get()) & flag) != 0;
}

void SdlBackend::setWindowState(WindowState state)
{
    if (!m_window)
        return;
    switch (state) {
    case WindowState::Hidden: SDL_HideWindow(m_window.get()); break;
    case WindowState::Minimised: SDL_MinimizeWindow(m_window.get()); break;
    case WindowState::Normal:
    case WindowState::Maximised:
        // Restoring comes first to undo a minimised state. showAll() must follow SDL_ShowWindow(),
        // since it draws only on a window with the shown flag.
        SDL_RestoreWindow(m_window.get());
        SDL_ShowWindow(m_window.get());
        SDL_RaiseWindow(m_window.get());
        showAll();
        break;
    }
}

void SdlBackend::setIcons(std::span<const Icon> icons)
{
    if (!m_window || icons.empty())
        return;
    // The widest icon wins, the first of them on a tie. The SDL surface borrows the pixels instead
    // of copying them, so this object has to outlive it.
    Icon largest = *std::max_element(icons.begin(), icons.end(),
                                     [](const Icon& a, const Icon& b) { return a.size.width < b.size.width; });
    const auto [width, height] = largest.size;
    // SDL would read past the end of a shorter buffer: a 32 by 32 icon needs 1024 pixels.
    if (std::ssize(largest.pixels) < std::ptrdiff_t{width} * height)
        return;
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(largest.pixels.data(), width, height, 32,
                                                             width * static_cast<int>(sizeof(std::uint32_t)),
                                                             SDL_PIXELFORMAT_ARGB8888),
                          SDL_FreeSurface);
    SDL_SetWindowIcon(m_window.get(), surface.get());
}

bool SdlBackend::setFrameSize(base::Size size)
{
    if (!isShowable(size))
        return false;
    m_frame = Frame(size);
    showAll();
    return true;
}

void SdlBackend::present(PixelRows pixels, const base::Rect& area)
{
    show(m_frame.update(pixels, area));
}

void SdlBackend::showAll()
{
    SDL_Surface* surface = hasWindowFlag(SDL_WINDOW_SHOWN) ? SDL_GetWindowSurface(m_window.get()) : nullptr;
    // Without a surface the desktop's size is used, so that confinePointer() still has a scaler to
    // work with.
    m_scaler = Scaler(m_frame.size(), surface ? base::Size{surface->w, surface->h} : desktopMode().size);
    confinePointer(m_confinement);
    if (!surface)
        return;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    scaleOnto(*surface, m_scaler, m_frame, m_frame.bounds());
    SDL_UpdateWindowSurface(m_window.get());
}

void SdlBackend::show(const base::Rect& area)
{
    SDL_Surface* surface = hasWindowFlag(SDL_WINDOW_SHOWN) ? SDL_GetWindowSurface(m_window.get()) : nullptr;
    if (!surface)
        return;
    // A window that changed size has a new surface, and areas scaled for the old size would land
    // in the wrong place.
    if (base::Size{surface->w, surface->h} != m_scaler.windowSize())
        showAll();
    else if (const SDL_Rect changed = scaleOnto(*surface, m_scaler, m_frame, area); !SDL_RectEmpty(&changed))
        SDL_UpdateWindowSurfaceRects(m_window.get(), &changed, 1);
}

void SdlBackend::confinePointer(std::optional<base::Rect> area)
{
    // Kept even without a window, so that openWindow() applies it through showAll().
    m_confinement = area;
    if (!m_window)
        return;
    // SDL lifts the confinement when it gets a null rectangle, so an empty area is passed on as
    // null.
    const SDL_Rect rect = toSdl(m_scaler.toWindow(area.value_or(base::Rect())));
    SDL_SetWindowMouseRect(m_window.get(), SDL_RectEmpty(&rect) ? nullptr : &rect);
}

void SdlBackend::setCursor(Cursor cursor)
{
    if (std::exchange(m_cursor, cursor) == cursor)
        return;
    const SDL_SystemCursor shape = systemCursorOf(cursor);
    // Cursors are kept by SDL shape, so values that share a shape, such as those that fall back to
    // the arrow, share one SDL cursor.
    if (!m_cursors.contains(shape))
        m_cursors.try_emplace(shape, SDL_CreateSystemCursor(shape), SDL_FreeCursor);
    SDL_SetCursor(m_cursors.at(shape).get());
}

void SdlBackend::setCursorVisible(bool visible)
{
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

} // namespace platform
