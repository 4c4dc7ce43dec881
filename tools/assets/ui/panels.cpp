/*
 * Builds backgrounds and ornaments out of layered fills, strokes and shadows. The larger pieces
 * are made of the smaller: a page lies on the slate backdrop, and panels put a material between a
 * shadow and a frame. Each layer covers what was drawn before it, so the order of the calls is
 * part of the look. Nothing is kept between calls but the drawing itself.
 */
#include "assets/ui/panels.h"

namespace ui {
namespace {

void panelShadow(Drawing& drawing, const Path& outline)
{
    drawing.shadow(outline, kBlack.faded(0.5F), 2.5F, {0, 2});
}

/// A lattice of small lozenges, barely lighter than the slate.
void damask(Drawing& drawing)
{
    constexpr int kPitch = 32;
    Path lattice;
    Path studs;
    const base::Size size = drawing.size();
    // Runs past the far edges so that no strip stays bare. At a width of 120 the lozenge around x
    // = 96 ends at 112; the one around 128 covers the rest.
    for (int y = 0; y < size.height + kPitch; y += kPitch) {
        for (int x = 0; x < size.width + kPitch; x += kPitch) {
            lattice.add(diamond(Box::around({x, y}, kPitch)));
            studs.add(star({x, y}, 4, 5, 1.6F));
        }
    }
    // All lozenges are stroked as one path, so the translucent ink does not build up where
    // neighbours touch.
    drawing.stroke(lattice, kBlue.light.faded(0.1F));
    drawing.fill(studs, kBlue.light.faded(0.18F));
}

/// The half of a corner's scrollwork that runs along x, in a unit square; `place` puts it on the drawing.
Path halfScroll(const std::function<Vec2(float, float)>& place)
{
    // Two open figures, meant for stroking: a curl, and a tail that starts where the curl's first
    // curve ended, at (0.56, 0.13).
    return Path()
        .moveTo(place(0.13F, 0.13F))
        .curveTo(place(0.25F, 0.02F), place(0.5F, 0), place(0.56F, 0.13F))
        .curveTo(place(0.6F, 0.25F), place(0.44F, 0.31F), place(0.39F, 0.22F))
        .curveTo(place(0.36F, 0.15F), place(0.46F, 0.12F), place(0.47F, 0.18F))
        .moveTo(place(0.56F, 0.13F))
        .curveTo(place(0.64F, 0.03F), place(0.8F, 0.1F), place(1, 0.03F));
}

} // namespace

Paint sheen(const Tones& metal)
{
    // The tones grow darker downward except for the third, which is lighter than the second and so
    // leaves a gleam across the middle.
    const auto tone = [&](float share) { return metal.light.toward(metal.dark, share).vivid(1.02F, 1.35F); };
    return downward({metal.light, tone(0.35F), tone(0.25F), tone(0.55F), tone(0.75F)});
}

void parchment(Drawing& drawing, const Shape& shape)
{
    // The reach of 0.8 keeps the darkest ink just outside a box: the middle of an edge lies 0.5 /
    // 0.8 = 0.63 of the way out, a corner 0.71 / 0.8 = 0.88.
    drawing.fill(shape,
                 outward({kParchment.light, kParchment.light.toward(kParchment.dark, 0.25F), kParchment.dark}, 0.8F));
    drawing.mottle(shape);
}

void slate(Drawing& drawing, const Shape& shape)
{
    drawing.fill(shape, kSlate.paint());
    drawing.mottle(shape, 0.3F);
}

void frame(Drawing& drawing, const Box& box, const Framing& framing)
{
    // Taking the inset off the radius keeps the edges' corners concentric. Where nothing is left
    // of the radius, `rounded` gives a plain rectangle.
    const auto edge = [&](float inset) { return rounded(box.inset(inset), framing.radius - inset); };
    // Two edges in one path make a ring, as the inner figure cancels the outer.
    const Path moulding = edge(1).add(edge(framing.width));
    // With a width of 4 this dark ring spans 0 to 3.5 and the moulding 1 to 4, so one dark pixel
    // remains outside. The last stroke, from 4 to 5, darkens the inner side, which means that the
    // frame reaches a pixel further in than its width.
    drawing.fill(edge(0).add(edge(framing.width - 0.5F)), kOutline);
    drawing.fill(moulding, sheen(framing.metal));
    // Half the moulding's width, so that the bevels of its two edges about meet in the middle.
    drawing.emboss(moulding, std::max(1.0F, (framing.width - 1) / 2), 0.7F);
    drawing.stroke(edge(framing.width + 0.5F), kOutline.faded(0.45F));
}

void parchmentPanel(Drawing& drawing, const Box& box, const Framing& framing)
{
    panelShadow(drawing, rounded(box, framing.radius));
    // Held back by a pixel so that the material ends beneath the frame's dark line and cannot show
    // outside it. The frame comes last to cover that edge.
    parchment(drawing, rounded(box.inset(1), framing.radius - 1));
    // At the default width the rule is 7.5 pixels in and fills the pixel from 7 to 8.
    drawing.stroke(rounded(box.inset(framing.width + 3.5F), 2), kSepia.faded(0.4F));
    frame(drawing, box, framing);
}

void slatePanel(Drawing& drawing, const Box& box, const Framing& framing)
{
    panelShadow(drawing, rounded(box, framing.radius));
    slate(drawing, rounded(box.inset(1), framing.radius - 1));
    frame(drawing, box, framing);
}

void field(Drawing& drawing, const Box& box)
{
    drawing.fill(rounded(box, 5), kIvory.light.faded(0.55F));
    // The insets put the two lines on the first and the third pixel from the edge. Their radii
    // differ by 2, as the insets do, which keeps the corners parallel.
    drawing.stroke(rounded(box.inset(0.5F), 5), kSepia.faded(0.75F));
    drawing.stroke(rounded(box.inset(2.5F), 3), kSepia.faded(0.25F));
}

void well(Drawing& drawing, const Box& box, float radius)
{
    const Path hollow = rounded(box, radius);
    // Drawn first and a pixel lower, so that the hollow hides all of it but a light lip along the
    // bottom.
    drawing.fill(hollow.moved({0, 1}), kWhite.faded(0.18F));
    drawing.fill(hollow, downward({kSlate.dark.darker(0.35F), kSlate.dark}));
    drawing.innerShadow(hollow, kBlack.faded(0.8F), 1.5F, {0, 1});
}

void slateBackdrop(Drawing& drawing)
{
    const Path whole = rectangle(drawing.bounds());
    slate(drawing, whole);
    damask(drawing);
    // Comes after the pattern in order to dim that too. Two clear inks leave the inner half of the
    // gradient untouched; the darkening starts 0.35 of the size from the middle and is complete at
    // 0.7, which is about the corners.
    drawing.fill(whole, outward({kBlack.faded(0), kBlack.faded(0), kBlack.faded(0.35F)}));
    frame(drawing, drawing.bounds(), {.width = 3, .radius = 0});
}

void pageBackdrop(Drawing& drawing, const Box& page)
{
    slateBackdrop(drawing);
    parchmentPanel(drawing, page, {.width = 6, .radius = 10});
    // An inset of 12 clears the panel's rule, which is 6 + 3.5 = 9.5 pixels in.
    cornerScrolls(drawing, page.inset(12), 54, kSepia.faded(0.8F));
}

void divider(Drawing& drawing, Vec2 centre, float length, Ink ink)
{
    // The arms start 8 pixels from the centre and the lozenge ends at 5.5, which leaves a small
    // gap. They point outward only if `length` is more than 16.
    for (const float side : {-1.0F, 1.0F}) {
        drawing.fill(
            polygon({centre + Vec2{side * 8, -1}, centre + Vec2{side * length / 2, 0}, centre + Vec2{side * 8, 1}}),
            ink);
    }
    drawing.fill(diamond(Box::around(centre, 11, 7)), ink);
}

void cornerScroll(Drawing& drawing, const Box& box, Vec2 corner, float size, Ink ink)
{
    // Measures inward from the chosen corner, so one design serves all four. For {1, 1} at (100,
    // 80) and a size of 40, `place(0.5, 0.25)` is (80, 70).
    const auto place = [&](float x, float y) {
        return box.point(corner.x, corner.y) + (1.0F - 2.0F * corner) * Vec2{x, y} * size;
    };
    // Swapping x and y mirrors the half across the corner's diagonal.
    const Path scroll = halfScroll(place).add(halfScroll([&](float x, float y) { return place(y, x); }));
    drawing.stroke(scroll, ink, std::max(1.0F, size / 38));
    drawing.fill(polygon({place(0.13F, 0.13F), place(0.29F, 0.21F), place(0.4F, 0.4F), place(0.21F, 0.29F)}), ink);
    drawing.fill(circle(place(0.05F, 0.05F), size / 24), ink);
}

void cornerScrolls(Drawing& drawing, const Box& box, float size, Ink ink)
{
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}})
        cornerScroll(drawing, box, corner, size, ink);
}

void rivet(Drawing& drawing, Vec2 centre, float radius, const Tones& metal)
{
    // Larger by 0.8 and lower by 0.4, so the dark rim is 0.4 wide at the top and 1.2 at the
    // bottom.
    drawing.fill(circle(centre + Vec2{0, 0.4F}, radius + 0.8F), kOutline.faded(0.8F));
    drawing.fill(circle(centre, radius),
                 outward({metal.light.lighter(0.5F), metal.middle(), metal.dark}, 0.8F, {0.35F, 0.3F}));
}

void compassRose(Drawing& drawing, Vec2 centre, float radius, Ink ink)
{
    drawing.stroke(circle(centre, radius * 0.72F), ink);
    drawing.stroke(circle(centre, radius * 0.64F), ink);
    constexpr int kPoints = 16;
    for (int point = 0; point < kPoints; ++point) {
        // Points 0, 4, 8 and 12 are the longest, the other even ones shorter, and the odd ones
        // shortest.
        const float reach = radius * (point % 4 == 0 ? 1 : point % 2 == 0 ? 0.62F : 0.42F);
        // Half of a point that is split down its length, drawn upward and then turned by 22.5
        // degrees per point. One half is filled and the other outlined.
        const auto half = [&](float side) {
            return polygon({centre, centre + Vec2{side * 0.13F, -0.2F} * reach, centre - Vec2{0, reach}})
                .turned(360.0F * point / kPoints, centre);
        };
        drawing.fill(half(1), ink);
        drawing.stroke(half(-1), ink, 0.8F);
    }
}

void relief(Drawing& drawing, const Shape& shape, const Tones& tones)
{
    // The effects grow with the shape. A shorter side of 64 gives a unit of 2: a shadow blurred by
    // 1.4 and moved by (1, 2.2), an edge line of 1.6, and a bevel of 1.6. Up to 38.4 pixels there
    // is no bevel.
    const float unit = shape.bounds().shorterSide() / 32;
    drawing.shadow(shape, kBlack.faded(0.7F), std::max(0.7F * unit, 0.6F), Vec2{0.5F, 1.1F} * std::max(unit, 0.8F));
    // Drawn before the fill, which hides the inner half of the line.
    drawing.stroke(shape, kOutline.faded(0.6F), std::min(1 + 0.3F * unit, 3.0F));
    drawing.fill(shape, tones.paint());
    // A bevel would leave nothing of a small shape's thin parts.
    if (unit > 1.2F)
        drawing.emboss(shape, 0.8F * unit, 0.8F);
}

} // namespace ui
