/*
 * Builds Articles for the body, each a painter working from fixed coordinates, with x = 0 as the
 * body's axis and y growing downward. The function worn puts each painter into the Article's body
 * slot, so a factory call draws nothing and the sitter's face has no influence. Closed garments
 * start from paintBodice and lay collars, bands or metal over it, while open coats build each side
 * from coatHalf. What is painted later covers what came before, so the order of calls decides what
 * lies on top.
 */
#include "assets/portraits/garments.h"

#include "assets/portraits/anatomy.h"

namespace portraits {
namespace {

// Adapts a painter that needs only the brush by dropping the sitter. The painter is copied into
// the lambda because the Article outlives this call, and the garments capture their inks by value
// for the same reason.
Article worn(const std::function<void(const Brush&)>& paint)
{
    return {.body = [=](const Brush& brush, const Sitter&) { paint(brush); }};
}

/// A piece of cloth that lies on what is under it.
void piece(const Brush& brush, const Path& shape, Ink ink, float depth = 2, const std::function<void()>& decorate = {})
{
    // The shadow goes first, so that the cloth covers it where they overlap; painted afterwards it
    // would darken the piece itself.
    castShadow(brush, shape, 1.5F);
    cloth(brush, shape, ink, depth, decorate);
}

void paintSleeve(const Brush& brush, Ink ink, float side)
{
    fold(brush, onSide(side, {{68, 84}, {62, 104}, {62, 136}}), ink, 3.2F);
    fold(brush, onSide(side, {{40, 84}, {50, 100}, {56, 124}}), ink, 2);
}

void paintBodice(const Brush& brush, const Line& neckline, Ink ink, const std::function<void()>& decorate = {})
{
    // This lambda refers to the parameters of the call, so it is valid only while piece is
    // running. The pattern goes on before the creases and the wash near the neck, so that both
    // shade it too. The test is needed because plain garments pass no decorate, and calling an
    // empty std::function throws.
    piece(brush, shoulders(neckline), ink, 8, [&] {
        if (decorate)
            decorate();
        for (const float side : kSides)
            paintSleeve(brush, ink, side);
        brush.wash(oval({7, 72}, 24, 9), shade(ink, 1.5F).faded(0.35F), 4);
    });
}

/// Small flowers woven into silk.
void paintBrocade(const Brush& brush, Ink ink)
{
    Path flowers;
    for (int row = 0; row < 5; ++row) {
        // Odd rows shift by half a column: row 0 has flowers at x = 0 and 17, row 1 at 8.5 and
        // 25.5. The grid ignores the garment's outline, so it has to be painted as a decoration
        // that is kept within a shape.
        for (int column = -5; column <= 5; ++column)
            flowers.add(ui::star({17 * (column + 0.5F * (row % 2)), 76 + 11.0F * row}, 4, 4.4F, 1.7F));
    }
    brush.fill(flowers, ink.faded(0.34F));
}

Line closeNeckline()
{
    return {{0, 72}, {13, 68}, {21, 59}};
}

void paintStandingCollar(const Brush& brush, Ink ink, Ink piping)
{
    for (const float side : kSides) {
        // The halves stop short of the axis, which leaves a slit 1 unit wide at the foot and 3 at
        // the top.
        const Line top = onSide(side, {{1.5, 66}, {12, 62}, {21, 52}});
        const Path half = between(top, onSide(side, {{0.5, 76}, {15, 73}, {24.5, 63}}));
        piece(brush, half, ink);
        wire(brush, curve(joined({{side, 75}}, top)), piping, 1);
    }
}

/// One side of a coat, outside an opening that runs down from the neck.
Path coatHalf(float side, const Line& opening)
{
    // The outer contour starts from the opening's own first point, so the two lines meet at the
    // neck for whatever opening is passed. An opening may run past the axis: the one in jacket
    // ends at x = -2, so its fronts overlap by 4 units at the bottom.
    return between(onSide(side, opening), onSide(side, {opening.front(), {39, 67.5}, {67, 76.5}, {84, 94}, {92, 140}}));
}

} // namespace

Article tunic(Ink ink, Ink band, Ink figure)
{
    return worn([=](const Brush& brush) {
        paintBodice(brush, {{0, 81}, {16, 76}, {24, 63}}, ink);
        braidedBand(brush, spread({{0, 84}, {18, 79}, {27.5, 64.5}}), 8, band, figure);
    });
}

Article wrappedRobe(Ink ink, Ink facing)
{
    return worn([=](const Brush& brush) {
        paintBodice(brush, {{0, 82}, {0, 82}, {12, 72}, {21, 58}}, ink, [&] { paintBrocade(brush, facing); });
        for (const float side : kSides) {
            // The last point makes the robe wrap one way: on side +1 the edge crosses the chest to
            // x = -36, on the other it ends just past the axis, at x = 6 once mirrored. The order
            // of kSides decides which flap lies on top.
            const Line edge = onSide(side, {{21, 57}, {13, 72}, {-2, 85}, side > 0 ? Vec2{-36, 116} : Vec2{-6, 88}});
            piece(brush, ribbon(edge, {3, 5, 5}), kLinen, 1);
            piece(brush, ribbon(shifted(edge, {side * 5.5F, 3.5F}), {6, 9, 9}), facing);
        }
    });
}

Article gown(Ink ink, Ink lace)
{
    return worn([=](const Brush& brush) {
        const Line neckline{{0, 98}, {22, 94}, {37, 82}, {43, 70}};
        paintBodice(brush, neckline, ink, [&] { paintBrocade(brush, lit(ink, 1.5F)); });
        beads(brush, shifted(spread(neckline), {0, 2.5F}), 30, 2.3F, lace);
        wire(brush, curve(spread(neckline)), lace, 2.6F);
    });
}

Article shirt(Ink ink)
{
    return worn([=](const Brush& brush) {
        paintBodice(brush, closeNeckline(), ink);
        for (const float side : kSides)
            piece(
                brush,
                blob(onSide(side, {{0, 72}, {0, 72}, {13, 64}, {20.5, 53}, {20.5, 53}, {24, 64}, {13, 84}, {13, 84}})),
                ink, 1.5F);
    });
}

Article rollNeck(Ink ink)
{
    return worn([=](const Brush& brush) {
        paintBodice(brush, closeNeckline(), ink);
        const Line top = spread({{0, 62}, {13, 59}, {21, 51}});
        const Line bottom = spread({{0, 77}, {15, 74}, {24, 65}});
        piece(brush, between(top, bottom), ink, 3, [&] {
            // Ribs 0 and 14 would fall on the ends of the collar and are left out. Each rib joins
            // equal shares of both lines, so the ribs spread towards the wider bottom.
            for (int rib = 1; rib < 14; ++rib)
                brush.stroke(ui::line({along(top, rib / 14.0F), along(bottom, rib / 14.0F)}), shade(ink).faded(0.3F),
                             0.8F);
        });
    });
}

Article highCollar(Ink ink, Ink piping)
{
    return worn([=](const Brush& brush) {
        paintBodice(brush, closeNeckline(), ink);
        fold(brush, {{4, 70}, {4, 100}, {4, 150}}, ink, 1.6F);
        beads(brush, {{0, 83}, {0, 127}}, 5, 2.1F, piping);
        paintStandingCollar(brush, ink, piping);
    });
}

Article uniform(Ink ink, Ink collar)
{
    return worn([=](const Brush& brush) {
        paintBodice(brush, closeNeckline(), ink);
        for (int row = 0; row < 5; ++row) {
            const Line cord = spread({{0, 87 + 9.0F * row}, {13, 86.5F + 9 * row}, {27.0F - row, 84 + 9.0F * row}});
            wire(brush, curve(cord), kGilt, 1.4F);
            beads(brush, cord, 3, 2.1F, kGilt);
        }
        // The fringe goes before the metal plate, which hides the upper ends of its threads.
        for (const float side : kSides) {
            for (const Vec2 top : sampled(onSide(side, {{56, 81}, {68, 85}, {79, 83}}), 9))
                wire(brush, ui::line({top, top + Vec2{side * 2, 13}}), kGilt, 1.7F);
            metal(brush, blob(onSide(side, {{36, 66}, {58, 71}, {75, 75}, {80, 83}, {68, 86}, {54, 80}, {34, 71}})),
                  kGilt);
        }
        paintStandingCollar(brush, collar, kGilt);
    });
}

Article scaleArmour(Ink ink)
{
    return worn([=](const Brush& brush) {
        paintBodice(brush, {{0, 77}, {15, 73}, {23, 62}}, shade(ink, 0.9F), [&] {
            // Rows are painted from the bottom up, so that each overlaps the one below like roof
            // tiles: they lie 6.5 apart, but a scale is 12 high. Odd rows shift by half a scale to
            // cover the joints.
            for (int row = 9; row >= 0; --row) {
                Path scales;
                for (int column = -10; column <= 10; ++column)
                    scales.add(oval({9 * (column + 0.5F * (row % 2)), 66 + 6.5F * row}, 4.3F, 6));
                brush.fill(scales, ui::downward({shade(ink, 0.8F), ink, lit(ink, 1.2F)}));
                brush.stroke(scales, shade(ink, 1.4F), 0.5F);
            }
        });
        const Path gorget = ribbon(spread({{0, 79}, {16, 75}, {26, 63}}), {6, 8, 6});
        castShadow(brush, gorget);
        metal(brush, gorget, ink);
    });
}

Article necktie(Ink ink)
{
    return worn([=](const Brush& brush) {
        piece(brush, ui::polygon({{-2.5, 79}, {2.5, 79}, {8, 130}, {-8, 130}}), ink, 1.5F, [&] {
            // The stripes reach from x = -9 to 9 while the blade is at most 16 wide, so none ends
            // short of its edge. The overhang relies on cloth keeping decorations within the
            // shape.
            for (int stripe = 0; stripe < 7; ++stripe)
                brush.stroke(ui::line({{-9, 89 + 7.0F * stripe}, {9, 80 + 7.0F * stripe}}), lit(ink, 1.6F).faded(0.6F),
                             1.2F);
        });
        piece(brush, ui::polygon({{0, 71.5}, {5, 75}, {3, 82}, {-3, 82}, {-5, 75}}), ink, 1.5F);
    });
}

Article bowTie(Ink ink)
{
    return worn([=](const Brush& brush) {
        for (const float side : kSides)
            piece(brush, blob(onSide(side, {{0, 75}, {14, 69}, {16, 76}, {14, 83}})), ink, 1.5F);
        piece(brush, oval({0, 75.5}, 3, 3.6F), ink, 1);
    });
}

Article cravat(Ink ink)
{
    return worn([=](const Brush& brush) {
        // The lowest frill goes first and each higher one falls over it: y = 90 spans 80 to 99,
        // and y = 80 then covers 70 to 89.
        for (const float y : {100.0F, 90.0F, 80.0F})
            piece(brush, symmetric({{0, y - 10}, {6, y - 8}, {12, y + 5}, {5, y + 6}, {0, y + 9}}), ink);
        piece(brush, ribbon(spread({{0, 69}, {13, 65}, {21.5, 56}}), {7, 10, 7}), ink);
        jewel(brush, {0, 77}, 1.8F, kPearl);
    });
}

Article jacket(Ink ink)
{
    return worn([=](const Brush& brush) {
        for (const float side : kSides) {
            // Each front gets its sleeve and lapel before the other side begins, so the later one
            // closes over the earlier. The darker ink on side +1 keeps them apart where they
            // overlap.
            piece(brush, coatHalf(side, {{22, 58}, {21, 78}, {11, 108}, {-2, 140}}), side > 0 ? shade(ink, 0.15F) : ink,
                  5, [&] { paintSleeve(brush, ink, side); });
            piece(brush,
                  ui::polygon(onSide(
                      side, {{21.5, 56}, {31, 64}, {39, 82}, {31, 87}, {40, 91}, {0, 140}, {12, 105}, {20, 80}})),
                  lit(ink, 0.2F), 1.5F);
        }
    });
}

Article drape(Ink ink, Ink border)
{
    return worn([=](const Brush& brush) {
        // This edge is not mirrored: the cloth hangs from one shoulder, where both of its borders
        // start at (27, 62), and crosses to x = -62.
        const Line edge{{27, 62}, {20, 84}, {-12, 108}, {-62, 128}};
        piece(brush, between(edge, {{27, 62}, {66, 75}, {85, 95}, {92, 150}}), ink, 6, [&] {
            for (const float step : {13.0F, 24.0F, 35.0F, 46.0F})
                fold(brush,
                     {{27 + step, 62 + 0.35F * step}, {20 + step, 86 + 0.4F * step}, {-12 + step, 110 + 0.5F * step}},
                     ink, 3.4F);
            braidedBand(brush, shifted(edge, {3, 2}), 7, border, ink);
        });
        jewel(brush, {40, 74}, 3.6F, border);
    });
}

Article cloak(Ink ink)
{
    return worn([=](const Brush& brush) {
        // The chain goes first, because its ends at x = 33 have to vanish under the fronts and the
        // clasps.
        wire(brush, curve(spread({{0, 96}, {18, 93}, {33, 83}})), kGilt, 1.8F);
        for (const float side : kSides) {
            piece(brush, coatHalf(side, {{24, 60}, {31, 84}, {36, 110}, {38, 140}}), ink, 5, [&] {
                for (const float x : {48.0F, 62.0F, 77.0F})
                    fold(brush, onSide(side, {{34, 80}, {0.85F * x, 94 - 0.1F * x}, {x, 132}}), ink, 3.2F);
            });
            metal(brush, ui::circle({side * 34, 83}, 6.5F), kGilt);
            bead(brush, {side * 34, 83}, 2.8F, kRuby);
        }
    });
}

Article furMantle(Ink ink, Ink pelt)
{
    return worn([=](const Brush& brush) {
        for (const float side : kSides) {
            piece(brush, coatHalf(side, {{26, 62}, {34, 84}, {32, 110}, {28, 140}}), ink, 6,
                  [&] { paintBrocade(brush, kGilt); });
            fur(brush, onSide(side, {{29, 61}, {41, 76}, {39, 96}, {32, 116}, {28, 136}}), 22, pelt);
        }
    });
}

Article sash(Ink ink)
{
    return worn([=](const Brush& brush) {
        const Line spine{{-46, 71}, {-18, 102}, {30, 140}};
        piece(brush, ribbon(spine, {13, 16}), ink, 2, [&] { fold(brush, spine, ink, 1.6F); });
    });
}

Article wovenYoke(Ink first, Ink second)
{
    return worn([=](const Brush& brush) {
        braidedBand(brush, spread({{0, 99}, {28, 93}, {48, 74}}), 11, first, kGilt);
        braidedBand(brush, spread({{0, 111}, {36, 103}, {61, 79}}), 10, second, kLinen);
    });
}

Article broadCollar(Ink first, Ink second)
{
    return worn([=](const Brush& brush) {
        const auto row = [](float out) {
            return spread({{0, 76 + out}, {15 + 0.8F * out, 72 + 0.78F * out}, {23 + 1.1F * out, 63 + 0.42F * out}});
        };
        const Path whole = between(row(0), row(28));
        castShadow(brush, whole);
        metal(brush, whole, kGilt);
        // The offsets 4, 10.7, 17.4 and 24.1 stay inside the plate, which ends at 28. Outer rows
        // are longer, so each gets 5 more beads.
        for (int i = 0; i < 4; ++i)
            beads(brush, row(4 + 6.7F * i), 15 + 5 * i, 2.3F, i % 2 == 0 ? first : second);
    });
}

Article necklace(Ink stones, float drop, float radius)
{
    return worn([=](const Brush& brush) {
        const Line string = spread({{0, drop}, {16, mix(drop, 64.0F, 0.3F)}, {24, 65}});
        castShadow(brush, ribbon(string, {2 * radius, 2 * radius}), 1);
        // A longer string gets more beads and larger beads make fewer: a drop of 88 and a radius
        // of 2.2 give 36.8 / 2.2 = 16.7, cut to 16. The count is positive only for a drop clearly
        // above 56 and a radius above zero.
        beads(brush, string, static_cast<int>((drop - 56) * 1.15F / radius), radius, stones);
    });
}

Article medallion(Ink stone)
{
    return worn([=](const Brush& brush) {
        beads(brush, spread({{0, 94}, {19, 85}, {30, 66}}), 25, 1.7F, kGilt);
        castShadow(brush, ui::circle({0, 99}, 8));
        metal(brush, ui::star({0, 99}, 12, 9.5F, 7.5F), kGilt);
        bead(brush, {0, 99}, 4, stone);
    });
}

Article medals()
{
    return worn([](const Brush& brush) {
        // x is declared in the loop's initialiser, so it carries over from medal to medal: 36,
        // 43.5, 51. Ribbons are 6.5 wide, which leaves a gap of 1.
        for (float x = 36; const Ink ribbon : {kRuby, kTurquoise, kGilt}) {
            piece(brush, ui::rectangle(Box::at(x, 90, 6.5F, 7)), ribbon, 1);
            metal(brush, ui::star({x + 3.2F, 101.5F}, 5, 4.4F, 2.4F), kGilt);
            x += 7.5F;
        }
    });
}

Article lapelPin(Ink stone)
{
    // At y = 94 the lapel of jacket covers about x = 16 to 37, so the pin lands on it; the two
    // have to move together.
    return worn([=](const Brush& brush) { jewel(brush, {29, 94}, 2.3F, stone); });
}

} // namespace portraits
