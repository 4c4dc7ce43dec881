#pragma once

#include "platform/backend.h"

namespace platform {

/// The picture that a window shows, in 5-5-5 pixels, row after row.
class Frame {
public:
    Frame() = default;
    /// All black.
    explicit Frame(base::Size size);

    base::Size size() const { return m_size; }
    base::Rect bounds() const { return base::Rect::at({}, m_size); }
    std::span<const std::uint16_t> pixels() const { return m_pixels; }
    PixelRows rows() const { return {m_pixels.data(), m_size.width}; }

    /// Copies pixels into `area` and returns the part of it that lies in the frame.
    base::Rect update(PixelRows pixels, const base::Rect& area);

private:
    base::Size m_size;
    std::vector<std::uint16_t> m_pixels;
};

/// The point of a rectangle, which must not be empty, that is nearest to `point`.
constexpr base::Point nearestIn(const base::Rect& rect, base::Point point)
{
    return {std::clamp(point.x, rect.left, rect.right - 1), std::clamp(point.y, rect.top, rect.bottom - 1)};
}

} // namespace platform
