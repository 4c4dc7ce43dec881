/*
 * Draws shapes given in a figure's coordinates onto a cairo context, as plain fills and strokes or
 * as soft washes. Each shape passes through the brush's view before it is drawn, while widths and
 * blurs are multiplied by its scale. A fill with decoration collects its paint in a group and cuts
 * it to the shape at the end. Washes are blurred masks that colour only what the current group or
 * surface already holds, so a base has to be laid down before them.
 */
#include "assets/portraits/brush.h"

#include "assets/ui/cairo_handles.h"

namespace portraits {
namespace {

void setInk(cairo_t* context, Ink ink)
{
    cairo_set_source_rgba(context, (ink.rgb >> 16) / 255.0, (ink.rgb >> 8 & 0xFF) / 255.0, (ink.rgb & 0xFF) / 255.0,
                          ink.alpha);
}

// A line width of 0 means that the shape is filled.
void cover(cairo_t* context, const Path& shape, const Paint& paint, float lineWidth)
{
    cairo_save(context);
    if (paint.inks.size() == 1)
        setInk(context, paint.inks.front());
    else
        cairo_set_source(context, ui::patternOf(paint, shape.bounds()).get());
    shape.cover(context, lineWidth);
    cairo_restore(context);
}

/// A Gaussian over the values that lie `stride` apart, in 256ths.
void blurAlong(std::span<std::uint8_t> values, int stride, float radius, int reach)
{
    const auto bell = [&](int step) { return std::exp(-kit::square(step / radius) / 2); };
    float total = 0;
    for (int step = -reach; step <= reach; ++step)
        total += bell(step);

    // Zeros on both ends let the shifted source run up to reach steps past the values without
    // leaving the buffer.
    const int margin = reach * stride;
    std::vector<std::uint8_t> padded(values.size() + 2 * margin);
    std::copy(values.begin(), values.end(), padded.begin() + margin);
    std::vector<std::uint16_t> sums(values.size());
    float passed = 0;
    for (int step = -reach; step <= reach; ++step) {
        // Rounding the running total keeps the sum of the weights exact.
        const long before = std::lround(256 * passed / total);
        // After the last step passed equals total, so the weights add up to 256. The largest sum
        // is then 255 * 256 = 65280, which fits 16 bits and comes back as 255.
        passed += bell(step);
        const auto weight = static_cast<std::uint16_t>(std::lround(256 * passed / total) - before);
        const std::uint8_t* source = padded.data() + margin + step * stride;
        for (std::size_t i = 0; i < sums.size(); ++i)
            sums[i] += weight * source[i];
    }
    std::transform(sums.begin(), sums.end(), values.begin(), [](std::uint16_t sum) { return sum >> 8; });
}

base::Rect clipOf(cairo_t* context)
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    cairo_clip_extents(context, &left, &top, &right, &bottom);
    return Box(left, top, right, bottom).pixels();
}

} // namespace

Brush::Brush(ui::Drawing& drawing, View view, float scale)
    : m_context(drawing.context()), m_view(std::move(view)), m_scale(scale)
{}

Brush Brush::moved(Vec2 by) const
{
    Brush brush = *this;
    // The shift is added before the view is applied, so it is in the figure's own units, and
    // repeated moves add up. The view is captured by copy, so the new brush does not depend on
    // this one.
    brush.m_view = [view = m_view, by](Vec2 point) { return view(point + by); };
    return brush;
}

void Brush::fill(const Path& shape, const Paint& paint) const
{
    cover(m_context, shape.mapped(m_view), paint, 0);
}

void Brush::stroke(const Path& shape, const Paint& paint, float width) const
{
    cover(m_context, shape.mapped(m_view), paint, width * m_scale);
}

void Brush::wash(const Path& shape, Ink ink, float blur) const
{
    soften(shape, ink, blur, false);
}

void Brush::washAround(const Path& shape, Ink ink, float blur) const
{
    soften(shape, ink, blur, true);
}

void Brush::fill(const Path& shape, const Paint& paint, const std::function<void()>& decorate) const
{
    const Path seen = shape.mapped(m_view);
    const base::Rect area = seen.bounds().pixels();
    cairo_save(m_context);
    // The clip keeps the group no larger than the shape's bounds.
    cairo_rectangle(m_context, area.left, area.top, area.width(), area.height());
    cairo_clip(m_context);
    cairo_push_group(m_context);
    cairo_set_source(m_context, ui::patternOf(paint, seen.bounds()).get());
    cairo_paint(m_context);
    // What is painted here on the same context lands in the group, and the shape's edge cuts it
    // together with the base.
    decorate();
    cairo_pop_group_to_source(m_context);
    seen.cover(m_context, 0);
    cairo_restore(m_context);
}

void Brush::apart(const std::function<void()>& paint) const
{
    cairo_save(m_context);
    // Within the group, washes find only what paint() itself has laid down, so they leave the
    // picture behind it untouched.
    cairo_push_group(m_context);
    paint();
    cairo_pop_group_to_source(m_context);
    cairo_paint(m_context);
    cairo_restore(m_context);
}

void Brush::soften(const Path& shape, Ink ink, float blur, bool isInverted) const
{
    const Path seen = shape.mapped(m_view);
    // The lower limit keeps the division in blurAlong away from 0. A radius of 2 gives a reach of
    // 5.
    const float radius = std::max(blur * m_scale, 0.3F);
    const int reach = static_cast<int>(std::ceil(2.3F * radius));
    // The clip is widened so that shapes just outside it still bleed in.
    const base::Rect affected = Box(clipOf(m_context)).inset(-2.0F * reach).pixels();
    // Around a shape the wash covers the whole clip; otherwise the shape's bounds plus the reach
    // of the blur are enough.
    const base::Rect area = isInverted ? affected : seen.bounds().inset(-reach).pixels().intersected(affected);
    if (area.empty() || ink.alpha <= 0)
        return;

    // The blur runs on from one row into the next, so a clear margin keeps them apart.
    const ui::Surface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, area.width() + reach, area.height()));
    const ui::Context onMask(cairo_create(mask.get()));
    cairo_rectangle(onMask.get(), 0, 0, area.width(), area.height());
    cairo_clip(onMask.get());
    cairo_translate(onMask.get(), -area.left, -area.top);
    seen.cover(onMask.get(), 0);
    cairo_surface_flush(mask.get());

    const int pitch = cairo_image_surface_get_stride(mask.get());
    const std::span values(cairo_image_surface_get_data(mask.get()), static_cast<std::size_t>(pitch) * area.height());
    // A Gaussian can be split by direction: first along the rows, then down the columns, one pitch
    // apart.
    blurAlong(values, 1, radius, reach);
    blurAlong(values, pitch, radius, reach);
    if (isInverted)
        std::transform(values.begin(), values.end(), values.begin(), [](std::uint8_t value) { return 255 - value; });
    // cairo has to be told that the pixels were changed directly, just as the flush above had to
    // precede that access.
    cairo_surface_mark_dirty(mask.get());

    cairo_save(m_context);
    setInk(m_context, ink);
    // ATOP tints what is already painted and leaves its opacity as it was, so a wash does not
    // spill onto empty ground.
    cairo_set_operator(m_context, CAIRO_OPERATOR_ATOP);
    cairo_mask_surface(m_context, mask.get(), area.left, area.top);
    cairo_restore(m_context);
}

} // namespace portraits
