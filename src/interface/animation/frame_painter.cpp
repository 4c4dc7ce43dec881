/*
 * Turns an animation set, a pose and a point into pixels, and adds the area it touches to what the
 * painter has covered. The instance and centred variants work out arguments and pass them to the
 * first draw, so palettes, shadows and coverage are handled in one place.
 */
#include "interface/animation/frame_painter.h"

#include "interface/style/interface_art.h"
#include "platform/process.h"

namespace interface {
namespace {

using engine::Point;
using engine::Rect;

// The default clip may itself be null, so both callers test the result.
Clip* clipFor(const AnimationData& set, Action action)
{
    if (set.hasAction(action))
        return set.clip(action);
    platform::debugLine("Call to drawInit (...) FAILED!!!\n");
    return set.clip(Action::Default);
}

Point middleOf(engine::Size size)
{
    return {size.width / 2, size.height / 2};
}

} // namespace

void FramePainter::draw(const AnimationData& set, Pose pose, const Livery& livery, Point at)
{
    Clip* clip = clipFor(set, pose.action);
    if (!clip)
        return;
    const engine::Sprite& picture = clip->picture(pose.direction, pose.frame);
    const engine::Palette& palette = clip->palette(m_art.playerColours, livery);
    const Point corner = at - scaled(middleOf(picture.size()));

    if (!set.hasShadowPixels())
        picture.drawScaled(m_canvas, corner, m_scale, palette);
    else if (m_scale.denominator > 1)
        picture.drawShadowedScaled(m_underlay, m_canvas, corner, m_art.explosionColours, m_scale, palette);
    else
        picture.drawShadowed(m_underlay, m_canvas, corner, m_art.explosionColours, palette);

    // Scaling may round outwards.
    cover(Rect::at(corner + scaled(picture.offset()), engine::scaled(picture.storedSize(), m_scale)).inflated(1, 1));
}

void FramePainter::draw(const AnimationInstance& instance, const Livery& livery, Point at)
{
    if (const AnimationData* set = instance.set())
        draw(*set, {instance.action(), instance.direction(), instance.frame()}, livery, at);
}

void FramePainter::drawCentred(const AnimationData& set, Pose pose, const Livery& livery, Point centre)
{
    Clip* clip = clipFor(set, pose.action);
    if (!clip)
        return;
    const engine::Sprite& picture = clip->picture(pose.direction, pose.frame);
    // With a 100 by 100 box and a 20 by 20 picture stored at (60, 50), the picture's middle lies
    // (10, 10) from the box's, so the box goes that much further up and left.
    const Point centreOffset = picture.offset() + middleOf(picture.storedSize()) - middleOf(picture.size());
    draw(set, pose, livery, centre - scaled(centreOffset));
}

// Goes through the size scaling, so that offsets round as sizes do.
Point FramePainter::scaled(Point offset) const
{
    const engine::Size size = engine::scaled({offset.x, offset.y}, m_scale);
    return {size.width, size.height};
}

} // namespace interface
