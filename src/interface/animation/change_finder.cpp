/*
 * Keeps its own copy of a canvas's pixels and compares the next look with it, so that a frame
 * yields just the rectangles whose pixels differ. takeChanges cuts the suspect area into cells,
 * takeCell compares one and refreshes the copy in the same pass, and addMerging joins neighbours.
 * Because looking also updates the copy, a change is reported once, and the caller has to present
 * what it is given.
 */
#include "interface/animation/change_finder.h"

#include <algorithm>
#include <cstring>

namespace interface {
namespace {

using engine::Rect;

constexpr engine::Size kCell{64, 32};

/// The area swallows all that it touches, and then all that it has come to touch.
void addMerging(std::vector<Rect>& areas, Rect area)
{
    // Growing by one pixel makes areas that merely share an edge or a corner count as touching.
    const auto touches = [&](const Rect& other) { return other.intersects(area.inflated(1, 1)); };
    // The search starts afresh after each union, as the larger area may now reach one that was
    // passed over before.
    for (auto other = std::ranges::find_if(areas, touches); other != areas.end();
         other = std::ranges::find_if(areas, touches)) {
        area = area.united(*other);
        areas.erase(other);
    }
    areas.push_back(area);
}

} // namespace

std::vector<Rect> ChangeFinder::takeChanges(const engine::Canvas& canvas, const Rect& suspect)
{
    // After forget() the copy is empty, so the whole canvas is taken and reported.
    if (std::ssize(m_pixels) != canvas.width() * canvas.height()) {
        m_pixels.resize(static_cast<std::size_t>(canvas.width()) * canvas.height());
        takeCell(canvas, canvas.bounds());
        return {canvas.bounds()};
    }

    std::vector<Rect> changes;
    const Rect area = suspect.intersected(canvas.bounds());
    for (int top = area.top; top < area.bottom; top += kCell.height) {
        for (int left = area.left; left < area.right; left += kCell.width) {
            // Cells are laid out from the corner of the suspect area, not on a fixed grid: one
            // from 10 to 110 across gives 10 to 74 and 74 to 110.
            const Rect cell = Rect::at({left, top}, kCell).intersected(area);
            if (takeCell(canvas, cell))
                addMerging(changes, cell);
        }
    }
    return changes;
}

/// Brings the copy up to date, and says whether it was not.
bool ChangeFinder::takeCell(const engine::Canvas& canvas, const Rect& cell)
{
    const std::size_t bytes = cell.width() * sizeof(engine::Pixel16);
    const std::uint8_t* row = canvas.pixelAddress(cell.topLeft());
    // The distance between rows is measured, since it may exceed the width in pixels. A cell one
    // row high may have no row below it to measure by, and needs none.
    const std::ptrdiff_t pitch = cell.height() > 1 ? canvas.pixelAddress({cell.left, cell.top + 1}) - row : 0;
    const std::ptrdiff_t width = canvas.width();

    bool changed = false;
    for (int line = 0; line < cell.height(); ++line) {
        engine::Pixel16* kept = &m_pixels[(cell.top + line) * width + cell.left];
        // From the first row that differs, the rest are copied without comparing.
        if (changed || std::memcmp(kept, row + line * pitch, bytes) != 0) {
            std::memcpy(kept, row + line * pitch, bytes);
            changed = true;
        }
    }
    return changed;
}

} // namespace interface
