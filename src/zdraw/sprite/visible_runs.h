#pragma once

#include "zdraw/pixels.h"

#include <vector>

namespace zdraw {

/// Where an 8-bit picture is not transparent, so that drawing it need not test every pixel.
class VisibleRuns {
public:
    /// The columns `begin` to `end` - 1 of a row.
    struct Run {
        int begin;
        int end;
    };

    VisibleRuns(Plane<const std::uint8_t> pixels, Size size);

    std::span<const Run> row(int y) const
    {
        return std::span(m_runs).subspan(m_firstOfRow[y], m_firstOfRow[y + 1] - m_firstOfRow[y]);
    }

    /// Whether the marker index occurs anywhere.
    bool hasMarkers() const { return m_hasMarkers; }

private:
    std::vector<Run> m_runs;
    std::vector<std::uint32_t> m_firstOfRow;
    bool m_hasMarkers = false;
};

} // namespace zdraw
