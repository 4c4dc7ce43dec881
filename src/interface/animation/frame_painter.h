#pragma once

#include "engine/graphics/canvas.h"
#include "interface/animation/animation_instance.h"

namespace interface {

struct InterfaceArt;

/// One picture of an animation set.
struct Pose {
    Action action = Action::Default;
    int direction = core::kSouthEast;
    int frame = 0;
};

/// Draws the frames of animations on a canvas, and remembers how much of it they have covered.
class FramePainter {
public:
    /// Where `canvas` is transparent, shadows fall on what `underlay` shows.
    FramePainter(const InterfaceArt& art, const engine::Canvas& underlay, engine::Canvas& canvas,
                 engine::DrawScale scale = {})
        : m_art(art), m_underlay(underlay), m_canvas(canvas), m_scale(scale)
    {}

    /// `at` is the middle of the frame's box, where a figure has its feet. An action that the set lacks is drawn as
    /// the default one.
    void draw(const AnimationData& set, Pose pose, const Livery& livery, engine::Point at);
    /// As the instance stands now; nothing while it is unbound.
    void draw(const AnimationInstance& instance, const Livery& livery, engine::Point at);
    /// So that the picture itself, rather than its box, has its middle at `centre`.
    void drawCentred(const AnimationData& set, Pose pose, const Livery& livery, engine::Point centre);

    engine::Canvas& canvas() const { return m_canvas; }
    /// An offset at full size as it is drawn here.
    engine::Point scaled(engine::Point offset) const;

    /// Notes what has been drawn on the canvas by other means.
    void cover(const engine::Rect& area) { m_covered = m_covered.united(area.intersected(m_canvas.bounds())); }
    const engine::Rect& covered() const { return m_covered; }

private:
    const InterfaceArt& m_art;
    const engine::Canvas& m_underlay;
    engine::Canvas& m_canvas;
    engine::DrawScale m_scale;
    engine::Rect m_covered;
};

} // namespace interface
