#pragma once

#include "platform/frame.h"

namespace platform {

/// 0x00RRGGBB pixels that belong to the window, in rows `pitch` pixels apart.
struct WindowPixels {
    std::uint32_t* first = nullptr;
    int pitch = 0;
};

/// Fits a frame into a window, as large as it can be with its aspect kept.
///
/// Enlarging gives each window pixel the average of the frame that it covers, so text stays sharp and its strokes
/// even at any factor, and whole factors are exact. Only what has changed is scaled, which needs no graphics card.
class Scaler {
public:
    /// Neither size may be empty.
    Scaler(base::Size frame, base::Size window);

    base::Size windowSize() const { return m_window; }
    /// Where the frame shows in the window.
    const base::Rect& picture() const { return m_picture; }

    /// The frame's pixel under a point of the window, or the nearest one.
    base::Point toFrame(base::Point inWindow) const;
    /// The window's pixels for which `toFrame` lies in this part of the frame.
    base::Rect toWindow(const base::Rect& inFrame) const;

    /// Redraws all that depends on an area inside the frame, and returns that part of the window.
    base::Rect scale(const Frame& frame, const base::Rect& area, WindowPixels window) const;

private:
    /// A window pixel's two frame pixels along one axis.
    struct Tap {
        int first;
        int second;
        /// That of the second, in 256ths.
        std::uint32_t weight;
    };

    static std::vector<Tap> tapsFor(int frameLength, int pictureLength);
    /// The first and one past the last of the taps that read any of the frame's pixels `begin` to `end` - 1.
    static std::pair<int, int> tapsReading(const std::vector<Tap>& taps, int begin, int end);
    void scaleRow(const std::uint16_t* frameRow, int firstColumn, std::span<std::uint32_t> scaled,
                  std::vector<std::uint32_t>& widened) const;

    base::Size m_frame;
    base::Size m_window;
    base::Rect m_picture;
    std::vector<Tap> m_columns;
    std::vector<Tap> m_rows;
};

} // namespace platform
