/*
 * Draws lines straight into the pixels of a 16-bit canvas, weighting each pixel by how much of it
 * the line covers. A successful `begin` keeps a pointer to the canvas and no copy, so the canvas
 * must stay alive while lines are drawn. `drawLine` walks along the longer axis, finds the span
 * the line takes up at each step, and hands coverage times alpha to `blend`.
 */
#include "engine/graphics/gl_overlay.h"

#include "engine/graphics/canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kDotLength = 5;
constexpr int kOpaque = 255;

Pixel16 blend(Pixel16 under, Pixel16 over, int alpha)
{
    // A transparent pixel has no colour to mix with; mixing would leave a fringe of the key colour.
    if (under == zdraw::kKeyPixel555)
        return alpha > kOpaque / 4 ? over : under;
    int mixed = 0;
    // Each 5-bit channel is mixed by itself and rounded to the nearest value: 31 over 0 at alpha
    // 128 gives (3968 + 127) / 255 = 16.
    for (const int shift : {0, 5, 10}) {
        const int sum = (under >> shift & 31) * (kOpaque - alpha) + (over >> shift & 31) * alpha;
        mixed |= (sum + kOpaque / 2) / kOpaque << shift;
    }
    return static_cast<Pixel16>(mixed);
}

} // namespace

Status GlOverlay::begin(Canvas& canvas)
{
    m_canvas = canvas.depth() == 16 ? &canvas : nullptr;
    return m_canvas ? Status::Ok : Status::Failed;
}

void GlOverlay::drawLine(Point from, Point to) const
{
    // Equal points would make the slope divide by zero. The depth is tested again because `begin`
    // saw it only at the time of its call.
    if (!m_canvas || m_canvas->depth() != 16 || from == to)
        return;
    Rect clip = m_canvas->clipRect();
    Pixel16* const pixels = m_canvas->surface()->pixelAddress16({});
    std::ptrdiff_t xStride = 1;
    std::ptrdiff_t yStride = m_canvas->surface()->pitch();

    // From here on x is the axis along which the line runs further.
    if (std::abs(to.y - from.y) > std::abs(to.x - from.x)) {
        std::swap(from.x, from.y);
        std::swap(to.x, to.y);
        std::swap(xStride, yStride);
        clip = {clip.top, clip.left, clip.bottom, clip.right};
    }
    const double slope = static_cast<double>(to.y - from.y) / (to.x - from.x);
    // A slanted line is taller than it is thick: width 2 at slope 1 spans 2.83 pixels, so half is
    // 1.41.
    const double halfHeight = std::max(m_width, 1) * std::sqrt(1 + slope * slope) / 2;
    // Leaves out the end point in either direction: 3 to 7 covers 3 to 6, and 7 to 3 covers 4 to
    // 7.
    const int firstX = std::max(clip.left, std::min(from.x, to.x + 1));
    const int lastX = std::min(clip.right - 1, std::max(from.x, to.x - 1));

    for (int x = firstX; x <= lastX; ++x) {
        // Counted from the start point and not from the clip edge, so clipping does not move the
        // dots.
        if (m_dotted && std::abs(x - from.x) / kDotLength % 2 == 0)
            continue;
        const double middle = from.y + 0.5 + slope * (x - from.x);
        const double top = std::max<double>(middle - halfHeight, clip.top);
        const double bottom = std::min<double>(middle + halfHeight, clip.bottom);
        for (int y = static_cast<int>(top); y < bottom; ++y) {
            // A span from 2.25 to 3.75 covers rows 2 and 3 by 0.75 each.
            const double coverage = std::min<double>(bottom, y + 1) - std::max<double>(top, y);
            Pixel16& pixel = pixels[x * xStride + y * yStride];
            pixel = blend(pixel, m_colour, static_cast<int>(coverage * m_alpha + 0.5));
        }
    }
}

} // namespace engine
