#pragma once

#include "engine/graphics/canvas.h"

#include <vector>

namespace interface {

/// Tells where a 16-bit canvas differs from the last look at it. Comparing pixels costs far less than composing and
/// presenting them, and most of what is drawn anew in a frame comes out as it was.
class ChangeFinder {
public:
    /// Rectangles around what has changed, none touching another. Nothing outside `suspect` may have.
    std::vector<engine::Rect> takeChanges(const engine::Canvas& canvas, const engine::Rect& suspect);
    /// The next look finds all of the canvas changed.
    void forget() { m_pixels.clear(); }

private:
    bool takeCell(const engine::Canvas& canvas, const engine::Rect& cell);

    std::vector<engine::Pixel16> m_pixels;
};

} // namespace interface
