#include "assets/portraits/person.h"

#include "assets/portraits/anatomy.h"

namespace portraits {
namespace {

/// Where the head pivots on the neck.
constexpr Vec2 kPivot{0, 48};

/// The middle of the face moves furthest when the head turns or nods, and its edge not at all.
Vec2 posed(Vec2 point, const Sitter& sitter)
{
    constexpr float kRadius = 41;
    constexpr float kLargestTurn = 8;
    constexpr float kLargestNod = 4;
    const Expression& pose = sitter.expression;
    const float nearness = std::max(1 - kit::square(point.x / kRadius), 0.0F);
    point += nearness * Vec2{kLargestTurn * pose.turn, kLargestNod * pose.nod};
    point.x *= sitter.face.skull.width;
    point.y *= point.y > 0 ? sitter.face.skull.length * (sitter.face.isWoman ? 0.92F : 0.98F) : 1;

    // Long hair lies on the shoulders, and does not swing with the head.
    const float freedom = kit::smoothStep(90, 50, point.y);
    const Vec2 arm = point - kPivot;
    return point + kit::perpendicular(arm) * (kit::radians(pose.tilt) * freedom);
}

/// A mood on a face with a bearing of its own. What cannot go below nothing (an open mouth, bared teeth, a blush)
/// stops there, so that a close-mouthed face still opens it to laugh but does not swallow its lips at rest.
Expression worn(const Expression& mood, const Expression& bearing)
{
    using E = Expression;
    Expression sum = mood;
    sum.gaze += bearing.gaze;
    for (float E::*measure : {&E::smile, &E::gape, &E::snarl, &E::pout, &E::innerBrows, &E::outerBrows, &E::quizzical,
                              &E::lids, &E::squint, &E::flush, &E::turn, &E::nod, &E::tilt})
        sum.*measure += bearing.*measure;
    for (float E::*measure : {&E::gape, &E::snarl, &E::pout, &E::flush, &E::squint})
        sum.*measure = std::max(sum.*measure, 0.0F);
    sum.smile = std::clamp(sum.smile, -1.0F, 1.0F);
    sum.lids = std::clamp(sum.lids, -1.0F, 1.2F);
    return sum;
}

} // namespace

void paintPerson(ui::Drawing& drawing, const Framing& framing, const Person& person, const Expression& expression)
{
    const Expression mood = worn(expression, person.face.bearing);
    const Sitter sitter{person.face, mood};
    const Vec2 build{person.face.skull.width * (person.face.isWoman ? 0.87F : 1.03F),
                     person.face.isWoman ? 0.92F : 0.96F};
    const auto framed = [&](Vec2 point) { return framing.eyes + point * framing.scale; };
    const Brush head(
        drawing, [&](Vec2 point) { return framed(posed(point, sitter)); }, framing.scale);
    const Brush body(
        drawing, [&](Vec2 point) { return framed(point * build); }, framing.scale);
    const auto paintLayer = [&](Article::Painter Article::*layer, const Brush& brush) {
        for (const Article& article : person.outfit) {
            if (article.*layer)
                (article.*layer)(brush, sitter);
        }
    };

    head.apart([&] {
        paintLayer(&Article::behind, head);
        paintTorso(body, person.face);
        paintLayer(&Article::body, body);
        paintLayer(&Article::beside, head);
        paintHead(head, sitter);
        paintLayer(&Article::cheeks, head);
        paintFeatures(head, sitter);
        paintLayer(&Article::front, head);
    });
}

} // namespace portraits
