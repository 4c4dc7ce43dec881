/*
 * Keeps a window's pixels and copies clipped updates into them.
 */
#include "platform/frame.h"

namespace platform {

Frame::Frame(base::Size size) : m_size(size), m_pixels(std::size_t(size.width) * size.height) {}

base::Rect Frame::update(PixelRows pixels, const base::Rect& area)
{
    // `pixels` begins at the corner of `area`, so an area starting at x = -3 skips three source
    // pixels per row.
    const base::Rect inside = area.intersected(bounds());
    for (int y = inside.top; y < inside.bottom; ++y)
        std::copy_n(pixels.row(y - area.top) + (inside.left - area.left), inside.width(),
                    &m_pixels[std::size_t(y) * m_size.width + inside.left]);
    return inside;
}

} // namespace platform
