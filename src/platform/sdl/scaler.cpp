/*
 * Scales 16-bit frame pixels to 32-bit window pixels by mixing at most two neighbours along each
 * axis. The constructor fits the picture into the window and prepares a tap for each of its
 * columns and rows. `scale` looks up which taps read the changed area, scales the needed frame
 * rows across, and mixes pairs of them downwards. `toFrame` and `toWindow` convert coordinates
 * through the same picture rectangle. The tables hold for one pair of sizes, so another window
 * size needs another Scaler.
 */
#include "platform/sdl/scaler.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr int kWholeWeight = 256;

base::Rect fit(base::Size frame, base::Size window)
{
    base::Size size = window;
    // Compares the aspects without fractions. For 320x200 in 1024x768, 245760 > 204800, so the
    // full width is used, the height becomes 640, and 64 rows stay free above and below. At least
    // one pixel is kept, because `toFrame` divides by the picture's size.
    if (frame.width * window.height > frame.height * window.width)
        size.height = std::max(1, frame.height * window.width / frame.width);
    else
        size.width = std::max(1, frame.width * window.height / frame.height);
    return base::Rect::at({(window.width - size.width) / 2, (window.height - size.height) / 2}, size);
}

/// Each channel's top bits are repeated below it, so that white stays white.
std::uint32_t widen(std::uint32_t pixel)
{
    // Moves each five-bit channel to the top of its own byte.
    const std::uint32_t high = (pixel & 0x7C00) << 9 | (pixel & 0x03E0) << 6 | (pixel & 0x001F) << 3;
    // The top three bits of each byte fill its low three: 31 becomes 0xF8 and then 0xFF, 16
    // becomes 0x80 and then 0x84.
    return high | (high >> 5 & 0x070707);
}

std::uint32_t mix(std::uint32_t first, std::uint32_t second, std::uint32_t weight)
{
    // Red and blue share a multiplication, since the empty byte above each takes up the product's
    // growth. Even 0xFF0000 * 256 fits 32 bits. The mask then drops the fractions that spill into
    // the neighbouring byte.
    const auto channels = [=](std::uint32_t mask) {
        return ((first & mask) * (kWholeWeight - weight) + (second & mask) * weight) / kWholeWeight & mask;
    };
    return channels(0xFF00FF) | channels(0x00FF00);
}

/// The same for whole rows, byte by byte, which the compiler turns into vector instructions.
void mixRows(std::span<const std::uint32_t> first, std::span<const std::uint32_t> second, std::uint16_t weight,
             std::uint32_t* out)
{
    const auto* a = reinterpret_cast<const std::uint8_t*>(first.data());
    const auto* b = reinterpret_cast<const std::uint8_t*>(second.data());
    auto* mixed = reinterpret_cast<std::uint8_t*>(out);
    // The sum is at most 255 * 256 = 65280, so 16 bits lose nothing. `second` and `out` must be as
    // long as `first`.
    for (std::size_t i = 0; i < first.size_bytes(); ++i)
        mixed[i] = static_cast<std::uint16_t>(a[i] * (kWholeWeight - weight) + b[i] * weight) / kWholeWeight;
}

} // namespace

Scaler::Scaler(base::Size frame, base::Size window)
    : m_frame(frame), m_window(window), m_picture(fit(frame, window)),
      m_columns(tapsFor(frame.width, m_picture.width())), m_rows(tapsFor(frame.height, m_picture.height()))
{}

std::vector<Scaler::Tap> Scaler::tapsFor(int frameLength, int pictureLength)
{
    // In units of which a frame pixel has `pictureLength` and a window pixel `frameLength`. A window pixel reads the
    // stretch that it covers, or when it is the larger one, a frame pixel's worth around its centre.
    const int reach = std::min(frameLength, pictureLength);
    // For 2 frame pixels on 3 window pixels the reach is 2. The pixels begin at 0, 2 and 4; only
    // the middle one crosses a border, at 3, by 1 of 2 units, so it mixes frame pixels 0 and 1
    // with weight 128.
    std::vector<Tap> taps;
    for (int pixel = 0; pixel < pictureLength; ++pixel) {
        const int begin = pixel * frameLength + (frameLength - reach) / 2;
        const int first = begin / pictureLength;
        const int overhang = std::max(0, begin + reach - (first + 1) * pictureLength);
        // Without overhang the same pixel is named twice, so that no tap points past the frame's
        // end or at a neighbour it does not use.
        taps.push_back({first, overhang > 0 ? first + 1 : first, std::uint32_t(overhang * kWholeWeight / reach)});
    }
    return taps;
}

std::pair<int, int> Scaler::tapsReading(const std::vector<Tap>& taps, int begin, int end)
{
    // Both fields rise along the table, which the binary searches need. If no tap reads the area,
    // as can happen in a reduced picture, both results are equal.
    const auto first = std::partition_point(taps.begin(), taps.end(), [=](Tap tap) { return tap.second < begin; });
    const auto last = std::partition_point(first, taps.end(), [=](Tap tap) { return tap.first < end; });
    return {static_cast<int>(first - taps.begin()), static_cast<int>(last - taps.begin())};
}

base::Point Scaler::toFrame(base::Point inWindow) const
{
    // Both ends map to both ends, so that the pointer reaches the frame's edges even when that is shown reduced.
    const auto along = [](int offset, int frameLength, int pictureLength) {
        // With 4 frame pixels shown on 2, plain division would give 0 and 2; the last offset gives
        // 3 instead.
        return offset == pictureLength - 1 ? frameLength - 1 : offset * frameLength / pictureLength;
    };
    const base::Point offset = nearestIn(m_picture, inWindow) - m_picture.topLeft();
    return {along(offset.x, m_frame.width, m_picture.width()), along(offset.y, m_frame.height, m_picture.height())};
}

base::Rect Scaler::toWindow(const base::Rect& inFrame) const
{
    // Rounds up, where `toFrame` rounds down: with 2 pixels shown on 3, edge 1 goes to offset 2,
    // the first that maps back to pixel 1.
    const auto x = [&](int edge) { return (edge * m_picture.width() + m_frame.width - 1) / m_frame.width; };
    const auto y = [&](int edge) { return (edge * m_picture.height() + m_frame.height - 1) / m_frame.height; };
    const base::Rect area = inFrame.intersected(base::Rect::at({}, m_frame));
    return base::Rect{x(area.left), y(area.top), x(area.right), y(area.bottom)}.moved(m_picture.topLeft());
}

void Scaler::scaleRow(const std::uint16_t* frameRow, int firstColumn, std::span<std::uint32_t> scaled,
                      std::vector<std::uint32_t>& widened) const
{
    const std::span<const Tap> taps = std::span(m_columns).subspan(firstColumn, scaled.size());
    const int begin = taps.front().first;
    // Only the frame pixels that these taps read are widened, each at its own index, so `widened`
    // must be as long as a whole frame row.
    std::transform(frameRow + begin, frameRow + taps.back().second + 1, widened.begin() + begin, widen);
    std::transform(taps.begin(), taps.end(), scaled.begin(), [pixels = widened.data()](Tap tap) {
        return mix(pixels[tap.first], pixels[tap.second], tap.weight);
    });
}

base::Rect Scaler::scale(const Frame& frame, const base::Rect& area, WindowPixels window) const
{
    const auto [left, right] = tapsReading(m_columns, area.left, area.right);
    const auto [top, bottom] = tapsReading(m_rows, area.top, area.bottom);
    const base::Rect changed = base::Rect{left, top, right, bottom}.moved(m_picture.topLeft());
    // `scaleRow` takes the front and back of its taps, so it must not be reached with an empty
    // range.
    if (area.empty() || changed.empty())
        return {};

    // A window row mixes two neighbouring frame rows, so the last even and the last odd one are kept, already scaled.
    struct ScaledRow {
        int y = -1;
        std::vector<std::uint32_t> pixels;
    } kept[2];
    std::vector<std::uint32_t> widened(m_frame.width);
    // Counted within the picture, as `m_columns` is, whereas `changed` is in window coordinates.
    const int firstColumn = left;
    const auto scaledRow = [&](int y) -> std::span<const std::uint32_t> {
        // Neighbouring rows differ in parity, so fetching the second cannot overwrite the first
        // while both are being mixed.
        ScaledRow& row = kept[y % 2];
        // The exchange records the new row and tells whether the slot already held it. When
        // enlarging, successive window rows often reuse both slots.
        if (std::exchange(row.y, y) != y) {
            row.pixels.resize(changed.width());
            scaleRow(frame.rows().row(y), firstColumn, row.pixels, widened);
        }
        return row.pixels;
    };

    for (int y = changed.top; y < changed.bottom; ++y) {
        const Tap tap = m_rows[y - m_picture.top];
        std::uint32_t* out = window.first + std::ptrdiff_t{y} * window.pitch + changed.left;
        const std::span<const std::uint32_t> upper = scaledRow(tap.first);
        // With no share for the second row, it need not be scaled at all.
        if (tap.weight == 0)
            std::copy(upper.begin(), upper.end(), out);
        else
            mixRows(upper, scaledRow(tap.second), static_cast<std::uint16_t>(tap.weight), out);
    }
    return changed;
}

} // namespace platform
