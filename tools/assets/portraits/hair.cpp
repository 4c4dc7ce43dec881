/*
 * Paints hair and beards as Articles whose layers go into the slots behind, beside, cheeks and
 * front. The colour and expression are read from the sitter at each painting, so one Article fits
 * different faces and beards can follow the mouth. Outlines are mostly given as a right half from
 * the axis outward, which spread turns into a full line and onSide places on one side at a time.
 * Strands are painted over a shadow or a plain fill, and later ones cover earlier ones.
 */
#include "assets/portraits/hair.h"

#include "assets/portraits/anatomy.h"

namespace portraits {
namespace {

void fallingTress(const Brush& brush, const Line& outer, const Line& inner, Ink ink, float sheenAt = 0.35F)
{
    castShadow(brush, between(outer, inner), 1.4F);
    tress(brush, outer, inner, ink, sheenAt);
}

void paintSmoothHair(const Brush& brush, const Sitter& sitter)
{
    for (const float side : kSides)
        fallingTress(brush, onSide(side, {{0, -51}, {20, -48}, {34, -34}, {38.5, -14}, {35, 5}}),
                     onSide(side, {{0, -32}, {11, -29}, {23, -21}, {30.5, -9}, {33.5, 5}}), sitter.face.hair);
}

/// The dark mass of hair behind the neck.
void paintNape(const Brush& brush, const Face& face, float length)
{
    brush.fill(symmetric({{0, -45}, {35, -25}, {40, 20}, {40, length - 8}, {30, length - 2}, {0, length - 4}}),
               shade(face.hair, 0.8F));
}

/// The edge of short hair, from the right ear over the forehead to the left.
Line hairline(float height)
{
    // The line is reversed so that it runs back against an outline drawn from left to right over
    // the skull. Joined, the two form one closed loop; in the same direction they would cross the
    // head.
    return reversed(spread({{0, height}, {14, height + 0.5F}, {27, height + 5}, {32, -13}, {34, 1}}));
}

/// Hair that is combed back from the face, out to `rim`.
void combBack(const Brush& brush, const Line& rim, Ink ink)
{
    const Line roots{{0, -31}, {14, -29.5}, {26, -21}, {31.5, -8}, {33.5, 3}};
    // A strand starts at `share` of the hairline but ends at only 0.7 of that share along the rim,
    // so the hair leans towards the crown. Its middle point moves from the straight midpoint at
    // share 0 to the rim itself at share 1, which bends the strands near the ears most.
    const auto strand = [&](float share) {
        const Vec2 root = along(roots, share);
        const Vec2 end = along(rim, 0.7F * share);
        return Line{root, mix(mix(root, end, 0.5F), along(rim, share), share), end};
    };
    castShadow(brush, between(spread(roots), spread(rim)), 1.2F);
    // The plain fill colours what the tresses leave open, since they end at 70 % of the rim.
    brush.fill(between(spread(roots), spread(rim)), ink, [&] {
        for (const float side : kSides) {
            // Neighbouring tresses share a strand as their border, so no gap opens between them.
            // They are painted from the ear to the parting, so that those nearer the parting lie
            // on top.
            for (const float from : {0.75F, 0.5F, 0.25F, 0.0F})
                tress(brush, onSide(side, strand(from)), onSide(side, strand(from + 0.25F)), ink, 0.45F);
        }
    });
}

/// The outline of a beard's right half, from the ear to the axis.
Line beardEdge(const Sitter& sitter, float length, float width)
{
    // The first three points of the jaw are used by index and the last one as the chin, so jawLine
    // has to give at least three. Callers in turn pick points of the result by index: keep their
    // number and order.
    const Line jaw = jawLine(sitter);
    const float bottom = jaw.back().y + length;
    return {jaw[0] + Vec2{0.5F, 0},
            jaw[1] + Vec2{1.8F, 0},
            jaw[2] + Vec2{3, 2},
            {mix(jaw[2].x + 3, width, 0.55F), mix(jaw[2].y, bottom, 0.6F)},
            {0.85F * width, bottom - 2.5F},
            {0, bottom}};
}

/// The right half of a beard's upper edge, from the ear to below the lip.
Line cheekLine(const Sitter& sitter)
{
    // The upper edge sinks as the mouth opens, to keep hair off the lips: a gape of 0.5 without a
    // snarl puts it at y = 46 instead of 42.
    const float lip = 42 + 8 * sitter.expression.gape + 3 * sitter.expression.snarl;
    return {{32.5, 1}, {30, 17}, {22, 27.5}, {mouthCorner(sitter).x + 2, 35}, {9, lip}, {0, lip}};
}

Line beardOutline(const Sitter& sitter, float length, float width)
{
    // Both halves run from ear to axis, while spread takes them from the axis outward, hence the
    // inner reversals. The outer one sends the upper edge back from right to left and closes the
    // loop.
    return joined(spread(reversed(beardEdge(sitter, length, width))), reversed(spread(reversed(cheekLine(sitter)))));
}

void paintStubble(const Brush& brush, const Sitter& sitter, float density)
{
    const Line edge = spread(reversed(jawLine(sitter)));
    const Line top = spread({{0, noseBase(sitter.face) + 2}, {12, 25}, {24, 20}, {32, 2}});
    brush.wash(between(top, edge), shade(sitter.face.hair, 0.5F).faded(density), 1.8F);
}

/// Single hairs that soften the upper edge of a beard.
void paintBristles(const Brush& brush, const Line& edge, int count, Ink ink)
{
    for (const Vec2 root : sampled(edge, count))
        brush.fill(ui::diamond(Box::around(root, 1.4F, 6)), ink.faded(0.6F));
}

} // namespace

Article sideParting()
{
    return {.front = [](const Brush& brush, const Sitter& sitter) {
        fallingTress(brush, {{-16, -49}, {-29, -45}, {-38, -29}, {-38.5, -11}, {-34.5, 4}},
                     {{-16, -33}, {-24, -30}, {-28.5, -22}, {-31, -11}, {-33, 4}}, sitter.face.hair);
        // The parting lies off the axis, near x = -17. The wide tress comes second, so that it
        // falls over the start of the narrow one.
        fallingTress(brush, {{-18, -48}, {-3, -57}, {22, -53}, {37.5, -35}, {39, -12}, {34.5, 4}},
                     {{-17, -33}, {-5, -32}, {12, -31}, {25, -27}, {31, -13}, {33, 4}}, sitter.face.hair, 0.25F);
    }};
}

Article caesarCut()
{
    return {.front = [](const Brush& brush, const Sitter& sitter) {
        const Ink ink = sitter.face.hair;
        for (const float side : kSides)
            fallingTress(brush, onSide(side, {{0, -51}, {22, -47}, {35, -31}, {37.5, -12}, {34, 5}}),
                         onSide(side, {{0, -44}, {14, -38}, {25, -28}, {30.5, -13}, {33, 5}}), ink);
        // The locks go from the temples inward, so the middle ones lie on top.
        for (const float x : {27.0F, -27.0F, 19.0F, -19.0F, 11.0F, -11.0F, 4.0F, -4.0F}) {
            // The fringe arches over the forehead: the lock at x = 27 ends at about y = -19.4, the
            // one at x = 4 at about -24.9. Roots are drawn in to 0.3 of x, so the locks fan out
            // from the crown.
            const float end = -25 + x * x / 130;
            fallingTress(brush, {{0.3F * x - 3, -50}, {0.85F * x - 5, end - 13}, {x - 4.5F, end - 3}, {x - 3, end}},
                         {{0.3F * x + 3, -50}, {0.85F * x + 5, end - 14}, {x + 4.5F, end - 5}, {x + 1, end - 0.5F}},
                         ink, 0.45F);
        }
    }};
}

Article croppedHair()
{
    return {.front = [](const Brush& brush, const Sitter& sitter) {
        curls(brush, joined(spread({{0, -50}, {20, -46}, {33, -32}, {36, -14}, {34.5, 1}}), hairline(-31)),
              sitter.face.hair, 1.7F);
    }};
}

Article curlyHair()
{
    return {.front = [](const Brush& brush, const Sitter& sitter) {
        const Line outline = joined(spread({{0, -54}, {22, -50}, {37, -34}, {41, -14}, {36, 2}}), hairline(-29));
        castShadow(brush, blob(outline));
        curls(brush, outline, sitter.face.hair, 3.6F);
    }};
}

Article ringlets()
{
    // Takes over the front of curlyHair unchanged and adds only the curls behind, so a change
    // there shows here too.
    Article article = curlyHair();
    article.behind = [](const Brush& brush, const Sitter& sitter) {
        curls(brush, spread({{0, -40}, {36, -28}, {45, 5}, {50, 40}, {50, 64}, {32, 74}}), sitter.face.hair, 4.2F);
    };
    return article;
}

Article baldCrown()
{
    return {.front = [](const Brush& brush, const Sitter& sitter) {
        // The two lines begin 1 unit apart at x = 26, so each tress starts almost as a point and
        // the crown above stays bare.
        for (const float side : kSides)
            tress(brush, onSide(side, {{26, -37}, {36, -29}, {40, -13}, {35.5, 5}}),
                  onSide(side, {{26, -36}, {28, -25}, {31, -12}, {33, 5}}), sitter.face.hair);
    }};
}

Article smoothHair()
{
    return {.front = paintSmoothHair};
}

Article looseHair(float length, float wave)
{
    return {.behind = [=](const Brush& brush,
                          const Sitter& sitter) { paintNape(brush, sitter.face, std::min(length, 80.0F)); },
            .front =
                [=](const Brush& brush, const Sitter& sitter) {
                    Line outer{{0, -52}, {22, -48}, {37, -31}, {42, -6}};
                    Line inner{{0, -32}, {12, -28.5}, {24, -19}, {31.5, -3}};
                    for (const int bend : {1, 2, 3, 4}) {
                        // Four more points divide the fall evenly: a length of 90 puts them at
                        // 19.5, 43, 66.5 and 90.
                        const float y = mix(-4.0F, length, bend / 4.0F);
                        // The sign alternates from bend to bend, and hair shorter than 90 sways
                        // less. With a wave of 4 at full length the outer line moves by 4 either
                        // way but the inner by 0 or 4, so a positive wave never pushes hair
                        // further over the face. The last bend ignores the wave and keeps the ends
                        // in place.
                        const float sway = wave * kSides[bend % 2] * std::min(length / 90, 1.0F);
                        outer.emplace_back(bend < 4 ? 43 + 1.2F * bend + sway : 44, y - 3);
                        inner.emplace_back(bend < 4 ? 34 - 1.2F * bend + 0.5F * (sway + wave) : 33, y + 1);
                    }
                    for (const float side : kSides)
                        fallingTress(brush, onSide(side, outer), onSide(side, inner), sitter.face.hair, 0.22F);
                }};
}

Article bob()
{
    return {.behind = [](const Brush& brush, const Sitter& sitter) { paintNape(brush, sitter.face, 52); },
            .front =
                [](const Brush& brush, const Sitter& sitter) {
                    fallingTress(brush, {{-2, -52}, {-22, -43}, {-30, -29}, {-32, -16}},
                                 {{2, -52}, {22, -43}, {30, -29}, {32, -16}}, sitter.face.hair, 0.5F);
                    // The side curtains follow the fringe, so that they cover its outer ends.
                    for (const float side : kSides)
                        fallingTress(brush, onSide(side, {{0, -53}, {24, -48}, {39, -28}, {44, 6}, {45, 32}, {39, 50}}),
                                     onSide(side, {{0, -50}, {17, -42}, {27, -24}, {31.5, 4}, {31, 30}, {25, 49}}),
                                     sitter.face.hair, 0.3F);
                }};
}

Article topknot(float radius)
{
    return {.behind =
                [=](const Brush& brush, const Sitter& sitter) {
                    // All measures scale with the radius: 14 gives a knot 28 wide whose top lies
                    // at y = -70.1. Its base at -44 is below the rim of the combed hair at -52,
                    // which hides the join.
                    const Line half{{0.5F * radius, -44},
                                    {radius, -47 - 0.7F * radius},
                                    {0.7F * radius, -47 - 1.4F * radius},
                                    {0, -47 - 1.65F * radius}};
                    tress(brush, onSide(-1, half), half, sitter.face.hair, 0.55F);
                },
            .front =
                [](const Brush& brush, const Sitter& sitter) {
                    combBack(brush, {{0, -52}, {20, -48}, {34, -34}, {38, -14}, {35, 3}}, sitter.face.hair);
                }};
}

Article pompadour()
{
    return {.behind =
                [](const Brush& brush, const Sitter& sitter) {
                    // Borrows only the back layer of topknot, raised by 4 because the puffed rim
                    // here reaches y = -59 instead of -52.
                    topknot(14).behind(brush.moved({0, -4}), sitter);
                },
            .front =
                [](const Brush& brush, const Sitter& sitter) {
                    combBack(brush, {{0, -59}, {25, -55}, {43, -38}, {46, -15}, {36, 5}}, sitter.face.hair);
                }};
}

Article braids(Ink ribbons)
{
    return {.beside =
                [=](const Brush& brush, const Sitter& sitter) {
                    for (const float side : kSides) {
                        plait(brush, onSide(side, {{33, 4}, {35, 40}, {37, 72}, {35, 104}}), 10, 17, sitter.face.hair);
                        // The ribbon is painted over the plait, a little above its end at y = 104.
                        cloth(brush, ui::rounded(Box::around({side * 35.5F, 97}, 10, 6), 2), ribbons, 1.5F);
                    }
                },
            .front = paintSmoothHair};
}

Article braidedCrown()
{
    return {.front = [](const Brush& brush, const Sitter& sitter) {
        paintSmoothHair(brush, sitter);
        plait(brush, spread({{0, -51}, {21, -46}, {35, -31}, {39, -8}}), 11, 22, sitter.face.hair);
    }};
}

Article stubble()
{
    return {.cheeks = [](const Brush& brush, const Sitter& sitter) { paintStubble(brush, sitter, 0.24F); }};
}

Article beard(float length, float width)
{
    return {.cheeks = [=](const Brush& brush, const Sitter& sitter) {
        const Line edge = beardEdge(sitter, length, width);
        const Line top = cheekLine(sitter);
        const Ink ink = sitter.face.hair;
        const Path whole = between(spread(reversed(top)), spread(reversed(edge)));
        paintStubble(brush, sitter, 0.3F);
        castShadow(brush, whole);
        brush.fill(whole, ink, [&] {
            // The inner border shared by the side tresses and the middle one. It ends 3.5 below
            // the beard's lowest point, so that strands reach the rim everywhere; the overrun
            // relies on the fill keeping them within the outline. For a width of 20 it ends at x =
            // 17 - 10 = 7.
            const Line middle{{12, 28}, {12, 42}, mix(Vec2{12, 42}, edge[4], 0.5F), edge[4] + Vec2{-0.5F * width, 6}};
            for (const float side : kSides)
                tress(brush, onSide(side, shifted({edge[0], edge[2], edge[3], edge[4] + Vec2{0, 3}}, {3, 0})),
                      onSide(side, middle), ink, 0.45F);
            tress(brush, onSide(-1, middle), middle, ink, 0.5F);
        });
        paintBristles(brush, spread(reversed(top)), 46, ink);
    }};
}

Article curledBeard(float length, float width)
{
    return {.cheeks = [=](const Brush& brush, const Sitter& sitter) {
        const Line outline = beardOutline(sitter, length, width);
        paintStubble(brush, sitter, 0.3F);
        castShadow(brush, blob(outline));
        // The curls are laid out on the face at rest, so that none comes or goes while it moves.
        const Expression rest{.gape = 0.2F};
        // This ground follows the live outline, so it fills the places that the curls, with their
        // fixed layout, leave open when the mouth moves.
        brush.fill(blob(outline), shade(sitter.face.hair, 0.4F));
        curls(brush.moved({0, 3.5F * sitter.expression.gape}), beardOutline({sitter.face, rest}, length, width),
              sitter.face.hair, 2.7F);
    }};
}

Article goatee(float length)
{
    return {.cheeks = [=](const Brush& brush, const Sitter& sitter) {
        const Ink ink = sitter.face.hair;
        const float drop = 3.5F * sitter.expression.gape;
        const Vec2 corner = mouthCorner(sitter);
        // The upper edge sinks faster than the lower, so an open mouth squeezes the tuft: at the
        // axis it is 10 + length high at rest and 7.2 + length at a gape of 1.
        const Line top = spread({{0, 46 + 1.8F * drop}, {8, 45 + 1.6F * drop}, corner + Vec2{2.5F, 3}});
        const Line bottom = spread({{0, 56 + length + drop}, {7, 54 + 0.6F * length + drop}, {14, 49 + drop}});
        const Line half{{18, 34}, {15, 50}, {9, 58 + 0.6F * length}, {3, 62 + length}};
        paintStubble(brush, sitter, 0.1F);
        brush.wash(between(top, bottom), ink.faded(0.7F), 1.6F);
        brush.fill(between(top, bottom), ink, [&] { tress(brush, onSide(-1, half), half, ink, 0.5F); });
        paintBristles(brush, top, 18, ink);
    }};
}

Article whiskers()
{
    return {.cheeks = [](const Brush& brush, const Sitter& sitter) {
        for (const float side : kSides)
            tress(brush, onSide(side, {{35, -4}, {37, 14}, {36, 30}, {27, 42}}),
                  onSide(side, {{31.5, -4}, {29.5, 12}, {23, 24}, {21, 34}}), sitter.face.hair, 0.5F);
    }};
}

Article moustache(float droop, float thickness, float reach)
{
    return {.front = [=](const Brush& brush, const Sitter& sitter) {
        const Vec2 mouth = mouthCorner(sitter);
        // A reach under 1 pulls the corner back towards the middle of the lip in both directions;
        // above 1 it stays at the mouth, and only the ends beyond it grow.
        const Vec2 corner{mouth.x * std::min(reach, 1.0F), mix(31.4F, mouth.y, std::min(reach, 1.0F))};
        const float lip =
            31.4F + 0.6F * sitter.expression.smile - 1.4F * (sitter.expression.snarl + sitter.expression.gape);
        // Ends that kept turning up would pass for a smile.
        const float wilt = droop < 0 ? kit::clamp01(-sitter.expression.smile) : 0;
        const float beyond = std::max(reach, 1.0F);
        // Positive y is down, so a negative droop lifts the ends. A frown takes that back: a droop
        // of -6 with a smile of -0.5 gives a wilt of 0.5, and at reach 1 the end lies 7.5 out and
        // 1 up.
        const Vec2 end = corner + Vec2{(droop < 0 ? 9 - 3 * wilt : 4) * beyond, mix(droop, 4.0F, wilt) * beyond};
        const Line lower{
            {0.3F, lip - 0.8F}, {0.5F * corner.x, mix(lip, corner.y, 0.3F)}, corner + Vec2{0.5F, -1.2F}, end};
        // The upper line is the lower one raised by the thickness, but both share `end`, so the
        // hair runs out to a point.
        const Line upper{lower[0] - Vec2{0, 0.8F * thickness}, lower[1] - Vec2{-0.5F, thickness},
                         lower[2] + thickness * Vec2{0.35F, -0.7F}, end};
        for (const float side : kSides)
            tress(brush, onSide(side, upper), onSide(side, lower), sitter.face.hair);
    }};
}

} // namespace portraits
