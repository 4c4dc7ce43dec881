/*
 * Paints shapes, effects and images onto a Cairo picture. Fills, strokes and erasures go through
 * `paintThrough`, which turns a shape into a coverage mask and lets a source through it. Shadows
 * and embossing use `overlay`, which blurs a shape's coverage in a scratch drawing and asks a
 * callback for the ink at each pixel. `within` confines such effects to a shape. Images convert
 * between straight linear pixels and Cairo's premultiplied ones on the way in and out.
 */
#include "assets/ui/drawing.h"

#include "assets/kit/noise.h"
#include "assets/ui/cairo_handles.h"
#include "assets/ui/theme.h"

namespace ui {
namespace {

/// Cairo's pixels: 0xAARRGGBB, the colours multiplied by alpha.
using Packed = kit::Grid<std::uint32_t>;

/// Toward the light, which comes from above and a little from the left.
constexpr Vec2 kLightward{-0.5F, -0.87F};

std::uint32_t packed(Ink ink)
{
    const float alpha = kit::clamp01(ink.alpha);
    // Premultiplies: a channel of 255 at alpha 0.5 becomes 128.
    const auto channel = [&](std::uint32_t value, int shift) { return std::lround(value * alpha) << shift; };
    return channel(0xFF, 24) | channel(ink.rgb >> 16, 16) | channel(ink.rgb >> 8 & 0xFF, 8) |
           channel(ink.rgb & 0xFF, 0);
}

std::uint32_t packed(kit::Pixel pixel)
{
    const base::Rgb colour = kit::toRgb(pixel.colour);
    return packed(Ink(colour.red << 16 | colour.green << 8 | colour.blue, pixel.alpha));
}

kit::Pixel unpacked(std::uint32_t pixel)
{
    const std::uint32_t alpha = pixel >> 24;
    // A clear pixel has no colour to recover, and dividing by its alpha would fail.
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) {
        // Undoes the multiplication, rounding to nearest: 64 under an alpha of 128 gives 128. The
        // limit stops a channel that exceeds its alpha from wrapping round in a byte.
        return static_cast<std::uint8_t>(std::min(((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha, 255U));
    };
    return {kit::toLinear({channel(16), channel(8), channel(0)}), alpha / 255.0F};
}

void paintPixels(cairo_t* context, Packed pixels, base::Point at)
{
    if (pixels.bounds().empty())
        return;
    // The surface borrows the memory of `pixels`, which is why the grid is taken by value and must
    // outlive it. Restoring the context drops its hold on the surface before either goes away.
    const Surface surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(&pixels(0, 0)), CAIRO_FORMAT_ARGB32, pixels.width(), pixels.height(),
        pixels.width() * static_cast<int>(sizeof(std::uint32_t))));
    cairo_save(context);
    cairo_set_source_surface(context, surface.get(), at.x, at.y);
    cairo_paint(context);
    cairo_restore(context);
}

/// Lets `setSource` through the shape, touching no pixel outside `reach`.
void paintThrough(cairo_t* context, const Shape& shape, float lineWidth, const base::Rect& reach,
                  const std::function<void()>& setSource)
{
    cairo_save(context);
    cairo_rectangle(context, reach.left, reach.top, reach.width(), reach.height());
    // Clipping comes before the group is pushed, so the group needs to be no larger than the
    // reach.
    cairo_clip(context);
    cairo_push_group(context);
    shape.cover(context, lineWidth);
    const Pattern coverage(cairo_pop_group(context));
    // Must follow the pop, which brings back the state from before the group. The callback may
    // change the operator as well as the source, since the restore below undoes both.
    setSource();
    cairo_mask(context, coverage.get());
    cairo_restore(context);
}

float alphaAt(const kit::Image& image, int x, int y)
{
    // Beyond the border the nearest pixel counts, so slopes can be taken at the very edge.
    return image(std::clamp(x, 0, image.width() - 1), std::clamp(y, 0, image.height() - 1)).alpha;
}

} // namespace

Pattern patternOf(const Paint& paint, const Box& box)
{
    // A radial paint has its centre in `from` and its radius in `to.x`.
    Pattern pattern(
        paint.kind == Paint::Kind::Radial
            ? cairo_pattern_create_radial(paint.from.x, paint.from.y, 0, paint.from.x, paint.from.y, paint.to.x)
            : cairo_pattern_create_linear(paint.from.x, paint.from.y, paint.to.x, paint.to.y));
    // Spreads the inks evenly, three of them at 0, 0.5 and 1. A single ink divides by 1 instead of
    // 0.
    const auto steps = static_cast<double>(std::max<std::size_t>(paint.inks.size() - 1, 1));
    for (int stop = 0; const Ink& ink : paint.inks) {
        cairo_pattern_add_color_stop_rgba(pattern.get(), stop++ / steps, (ink.rgb >> 16) / 255.0,
                                          (ink.rgb >> 8 & 0xFF) / 255.0, (ink.rgb & 0xFF) / 255.0, ink.alpha);
    }
    // Cairo's pattern matrix leads from the drawing to the pattern, so this maps the box to shares
    // of itself: with a left of 10 and a width of 40, x = 30 becomes 0.5. The minimum of 1 lets a
    // flat shape, such as a level line, have a gradient too.
    cairo_matrix_t toShares;
    cairo_matrix_init_scale(&toShares, 1 / std::max(box.width(), 1.0F), 1 / std::max(box.height(), 1.0F));
    cairo_matrix_translate(&toShares, -box.left, -box.top);
    cairo_pattern_set_matrix(pattern.get(), &toShares);
    return pattern;
}

Drawing::Drawing(base::Size size)
    : m_size(size), m_context(contextOfSize(size.width, size.height).release(), cairo_destroy)
{}

Drawing::Drawing(const kit::Image& background) : Drawing(background.size())
{
    draw(background);
}

void Drawing::fill(const Shape& shape, const Paint& paint)
{
    stroke(shape, paint, 0);
}

void Drawing::stroke(const Shape& shape, const Paint& paint, float width)
{
    // The gradient spans the shape's full bounds and not the clipped reach, so it doesn't shift
    // when part of the shape is off the picture. Cairo keeps its own reference to the pattern, so
    // the temporary may go.
    paintThrough(m_context.get(), shape, width, reachOf(shape, width),
                 [&] { cairo_set_source(m_context.get(), patternOf(paint, shape.bounds()).get()); });
}

void Drawing::erase(const Shape& shape)
{
    // Sets no source: this operator uses only the source's alpha, and the context's default is
    // opaque black.
    paintThrough(m_context.get(), shape, 0, reachOf(shape, 0),
                 [&] { cairo_set_operator(m_context.get(), CAIRO_OPERATOR_DEST_OUT); });
}

void Drawing::within(const Shape& shape, const std::function<void()>& paint)
{
    paintThrough(m_context.get(), shape, 0, reachOf(shape, 0), [&] {
        // Whatever the callback draws on this drawing lands in a group, which is then masked once
        // as a whole. Overlapping layers thus share a single soft edge.
        cairo_push_group(m_context.get());
        paint();
        cairo_pop_group_to_source(m_context.get());
    });
}

void Drawing::shadow(const Shape& shape, Ink ink, float blur, Vec2 offset)
{
    overlay(shape, blur, offset, [&](const kit::Image& soft, int x, int y) { return ink.faded(soft(x, y).alpha); });
}

void Drawing::innerShadow(const Shape& shape, Ink ink, float blur, Vec2 offset)
{
    // Inverting the coverage darkens where the blurred shape is thin, along its edges. A downward
    // offset therefore deepens the shade at the top.
    within(shape, [&] {
        overlay(shape, blur, offset,
                [&](const kit::Image& soft, int x, int y) { return ink.faded(1 - soft(x, y).alpha); });
    });
}

void Drawing::emboss(const Shape& shape, float width, float strength)
{
    const float blur = width / 2;
    const auto lit = [&](const kit::Image& height, int x, int y) {
        // Reads the blurred coverage as a height and finds which way it falls. A top edge falls
        // upward, toward the light, and gets the pale ink; a bottom edge gets the dark one. The
        // factor of `blur` makes up for the gentler slopes of a wider blur.
        const Vec2 downhill{alphaAt(height, x - 1, y) - alphaAt(height, x + 1, y),
                            alphaAt(height, x, y - 1) - alphaAt(height, x, y + 1)};
        const float light = dot(downhill, kLightward) * std::max(blur, 0.7F) * strength;
        return light > 0 ? Ink(0xfffbe8, light) : Ink(0x140a00, -0.9F * light);
    };
    within(shape, [&] { overlay(shape, blur, {}, lit); });
}

void Drawing::mottle(const Shape& shape, float strength)
{
    const base::Rect reach = reachOf(shape, 0);
    const auto stainAt = [&](int x, int y) {
        // Noise is sampled at the picture's own coordinates, so the stains run on unbroken across
        // neighbouring shapes.
        const Vec2 point(reach.left + x, reach.top + y);
        const float tone = strength * (0.075F * kit::layeredNoise(point / 90.0F, 1, 5, 0.68F) +
                                       0.025F * kit::noise(point / Vec2{7, 1.6F}, 2));
        return packed(tone > 0 ? Ink(0xfffcf0, 1.5F * tone) : Ink(0x8a5208, -1.1F * tone));
    };
    within(shape, [&] { paintPixels(m_context.get(), Packed::from(reach.size(), stainAt), reach.topLeft()); });
}

void Drawing::draw(const kit::Image& image, base::Point at)
{
    paintPixels(m_context.get(), image.map([](kit::Pixel pixel) { return packed(pixel); }), at);
}

kit::Image Drawing::image() const
{
    cairo_surface_t* surface = cairo_get_target(m_context.get());
    // Pending drawing must reach memory before the pixels are read. Rows are stepped by the
    // stride, which may exceed the width.
    cairo_surface_flush(surface);
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    const int pitch = cairo_image_surface_get_stride(surface) / static_cast<int>(sizeof(std::uint32_t));
    return kit::Image::from(m_size, [&](int x, int y) { return unpacked(pixels[y * pitch + x]); });
}

void Drawing::overlay(const Shape& shape, float blur, Vec2 offset,
                      const std::function<Ink(const kit::Image&, int, int)>& inked)
{
    // Leaves room for the blur's tail and the offset: a blur of 2 with an offset of (3, 4) adds 6
    // + 5 + 1 = 12 on each side. It isn't cut to the picture, so a shape that crosses the border
    // blurs as if whole.
    const base::Rect reach = shape.bounds().inset(-3 * blur - length(offset) - 1).pixels();
    Drawing coverage(reach.size());
    cairo_translate(coverage.m_context.get(), offset.x - reach.left, offset.y - reach.top);
    shape.cover(coverage.m_context.get(), 0);
    const kit::Image soft = kit::blurred(coverage.image(), blur);
    paintPixels(m_context.get(), Packed::from(reach.size(), [&](int x, int y) { return packed(inked(soft, x, y)); }),
                reach.topLeft());
}

base::Rect Drawing::reachOf(const Shape& shape, float margin) const
{
    // The extra pixel is for softened edges, and the intersection keeps masks from growing past
    // the picture.
    return shape.bounds().inset(-margin - 1).pixels().intersected(base::Rect::at({}, m_size));
}

} // namespace ui
