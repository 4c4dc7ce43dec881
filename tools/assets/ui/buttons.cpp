/*
 * Paints buttons and switches in their four looks. `button` lays down the outline, rim and face
 * and returns the face's box, which the other buttons use to place an emblem, arrow or stroked
 * mark, so a sign sinks along with a pressed face. Switches draw a hollow instead and add their
 * mark only when selected. `tonesFor` derives the colours of a look for both kinds.
 */
#include "assets/ui/buttons.h"

namespace ui {
namespace {

/// The share of a face's shorter side that its sign takes.
constexpr float kEmblemShare = 0.8F;
constexpr float kMarkShare = 0.5F;

Tones signTones(Look look, const ButtonStyle& style)
{
    // Judged by the green channel of the style's own tone, not of the look's, so hovering or
    // pressing can't flip a sign between dark and light.
    const bool isFaceLight = (style.face.light.rgb >> 8 & 0xFF) > 0xC0;
    if (isFaceLight)
        return look == Look::Disabled ? Tones{kSepia, kSepia} : Tones{kInk.lighter(0.1F), kInk};
    return tonesFor(look, look == Look::Pressed ? kBrightGold : kIvory);
}

void markButton(Drawing& drawing, const Box& box, Look look, const ButtonStyle& style, Path (*mark)(const Box&))
{
    const Box face = button(drawing, box, look, style);
    const Path sign = mark(face.square(kMarkShare));
    // A seventh of the face but never under 2: a face of 28 gets 4, and one of 10 gets 2.
    const float width = std::max(2.0F, face.shorterSide() / 7);
    drawing.stroke(sign.moved({0, 1}), kOutline.faded(0.6F), width);
    drawing.stroke(sign, signTones(look, style).light, width);
}

/// The hollow in which a switch shows its state.
void socket(Drawing& drawing, const Box& box, Look look, float radius)
{
    const bool isHovered = look == Look::Hovered;
    const float rim = box.shorterSide() < 14 ? 1.8F : 2.4F;
    const Path hollow = rounded(box.inset(rim), radius - rim);
    drawing.fill(rounded(box, radius), isHovered ? kAccent : kGold.dark.darker(0.35F));
    drawing.fill(rounded(box.inset(1), radius - 1), sheen(isHovered ? kBrightGold : tonesFor(look, kGold)));
    // For a switch `Pressed` means selected, so the hollow keeps its normal tone and leaves the
    // mark to show the state.
    drawing.fill(hollow,
                 isHovered ? Ink(0xffe9a8) : tonesFor(look == Look::Disabled ? look : Look::Normal, kIvory).light);
    drawing.innerShadow(hollow, kInk.faded(0.6F), 0.9F, {0.3F, 0.8F});
}

} // namespace

Tones tonesFor(Look look, const Tones& tones)
{
    switch (look) {
    case Look::Normal: break;
    case Look::Hovered: return {tones.light.vivid(1.4F, 1.05F), tones.middle().vivid(1.1F, 1.1F)};
    case Look::Pressed: return {tones.light.darker(0.12F), tones.dark.darker(0.2F)};
    case Look::Disabled: return {tones.light.toward(kGrey.light, 0.65F), tones.dark.toward(kGrey.dark, 0.55F)};
    }
    return tones;
}

Box button(Drawing& drawing, const Box& box, Look look, const ButtonStyle& style)
{
    // The limit turns `kRound` into half the shorter side: a box of 120 by 30 gets 15, a pill.
    // Each inner layer takes its inset off the radius, which keeps the corners concentric.
    const float radius = std::min(style.radius, box.shorterSide() / 2);
    const float rim = box.shorterSide() < 24 ? 2 : 3;
    const Box faceBox = box.inset(rim);
    const Path face = rounded(faceBox, radius - rim);
    const Tones tones = tonesFor(look, style.face);
    const bool isPressed = look == Look::Pressed;

    drawing.fill(rounded(box, radius), kOutline);
    drawing.fill(rounded(box.inset(1), radius - 1), sheen(tonesFor(look, style.rim)));
    if (isPressed) {
        // Dark at the top, and shaded from within, so that the face looks sunken.
        drawing.fill(face, downward({tones.dark, tones.middle()}));
        drawing.innerShadow(face, kBlack.faded(0.7F), 1.2F, {0.5F, 1.2F});
    } else {
        drawing.fill(face, tones.paint());
        drawing.emboss(face, 2, 0.35F);
    }
    drawing.stroke(face, kOutline.faded(0.35F), 0.8F);
    // Only the returned box moves down a pixel; the painted face stays where it is.
    return isPressed ? faceBox.moved({0, 1}) : faceBox;
}

void emblemButton(Drawing& drawing, const Box& box, Look look, std::string_view emblem, const ButtonStyle& style)
{
    const Box face = button(drawing, box, look, style);
    relief(drawing, Emblem(emblem, face.square(kEmblemShare)), signTones(look, style));
}

void arrowButton(Drawing& drawing, const Box& box, Look look, Direction direction, const ButtonStyle& style)
{
    const Box face = button(drawing, box, look, style);
    // The floor of 5 keeps the arrow legible on tiny buttons.
    const float side = std::max(5.0F, face.shorterSide() * 0.6F);
    drawing.fill(arrowhead(Box::around(face.centre(), side), direction), signTones(look, style).light);
}

void confirmButton(Drawing& drawing, const Box& box, Look look, float radius)
{
    markButton(drawing, box, look, {kGreen, radius}, tick);
}

void cancelButton(Drawing& drawing, const Box& box, Look look, float radius)
{
    markButton(drawing, box, look, {kRed, radius}, cross);
}

void checkBox(Drawing& drawing, const Box& box, Look look)
{
    socket(drawing, box, look, 3);
    if (look == Look::Pressed)
        drawing.stroke(tick(box.square(0.5F)), kAccent, box.shorterSide() / 6.5F);
}

void radioButton(Drawing& drawing, const Box& box, Look look)
{
    socket(drawing, box, look, box.shorterSide() / 2);
    if (look == Look::Pressed)
        drawing.fill(ellipse(box.square(0.56F)), outward({0xf08a6a, kRed.light, kRed.dark}, 0.8F, {0.35F, 0.3F}));
}

} // namespace ui
