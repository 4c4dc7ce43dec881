/*
 * Paints the bare torso and the modelled head, and works out the landmarks that other parts of a
 * portrait are fitted to. Coordinates start midway between the eyes, with y growing downwards, so
 * the crown is at -47 and a resting chin near 54. Outlines are given as a right half and mirrored.
 * The landmarks are computed from both face and expression, so jaw and mouth shift with the mood.
 * Paint goes on in layers: a filled shape, soft washes cut to that shape, then a thin outline.
 */
#include "assets/portraits/anatomy.h"

namespace portraits {
namespace {

constexpr Ink kBlush{0xd8483c};
constexpr Ink kRimLight{0xffe6c8};

// The list runs from the crown down to the cheekbone, and jawLine carries it on to the chin, so an
// open mouth or heavy jowls change the whole outline.
Path headOutline(const Sitter& sitter)
{
    const float cheekbones = sitter.face.skull.cheekbones;
    return symmetric(joined({{0, -47}, {19, -43}, {31, -30}, {34.5F + 0.8F * cheekbones, -13}}, jawLine(sitter)));
}

void paintEar(const Brush& brush, const Face& face, float side)
{
    const Path ear =
        blob(onSide(side, {{32, 2}, {35.5, -2}, {38.6, -0.5}, {38.8, 7}, {36.5, 15}, {33.5, 18.5}, {30, 15}}));
    // The light comes from the left, so the right ear gets a depth of 0.55 and the left one 0.12.
    brush.fill(ear, skinShade(face, side > 0 ? 0.55F : 0.12F).toward(kBlush, 0.08F));
    brush.stroke(ear, skinShade(face, 1.2F).faded(0.7F), 0.6F);
    brush.fill(taper(onSide(side, {{34, 3}, {36.3, 0.5}, {36.8, 6}, {34.3, 13}}), 2),
               skinShade(face, 1.1F).faded(0.6F));
}

/// The large planes: the side in shade, the sockets, the cheekbones, the brow and the chin.
void modelSkin(const Brush& brush, const Sitter& sitter, const Path& outline)
{
    const Face& face = sitter.face;
    // A full smile raises the washes on the cheeks by 2.5; a negative smile is cut off at 0 and
    // does not lower them.
    const float lift = 2.5F * std::max(sitter.expression.smile, 0.0F);
    // Cheeks of 0.4 with cheekbones at 0 give 0.3, and cheekbones of 1 raise that to 0.6. A larger
    // value draws the shaded side inwards and darkens the wash below the cheekbone.
    const float hollow = 0.5F - 0.5F * face.skull.cheeks + 0.3F * std::max(face.skull.cheekbones, 0.0F);
    const float firmness = face.isWoman ? 0.65F : 1;
    const Ink dark = skinShade(face);

    // Darkens what lies outside the moved outline. Shifting it up by 1.5 leaves the strip along
    // the chin uncovered, so the shade is widest there.
    brush.washAround(outline.moved({0.5F, -1.5F}), dark.faded(0.5F), 3.5F);
    // Reaches well beyond the face on the right; the fill in paintHead cuts it off at the outline.
    brush.wash(blob({{17, -50},
                     {25, -27},
                     {25, -12},
                     {27, -1},
                     {29, 9},
                     {26 - 6 * hollow, 23},
                     {19, 38},
                     {9, 54},
                     {20, 64},
                     {52, 30},
                     {50, -44}}),
               dark.faded(0.62F), face.isWoman ? 4 : 2.8F);
    brush.wash(oval({-7, -22}, 16, 8), skinLight(face).faded(0.6F), 4.5F);
    brush.wash(oval({-2, 46 + 3 * sitter.expression.gape}, 6, 3), skinLight(face).faded(0.45F), 2);
    for (const float side : kSides) {
        const Vec2 eye = eyeAt(face, side);
        const float socket = (side > 0 ? 0.5F : 0.36F) * firmness * (0.5F + 0.5F * face.nose.bridge);
        brush.wash(blob(onSide(side, {{5, -7}, {15, -8}, {26, -5}, {23, 2}, {14, 5.5}, {6.5, 3}})), dark.faded(socket),
                   2.2F);
        brush.wash(oval({side * 20, 17 - lift}, 9, 6.5F),
                   kBlush.faded((face.isWoman ? 0.2F : 0.12F) + 0.3F * sitter.expression.flush), 4);
        brush.wash(oval({eye.x + side * 3 - 2, 10.5F - lift}, 7, 3.2F), skinLight(face).faded(side > 0 ? 0.25F : 0.55F),
                   2.4F);
        brush.wash(taper(onSide(side, {{33, 14}, {26, 24}, {22, 38}}), 6), dark.faded(0.4F * hollow * firmness), 2.6F);
    }
    brush.wash(oval({0, -6}, 30, 26), kBlush.faded(0.16F * sitter.expression.flush), 8);
    // Shifting the outline left by 1.7 uncovers a sliver at the right edge, where a thin light
    // falls. It comes last so that the shade does not cover it.
    brush.washAround(outline.moved({-1.7F, 0.6F}), kRimLight.faded(0.3F), 0.8F);
}

/// The lines that age leaves and that a mood makes.
void paintCreases(const Brush& brush, const Sitter& sitter)
{
    const Face& face = sitter.face;
    const Expression& mood = sitter.expression;
    // Callers subtract a threshold from the depth, so a line appears only once age or mood is
    // strong enough. A calm man of age 0.55 gets forehead lines of 0.6 * 0.55 - 0.15 = 0.18; for a
    // woman the age counts as about 0.25, the result is just below 0, and nothing is drawn.
    const auto crease = [&](const Line& line, float depth, float width = 1.2F) {
        if (depth > 0.02F)
            brush.wash(taper(line, width), skinShade(face, 1.15F).faded(std::min(depth, 0.75F)), 0.4F * width);
    };
    const float firmness = face.isWoman ? 0.45F : 1;
    const float years = face.age * firmness;
    const float worry = std::max(mood.innerBrows, 0.0F);
    const float frown = std::max(-mood.innerBrows, 0.0F);
    const Vec2 corner = mouthCorner(sitter);

    for (const float y : {-19.0F, -23.5F})
        crease(spread({{0, y - 1.5F * worry + frown}, {9, y - 0.6F}, {20, y + 1}}),
               0.6F * years - 0.15F + 0.35F * worry * firmness);
    for (const float side : kSides) {
        // Measured on the right eye for both sides, because onSide does the mirroring.
        const float eye = eyeAt(face, 1).x;
        const float nose = 7.5F * face.nose.width;
        crease(onSide(side, {{2, -15}, {2.4, -9}, {4, -3}}), 0.8F * frown * firmness + 0.3F * years - 0.1F, 1.5F);
        crease(
            onSide(
                side,
                {{nose - 1, noseBase(face) - 7}, {corner.x + 1.5F, 26}, corner + Vec2{3.5, 1}, corner + Vec2{2.5, 8}}),
            0.6F * years + firmness * (0.4F * std::abs(mood.smile) + 0.3F * mood.snarl), 2);
        crease(onSide(side, {{eye - 6, 4}, {eye, 7.5}, {eye + 8, 5.5}}), 0.7F * years + 0.25F * mood.squint - 0.1F);
        for (const float fan : {-1.5F, 3.0F})
            crease(onSide(side, {{eye + 8.5F, 0.5F}, {eye + 15, fan}}), 0.6F * years + 0.3F * mood.squint - 0.2F, 1);
        // Age marks: a bag under the eye, the lines from the mouth to the chin, a hollow at the temple.
        crease(onSide(side, {{eye - 5, 7.5}, {eye + 1, 11.5}, {eye + 8, 9}}), 0.8F * years - 0.25F, 1.4F);
        crease(onSide(side, {corner + Vec2{0.5, 2.5}, corner + Vec2{2, 8}, corner + Vec2{4.5, 15}}),
               0.9F * years - 0.35F, 1.6F);
        crease(onSide(side, {{29, -24}, {31.5, -16}, {31, -7}}), 0.7F * years - 0.3F, 3);
    }
}

} // namespace

Ink skinShade(const Face& face, float depth)
{
    // Depth scales the step towards the dark red: 0.52 of the way at 1, and about 0.68 at the 1.3
    // used for outlines.
    return face.skin.toward(0x3c0a08, 0.52F * depth).vivid(1, 1 + 0.2F * depth);
}

Ink skinLight(const Face& face)
{
    return face.skin.vivid(1.14F, 1).toward(0xffe4c4, 0.32F);
}

Line jawLine(const Sitter& sitter)
{
    const Face::Skull& skull = sitter.face.skull;
    // The chin drops by the full amount, the point at the jaw's angle by 0.4 of it and the upper
    // two not at all, so the mouth opens without stretching the cheeks.
    const float drop = 3.5F * sitter.expression.gape;
    const float jaw = skull.jaw - (sitter.face.isWoman ? 0.55F : 0);
    const float plump = std::max(skull.cheeks, 0.0F);
    // With the years a man's jaw softens into jowls.
    const float jowls = sitter.face.isWoman ? 0 : std::max(sitter.face.age - 0.5F, 0.0F);
    // A strong chin is broader and flatter: at 1 its middle rises to 53 while the point beside it
    // sinks to 53.4, before jaw and drop are added.
    const float chin = skull.chin;
    return {{34.5F + 1.6F * skull.cheekbones, 2},
            {33 + 2.4F * skull.cheeks + 0.6F * jaw + 0.8F * skull.cheekbones, 17},
            {28 + 3.2F * jaw + 3 * plump + 2 * jowls, 34 + 2 * jaw + 0.4F * drop + 2 * jowls},
            {19.5F + 3 * jaw + 3 * plump + 0.8F * chin + 3 * jowls, 45.5F + 1.2F * jaw + plump + drop + 2 * jowls},
            {9.5F + 2.5F * jaw + plump + 3.2F * chin, 52.7F + 0.4F * jaw + 0.7F * chin + drop},
            {0, 54.3F + drop - 1.3F * chin}};
}

Vec2 eyeAt(const Face& face, float side)
{
    return {side * 15.2F * face.eyes.spacing, 0};
}

float noseBase(const Face& face)
{
    return 22.5F * face.nose.length;
}

Vec2 mouthCorner(const Sitter& sitter)
{
    const Expression& mood = sitter.expression;
    // Only a positive smile widens the mouth. A smile of 1 on a mouth of width 1.2 puts the corner
    // at about 17.8, 30.4; a smile of -1 leaves it at 14.2 and lowers it to 37.2.
    const float stretch = 1 + 0.26F * std::max(mood.smile, 0.0F) + 0.12F * mood.snarl - 0.42F * mood.pout;
    return {11.8F * sitter.face.mouth.width * stretch,
            34 - (mood.smile > 0 ? 3.6F : 3.2F) * mood.smile + 2.5F * mood.gape * mood.pout};
}

Brush atEars(const Brush& brush, const Sitter& sitter)
{
    // The ears slide against the turn: a turn of -0.5 moves them by +2.
    return brush.moved({-4 * sitter.expression.turn, 0});
}

Path shoulders(const Line& neckline)
{
    // Slope points that are no farther out than the end of the neckline are dropped, so the
    // outline does not double back. Those below 100 stay, since they close the shape at the
    // bottom. The neckline must not be empty.
    const Line slope{{38, 69}, {66, 78}, {82, 94}, {90, 140}, {90, 140}, {0, 140}};
    Line outline = joined(neckline, {neckline.back()});
    std::copy_if(slope.begin(), slope.end(), std::back_inserter(outline),
                 [&](Vec2 point) { return point.x > neckline.back().x || point.y > 100; });
    return symmetric(outline);
}

void paintTorso(const Brush& brush, const Face& face)
{
    // The neck begins at 20, well above the chin, so the torso has to be painted before the head
    // that hides its upper end.
    const Path torso =
        symmetric({{0, 20}, {19, 20}, {19, 44}, {20, 58}, {27, 66}, {40, 72}, {64, 80}, {79, 96}, {86, 140}, {0, 140}});
    const Ink dark = skinShade(face);
    brush.fill(torso, skinShade(face, 0.08F), [&] {
        brush.washAround(torso.moved({-8, 0}), dark.faded(0.6F), 4);
        // The shadow that the head casts on the neck; its lower edge moves with the length of the
        // skull.
        brush.wash(blob({{-24, 30}, {-19, 50}, {-4, 61 * face.skull.length}, {10, 66}, {24, 60}, {24, 30}}),
                   dark.faded(0.75F), 2.2F);
        for (const float side : kSides) {
            brush.wash(taper(onSide(side, {{58, 88}, {59, 104}, {62, 130}}), 5), dark.faded(0.4F), 2.5F);
            brush.wash(oval({side * 46 - 6, 84}, 20, 4), skinLight(face).faded(0.4F), 3);
            brush.wash(taper(onSide(side, {{16, 54}, {10, 68}, {4, 78}}), 2.5F), dark.faded(0.25F), 1.4F);
            brush.wash(taper(onSide(side, {{4, 81}, {18, 80}, {42, 78}}), 2.5F), dark.faded(0.4F), 1.2F);
        }
    });
    brush.stroke(torso, skinShade(face, 1.3F).faded(0.6F), 0.6F);
}

void paintHead(const Brush& brush, const Sitter& sitter)
{
    // The ears go first, so that the face covers their inner edges.
    for (const float side : kSides)
        paintEar(atEars(brush, sitter), sitter.face, side);
    const Path outline = headOutline(sitter);
    brush.fill(outline, sitter.face.skin, [&] {
        modelSkin(brush, sitter, outline);
        paintCreases(brush, sitter);
    });
    brush.stroke(outline, skinShade(sitter.face, 1.3F).faded(0.7F), 0.65F);
}

} // namespace portraits
