/*
 * Builds Articles for the head from fixed coordinates, with x = 0 as the axis and y growing
 * downward, so the top of a hat has the most negative y. None of the painters reads the sitter, so
 * a hat looks the same for any face or expression. Crowns and brims go into the front slot, and
 * parts that hang at the back or sides into behind and beside. The helpers hatEdge, dome and hat
 * give the common lower edge, skull shape and shadowed cloth, and trimmings follow to cover the
 * joins.
 */
#include "assets/portraits/anatomy.h"
#include "assets/portraits/headdresses.h"

namespace portraits {
namespace {

/// The front edge of a hat whose sides end at `y`.
Line hatEdge(float y, float radius = 38)
{
    // The edge bows upward in the middle: it lies at y - 3 on the axis and at y + 2 at the sides,
    // so hatEdge(-25) runs from -28 to -23.
    return spread({{0, y - 3}, {0.55F * radius, y - 2}, {radius, y + 2}});
}

/// A dome over the skull, whose top lies at `top`.
Path dome(float top, float radius = 39)
{
    // The last point has to match the end of the lower edge: -23 is -25 + 2 from hatEdge. Changing
    // one of them alone leaves a step at the sides.
    return between(spread({{0, top}, {0.55F * radius, top + 5}, {0.9F * radius, top + 18}, {radius, -23}}),
                   hatEdge(-25, radius));
}

void hat(const Brush& brush, const Path& shape, Ink ink, const std::function<void()>& decorate = {})
{
    castShadow(brush, shape, 2.4F);
    cloth(brush, shape, ink, 5, decorate);
}

} // namespace

Article nemes(Ink ink, Ink stripes)
{
    // Cloth with level stripes, shared by the back and the lappets. The slots' lambdas hold their
    // own copies of it, since they run after nemes has returned.
    const auto striped = [=](const Brush& brush, const Path& shape, float step) {
        cloth(brush, shape, ink, 5, [&] {
            const Box box = shape.bounds();
            Path bands;
            // Half of each step is striped and half left plain: a step of 9 gives bands 4.5 high.
            // The step has to be positive or the loop would not end. The bands span the whole
            // bounding box and rely on cloth keeping them within the shape.
            for (float y = box.top; y < box.bottom; y += step)
                bands.add(ui::rectangle({box.left, y, box.right, y + step / 2}));
            brush.fill(bands, stripes);
        });
    };
    return {
        .behind =
            [=](const Brush& brush, const Sitter&) {
                striped(brush, symmetric({{0, -50}, {36, -44}, {48, -28}, {68, 48}, {64, 62}, {36, 74}, {0, 70}}), 9);
                // Darkens the cloth behind the neck, so that the neck stands out against it.
                brush.wash(oval({0, 40}, 34, 40), Ink(0x100818, 0.6F), 6);
            },
        .beside =
            [=](const Brush& brush, const Sitter&) {
                for (const float side : kSides) {
                    const Path lappet =
                        blob(onSide(side, {{30, 10}, {42, 10}, {45, 60}, {42, 104}, {33, 109}, {25, 104}, {26, 60}}));
                    castShadow(brush, lappet);
                    striped(brush, lappet, 6.5F);
                }
            },
        .front =
            [=](const Brush& brush, const Sitter&) {
                const Line brow = spread({{0, -24}, {19, -22}, {31, -15}, {36, -3}});
                const Line top = spread({{0, -55}, {24, -51}, {39, -36}, {40, -6}});
                // Eleven stripes join equal shares of the brow and the top line, and widen from
                // 3.6 to 6 as they rise, so they fan out with the cloth. The brow band follows and
                // covers their lower ends.
                hat(brush, between(top, brow), ink, [&] {
                    for (int stripe = 0; stripe <= 10; ++stripe)
                        brush.fill(ribbon({along(brow, stripe / 10.0F), along(top, stripe / 10.0F)}, {3.6F, 6}),
                                   stripes);
                });
                metal(brush, ribbon(brow, {4, 5.5F, 4}), kGilt);
                metal(brush, symmetric({{0, -50}, {3, -48}, {2.6, -45}, {5.6, -39}, {2, -29}, {0, -22}}), kGilt);
                bead(brush, {0, -38}, 2.3F, kRuby);
            }};
}

Article turban(Ink ink, float bulk)
{
    return {.front = [=](const Brush& brush, const Sitter&) {
        // Scales only what sticks out beyond |x| = 36 or above y = -40, so the fit round the head
        // stays the same. A bulk of 1 keeps the points as written, 0 flattens them to that limit,
        // and more than 1 exaggerates them: (44, -43) becomes (40, -41.5) at 0.5 and (48, -44.5)
        // at 1.5.
        const auto swollen = [&](Line line) {
            for (Vec2& point : line)
                point = mix(Vec2{std::clamp(point.x, -36.0F, 36.0F), std::max(point.y, -40.0F)}, point, bulk);
            return line;
        };
        hat(brush, symmetric(swollen({{0, -69}, {27, -63}, {44, -43}, {44, -20}, {36, -8}, {22, -24}, {0, -32}})),
            shade(ink, 0.15F));
        // The turns go from the top down, so that each lower winding overlaps the one above. The
        // array of reaches needs one entry for each turn.
        for (int turn = 3; turn >= 0; --turn) {
            for (const float side : kSides) {
                const float rise = 9.5F * turn;
                const float reach = std::array{37.0F, 43.0F, 45.0F, 41.0F}[turn];
                // Each winding starts at one side and ends 14 units past the axis, where it
                // narrows to 2, so the two sides cross at the front and the later one hides the
                // other's tip.
                const Line spine = swollen(onSide(side, {{reach, -5 - 1.15F * rise},
                                                         {0.68F * reach, -22 - rise},
                                                         {3, -32 - 0.95F * rise},
                                                         {-14, -37 - 0.8F * rise}}));
                const Path winding = ribbon(spine, {5, 12.5F, 11, 2});
                castShadow(brush, winding, 1.1F);
                cloth(brush, winding, side > 0 ? shade(ink, 0.12F) : ink, 1.8F);
                brush.fill(taper(spine, 0.9F), shade(ink).faded(0.35F));
            }
        }
    }};
}

Article veil(Ink ink, Ink hem)
{
    return {.behind =
                [=](const Brush& brush, const Sitter&) {
                    brush.fill(symmetric({{0, -48}, {36, -26}, {44, 30}, {46, 80}, {0, 80}}), shade(ink, 0.9F));
                },
            .front =
                [=](const Brush& brush, const Sitter&) {
                    const Line inner = spread({{0, -35}, {19, -31}, {32, -13}, {36, 18}, {35, 58}, {44, 135}});
                    const Line outer = spread({{0, -56}, {25, -51}, {42, -27}, {49, 16}, {60, 62}, {84, 135}});
                    hat(brush, between(outer, inner), ink, [&] {
                        for (const float side : kSides) {
                            fold(brush, onSide(side, {{24, -40}, {39, -8}, {43, 50}, {55, 130}}), ink);
                            fold(brush, onSide(side, {{44, 6}, {52, 58}, {70, 130}}), ink, 2);
                        }
                        // The hem reuses the line that cuts the face opening, so it follows any
                        // change of that edge. It comes after the folds to lie over them.
                        wire(brush, curve(inner), hem, 4);
                    });
                }};
}

Article tallHat(Ink ink, Ink bands, float height, float top)
{
    return {.front = [=](const Brush& brush, const Sitter&) {
        const Line rim = spread({{0, -28 - height}, {0.6F * top, -27 - height}, {top, -24 - height}});
        hat(brush, between(rim, hatEdge(-24)), ink, [&] {
            // A fully transparent ink for the bands stands for a plain hat.
            if (bands.alpha <= 0)
                return;
            // The band's line runs to a radius of 44 while the hat's edge ends at 38, so it
            // reaches both sides even where the crown flares, and relies on being kept within the
            // shape.
            braidedBand(brush, hatEdge(-28.5F, 44), 9, bands, shade(ink, 0.2F));
            wire(brush, curve(shifted(rim, {0, 2})), bands, 3.5F);
            // Only hats higher than 40 have room for a second band, at 58 % of the height: 50 puts
            // it at y = -26 - 29 = -55.
            if (height > 40)
                braidedBand(brush, hatEdge(-26 - 0.58F * height, 44), 6.5F, bands, shade(ink, 0.2F));
        });
    }};
}

Article roundCap(Ink ink, Ink band)
{
    return {.front = [=](const Brush& brush, const Sitter&) {
        hat(brush, dome(-56), ink, [&] {
            for (const float x : {-24.0F, -8.0F, 8.0F, 24.0F})
                fold(brush, {{0.2F * x, -56}, {0.8F * x, -46}, {x, -30}}, ink, 1.4F);
        });
        // Painted after the cap instead of as a decoration, so that it lies over the dome's lower
        // edge and the ends of the folds.
        braidedBand(brush, hatEdge(-27, 39), 9, band, ink);
    }};
}

Article furHat(Ink ink, Ink pelt)
{
    return {.front = [=](const Brush& brush, const Sitter&) {
        hat(brush, symmetric({{0, -73}, {0, -73}, {14, -62}, {31, -50}, {38, -30}, {0, -30}}), ink, [&] {
            for (const float x : {-24.0F, -8.0F, 8.0F, 24.0F})
                wire(brush, curve({{0, -73}, {0.6F * x, -56}, {x, -34}}), kGilt, 0.8F);
        });
        jewel(brush, {0, -75}, 3, kRuby);
        // The fur comes last, to hide the lower edge of the crown and the ends of its seams.
        fur(brush, spread({{0, -35}, {21, -33}, {37, -26}, {43, -12}}), 19, pelt);
    }};
}

Article brimmedHat(Ink ink, Ink band, float height, float brim)
{
    return {.behind =
                [=](const Brush& brush, const Sitter&) {
                    // The far half of the brim. It is 1 unit narrower on each side than the front,
                    // so that it does not show past the tips.
                    brush.fill(oval({0, -27}, brim - 1, 0.2F * brim), shade(ink, 0.9F));
                },
            .front =
                [=](const Brush& brush, const Sitter&) {
                    // Crowns higher than 38 flare to a half-width of 36, wider than the 34 at y =
                    // -44, while lower ones narrow to 30.
                    const float top = height > 38 ? 36 : 30;
                    const Path body = symmetric({{0, -32 - height},
                                                 {top - 5, -30.5F - height},
                                                 {top, -25 - height},
                                                 {34, -44},
                                                 {36, -28},
                                                 {0, -26}});
                    // The crown uses cloth directly and casts no shadow of its own. The brim is
                    // painted over it afterwards and covers its foot.
                    cloth(brush, body, ink, 6, [&] {
                        brush.wash(taper({{-17, -32 - height}, {-16, -26}}, 9), lit(ink, 1.2F).faded(0.5F), 3);
                        brush.fill(ribbon(hatEdge(-35, 42), {9, 9}), band);
                    });
                    hat(brush,
                        between(spread({{0, -33}, {0.6F * brim, -32}, {brim, -30}}),
                                spread({{0, -24}, {0.62F * brim, -24}, {brim, -27}})),
                        ink);
                }};
}

Article bicorne(Ink ink, Ink cockade)
{
    return {.front = [=](const Brush& brush, const Sitter&) {
        const Line top = spread({{0, -76}, {22, -69}, {45, -42}, {70, -20}});
        hat(brush, between(top, spread({{0, -26}, {24, -25}, {48, -21}, {70, -18}})), ink,
            [&] { wire(brush, curve(top), kGilt, 6); });
        // Both ends of this loop lie within 4 units of the cockade's centre, so the blossom
        // painted next hides them.
        wire(brush, ui::line({{12, -58}, {15, -30}, {19, -58}}), kGilt, 1.6F);
        blossom(brush, {15.5, -58}, 8, cockade);
    }};
}

Article peakedCap(Ink ink, Ink band)
{
    return {.front = [=](const Brush& brush, const Sitter&) {
        hat(brush, symmetric({{0, -66}, {28, -61}, {47, -47}, {38, -33}, {0, -33}}), ink);
        // Crown, band and peak each start a little above the end of the part before, so no gap
        // shows between them: on the axis the band begins at -39 where the crown ends at -33. The
        // order has to stay, as each part covers the edge before it.
        hat(brush, between(hatEdge(-36), hatEdge(-24)), band);
        hat(brush, between(hatEdge(-25), spread({{0, -16.5}, {22, -17.5}, {38, -22}})), kSoot);
        wire(brush, curve(hatEdge(-27, 35)), kGilt, 1.8F);
        for (const float side : kSides)
            metal(brush, leaf({0, -44}, {side * 15, -52}, 4.5F), kGilt);
        metal(brush, ui::star({0, -51}, 5, 7, 3), kGilt);
    }};
}

Article beret(Ink ink)
{
    return {.front = [=](const Brush& brush, const Sitter&) {
        hat(brush,
            blob({{-37, -25},
                  {-42, -42},
                  {-20, -58},
                  {16, -59},
                  {46, -44},
                  {52, -26},
                  {38, -20},
                  {16, -30},
                  {-14, -31}}),
            ink, [&] {
                fold(brush, {{-30, -34}, {4, -39}, {42, -28}}, ink, 3);
                fold(brush, {{8, -54}, {28, -47}, {42, -36}}, ink);
            });
    }};
}

Article mortarboard(Ink ink)
{
    return {.front = [=](const Brush& brush, const Sitter&) {
        hat(brush, dome(-54), ink);
        hat(brush, ui::polygon({{-58, -52}, {0, -67}, {58, -52}, {0, -39}}), lit(ink, 0.3F));
        // The cord runs from the middle of the board to its front edge, which lies at about y =
        // -49 for x = 44, and hangs down from there. The tassel starts at -32, above the cord's
        // end at -28, and covers it.
        wire(brush, ui::line({{0, -54}, {44, -48}, {45, -28}}), kGilt, 1.6F);
        metal(brush, leaf({45, -32}, {45, -10}, 7), kGilt);
    }};
}

Article jesterCap(Ink first, Ink second)
{
    return {.front = [=](const Brush& brush, const Sitter&) {
        for (const float side : kSides) {
            hat(brush,
                blob(onSide(side, {{0, -27},
                                   {0, -27},
                                   {0, -52},
                                   {24, -66},
                                   {50, -58},
                                   {60, -34},
                                   {60, -34},
                                   {44, -42},
                                   {38, -23},
                                   {38, -23}})),
                side < 0 ? first : second);
            // The bell's centre lies 5 below the tip of the horn and its radius is 6, so it covers
            // the tip.
            bead(brush, {side * 60, -29}, 6, kGilt);
        }
        braidedBand(brush, hatEdge(-26, 39), 8, kGilt, first);
    }};
}

Article pointedHelmet(Ink ink, Ink trim)
{
    return {
        .behind =
            [=](const Brush& brush, const Sitter&) {
                cloth(brush, symmetric({{0, -40}, {39, -24}, {46, 20}, {52, 62}, {30, 72}, {0, 70}}), shade(ink, 0.7F),
                      5, [&] {
                          // The rows lie 6 apart from -18 to 66, and their radius of 56 exceeds
                          // the cloth's 52, so the lines run right across it.
                          for (int row = 0; row < 15; ++row)
                              brush.stroke(curve(hatEdge(-18 + 6.0F * row, 56)), lit(ink).faded(0.55F), 1.2F);
                      });
            },
        .front =
            [=](const Brush& brush, const Sitter&) {
                const Path bowl = symmetric({{0, -76}, {0, -76}, {9, -63}, {29, -50}, {39, -24}, {39, -24}, {0, -26}});
                castShadow(brush, bowl);
                // The three bars meet at the peak and spread to x = -25, 0 and 25 at the rim. The
                // band painted later covers their feet, and the last bead the point where they
                // meet.
                metal(brush, bowl, ink, [&] {
                    for (const float x : {-25.0F, 0.0F, 25.0F})
                        wire(brush, curve({{0, -76}, {0.25F * x, -60}, {0.8F * x, -45}, {x, -26}}), trim, 2.6F);
                });
                // Half a unit wider than the bowl on each side, so that the rim stands out from
                // it.
                const Path band = between(hatEdge(-28, 39.5F), hatEdge(-19, 39.5F));
                castShadow(brush, band);
                metal(brush, band, trim);
                beads(brush, hatEdge(-23.7F, 35), 9, 1.3F, ink);
                bead(brush, {0, -76}, 3, trim);
            }};
}

Article crestedHelmet(Ink ink, Ink crest)
{
    return {
        .behind =
            [=](const Brush& brush, const Sitter&) {
                for (const float side : kSides) {
                    // Each side of the crest is two tresses with a common border, so no gap shows
                    // between them. Their roots begin below the top of the shell at y = -73, which
                    // hides them.
                    tress(brush, {{0, -62}, {0, -78}, {0, -92}}, onSide(side, {{12, -58}, {22, -72}, {29, -84}}), crest,
                          0.6F);
                    tress(brush, onSide(side, {{12, -58}, {22, -72}, {29, -84}}),
                          onSide(side, {{24, -46}, {38, -54}, {50, -62}}), crest, 0.6F);
                }
            },
        .front =
            [=](const Brush& brush, const Sitter&) {
                // The lower edge dips to -21 at x = 4 and rises to -30 on the axis, which leaves a
                // notch 8 units wide in the middle. The strokes that end at (4, -21) follow the
                // notch, so they have to move with it.
                const Path shell = symmetric(
                    {{0, -73}, {21, -68}, {35, -51}, {41, -20}, {41, -20}, {22, -26}, {4, -21}, {4, -21}, {0, -30}});
                castShadow(brush, shell, 2.6F);
                metal(brush, shell, ink, [&] {
                    for (const float side : kSides) {
                        brush.fill(leaf({side * 3.5F, -42}, {side * 27, -43}, 7.5F), shade(ink, 1.7F));
                        wire(brush, curve(onSide(side, {{0, -46}, {13, -53}, {32, -47}})), ink, 1.4F);
                        brush.stroke(curve(onSide(side, {{4, -42}, {3.5, -33}, {4, -21}})), shade(ink, 1.5F), 1.2F);
                    }
                });
            }};
}

} // namespace portraits
