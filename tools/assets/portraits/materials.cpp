/*
 * Builds each material from layers of fills, strokes and soft washes, painted at once through the
 * brush, so the order of calls decides what lies on top. The dark and bright tones of a material
 * come from its one base ink by way of `shade` and `lit`, which keeps an item's colours in step.
 * Larger pieces rest on smaller ones: fur and woven bands on `cloth`, jewels and blossoms on
 * `bead`. Painters that scatter things seed a generator of their own with a constant, so the same
 * arguments give the same strands and curls in each picture.
 */
#include "assets/portraits/materials.h"

#include "assets/kit/noise.h"

namespace portraits {
namespace {

constexpr Ink kShadow{0x1c0c12};

Ink edgeOf(Ink ink)
{
    return shade(ink, 1.45F).faded(0.75F);
}

/// Dark hair shines more, for its colour, than fair.
Ink sheenOf(Ink hair)
{
    return hair.vivid(1.3F, 1).toward(0xf0e2d8, 0.2F);
}

// Counts how many edges a ray from the point crosses; an odd number means inside. `corners` must
// not be empty, and starting from its last point closes the ring.
bool encloses(const Line& corners, Vec2 point)
{
    bool isInside = false;
    for (Vec2 from = corners.back(); const Vec2 to : corners) {
        // An edge counts when its ends lie on different sides of the point's height, which also
        // rules out dividing by zero on a level edge. An edge from y 0 to y 10 and a point at y 5
        // give 0.5, so the crossing is midway between the two x values.
        if ((from.y > point.y) != (to.y > point.y) && point.x < mix(from.x, to.x, (point.y - from.y) / (to.y - from.y)))
            isInside = !isInside;
        from = to;
    }
    return isInside;
}

} // namespace

Ink shade(Ink ink, float depth)
{
    // The target takes the ink's own alpha, so that a faded ink grows darker without growing more
    // solid. Depth 2 would reach the target outright.
    return ink.toward({0x0c0618, ink.alpha}, 0.5F * depth).vivid(1, 1 + 0.2F * depth);
}

Ink lit(Ink ink, float strength)
{
    return ink.vivid(1 + 0.18F * strength, 1).toward({0xfff6e0, ink.alpha}, 0.22F * strength);
}

// Must come before the thing itself is painted, or it darkens that too. Height 2 moves the shadow
// 1 right and 2 down.
void castShadow(const Brush& brush, const Path& shape, float height)
{
    brush.wash(shape.moved({0.5F * height, height}), kShadow.faded(0.42F), 0.7F * height);
}

void cloth(const Brush& brush, const Path& shape, Ink ink, float depth, const std::function<void()>& decorate)
{
    brush.fill(shape, ui::rightward({lit(ink, 0.35F), ink, shade(ink, 0.25F)}), [&] {
        // The pattern goes on before the two washes, so that it is lit and shaded with the cloth.
        // An empty function would throw if called.
        if (decorate)
            decorate();
        // Washing around a copy moved down and right leaves light on the upper left rim; the next
        // wash, around a copy moved left, darkens the right. At depth 4 the copies move by (1.2,
        // 2) and (-5.2, -1.2).
        brush.washAround(shape.moved(Vec2{0.3F, 0.5F} * depth), lit(ink).faded(0.55F), 0.4F * depth);
        brush.washAround(shape.moved(Vec2{-1.3F, -0.3F} * depth), shade(ink, 1.4F).faded(0.55F), 0.8F * depth);
    });
    brush.stroke(shape, edgeOf(ink), 0.6F);
}

void fold(const Brush& brush, const Line& line, Ink ink, float width)
{
    brush.wash(taper(line, width), shade(ink, 1.2F).faded(0.55F), 0.3F * width);
    // The lit ridge lies up and to the left of the soft crease, so that the fold seems to catch
    // the light.
    brush.fill(taper(shifted(line, Vec2{-0.7F, -0.5F} * width), 0.6F * width), lit(ink).faded(0.3F));
}

void metal(const Brush& brush, const Path& shape, Ink ink, const std::function<void()>& decorate)
{
    const Paint gleam = ui::rightward(
        {shade(ink, 0.5F), lit(ink, 0.6F), lit(ink, 2), ink, shade(ink, 0.3F), shade(ink, 0.8F), shade(ink, 0.35F)});
    brush.fill(shape, gleam, [&] {
        if (decorate)
            decorate();
        // The moved outline falls inside the shape along its upper left, where it makes a bright
        // rim.
        brush.stroke(shape.moved({0.5F, 0.8F}), lit(ink, 2.2F).faded(0.6F), 0.8F);
    });
    brush.stroke(shape, edgeOf(ink), 0.6F);
}

void wire(const Brush& brush, const Path& line, Ink ink, float width)
{
    // A wider, darker line beneath serves as the outline. As the bright one is shifted up and
    // left, more dark shows below and to the right.
    brush.stroke(line, shade(ink, 1.1F), width + 0.7F);
    brush.stroke(line.moved({-0.15F, -0.2F}), ui::rightward({ink, lit(ink, 1.6F), ink, shade(ink, 0.3F)}), width);
}

void bead(const Brush& brush, Vec2 centre, float radius, Ink ink)
{
    // Three discs, each smaller and further up and left. For radius 4 they measure 4.25, 3.4 and
    // 1.32. The rim's extra 0.25 does not grow with the radius, so small beads keep an outline.
    brush.fill(ui::circle(centre + 0.2F, radius + 0.25F), shade(ink, 1.1F));
    brush.fill(ui::circle(centre - 0.12F * radius, 0.85F * radius), ink);
    brush.fill(ui::circle(centre - 0.35F * radius, 0.33F * radius), lit(ink, 3));
}

void beads(const Brush& brush, const Line& string, int count, float radius, Ink ink)
{
    for (const Vec2 centre : sampled(string, count))
        bead(brush, centre, radius, ink);
}

void jewel(const Brush& brush, Vec2 centre, float radius, Ink ink)
{
    bead(brush, centre, radius + 1.3F, kGilt);
    bead(brush, centre, radius, ink);
}

void blossom(const Brush& brush, Vec2 centre, float radius, Ink ink)
{
    constexpr int kPetals = 5;
    brush.fill(ui::circle(centre + 0.4F, radius), shade(ink).faded(0.7F));
    for (int petal = 0; petal < kPetals; ++petal) {
        // Adding the flower's own x to the angle turns neighbours differently, yet the same way at
        // each painting. Petals pointing up get light 0.8, those pointing down none.
        const Vec2 way = kit::heading(kit::kTurn * petal / kPetals + centre.x);
        brush.fill(ui::circle(centre + 0.58F * radius * way, 0.44F * radius), lit(ink, 0.4F - 0.4F * way.y));
    }
    bead(brush, centre, 0.26F * radius, kGilt);
}

void feather(const Brush& brush, const Line& quill, float width, Ink ink, Ink tip)
{
    const Path vane = ribbon(quill, {0.2F * width, 0.65F * width, 0.95F * width, width, 0.8F * width, 0});
    brush.fill(vane, ink, [&] {
        // The tip colours the last quarter of the quill, measured straight from end to end: 10
        // units of a quill 40 long. The shade that follows covers vane and tip alike.
        brush.fill(ui::circle(quill.back(), 0.25F * distance(quill.front(), quill.back())), tip);
        brush.fill(vane.moved({0.5F * width, 0}), shade(ink).faded(0.3F));
    });
    brush.stroke(vane, edgeOf(ink).faded(0.7F), 0.5F);
    brush.fill(taper(quill, 0.7F), lit(ink, 1.5F).faded(0.8F));
}

void fur(const Brush& brush, const Line& spine, float width, Ink ink)
{
    const Path roll = ribbon(spine, {0.75F * width, width, width, width, 0.75F * width});
    castShadow(brush, roll);
    cloth(brush, roll, ink, 0.25F * width);
    kit::Random random(1);
    // Depends on the number of points in the spine, not on its length: width 10 and four points
    // give 22 tufts in each tone. Adding points to a spine thickens its fur.
    const int tufts = static_cast<int>(0.55F * width * std::ssize(spine));
    for (const Ink tone : {shade(ink, 0.55F), ink, lit(ink, 0.8F)}) {
        for (const Vec2 centre : sampled(spine, tufts)) {
            const Vec2 out = random.inDisc(0.48F * width);
            // Hairs lean outwards, more so the nearer they are to the edge, and the constant 1.6
            // makes them droop.
            const Vec2 way = out * (5 / width) + Vec2{0, 1.6F};
            const Vec2 aside = 0.3F * kit::perpendicular(way);
            brush.fill(
                ui::polygon({centre + out - way, centre + out + aside, centre + out + way, centre + out - aside}),
                tone.faded(0.8F));
        }
    }
}

void braidedBand(const Brush& brush, const Line& spine, float width, Ink ground, Ink figure)
{
    const Path band = ribbon(spine, {width, width});
    const Line points = sampled(spine, 120);
    cloth(brush, band, ground, 1.2F, [&] {
        Path lozenges;
        for (Vec2 last = points.front(); const Vec2 point : points) {
            // Measures from the last lozenge placed, so spacing stays even round bends. A band 260
            // long and 16 wide has samples about 2.2 apart and needs 13.6, so it gets a lozenge at
            // each seventh sample, some 15 apart.
            if (distance(point, last) < 0.85F * width)
                continue;
            lozenges.add(ui::diamond(Box::around(point, 0.66F * width)));
            lozenges.add(ui::diamond(Box::around(point, 0.22F * width)));
            last = point;
        }
        brush.fill(lozenges, figure);
        brush.stroke(band, figure, 0.2F * width);
    });
}

void tress(const Brush& brush, const Line& first, const Line& second, Ink ink, float sheenAt)
{
    constexpr float kStrandSpacing = 2.1F;
    // A strand keeps its place `across` the two guides, 0 on the first and 1 on the second, while
    // it runs between two fractions of their length.
    const auto strand = [&](float across, float from, float to) {
        Line points;
        for (const float step : {0.0F, 0.25F, 0.5F, 0.75F, 1.0F})
            points.push_back(mix(along(first, mix(from, to, step)), along(second, mix(from, to, step)), across));
        return points;
    };
    const Path mass = between(first, second);
    const float widest = std::max(distance(along(first, 0.35F), along(second, 0.35F)),
                                  distance(along(first, 0.7F), along(second, 0.7F)));
    // Taken from the wider of two places down the hair, as guides may meet at their ends. A width
    // of 20 gives 2 + 9 = 11 strands.
    const int count = 2 + static_cast<int>(widest / kStrandSpacing);
    const float light = mass.bounds().centre().x < 8 ? 1 : 0.6F;

    brush.fill(mass, ink, [&] {
        kit::Random random(3);
        brush.wash(taper({along(first, sheenAt), along(second, sheenAt)}, 13), sheenOf(ink).faded(0.6F * light), 2.5F);
        // Gathered by kind, so that partings, ends and glints form three layers, with the glints
        // on top.
        Path partings;
        Path glints;
        Path ends;
        for (int i = 0; i < count; ++i) {
            const float start = random.between(-0.1F, 0.25F);
            const float width = random.between(0.5F, 1.3F);
            const float glint = sheenAt + random.spread(0.16F);
            partings.add(taper(strand((i + 0.25F) / count, start, start + 0.9F), width));
            // A wide parting gets a thin end and a thin glint beside it, which keeps the three
            // from crowding their share of the width.
            ends.add(taper(strand((i + 0.6F) / count, start + 0.55F, 1.15F), 1.7F - width));
            glints.add(taper(strand((i + 0.75F) / count, glint - 0.22F, glint + 0.28F), 1.5F - 0.6F * width));
        }
        brush.fill(partings, shade(ink, 1).faded(0.5F));
        brush.fill(ends, ink.vivid(0.62F, 1.2F).faded(0.6F));
        brush.fill(glints, sheenOf(ink).faded(0.5F * light));
        brush.washAround(mass.moved({-1.5F, -1.5F}), shade(ink, 1.1F).faded(0.6F), 2.6F);
    });
    brush.stroke(mass, shade(ink, 0.5F).faded(0.5F), 0.6F);
}

void curls(const Brush& brush, const Line& outline, Ink ink, float radius)
{
    const Line corners = sampled(joined(outline, {outline.front()}), 80);
    const Box box = blob(outline).bounds();
    brush.fill(blob(outline), shade(ink, 0.35F));
    kit::Random random(2);
    const float step = 1.45F * radius;
    // Goes from the bottom row up, so that upper curls overlap lower ones. Odd rows shift by half
    // a step, like bricks.
    for (int row = static_cast<int>(box.height() / step); row >= 0; --row) {
        Path locks;
        Path glints;
        for (int column = 0; column * step <= box.width(); ++column) {
            const Vec2 centre =
                Vec2{box.left, box.top} + step * Vec2{column + 0.5F * (row % 2), row} + random.inDisc(0.4F * radius);
            const float twist = random.spread(75);
            // Tested after the random numbers are drawn, so that a skipped curl does not change
            // the ones after it. Only the centre has to be inside; the curl may bulge over the
            // outline.
            if (!encloses(corners, centre))
                continue;
            // Fades from left to right: 0.55 at x 0, and nothing from x 49.5 on. Less light gives
            // a darker curl and a shorter glint.
            const float light = kit::clamp01(0.55F - centre.x / 90);
            brush.fill(ui::circle(centre, radius), shade(ink, 0.4F * (1 - light)));
            locks.add(Path().arc(Box::around(centre, 1.7F * radius), twist - 10, twist + 120));
            glints.add(Path().arc(Box::around(centre, 1.1F * radius), twist + 130, twist + 230 + 140 * light));
        }
        brush.stroke(locks, shade(ink, 1.2F).faded(0.45F), 0.25F * radius);
        brush.stroke(glints, sheenOf(ink).faded(0.65F), 0.27F * radius);
    }
}

void plait(const Brush& brush, const Line& spine, float width, int links, Ink ink)
{
    // Each link spans two steps and overlaps the next by one, so 6 links need 8 points.
    const Line points = sampled(spine, links + 2);
    castShadow(brush, ribbon(spine, {width, width}), 1.5F);
    // From the last link to the first, so that each lies over the one below it. The sides
    // alternate, and each strand crosses from its own side to just past the middle.
    for (int link = links - 1; link >= 0; --link) {
        const Vec2 aside = kit::perpendicular(normalize(points[link + 2] - points[link])) * width * kSides[link % 2];
        const Vec2 root = points[link] + 0.45F * aside;
        const Vec2 tip = points[link + 2] - 0.1F * aside;
        const Path strand = leaf(mix(root, tip, -0.15F), mix(root, tip, 1.15F), 0.72F * width);
        brush.fill(strand, ink);
        brush.stroke(strand, shade(ink).faded(0.8F), 0.6F);
        brush.fill(leaf(root, mix(root, tip, 0.8F), 0.2F * width), sheenOf(ink).faded(0.65F));
    }
}

} // namespace portraits
