#pragma once

#include "interface/animation/figures.h"
#include "interface/animation/frame_painter.h"

#include <vector>

namespace interface {

class Context;

/// Everything that stands or moves on the map's layer in one frame: the unit on top of each stack in view, the cities'
/// effects, the selection marker, and whatever a sequence has added.
class MapCast {
public:
    MapCast(Context& context, Figures& figures);

    void loadMarker(AnimationManager& manager);
    void clear();

    /// Looks anew at what is in view.
    void gatherVisibleUnits();
    void forgetVisibleUnit(const rules::Unit& unit);
    /// Whether it was in the last frame, itself or as the member that its army shows.
    bool isListed(const rules::Unit& unit) const;

    /// Has the unit drawn above all others, wherever its figure is and whoever may see it.
    void addExtraUnit(const rules::Unit& unit) { m_extraUnits.push_back(&unit); }
    void removeExtraUnit(const rules::Unit& unit) { std::erase(m_extraUnits, &unit); }
    /// An effect is drawn only while it does something other than its default. It belongs to the caller.
    void addExtraAnimation(AnimationInstance& effect, Livery livery) { m_extraEffects.push_back({&effect, livery}); }
    void removeExtraAnimation(const AnimationInstance& effect);

    void advance(float elapsed);
    void draw(FramePainter& painter, bool withMarker);
    /// The selection marker around a point, at that frame.
    void drawMarker(FramePainter& painter, engine::Point at, int frame) const;

private:
    struct Effect {
        AnimationInstance* animation;
        Livery livery;
    };

    void gatherStack(core::TilePos pos);
    bool isExtra(const rules::Unit& unit) const;
    bool isConcealed(const rules::Unit& unit, const Figure& figure) const;
    /// `across` moves it to one of the world's repeats.
    void drawUnit(FramePainter& painter, const rules::Unit& unit, bool withMarker, engine::Point across);
    void drawColourDisc(FramePainter& painter, const Livery& livery, engine::Point at) const;
    void drawFigure(FramePainter& painter, const rules::Unit& unit, engine::Point at);
    void drawBar(FramePainter& painter, const rules::Unit& unit, engine::Point at) const;
    engine::Point toScreen(engine::Point mapPixel) const;

    Context& m_context;
    Figures& m_figures;
    AnimationInstance m_marker;
    std::vector<const rules::Unit*> m_units; ///< Back to front.
    std::vector<const rules::Unit*> m_extraUnits;
    std::vector<Effect> m_effects;
    std::vector<Effect> m_extraEffects;
};

} // namespace interface
