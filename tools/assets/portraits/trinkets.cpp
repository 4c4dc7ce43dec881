/*
 * Builds wearable trinkets as Articles whose front painter is a closure, run later with a brush
 * and a sitter. Ear pieces share one helper that supplies the lobe positions, and both eyeglass
 * styles share another that fits lenses to the sitter's eyes. The remaining pieces ignore the
 * sitter and paint at fixed or caller-given points. Within each painter, later strokes cover
 * earlier ones, so the order of calls matters.
 */
#include "assets/portraits/anatomy.h"
#include "assets/portraits/headdresses.h"

namespace portraits {
namespace {

Article onEachEar(const std::function<void(const Brush&, Vec2 lobe)>& paint)
{
    // Captures by value, because the painter runs after this function has returned and its
    // parameters are gone.
    return {.front = [=](const Brush& brush, const Sitter& sitter) {
        for (const float side : kSides)
            paint(atEars(brush, sitter), {side * 35.5F, 16});
    }};
}

Article glasses(Ink frame, float width, Vec2 size, float rounding)
{
    return {.front = [=](const Brush& flat, const Sitter& sitter) {
        const Brush brush = flat.moved({sitter.expression.turn, 0});
        // Inner edge of the lens on side 1, reused for the arms and bridge. With an eye at x 14
        // and a lens 21 wide, it is 4 and the outer edge 25, so the arm runs from 25 to 35. The
        // 0.5 must match the one in centre, or arms and bridge miss the lenses.
        const float inner = eyeAt(sitter.face, 1).x + 0.5F - size.x / 2;
        for (const float side : kSides) {
            const Vec2 centre = eyeAt(sitter.face, side) + Vec2{0.5F * side, 1.2F};
            const Path lens = ui::rounded(Box::around(centre, size.x, size.y), rounding);
            brush.stroke(lens.moved({0.6F, 1.6F}), skinShade(sitter.face).faded(0.3F), width + 0.4F);
            brush.fill(lens, ui::downward({Ink(0xffffff, 0.02F), Ink(0xdcefff, 0.2F)}));
            wire(brush, ui::line(onSide(side, {{inner + size.x, -1.5F}, {35, -3}})), frame, width);
            wire(brush, lens, frame, width);
        }
        wire(brush, curve({{-inner, -1}, {0, -2.6F}, {inner, -1}}), frame, width);
    }};
}

} // namespace

Article hoops()
{
    return onEachEar([](const Brush& brush, Vec2 lobe) { wire(brush, oval(lobe + Vec2{0, 5}, 3.4F, 5), kGilt, 1.6F); });
}

Article earrings(Ink stones)
{
    return onEachEar([=](const Brush& brush, Vec2 lobe) {
        beads(brush, {lobe, lobe + Vec2{0, 4}}, 2, 1.4F, kGilt);
        bead(brush, lobe + Vec2{0, 8}, 2.8F, stones);
    });
}

Article earSpools(Ink ink)
{
    return onEachEar([=](const Brush& brush, Vec2 lobe) {
        // Scaling x moves each spool outwards on its own side, from 35.5 to about 38.3; adding an
        // offset would shift both the same way.
        const Vec2 centre = lobe * Vec2{1.08F, 1};
        metal(brush, ui::circle(centre, 8), ink);
        brush.stroke(ui::circle(centre, 5.4F), shade(ink), 0.8F);
        jewel(brush, centre, 2, kRuby);
    });
}

Article spectacles(Ink frame)
{
    return glasses(frame, 0.8F, {21, 19}, 10);
}

Article squareGlasses(Ink frame)
{
    return glasses(frame, 1.3F, {24, 15.5F}, 4.5F);
}

Article headphones(Ink ink)
{
    return {.front = [=](const Brush& brush, const Sitter&) {
        // The band ends at (42, 0), close to the cup's centre at (41, 7), so the cups painted
        // afterwards hide its end.
        wire(brush, curve(spread({{0, -54}, {24, -48}, {39, -27}, {42, 0}})), ink, 5);
        for (const float side : kSides)
            cloth(brush, oval({side * 41, 7}, 8, 15), ink, 3);
    }};
}

Article flower(Ink ink, Vec2 at, float radius)
{
    return {.front = [=](const Brush& brush, const Sitter&) {
        for (const float side : kSides)
            cloth(brush, leaf(at, at + radius * Vec2{side * 1.6F, side * 0.9F}, 0.8F * radius), 0x4f8a3c, 1);
        blossom(brush, at, radius, ink);
    }};
}

Article brooch(Ink stone, Vec2 at)
{
    return {.front = [=](const Brush& brush, const Sitter&) {
        metal(brush, ui::star(at, 8, 8.5F, 5.5F), kGilt);
        bead(brush, at, 3.8F, stone);
    }};
}

} // namespace portraits
