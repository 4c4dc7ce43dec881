/*
 * Paints the eyes, brows, mouth and nose of a sitter from the measures of the face and the current
 * expression. lidsOf() and lipsOf() first work out the edges as lines, and the painting functions
 * then fill the areas between those lines, so a change of mood moves skin, lashes, teeth and
 * shadows together. The y axis points down, so raising something means subtracting. Shading
 * assumes light from the left.
 */
#include "assets/portraits/anatomy.h"

namespace portraits {
namespace {

constexpr Ink kLash{0x1a0e0c};
constexpr Ink kEyeWhite{0xf3ece4};
constexpr Ink kTeeth{0xf6f0e4};
constexpr Ink kThroat{0x3c1014};
constexpr Ink kTongue{0xb84a4c};

/// The edges of an eye's lids, from the inner corner outward.
struct Lids {
    Line upper;
    Line lower;
    Line crease;
};

Lids lidsOf(const Sitter& sitter, float side)
{
    const Face::Eyes& eyes = sitter.face.eyes;
    const Expression& mood = sitter.expression;
    constexpr std::array kAcross{-7.0F, -4.0F, 0.3F, 4.6F, 7.5F};
    // Both arches are 0 at the ends, so the upper and lower lid meet in the corners however wide
    // the eye is open.
    constexpr std::array kUpperArch{0.0F, 0.76F, 1.0F, 0.72F, 0.0F};
    constexpr std::array kLowerArch{0.0F, 0.6F, 1.0F, 0.8F, 0.0F};

    Lids lids;
    for (std::size_t i = 0; i < kAcross.size(); ++i) {
        const float across = kAcross[i];
        // A round eye keeps its height out towards the corners, an almond one narrows early.
        const float shape = (i == 1 || i == 3) ? 1 + 0.22F * eyes.roundness : 1;
        // The last term tilts the eye: even with no slant the outer corner lies about 0.9 units
        // above the inner one, before scaling by size.
        const auto at = [&](float y) {
            return eyeAt(sitter.face, side) +
                   eyes.size * Vec2{side * across, y + 0.6F - across * (0.06F + 0.13F * eyes.slant)};
        };
        // Squinting raises the lower lid: at an opening of 1, a squint of 0.35 takes the middle
        // from 2.4 to 1.7. Only widened lids push it down.
        const float lower = shape * kLowerArch[i] * (2.4F * eyes.opening - 2 * mood.squint + std::max(mood.lids, 0.0F));
        // The lid slopes as the brow above it does.
        const float slope = 1 - 0.065F * across * (mood.innerBrows - mood.outerBrows);
        const float open = -4.3F * shape * kUpperArch[i] * eyes.opening * slope;
        // Negative lids move the upper lid towards the lower one, and -1 shuts the eye; positive
        // ones raise it by up to 42 percent at 1.
        const float upper = mood.lids < 0 ? mix(open, lower, -mood.lids) : open * (1 + 0.42F * mood.lids);
        lids.upper.push_back(at(upper));
        lids.lower.push_back(at(lower));
        // The crease follows the higher of the open and the actual lid, so it stays in place when
        // the eye closes and the lid's skin fills the space below it.
        lids.crease.push_back(at(std::min(open, upper) - 0.7F - 1.5F * eyes.crease));
    }
    return lids;
}

void paintEye(const Brush& brush, const Sitter& sitter, float side)
{
    const Face& face = sitter.face;
    const Lids lids = lidsOf(sitter, side);
    const Expression& mood = sitter.expression;
    // The pupils move against the turn of the head, which keeps the look nearer the viewer: a turn
    // of -0.3 shifts them by +0.39.
    const Vec2 pupil =
        eyeAt(face, side) + Vec2{2.4F * mood.gaze.x - 1.3F * mood.turn, 1.4F * mood.gaze.y - 0.6F - 0.6F * mood.nod};
    const float radius = 3.45F * face.eyes.size;

    brush.fill(between(lids.crease, lids.upper), skinShade(face, 0.5F + face.eyes.kohl).faded(0.35F));
    brush.fill(taper(lids.crease, 0.9F), skinShade(face, 1.3F).faded(0.6F * std::min(face.eyes.crease, 1.0F)));
    // The iris, pupil and highlight are painted inside the fill, so the lids cut them off as they
    // close. The lid's shadow comes before the highlight, which would otherwise be dimmed.
    brush.fill(between(lids.upper, lids.lower), kEyeWhite.toward(face.skin, side > 0 ? 0.3F : 0.14F), [&] {
        const Ink iris = face.eyes.iris;
        brush.fill(ui::circle(pupil, radius), shade(iris, 1.3F));
        brush.fill(ui::circle(pupil, 0.82F * radius), ui::downward({shade(iris, 0.7F), iris, lit(iris, 0.9F)}));
        brush.fill(ui::circle(pupil, 0.44F * radius), kLash);
        brush.wash(ribbon(lids.upper, {2.6F, 2.6F}), kLash.faded(0.42F), 0.7F);
        brush.fill(ui::circle(pupil + Vec2{-1.1F, -0.9F}, 0.85F), Ink(0xffffff, 0.95F));
    });

    const float weight = (face.isWoman ? 1.55F : 1.15F) + 0.6F * face.eyes.kohl;
    const float wing = (face.isWoman ? 1.8F : 0.7F) + 3.5F * face.eyes.kohl;
    // The lid lines run from the inner corner outward, so back() is the outer corner, and the
    // extra point draws the lashes out and up beyond it.
    const Line lashes = joined(shifted(lids.upper, {0, -0.3F}), {lids.upper.back() + wing * Vec2{side, -0.35F}});
    brush.fill(taper(shifted(lids.lower, {0, 0.25F}), 0.8F + 0.5F * face.eyes.kohl),
               skinShade(face, 1.4F).toward(kLash, face.eyes.kohl).faded(0.7F));
    brush.fill(ribbon(lashes, {0.4F, 0.85F * weight, weight, 1.1F * weight, 0.1F}), kLash);
}

void paintBrow(const Brush& brush, const Sitter& sitter, float side)
{
    const Face& face = sitter.face;
    const Expression& mood = sitter.expression;
    // At 0.35 the brow on the right rises by a quirk of 0.35 while the left one sinks by 0.105.
    const float quirk = side > 0 ? mood.quizzical : -0.3F * mood.quizzical;
    const float inner = (mood.innerBrows > 0 ? 4.8F : 4.0F) * mood.innerBrows + 1.5F * quirk;
    const float outer = 3.2F * mood.outerBrows + 3.5F * quirk;
    // Lowering the inner brows flattens the arch, down to nothing at -1.
    const float arch = 1.5F * face.brows.arch * (1 + std::min(mood.innerBrows, 0.0F));
    // Taken for the positive side in both cases, since onSide() mirrors the finished spine.
    const float x = eyeAt(face, 1).x;
    const float gap = 2.4F * face.brows.gap;
    const float slope = 2.2F * face.brows.slope;
    const Line spine = shifted(onSide(side, {{x - 9.8F + gap + std::min(mood.innerBrows, 0.0F) * 1.6F, -8.4F - inner},
                                             {x - 3 + 0.4F * gap, -10 - 0.6F * arch - 0.5F * inner - 0.3F * outer},
                                             {x + 5, -10.8F - arch - outer - 0.5F * slope},
                                             {x + 12, -7.4F - 0.9F * outer - slope}}),
                               {0, face.isWoman ? -0.9F : 0});
    const float weight = face.brows.weight * (face.isWoman ? 2.1F : 3.2F);
    const Ink ink = shade(face.hair, 0.7F);
    brush.wash(ribbon(shifted(spine, {0, 0.8F}), {weight, weight, 0.6F * weight}), skinShade(face, 1.3F).faded(0.4F),
               1);
    // The gradient begins at 0 on the right side and at 1 on the left, so both brows fade in from
    // their inner ends.
    brush.fill(ribbon(spine, {0.8F * weight, weight, 0.85F * weight, 0.25F}),
               Paint(Paint::Kind::Linear, {0.5F - side / 2, 0}, {0.5F - side / 4, 0}, {ink.faded(0.6F), ink}));
}

void paintNose(const Brush& flat, const Sitter& sitter)
{
    const Face& face = sitter.face;
    const Face::Nose& nose = face.nose;
    const float base = noseBase(face) - 0.8F * sitter.expression.snarl;
    const float wing = 7.2F * nose.width * (1 + 0.08F * (std::abs(sitter.expression.smile) + sitter.expression.snarl));
    const float tip = base + 1.3F * nose.hook;
    // The tip stands out furthest, so it moves by the whole reach when the head turns and the body
    // by 0.4 of it. With a bridge of 1, a turn of 0.45 gives 0.99 and about 0.4.
    const float reach = 2.2F * nose.bridge * sitter.expression.turn;
    const Brush brush = flat.moved({0.4F * reach, 0});
    const Brush point = flat.moved({reach, 0});
    const Ink dark = skinShade(face);

    // Only the right flank gets this broad shadow; the left has a thin, weaker one.
    brush.wash(blob({{3.5, -5},
                     {2.4F + nose.hook + 0.4F * reach, 6},
                     {3 + 0.6F * reach, base - 7},
                     {wing - 2, base - 2},
                     {wing + 2.5F, base - 2},
                     {wing, base - 11},
                     {6.5, 2}}),
               dark.faded(0.25F + 0.33F * nose.bridge), 1.2F);
    brush.wash(taper({{-4, -3}, {-4.2F - nose.hook, 8}, {-wing + 0.5F, base - 3}}, 2.6F),
               dark.faded(0.24F * nose.bridge), 1.2F);
    brush.wash(
        blob({{-wing + 1, base - 1.5F}, {0, tip - 2.4F}, {wing, base - 2}, {wing - 1, base + 1.6F}, {2, tip + 3}}),
        dark.faded(0.6F), 1);
    point.wash(oval({0, tip - 5}, 0.7F * wing * nose.tip, 3.5F * nose.tip), Ink(0xd8483c, 0.14F), 2);
    point.wash(taper({{-0.8F - reach, -4}, {-0.9F, 7}, {-0.8F, tip - 5}}, 2.6F),
               skinLight(face).faded(0.75F * nose.bridge), 0.9F);
    point.wash(oval({-1, tip - 5.6F}, 0.33F * wing * nose.tip, 1.8F * nose.tip), skinLight(face).faded(0.85F), 0.9F);
    for (const float side : kSides) {
        brush.fill(
            taper(onSide(side, {{wing - 1.6F, base - 7}, {wing + 0.2F, base - 3.2F}, {wing - 1.6F, base - 0.2F}}), 1),
            skinShade(face, 1.25F).faded(side > 0 ? 0.75F : 0.55F));
        brush.fill(
            taper(onSide(side, {{wing - 1.4F, base - 0.9F}, {0.55F * wing, base - 1.4F}, {1.2F, tip + 0.2F}}), 1.8F),
            skinShade(face, 1.6F).faded(0.85F));
    }
}

/// Four lines from corner to corner: the outer and the inner edge of each lip.
struct Lips {
    Line top;
    Line upper;
    Line lower;
    Line bottom;
};

Lips lipsOf(const Sitter& sitter)
{
    const Expression& mood = sitter.expression;
    const Vec2 corner = mouthCorner(sitter);
    const float full =
        sitter.face.mouth.fullness * (1 + 0.2F * mood.pout - 0.18F * std::abs(mood.smile) - 0.15F * mood.snarl);
    const float middle = 34 + 0.9F * mood.smile - 1.2F * mood.gape - 1.4F * mood.snarl;
    // The opening between the lips: a gape of 0.95 alone gives 8.55 units.
    const float gap = 9 * mood.gape + 3.6F * mood.snarl;
    const auto edge = [&](float centre, float near, float far) {
        const auto at = [&](float share, float y) {
            // Squaring the share bends the lips mainly near the corners: at 0.24 a point takes 6
            // percent of the corner's height, at 0.88 already 77 percent.
            return Vec2{share * corner.x, y + mix(middle, corner.y, share * share)};
        };
        // The four lines end in the same corner points, so the shapes between them close without
        // gaps.
        return spread({at(0, centre), at(0.24F, near), at(0.62F, far), at(0.88F, 0.5F * far), corner});
    };
    const float lowerFar = gap * (0.8F - 0.15F * std::max(-mood.smile, 0.0F));
    const float bow = sitter.face.mouth.bow;
    return {edge((-2.3F + 1.1F * bow) * full, (-3.1F - 0.5F * bow) * full, -1.9F * full - 0.6F * mood.snarl),
            edge(0.5F, 0, -0.6F * mood.snarl), edge(0.5F + gap, 0.98F * gap, lowerFar),
            edge(gap + 4.7F * full, gap + 4.5F * full, lowerFar + 3 * full)};
}

void paintMouth(const Brush& brush, const Sitter& sitter)
{
    const Face& face = sitter.face;
    const Expression& mood = sitter.expression;
    const Lips lips = lipsOf(sitter);
    const Ink bare = skinShade(face, 0.25F).toward(0xb8404a, face.isWoman ? 0.42F : 0.22F);
    const Ink ink = bare.toward(face.mouth.paint.rgb, face.mouth.paint.alpha);
    const Vec2 lowest = along(lips.bottom, 0.5F);

    brush.wash(oval(lowest + Vec2{1, 1.8F}, 6.5F, 1.7F), skinShade(face).faded(0.55F), 1.2F);
    brush.wash(leaf({0, noseBase(face)}, along(lips.top, 0.5F) + Vec2{0, 1}, 2.6F), skinShade(face).faded(0.22F), 0.7F);
    // This covers the opening too; the throat is painted over it afterwards if the mouth is open.
    brush.fill(between(lips.top, lips.bottom), ui::rightward({lit(ink, 0.25F), ink, shade(ink, 0.35F)}));
    brush.fill(between(lips.top, lips.upper), shade(ink, 0.6F).faded(0.7F));
    brush.wash(oval(mix(along(lips.lower, 0.5F), lowest, 0.45F) - Vec2{1.5F, 0}, 3.6F, 0.8F),
               lit(ink, 1.8F).faded(0.6F), 0.6F);
    if (mood.gape + mood.snarl > 0.01F) {
        brush.fill(between(lips.upper, lips.lower), kThroat, [&] {
            brush.fill(oval(along(lips.lower, 0.5F) + Vec2{0, 1}, 6, 3.2F), kTongue);
            const Paint enamel = ui::rightward({shade(kTeeth, 0.6F), kTeeth, kTeeth, shade(kTeeth, 0.9F)});
            // Without a snarl this row lies wholly below the inner lip and is cut off by the fill
            // around it; a snarl of 1 lifts it 2 units into view.
            brush.fill(between(shifted(lips.lower, {0, -2 * mood.snarl}), lips.bottom), enamel);
            // The upper teeth hang 3.2 units below the lip, less when pouting: 1.85 at a pout of
            // 0.75.
            brush.fill(between(lips.top, shifted(lips.upper, {0, 3.2F - 0.6F * mood.snarl - 1.8F * mood.pout})),
                       enamel);
        });
    }
    brush.fill(ribbon(lips.upper, {0.9F, 1, 1, 1, 0.9F}), shade(ink, 1.35F).faded(0.9F));
    for (const Vec2 corner : {lips.upper.front(), lips.upper.back()})
        brush.wash(ui::circle(corner, 1.1F), skinShade(face, 1.4F).faded(0.6F), 0.7F);
}

} // namespace

void paintFeatures(const Brush& brush, const Sitter& sitter)
{
    for (const float side : kSides) {
        paintEye(brush, sitter, side);
        paintBrow(brush, sitter, side);
    }
    // The mouth comes before the nose, because its groove starts at the nose's base and the nose's
    // shadows must lie over that end.
    paintMouth(brush, sitter);
    paintNose(brush, sitter);
}

} // namespace portraits
