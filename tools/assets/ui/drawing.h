#pragma once

#include "assets/kit/image.h"
#include "assets/ui/paint.h"
#include "assets/ui/shape.h"

#include <memory>

namespace ui {

/// A picture in the making, clear at first. Each thread may work on its own.
class Drawing {
public:
    explicit Drawing(base::Size size);
    explicit Drawing(const kit::Image& background);

    base::Size size() const { return m_size; }
    Box bounds() const { return base::Rect::at({}, m_size); }

    void fill(const Shape& shape, const Paint& paint);
    /// A line is sharp when its edges lie between pixels: for a width of 1, inset a box by 0.5.
    void stroke(const Shape& shape, const Paint& paint, float width = 1);
    void erase(const Shape& shape);

    /// The shape's blurred shadow or, in a light ink, its glow.
    void shadow(const Shape& shape, Ink ink, float blur, Vec2 offset = {});
    /// The shadow that the shape's edge throws into it.
    void innerShadow(const Shape& shape, Ink ink, float blur, Vec2 offset = {});
    /// Lights what is there as if the shape stood out, with a bevel about `width` wide. A negative strength sinks it.
    void emboss(const Shape& shape, float width, float strength = 1);
    /// Blotches and fibres, as of paper or stone; 1 suits parchment.
    void mottle(const Shape& shape, float strength = 1);

    void draw(const kit::Image& image, base::Point at = {});
    /// Whatever `paint` draws shows only within the shape.
    void within(const Shape& shape, const std::function<void()>& paint);

    kit::Image image() const;
    /// For ways of drawing that are built on this one.
    cairo_t* context() const { return m_context.get(); }

private:
    /// `inked` gets the shape's coverage, blurred and moved, and says what to draw in each pixel.
    void overlay(const Shape& shape, float blur, Vec2 offset,
                 const std::function<Ink(const kit::Image& blurred, int x, int y)>& inked);
    base::Rect reachOf(const Shape& shape, float margin) const;

    base::Size m_size;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> m_context;
};

} // namespace ui
