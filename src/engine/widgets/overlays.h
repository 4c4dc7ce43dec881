#pragma once

#include "engine/graphics/canvas.h"

namespace engine {

/// A few lines of text in a box beside whatever they explain.
class HintBox {
public:
    /// Centred above `subject`, or below it when there is no room, and inside the screen's width.
    HintBox(Engine& engine, std::string_view text, const Rect& subject, const HintLook& look);

    const std::string& text() const { return m_text; }
    const Rect& area() const { return m_area; }
    void draw(Canvas& screen) const;

private:
    std::string m_text;
    HintLook m_look;
    Rect m_area;
};

/// A sprite in place of the system's cursor. It lies on the screen canvas only while that is being presented.
class SoftwareCursor {
public:
    explicit SoftwareCursor(Engine& engine) : m_under(engine) {}

    /// Null for none.
    void place(const Sprite* sprite, Point topLeft);
    /// Empty when none is shown.
    const Rect& area() const { return m_area; }

    void drawOn(Canvas& screen);
    void eraseFrom(Canvas& screen) const;

private:
    const Sprite* m_sprite = nullptr;
    Rect m_area;
    Canvas m_under;
};

} // namespace engine
