#pragma once

#include "interface/animation/change_finder.h"
#include "interface/animation/map_cast.h"
#include "interface/context.h"
#include "platform/backend.h"

#include <functional>

namespace interface {

/// Whether a wait in the player's own turn dispatches their input too. Otherwise that stays queued, and only the window
/// is kept alive. Outside that turn every wait on the bare map dispatches it.
enum class Pump { No, Yes };

/// Draws the frames of the map, and is the only place that paces them. Whatever shows an action sets up its figures,
/// and then waits here; the waits sleep between frames, and end early when the game is left.
class Animator : private GameListener {
public:
    static constexpr engine::Milliseconds kFrameInterval = 16;

    explicit Animator(Context& context);

    Context& context() const { return m_context; }
    AnimationManager& manager() { return m_manager; }
    Figures& figures() { return m_figures; }
    MapCast& cast() { return m_cast; }
    AnimationInstance& animationOf(const rules::Unit& unit) { return m_figures.of(unit).animation; }
    /// Whether there is a game on the screen that is not being left.
    bool isShowing() const;

    // Frames.

    /// One frame. Outside the player's turn it is drawn only when the map is stale or a message is up.
    void step();
    /// One frame, whoever's turn it is.
    void renderFrame();

    // Waits.

    /// Draws frames for as long as the condition holds.
    void runWhile(const std::function<bool()>& condition, Pump pump = Pump::No);
    /// Draws at least one.
    void waitMs(engine::Milliseconds duration, Pump pump = Pump::No);
    /// Has the unit play an action to its last frame (fortifying, to the one before). One that is out of view or lacks
    /// the animation gets six frames' pause instead.
    void waitForUnit(const rules::Unit& unit, Action action, Pump pump = Pump::No);
    /// Until an animation in view has reached the last frame of the action that it is playing, or the frame that many
    /// before it.
    void waitForEnd(const AnimationInstance& animation, Pump pump = Pump::No, int framesLeftOut = 0);

    // Moves.

    /// Takes on a unit whose figure has been given a target, and keeps it `animating` until it is there. Beyond 512 at
    /// once, one is not taken on.
    void queueUnit(rules::Unit& unit);
    /// Draws frames until no unit is on its way.
    void finishMoves();
    /// The unit is leaving the game.
    void removeAnimatedUnit(const rules::Unit& unit);

    // Pictures for others.

    /// The selection marker, still, around a point of the layer.
    void drawGoToMarker(engine::Point centre);
    /// The unit standing in the middle of the area. False when it has no animation.
    bool drawPortrait(const rules::Unit& unit, engine::Canvas& canvas, const engine::Rect& area);

    /// The screen turns white, and shakes until it has faded again.
    void flash();

    /// Set while the player has no unit to attend to, or another screen lies over the map.
    bool markerHidden = false;

private:
    void onGameEntered(GameOrigin origin) override;
    void onGameLeft() override;

    void processRunningUnits();
    float takeElapsedTime();
    engine::Rect drawLayer();
    FramePainter layerPainter() const;
    void present(const std::vector<engine::Rect>& changes, bool viewChanged);
    void presentBlast(int faded);
    void drawFrameAndRest(platform::Microseconds atMostUntil, Pump pump);

    Context& m_context;
    AnimationManager m_manager;
    Figures m_figures;
    MapCast m_cast;
    std::vector<rules::Unit*> m_running;

    platform::Microseconds m_lastFrame = 0;
    bool m_drawing = false;
    /// What the last frame drew on the layer.
    engine::Rect m_dirty;
    ChangeFinder m_changes;

    std::optional<platform::Microseconds> m_flashStart;
    bool m_shaken = false;
};

} // namespace interface
