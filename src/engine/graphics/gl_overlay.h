#pragma once

#include "engine/types.h"

namespace engine {

class Canvas;

/// Draws smooth, blended lines of any width, solid or dotted, on a 16-bit canvas and inside its clip.
class GlOverlay {
public:
    /// Lines go to this canvas until `end` or the next `begin`. `Failed` unless it has 16-bit pixels.
    Status begin(Canvas& canvas);
    void end() { m_canvas = nullptr; }

    /// The colour's low 16 bits, as a pixel. White at first.
    void setColour(Colour colour) { m_colour = colour.lowWord(); }
    /// 0 to 255, which is opaque.
    void setAlpha(int alpha) { m_alpha = static_cast<std::uint8_t>(alpha); }
    void setLineWidth(int width) { m_width = width; }
    /// Five pixels left out, five drawn.
    void beginDottedLines() { m_dotted = true; }
    void endDottedLines() { m_dotted = false; }

    /// The end point itself is left out, so that joined lines do not blend their corners twice.
    void drawLine(Point from, Point to) const;

private:
    Canvas* m_canvas = nullptr;
    Pixel16 m_colour = zdraw::pack555(255, 255, 255);
    std::uint8_t m_alpha = 255;
    int m_width = 1;
    bool m_dotted = false;
};

} // namespace engine
