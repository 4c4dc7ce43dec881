#pragma once

#include "assets/portraits/curves.h"
#include "assets/ui/drawing.h"

namespace portraits {

using ui::Ink;
using ui::Paint;

/// Paints on a drawing through a view that may bend the shapes. It is quick enough for thousands of frames.
class Brush {
public:
    using View = std::function<Vec2(Vec2)>;

    /// `view` turns points into pixels; widths and blurs are multiplied by `scale`.
    Brush(ui::Drawing& drawing, View view, float scale);

    /// A brush for a part that stands nearer or further, and so is moved aside when the head turns.
    Brush moved(Vec2 by) const;

    void fill(const Path& shape, const Paint& paint) const;
    void stroke(const Path& shape, const Paint& paint, float width) const;
    /// A fill with a soft edge, which tints only what has been painted already.
    void wash(const Path& shape, Ink ink, float blur) const;
    /// The same for everything around the shape.
    void washAround(const Path& shape, Ink ink, float blur) const;
    /// Fills the shape, and lets what `decorate` paints show only there.
    void fill(const Path& shape, const Paint& paint, const std::function<void()>& decorate) const;
    /// What `paint` paints goes on a clear sheet first, so that its washes leave the background alone.
    void apart(const std::function<void()>& paint) const;

private:
    void soften(const Path& shape, Ink ink, float blur, bool isInverted) const;

    cairo_t* m_context;
    View m_view;
    float m_scale;
};

} // namespace portraits
