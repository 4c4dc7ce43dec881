/*
 * Changes the display's size and depth, either by choosing from the backend's modes or by adopting
 * a size directly. Both ways end in `adoptMode`, which changes the frame first and rebuilds the
 * back buffer only if that worked, while the resolution switch changes the frame alone.
 */
#include "zdraw/system/graphics_system.h"

#include "base/math.h"

namespace zdraw {

Status GraphicsSystem::changeFrame(Size size)
{
    if (!m_backend.setFrameSize(size))
        return Status::Refused;
    m_queue.invalidateAll();
    return Status::Ok;
}

Status GraphicsSystem::rebuildBackBuffer(Size size, int bitsPerPixel)
{
    // Size and depth are stored before the rebuild, so they hold the new values even if it fails.
    m_size = size;
    m_windowRect = Rect::at({}, size);
    m_context.displayDepth = bitsPerPixel;
    return m_backBuffer->rebuild(size, bitsPerPixel);
}

Status GraphicsSystem::adoptMode(Size size, int bitsPerPixel)
{
    if (!m_backBuffer)
        return Status::NotInitialised;
    if (const Status status = changeFrame(size); status != Status::Ok)
        return status;
    return rebuildBackBuffer(size, bitsPerPixel);
}

std::span<const DisplayMode> GraphicsSystem::enumDisplayModes()
{
    m_modes = m_backend.displayModes();
    return m_modes;
}

Status GraphicsSystem::setModeByIndex(int index)
{
    // The index refers to the list of the latest enumeration; before the first one the list is
    // empty and any index is refused.
    if (!base::inRange(index, std::ssize(m_modes)))
        return Status::BadArgument;
    return adoptMode(m_modes[index].size, m_modes[index].bitsPerPixel);
}

Status GraphicsSystem::setDisplayMode(Size size, int bitsPerPixel)
{
    // Enumerating afresh also refills `m_modes`, so the index found here is valid for
    // `setModeByIndex`. Among equal refresh rates the first mode wins.
    const std::span<const DisplayMode> modes = enumDisplayModes();
    std::optional<int> best;
    for (int index = 0; index < std::ssize(modes); ++index) {
        const DisplayMode& mode = modes[index];
        if (mode.size == size && mode.bitsPerPixel == bitsPerPixel &&
            (!best || mode.refreshRate > modes[*best].refreshRate))
            best = index;
    }
    return best ? setModeByIndex(*best) : Status::Failed;
}

void GraphicsSystem::setModeBestRefresh(Size size, int bitsPerPixel)
{
    setDisplayMode(size, bitsPerPixel);
}

Status GraphicsSystem::setDepth(int bitsPerPixel)
{
    return setDisplayMode(m_backend.frameSize(), bitsPerPixel);
}

Status GraphicsSystem::setSize(Size size, int bitsPerPixel, bool keepMode)
{
    // `bitsPerPixel` counts only with `keepMode`; otherwise the current depth is kept and a listed
    // mode must match it.
    return keepMode ? adoptMode(size, bitsPerPixel) : setDisplayMode(size, getDepth());
}

Status GraphicsSystem::switchResolution(Size size)
{
    // Recorded before the change, and overwritten by each further switch, so only the latest step
    // can be undone.
    m_sizeBeforeSwitch = m_backend.frameSize();
    return changeFrame(size);
}

Status GraphicsSystem::restoreResolution()
{
    return m_sizeBeforeSwitch ? changeFrame(*m_sizeBeforeSwitch) : Status::Refused;
}

} // namespace zdraw
