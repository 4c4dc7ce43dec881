/*
 * Opens and closes the window, follows its size and state, and copies the back buffer to it.
 * createWindow sets the sink and the back buffer that the other methods depend on; until then, and
 * after shutdown, present does nothing and setWindowPos merely records the rectangle.
 * Invalidations only mark the queue, and the painting comes later through a paint message.
 */
#include "zdraw/system/graphics_system.h"

#include "zdraw/surface/dib_surface.h"

#include <utility>

namespace zdraw {
namespace {

constexpr int kInitialDepth = 8;

void presentConverted(platform::Backend& backend, const DibSurface& surface, const Rect& area)
{
    // Rows are packed without gaps, so the pitch is the area's own width: a 3 by 2 area gives six
    // pixels, its second row starting at index 3.
    std::vector<Pixel16> pixels;
    pixels.reserve(std::size_t(area.width()) * area.height());
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            pixels.push_back(pack(PixelLayout::Rgb555, surface.colourAt({x, y})));
    backend.present({pixels.data(), area.width()}, area);
}

} // namespace

Status GraphicsSystem::createWindow(EventSink& sink, std::string_view title, BackBufferOwner& backBuffer)
{
    // A failed opening leaves the sink and the back buffer as they were.
    if (!m_backend.openWindow(title))
        return Status::Failed;
    m_sink = &sink;
    m_backBuffer = &backBuffer;
    rebuildBackBuffer(m_backend.frameSize(), kInitialDepth);
    return Status::Ok;
}

void GraphicsSystem::shutdown()
{
    if (!m_backBuffer)
        return;
    m_backend.closeWindow();
    m_sink = nullptr;
    m_sizeBeforeSwitch.reset();
    // The member is cleared before the release, so a present made during it would find no buffer.
    // The null pointer also makes a second shutdown do nothing.
    std::exchange(m_backBuffer, nullptr)->release();
}

void GraphicsSystem::showNormal()
{
    m_backend.setWindowState(platform::WindowState::Normal);
    m_queue.invalidateAll();
}

void GraphicsSystem::hide()
{
    m_backend.setWindowState(platform::WindowState::Hidden);
}

void GraphicsSystem::minimize()
{
    m_backend.setWindowState(platform::WindowState::Minimised);
}

void GraphicsSystem::maximize()
{
    m_backend.setWindowState(platform::WindowState::Maximised);
    m_queue.invalidateAll();
}

void GraphicsSystem::setWindowPos(const Rect& rect)
{
    // The new rectangle is stored before onSize runs, so the handler sees it in place. A mere move
    // changes no size and sends nothing.
    const Size before = std::exchange(m_windowRect, rect).size();
    if (m_sink && rect.size() != before) {
        m_queue.invalidateAll();
        m_sink->onSize(rect.size());
    }
}

void GraphicsSystem::invalidate(std::optional<Rect> area)
{
    if (area)
        m_queue.invalidate(*area);
    else
        m_queue.invalidateAll();
}

void GraphicsSystem::present(std::optional<Rect> area)
{
    if (!m_backBuffer || !m_backBuffer->surface())
        return;
    DibSurface& surface = DibSurface::from(*m_backBuffer->surface());
    // The palette is set ahead of the checks below, so it is brought up to date even when nothing
    // is shown.
    surface.setPalette(m_context.orDefault(nullptr));

    const Rect shown = area.value_or(surface.bounds()).intersected(surface.bounds());
    if (shown.empty() || !surface.hasBits())
        return;
    // Only a 16-bit surface already in the 555 layout is handed over in place; others are
    // converted pixel by pixel.
    if (surface.depth() == 16 && surface.layout() == PixelLayout::Rgb555)
        m_backend.present({surface.pixelAddress16(shown.topLeft()), surface.pitch()}, shown);
    else
        presentConverted(m_backend, surface, shown);
}

} // namespace zdraw
