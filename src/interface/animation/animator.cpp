#include "interface/animation/animator.h"

#include "base/scoped_value.h"
#include "engine/engine.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_messages.h"
#include "interface/map/map_view.h"
#include "interface/orders/map_overlays.h"
#include "interface/orders/orders.h"
#include "interface/style/colours.h"
#include "platform/process.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"

namespace interface {
namespace {

using engine::Rect;
using platform::kMillisecond;
using platform::Microseconds;
using rules::Unit;

constexpr Microseconds kFramePeriod = Animator::kFrameInterval * kMillisecond;
/// After a longer gap between two frames, animations go on by the fallback step rather than jump.
constexpr Microseconds kLongestStep = 500 * kMillisecond;
constexpr Microseconds kFallbackStep = 33 * kMillisecond;

constexpr int kGoToMarkerFrame = 1;
constexpr int kFramesToTakeUpAction = 6;
/// Any more are not waited for.
constexpr std::size_t kMostRunningUnits = 512;
/// A unit that fortifies is let go as it settles into its pose.
constexpr int kFortifyFramesLeftOut = 1;
constexpr Microseconds kFlashDuration = 1200 * kMillisecond;
constexpr int kShakeReach = 2;

Microseconds now()
{
    return platform::backend().now();
}

} // namespace

Animator::Animator(Context& context)
    : GameListener(context), m_context(context), m_manager(context), m_figures(m_manager, context.rand()),
      m_cast(context, m_figures)
{}

bool Animator::isShowing() const
{
    return m_context.isPlaying() && !m_context.host().quitGame;
}

void Animator::onGameEntered(GameOrigin)
{
    m_cast.loadMarker(m_manager);
    for (Unit& unit : m_context.game().units)
        unit.animating = false;
}

void Animator::onGameLeft()
{
    m_running.clear();
    m_cast.clear();
    m_figures.clear();
    m_manager.forgetSets();
    m_dirty = {};
    m_changes.forget();
    m_flashStart.reset();
}

void Animator::step()
{
    const MainScreen& screen = m_context.mainScreen();
    if (screen.orders().turn.isInHumanTurn() || screen.view().isRedrawRequested() || !m_running.empty() ||
        !screen.messages().shown().empty() || m_flashStart)
        renderFrame();
}

void Animator::renderFrame()
{
    // The overlays pump messages, and with them the tick that draws frames.
    if (!m_context.isPlaying() || m_drawing)
        return;
    const base::ScopedValue drawing(m_drawing, true);
    MainScreen& screen = m_context.mainScreen();

    const bool viewChanged = screen.refreshMap();
    m_cast.gatherVisibleUnits();
    m_cast.advance(takeElapsedTime());
    const Rect wiped = m_dirty;
    m_dirty = drawLayer();
    processRunningUnits();
    present(m_changes.takeChanges(screen.layer().canvas(), wiped.united(m_dirty)), viewChanged);
}

void Animator::present(const std::vector<Rect>& changes, bool viewChanged)
{
    MainScreen& screen = m_context.mainScreen();
    if (m_flashStart && now() - *m_flashStart < kFlashDuration) {
        presentBlast(static_cast<int>(100 * (now() - *m_flashStart) / kFlashDuration));
    } else if (std::exchange(m_flashStart, std::nullopt) || viewChanged) {
        screen.updateAll();
    } else {
        for (const Rect& area : changes)
            screen.layer().updateRect(area);
    }
}

float Animator::takeElapsedTime()
{
    const Microseconds before = std::exchange(m_lastFrame, now());
    const Microseconds elapsed = m_lastFrame - before;
    return static_cast<float>(elapsed > kLongestStep ? kFallbackStep : elapsed) / platform::kSecond;
}

/// Answers what it has covered.
Rect Animator::drawLayer()
{
    MainScreen& screen = m_context.mainScreen();
    engine::Canvas& layer = screen.layer().canvas();
    layer.fillRect(m_dirty, layer.colourKey());

    FramePainter painter = layerPainter();
    painter.cover(drawCitySiteOutline(m_context, layer));
    painter.cover(drawPointerOverlay(m_context, layer));
    m_cast.draw(painter, !markerHidden);
    painter.cover(screen.messages().draw(layer, screen.canvas()));
    return painter.covered();
}

FramePainter Animator::layerPainter() const
{
    MainScreen& screen = m_context.mainScreen();
    return {m_context.art(), screen.canvas(), screen.layer().canvas(), screen.view().scale()};
}

void Animator::flash()
{
    m_flashStart = now();
}

/// Shakes and whitens only the composed screen, so that nothing has to be put back. `faded` is a percentage.
void Animator::presentBlast(int faded)
{
    engine::Engine& engine = m_context.engine();
    engine::Canvas& screen = engine.screen();
    engine.desktop().composeAll({});

    m_shaken = !m_shaken;
    if (m_shaken) {
        const int across = m_context.rand()() % (2 * kShakeReach) - kShakeReach;
        const int down = m_context.rand()() % (2 * kShakeReach) - kShakeReach;
        engine::Canvas still(engine);
        still.create(screen.size());
        screen.copyTo(still, screen.bounds(), {});
        still.copyTo(screen, still.bounds(), {across, down});
    }
    // Most of the glare is gone in the first moments.
    screen.fillRectTranslucent(screen.bounds(), kWhite, 100 - (100 - faded) * (100 - faded) / 100);
    engine.desktop().present({});
}

void Animator::drawFrameAndRest(Microseconds atMostUntil, Pump pump)
{
    renderFrame();
    engine::MessagePump& messages = m_context.engine().messages();
    // In the player's turn their keys wait for the command under way; while others move, the map answers at once. A
    // screen or popup over the map takes its keys in its own loop.
    const bool mapAnswers =
        !m_context.mainScreen().orders().turn.isInHumanTurn() && m_context.engine().desktop().modalDepth() == 0;
    if (pump == Pump::Yes || mapAnswers)
        messages.pumpAllMessages();
    else
        messages.pumpNonInputMessages();
    platform::backend().sleepUntil(std::min(m_lastFrame + kFramePeriod, atMostUntil));
}

void Animator::runWhile(const std::function<bool()>& condition, Pump pump)
{
    // What has just been set going must not be charged with the time before.
    m_lastFrame = std::max(m_lastFrame, now() - kFramePeriod);
    while (isShowing() && !m_drawing && condition())
        drawFrameAndRest(now() + kFramePeriod, pump);
}

void Animator::waitMs(engine::Milliseconds duration, Pump pump)
{
    const Microseconds end = now() + duration * kMillisecond;
    m_lastFrame = std::max(m_lastFrame, now() - kFramePeriod);
    while (isShowing() && !m_drawing) {
        drawFrameAndRest(end, pump);
        if (now() >= end)
            return;
    }
}

void Animator::waitForUnit(const Unit& unit, Action action, Pump pump)
{
    if (!isShowing())
        return;
    m_cast.gatherVisibleUnits();
    AnimationInstance& animation = animationOf(unit);
    if (m_cast.isListed(unit) && animation.hasAction(action))
        animation.start(action);
    // One that does not take the action up, being out of view or without its art, is given a few frames and let be.
    int frames = 0;
    runWhile([&] { return animation.action() != action && frames++ < kFramesToTakeUpAction; }, pump);
    if (animation.action() == action)
        waitForEnd(animation, pump, action == Action::Fortify ? kFortifyFramesLeftOut : 0);
}

void Animator::waitForEnd(const AnimationInstance& animation, Pump pump, int framesLeftOut)
{
    const Action action = animation.action();
    if (action == Action::Default || !animation.hasAction(action))
        return;
    // A slow frame may pass over the last picture, and one that has gone out of view never gets there.
    const int lastFrame = animation.frameCount() - 1 - framesLeftOut;
    const int framesLeft = animation.frameCount() - animation.frame();
    const Microseconds deadline =
        now() + Microseconds{framesLeft} * animation.set()->clip(action)->frameTime() * kMillisecond;
    runWhile([&] { return animation.action() == action && animation.frame() < lastFrame && now() < deadline; }, pump);
}

void Animator::queueUnit(Unit& unit)
{
    if (!unit.animating && m_running.size() < kMostRunningUnits) {
        unit.animating = true;
        m_running.push_back(&unit);
    }
}

void Animator::finishMoves()
{
    runWhile([this] { return !m_running.empty(); });
    // Only when the game is being left.
    for (Unit* unit : std::exchange(m_running, {})) {
        animationOf(*unit).snapToTarget();
        unit->animating = false;
    }
}

void Animator::processRunningUnits()
{
    std::erase_if(m_running, [this](Unit* unit) {
        AnimationInstance& animation = animationOf(*unit);
        if (!m_cast.isListed(*unit)) {
            platform::debugLine("DRAW ERROR: Focus not on moving unit!");
            animation.snapToTarget();
        } else if (!animation.hasAction(Action::Default)) {
            animation.snapToTarget();
        }
        unit->animating = !animation.atTarget();
        return !unit->animating;
    });
}

void Animator::removeAnimatedUnit(const Unit& unit)
{
    std::erase(m_running, &unit);
    m_cast.forgetVisibleUnit(unit);
    m_figures.forget(unit);
}

void Animator::drawGoToMarker(engine::Point centre)
{
    FramePainter painter = layerPainter();
    m_cast.drawMarker(painter, centre, kGoToMarkerFrame);
}

bool Animator::drawPortrait(const Unit& unit, engine::Canvas& canvas, const Rect& area)
{
    if (unit.isRemoved() || !animationOf(unit).hasAction(Action::Default))
        return false;
    // The console shows every unit in the colours of the player at the controls, but an army's tint, which takes the
    // whole of the player's shades, stays its owner's.
    Livery livery = liveryOf(unit);
    if (const rules::Leader* local = unit.state().localLeader(); local && !livery.armyMembers)
        livery.colour = local->colour;
    FramePainter(m_context.art(), canvas, canvas).drawCentred(*animationOf(unit).set(), {}, livery, area.centre());
    return true;
}

} // namespace interface
