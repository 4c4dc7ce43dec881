#pragma once

#include "engine/graphics/canvas.h"

#include <string>

namespace interface {

/// The translucent plate under a city or a colony: two lines of text, a box to their left and perhaps one to their
/// right. What goes into the boxes is left to the caller.
struct Banner {
    static constexpr int kHeight = 21;
    static constexpr int kBoxWidth = 24;

    engine::Point topCentre;
    int halfWidth = 0; ///< Of the lines' strips.
    engine::Colour ownerColour{};
    std::string firstLine{};
    std::string secondLine{};
    bool hasRightBox = false;
    int frameGap = 0; ///< Between the right end and the frame.

    engine::Rect strips() const
    {
        return engine::Rect::at(topCentre.x - halfWidth, topCentre.y, 2 * halfWidth, kHeight);
    }
    engine::Rect secondStrip() const;
    engine::Rect leftBox() const
    {
        return engine::Rect::at(strips().left - kBoxWidth, topCentre.y, kBoxWidth, kHeight);
    }
    engine::Rect rightBox() const { return engine::Rect::at(strips().right, topCentre.y, kBoxWidth, kHeight); }
    /// The frame runs through its corners.
    engine::Rect frame() const;

    /// Writes in the canvas's font, and leaves its text colour white.
    void draw(engine::Canvas& canvas) const;
};

} // namespace interface
