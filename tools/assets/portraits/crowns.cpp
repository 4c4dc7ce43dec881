/*
 * Builds headgear for the sitters: a function returns an Article whose callbacks paint it with a
 * Brush. Coordinates are those of the head, with x = 0 on its axis and y growing downward. Most
 * shapes are given as a right half and mirrored, and later paint covers earlier paint, so the
 * order of the calls is part of the design. The lambdas copy their parameters, because they run
 * after the function that made them has returned.
 */
#include "assets/portraits/anatomy.h"
#include "assets/portraits/headdresses.h"

namespace portraits {
namespace {

/// A ring round the head, seen from a little above: its ends lie at `y`.
Line browRing(float y, float radius = 37.5F)
{
    // For y = -30 and the default radius the right half runs (0, -26), (20.6, -27), (37.5, -31):
    // the middle sags 5 units below the ends, which lie one unit above `y`.
    return spread({{0, y + 4}, {0.55F * radius, y + 3}, {radius, y - 1}});
}

/// Where a wreath lies on one side, from behind the ear to above the brow.
Line wreathStem(float side)
{
    return onSide(side, {{38, -8}, {35, -24}, {23, -35}, {7, -39}});
}

void paintLeaves(const Brush& brush, Ink ink)
{
    for (const float side : kSides) {
        const Line stem = sampled(wreathStem(side), 9);
        castShadow(brush, ribbon(stem, {9, 11, 7}), 1.6F);
        // The last sample has no successor to give a direction, so the loop starts one before it.
        // It runs from the brow back to the ear, so that a leaf's tip covers the roots of the
        // leaves ahead of it.
        for (int i = static_cast<int>(stem.size()) - 2; i >= 0; --i) {
            const Vec2 way = normalize(stem[i + 1] - stem[i]);
            for (const float fan : kSides) {
                const Vec2 tip = stem[i] + 11.5F * way + 5.5F * fan * kit::perpendicular(way);
                const Path blade = leaf(stem[i], tip, 4.6F);
                brush.fill(blade, ui::downward({lit(ink, side < 0 ? 1.4F : 0.6F), shade(ink, 0.35F)}));
                brush.stroke(blade, shade(ink, 1.3F).faded(0.8F), 0.55F);
                brush.fill(taper({stem[i], tip}, 0.6F), shade(ink).faded(0.6F));
            }
        }
    }
}

void paintBand(const Brush& brush, float y, float height, Ink ink)
{
    // `y` is the lower edge: -28 with a height of 4.5 spans the rings at -32.5 and -28. Both rings
    // run left to right, as between() needs.
    const Path band = between(browRing(y - height), browRing(y));
    castShadow(brush, band, 1.8F);
    metal(brush, band, ink);
}

} // namespace

Article wreath(Ink leaves)
{
    return {.front = [=](const Brush& brush, const Sitter&) { paintLeaves(brush, leaves); }};
}

Article garland(Ink first, Ink second)
{
    return {.front = [=](const Brush& brush, const Sitter&) {
        paintLeaves(brush, 0x4f8a3c);
        // Nine places, with large flowers on the even ones, put a large flower at both ends and in
        // the middle.
        for (int i = 0; const Vec2 at : sampled(spread({{0, -41}, {21, -37}, {36, -21}}), 9)) {
            const bool isLarge = i++ % 2 == 0;
            blossom(brush, at, isLarge ? 6.5F : 4.8F, isLarge ? first : second);
        }
    }};
}

Article headband(Ink ground, Ink figure)
{
    return {.front = [=](const Brush& brush, const Sitter&) {
        castShadow(brush, ribbon(browRing(-30), {9, 9}), 1.5F);
        braidedBand(brush, browRing(-30), 9, ground, figure);
    }};
}

Article circlet(Ink ink, Ink stone)
{
    return {.front = [=](const Brush& brush, const Sitter&) {
        paintBand(brush, -28, 4.5F, ink);
        // The doubled axis points give the plate sharp tips at y = -39 and -19, beyond both edges
        // of the band.
        metal(brush, symmetric({{0, -39}, {0, -39}, {4, -31}, {7, -26.5}, {3, -22}, {0, -19}, {0, -19}}), ink);
        bead(brush, {0, -27}, 3.1F, stone);
        for (const float side : kSides)
            bead(brush, {side * 20, -27.3F}, 1.7F, stone);
    }};
}

// `points` must be at least 2, since places on the rim are divided by points - 1. Five points lie
// at shares 0, 0.25, 0.5, 0.75 and 1.
Article crown(Ink ink, Ink stone, int points, float height)
{
    return {.front = [=](const Brush& brush, const Sitter&) {
        const Line base = browRing(-36, 37);
        const Line rim = browRing(-30 - height, 41);
        Path leaves;
        leaves.lineTo(along(base, 0) + Vec2{0, 4});
        for (int point = 0; point < points; ++point) {
            const float at = point / (points - 1.0F);
            const float next = (point + 1) / (points - 1.0F);
            leaves.lineTo(along(rim, at));
            if (point + 1 < points) {
                const Vec2 dip = along(base, (at + next) / 2);
                // Both handles lie at the height of the base, so the valley sinks only about three
                // quarters of the way from the rim to the base.
                leaves.curveTo(dip + Vec2{-5, 0}, dip + Vec2{5, 0}, along(rim, next));
            }
        }
        leaves.lineTo(along(base, 1) + Vec2{0, 4}).lineTo({0, -28}).close();
        metal(brush, leaves, ink);
        for (const Vec2 tip : sampled(rim, points)) {
            for (const Vec2 lobe : {Vec2{-3, 3}, Vec2{3, 3}, Vec2{0, -1.2F}})
                bead(brush, tip + lobe, 2.3F, lobe.y < 0 ? kPearl : ink);
        }
        paintBand(brush, -27, 9, ink);
        beads(brush, browRing(-31.5F, 31), 7, 1.8F, kPearl);
        beads(brush, browRing(-31, 21), 3, 3, stone);
    }};
}

Article flutedCrown(float height)
{
    return {.front = [=](const Brush& brush, const Sitter&) {
        constexpr int kFlutes = 9;
        const Line base = browRing(-32);
        const Line rim = browRing(-30 - height, 42);
        // The stepped blocks come first: their lowest 3 units reach below the rim and are hidden
        // by the body.
        for (const Vec2 at : sampled(browRing(-30 - height, 36), 5))
            metal(brush,
                  ui::polygon(shifted({{-6, 3}, {-6, -3}, {-3, -3}, {-3, -7}, {3, -7}, {3, -3}, {6, -3}, {6, 3}}, at)),
                  kGilt);
        metal(brush, between(rim, base), kGilt, [&] {
            for (int flute = 0; flute < kFlutes; ++flute) {
                // Grooves sit half a step in from each end: their shares run from 0.056 to 0.944,
                // so none lies on the edge.
                const float at = (flute + 0.5F) / kFlutes;
                const Line groove{along(rim, at) + Vec2{0, 3}, along(base, at) - Vec2{0, 3}};
                brush.stroke(ui::line(groove), shade(kGilt).faded(0.5F), 3);
                brush.stroke(ui::line(shifted(groove, {2, 0})), lit(kGilt, 2).faded(0.6F), 1);
            }
        });
        paintBand(brush, -26, 8, kGilt);
        beads(brush, browRing(-30, 32), 9, 2.1F, kTurquoise);
    }};
}

Article sunDisc(float radius)
{
    return {.front = [=](const Brush& brush, const Sitter&) {
        // The factor 0.8 is also used for the star's inner radius, so that circle's foot stays at
        // y = -31 whatever the size. A radius of 20 puts the centre at -47.
        const Vec2 centre{0, -31 - 0.8F * radius};
        castShadow(brush, ui::circle(centre, radius));
        metal(brush, ui::star(centre, 14, 1.25F * radius, 0.8F * radius), kGilt);
        metal(brush, ui::circle(centre, 0.72F * radius), kGilt);
        jewel(brush, centre, 0.28F * radius, kTurquoise);
    }};
}

Article crescent()
{
    return {.front = [](const Brush& brush, const Sitter&) {
        metal(brush, taper(spread({{0, -39}, {11, -45}, {13, -62}}), 7), kGilt);
        jewel(brush, {0, -52}, 4.2F, kPearl);
    }};
}

Article beadedBoard(Ink stones)
{
    return {.front = [=](const Brush& brush, const Sitter& sitter) {
        tallHat(kSoot, kGilt, 36, 27).front(brush, sitter);
        const Path board = ui::polygon({{-44, -74}, {44, -74}, {52, -66}, {52, -62}, {-52, -62}, {-52, -66}});
        castShadow(brush, board, 3);
        cloth(brush, board, 0x7a1c1c, 2);
        wire(brush, ui::line({{-52, -63}, {52, -63}}), kGilt, 2.4F);
        for (const Vec2 top : sampled({{-49, -59}, {49, -59}}, 10)) {
            beads(brush, {top, top + Vec2{0, 30}}, 9, 1.6F, kPearl);
            // Counted from end to end, nine pearls over 30 units lie 3.75 apart and three stones
            // 11.25 apart, so the stones keep step with every third pearl and the last hangs below
            // the string.
            beads(brush, {top + Vec2{0, 11.2F}, top + Vec2{0, 33.7F}}, 3, 2.1F, stones);
        }
    }};
}

Article hairpins(Ink stones)
{
    return {
        .behind =
            [=](const Brush& brush, const Sitter&) {
                for (const float side : kSides) {
                    for (const Vec2 end : {Vec2{side * 40, -74}, Vec2{side * 52, -55}}) {
                        wire(brush, ui::line({{side * 16, 0.4F * end.y - 31}, end}), kGilt, 1.8F);
                        jewel(brush, end, 2.6F, stones);
                    }
                    beads(brush, {{side * 52, -49}, {side * 52, -26}}, 7, 1.6F, kPearl);
                    bead(brush, {side * 52, -22}, 2.6F, stones);
                }
            },
        .front =
            [=](const Brush& brush, const Sitter&) {
                // The outer leaves come first and the upright one last, on top. The angle / 12
                // shortens the outer ones: about 20.8 units at 62 degrees against 26 upright.
                for (const float angle : {-62.0F, 62.0F, -32.0F, 32.0F, 0.0F})
                    metal(brush, leaf({0, -40}, {0, -66 + std::abs(angle) / 12}, 8.5F).turned(angle, {0, -40}), kGilt);
                jewel(brush, {0, -45}, 3.8F, stones);
            }};
}

Article pendants(Ink stones)
{
    return {.front = [=](const Brush& brush, const Sitter&) {
        for (const float side : kSides) {
            for (const Vec2 end : {Vec2{side * 39, 28}, Vec2{side * 44, 18}}) {
                beads(brush, {{side * 38, -25}, {end.x, -4}, end}, 13, 1.7F, kPearl);
                jewel(brush, end + Vec2{0, 4}, 2, stones);
            }
        }
    }};
}

Article featherFan(Ink ink, Ink tips, int count, float degrees, float length)
{
    return {.behind = [=](const Brush& brush, const Sitter&) {
        constexpr Vec2 kRoot{0, -30};
        for (const float row : {1.0F, 0.72F}) {
            const int feathers = row < 1 ? count - 1 : count;
            for (int i = 0; i < feathers; ++i) {
                // Both rows divide by `count`, so their steps are equal and the short row falls
                // into the gaps: five feathers over 100 degrees stand at -40, -20, 0, 20 and 40,
                // the four short ones at -30, -10, 10 and 30.
                const float angle = kit::radians(degrees * ((i - (feathers - 1) / 2.0F) / count));
                const Vec2 way{std::sin(angle), -std::cos(angle)};
                const Line quill{kRoot + 12.0F * way, kRoot + 0.6F * row * length * way,
                                 kRoot + row * length * way + Vec2{0, 7 * std::abs(way.x)}};
                feather(brush, quill, 12, row < 1 ? lit(ink, 0.5F) : ink, row < 1 ? kGilt : tips);
            }
        }
    }};
}

Article plume(Ink ink, Vec2 root)
{
    return {.front = [=](const Brush& brush, const Sitter&) {
        // The shorter, darker feather lies behind, and the jewel comes last to hide where both
        // start.
        feather(brush, shifted({{0, 0}, {8, -16}, {25, -23}}, root), 9, shade(ink, 0.25F), ink);
        feather(brush, shifted({{0, 0}, {2, -21}, {15, -38}}, root), 11, ink, lit(ink));
        jewel(brush, root, 3.8F, kRuby);
    }};
}

Article tassels(Ink ink)
{
    return {.front = [=](const Brush& brush, const Sitter&) {
        const Line edge{{14, -26}, {15, -21}, {15.5, -17}};
        castShadow(brush, between(onSide(-1, edge), edge), 1.5F);
        tress(brush, onSide(-1, edge), edge, ink);
        beads(brush, {{-13, -24}, {13, -24}}, 8, 1.6F, kGilt);
    }};
}

} // namespace portraits
