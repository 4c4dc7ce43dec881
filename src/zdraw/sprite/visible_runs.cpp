/*
 * Scans an 8-bit picture once and records its stretches of non-transparent pixels, row after row
 * in one list. m_firstOfRow holds where in that list the rows begin, with one closing entry, so
 * row(y) can take the difference of two neighbours.
 */
#include "zdraw/sprite/visible_runs.h"

#include <string_view>

namespace zdraw {

VisibleRuns::VisibleRuns(Plane<const std::uint8_t> pixels, Size size)
{
    constexpr auto kTransparent = static_cast<char>(kTransparentIndex);
    constexpr auto kMarker = static_cast<char>(kMarkerIndex);

    m_firstOfRow.reserve(std::size_t(size.height) + 1);
    m_firstOfRow.push_back(0);
    for (int y = 0; y < size.height; ++y) {
        // As a string, for the sake of its fast searches.
        const std::string_view row(reinterpret_cast<const char*>(pixels.row(y)), size.width);
        for (std::size_t begin = row.find_first_not_of(kTransparent); begin != std::string_view::npos;) {
            // A run that touches the right edge finds no transparent pixel, so npos becomes the
            // width.
            const std::size_t end = std::min(row.find(kTransparent, begin), row.size());
            m_runs.push_back({static_cast<int>(begin), static_cast<int>(end)});
            begin = row.find_first_not_of(kTransparent, end);
        }
        m_hasMarkers = m_hasMarkers || row.find(kMarker) != std::string_view::npos;
        // Rows with 2, 0 and 1 runs give 0, 2, 2, 3.
        m_firstOfRow.push_back(static_cast<std::uint32_t>(m_runs.size()));
    }
}

} // namespace zdraw
