/*
 * Plays short scenes of air drops, missiles, bombing and air combat over the map. Both entry
 * points hand a scene to one framing routine, which centres the view, hides the selection marker,
 * runs the scene and may put the view back. A scene borrows units as actors and adds effects as
 * props; both register with the map's cast when constructed and leave it when destroyed, so scope
 * decides how long they take part. Each actor tracks a tile of its own, apart from the unit's
 * position.
 */
#include "interface/animation/sequences.h"

#include "base/scoped_value.h"
#include "interface/animation/unit_moves.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "rules/game/game_state.h"
#include "rules/unit/onlooker.h"
#include "rules/unit/unit.h"

namespace interface {
namespace {

using core::TilePos;
using engine::Milliseconds;
using rules::Sequence;
using rules::Unit;

constexpr Milliseconds kBriefPause = 200;
constexpr Milliseconds kClosingPause = 250;
constexpr Milliseconds kFallPerRow = 80;
constexpr Milliseconds kStrickenFallPerRow = 300;
constexpr int kApproachTiles = 2;

TilePos along(TilePos from, int direction, int tiles)
{
    return from + TilePos{core::tileSpiral[direction].x * tiles, core::tileSpiral[direction].y * tiles};
}

MapView& viewOf(const Animator& animator)
{
    return animator.context().mainScreen().view();
}

/// A unit's figure, taken from its tile to act in a scene. Afterwards it is back there, unless it has perished.
class Actor {
public:
    Actor(Animator& animator, Unit& unit)
        : m_animator(animator), m_unit(unit), m_spotlight(animator, unit), m_figure(animator.figures().of(unit))
    {
        animator.cast().addExtraUnit(unit);
    }

    // Clears the flag that startDying sets, and puts the figure on the unit's own tile wherever
    // the scene left it. A figure marked as gone stays hidden through this, as nothing here resets
    // the mark.
    ~Actor()
    {
        m_animator.cast().removeExtraUnit(m_unit);
        animation().stay = false;
        animation().setPosition(mapPixelOf(m_unit.pos));
        animation().show(Action::Default);
    }

    AnimationInstance& animation() const { return m_figure.animation; }

    /// Appears, heading for the target, so many tiles short of it.
    void enter(TilePos target, int direction, int tiles = kApproachTiles)
    {
        m_heading = direction;
        m_tile = along(target, direction, -tiles);
        animation().setPosition(mapPixelOf(m_tile));
        animation().face(direction);
        animation().show(tiles > 0 ? Action::Run : Action::Default);
    }

    /// Flies in from its own side, and from less far when it has not come far.
    void approach(TilePos target)
    {
        const core::MapGrid& map = m_unit.state().world;
        const bool near = map.distanceX(m_unit.pos.x, target.x) <= 2 && map.distanceY(m_unit.pos.y, target.y) <= 2;
        // Entering and flying use the same count, so the flight ends on the target itself, whether
        // it began one tile short or two.
        const int tiles = near ? 1 : kApproachTiles;
        enter(target, directionTowards(m_unit, target), tiles);
        fly(tiles);
    }

    /// Over what the player does not see, it is only glimpsed.
    void fly(int tiles)
    {
        for (int i = 0; i < tiles; ++i) {
            // The actor's tile is not wrapped at the world's edge, which keeps its path straight
            // across a seam. This lookup finds the real tile, and a place off the map counts as
            // unseen.
            const std::optional<TilePos> from = m_unit.state().world.onMap(m_tile);
            const rules::GameState& state = m_unit.state();
            const bool seen = from && (rules::localSeesEverything(state) || rules::localSeesTile(state, *from));
            animateStep(m_animator, m_unit, m_tile, m_heading, seen ? Gait::Run : Gait::Slide);
            m_tile = along(m_tile, m_heading, 1);
        }
    }

    /// Sets off for the next tile without dropping what it is doing, and without waiting.
    void startStep()
    {
        // The tile moves on at once although the figure has yet to get there, so the move has to
        // be finished before the next step.
        m_tile = along(m_tile, m_heading, 1);
        startRun(m_animator, m_unit, mapPixelOf(m_tile), m_heading);
    }

    /// Appears nose down at the top of the view, above the target.
    void enterFromAbove(TilePos target)
    {
        // The least fall matters when the target is near the top of the view: for row 10 and a
        // view from row 8 the weapon enters at row 6, but for a view from row 2 it enters at row
        // 2.
        enter({target.x, std::min(viewOf(m_animator).range().minY, target.y - kLeastFall)}, core::kSouth, 0);
        animation().start(Action::Attack1);
    }

    // The row must not lie above the present one, or the time would be negative. A fall from row 2
    // to row 10 takes 8 times 80, or 640 ms.
    void fallToRow(int row, Milliseconds perRow = kFallPerRow)
    {
        const Milliseconds duration = (row - m_tile.y) * perRow;
        m_tile.y = row;
        slideTo(m_animator, m_unit, mapPixelOf(m_tile), duration / Animator::kFrameInterval, duration);
    }

    void play(Action action) const { m_animator.waitForUnit(m_unit, action, Pump::Yes); }

    void startDying()
    {
        animation().stay = true;
        animation().start(Action::Death);
    }

    /// Plays out what it is doing, and is not seen again.
    void perish()
    {
        // Waits for whatever is playing, so the last action must have been started beforehand.
        m_animator.waitForEnd(animation(), Pump::Yes);
        m_figure.gone = true;
    }

private:
    static constexpr int kLeastFall = 4;

    Animator& m_animator;
    Unit& m_unit;
    Spotlight m_spotlight;
    Figure& m_figure;
    TilePos m_tile;
    int m_heading = core::kSouthEast;
};

/// An effect that lies unseen on a tile until it is started.
class Prop : public AnimationInstance {
public:
    // The cast keeps this object's address until the destructor takes it out, so a prop must stay
    // where it was built. An empty path acquires no art.
    Prop(Animator& animator, std::string_view path, TilePos pos, int direction, Livery livery = {})
        : AnimationInstance(animator.context().rand()), m_cast(animator.cast())
    {
        if (!path.empty())
            animator.manager().acquire(path, *this);
        setPosition(mapPixelOf(pos));
        face(direction);
        m_cast.addExtraAnimation(*this, livery);
    }

    ~Prop() { m_cast.removeExtraAnimation(*this); }

private:
    MapCast& m_cast;
};

void showAirDropFlight(Animator& animator, Unit& unit, TilePos target)
{
    Actor aircraft(animator, unit);
    aircraft.approach(target);
    aircraft.play(Action::Build);
}

void showParadrop(Animator& animator, Unit& unit, TilePos target)
{
    Actor trooper(animator, unit);
    trooper.enter(target, core::kSouthWest, 0);
    trooper.play(Action::Build);
    trooper.animation().show(Action::Default);
    animator.waitMs(kBriefPause, Pump::Yes);
}

void showMissileFlight(Animator& animator, Unit& unit, TilePos target)
{
    Actor missile(animator, unit);
    missile.approach(target);
    missile.play(Action::Attack1);
    missile.animation().face(core::kSouthWest);
    missile.startDying();
    missile.perish();
}

void showNuclearStrike(Animator& animator, Unit& unit, TilePos target)
{
    Actor weapon(animator, unit);
    weapon.enterFromAbove(target);
    weapon.fallToRow(target.y);
    animator.flash();
    weapon.startDying();
    weapon.perish();
    viewOf(animator).requestRedraw();
}

void showMissileDefence(Animator& animator, Unit& unit, TilePos target)
{
    const TilePos above = target + core::tileSpiral[core::kNorth];
    Prop defence(animator, kMissileDefenceAnimation, above, core::kSouthWest);
    Actor weapon(animator, unit);
    weapon.enterFromAbove(target);
    // The quick fall stops one row short of the defence, which starts while the weapon covers that
    // last row at 300 ms instead of 80.
    weapon.fallToRow(above.y - 1);
    defence.start(Action::Death);
    weapon.fallToRow(above.y, kStrickenFallPerRow);
    weapon.animation().start(Action::Victory);
    weapon.fallToRow(target.y, kStrickenFallPerRow);
    weapon.perish();
    // Returning sooner would take the effect off the map in mid-play.
    animator.waitForEnd(defence, Pump::Yes);
}

/// The aircraft passes over the target, and lets go a quarter of the way in.
void showBombFall(Animator& animator, Actor& aircraft, Prop& bomb)
{
    const AnimationInstance& flight = aircraft.animation();
    const auto distanceLeft = [&] {
        const engine::Point way = flight.target() - flight.position();
        return std::abs(way.x) + std::abs(way.y);
    };
    // The step has to start first, since the distance is measured to the move's own target. With
    // 96 pixels to go, across and down together, the bomb is let go once 72 or fewer remain.
    aircraft.startStep();
    const int release = distanceLeft() * 3 / 4;
    animator.runWhile([&] { return distanceLeft() > release; });
    bomb.start(Action::Victory);
    animator.finishMoves();
}

void showBombingRun(Animator& animator, Unit& unit, TilePos target)
{
    const int direction = directionTowards(unit, target);
    const AnimationData* own = animator.animationOf(unit).set();
    // The bomb is an action of the aircraft's own set. It is declared outside the block so that it
    // outlasts the actor, which is back on its tile before the last wait.
    Prop bomb(animator, own ? own->path() : "", target, direction, liveryOf(unit));
    {
        Actor aircraft(animator, unit);
        aircraft.enter(target, direction);
        // From two tiles short, this leaves one for the bomb's step, which ends over the target;
        // the loop then carries the aircraft two tiles beyond.
        aircraft.fly(1);
        showBombFall(animator, aircraft, bomb);
        for (int tile = 0; tile < kApproachTiles; ++tile) {
            aircraft.startStep();
            animator.finishMoves();
        }
    }
    animator.waitForEnd(bomb, Pump::Yes);
}

void showAntiAirFire(Animator& animator, Unit& unit, TilePos target)
{
    const int direction = directionTowards(unit, target);
    Prop battery(animator, kAntiAirAnimation, target, core::oppositeDirection(direction));
    Actor aircraft(animator, unit);
    aircraft.enter(target, direction);
    battery.start(Action::Death);
    aircraft.fly(1);
    aircraft.startDying();
    // A step started this way keeps the dying action running, so the aircraft moves on to the
    // target tile as it dies.
    aircraft.startStep();
    animator.finishMoves();
    aircraft.perish();
}

void animateTogether(Animator& animator, Actor& one, Actor& other)
{
    // Both moves start before the one wait, so that the two aircraft fly at the same time.
    one.startStep();
    other.startStep();
    animator.finishMoves();
}

void showDogfight(Animator& animator, Unit& aircraft, TilePos spot, Unit& interceptor, bool interceptorWins)
{
    const int direction = directionTowards(aircraft, spot);
    Actor intruder(animator, aircraft);
    Actor defender(animator, interceptor);
    intruder.enter(spot, direction);
    defender.enter(spot, core::previousDirection(core::previousDirection(direction)));
    Actor& winner = interceptorWins ? defender : intruder;
    Actor& loser = interceptorWins ? intruder : defender;

    // Each on its own line, the loser stays a tile ahead: it is now 1 short of the spot and the
    // winner 2, then 0 and 1. It dies while going 1 beyond, as the winner reaches the spot.
    loser.fly(1);
    winner.animation().start(Action::Attack1);
    animateTogether(animator, winner, loser);
    winner.animation().show(Action::Default);
    loser.startDying();
    animateTogether(animator, winner, loser);
    winner.fly(1);
    loser.perish();
}

/// What surrounds a scene.
struct Framing {
    bool needsBattleAnimations = true;
    bool pausesAtEnd = true;
    bool restoresView = true;
};

template <typename Scene>
void frame(Animator& animator, TilePos target, Framing framing, Scene scene)
{
    MapView& view = viewOf(animator);
    const TilePos before = view.centre();
    view.centreOn(target);
    // This way out leaves the view on the target, even when the framing asks for it to be
    // restored.
    if (framing.needsBattleAnimations && !animator.context().game().game.prefers(rules::Preference::AnimateBattles))
        return animator.waitMs(kBriefPause, Pump::Yes);

    const base::ScopedValue noMarker(animator.markerHidden, true);
    animator.renderFrame();
    // The scene's actors and props are destroyed before this returns, so the closing pause shows
    // surviving units back on their tiles.
    scene();
    if (framing.pausesAtEnd)
        animator.waitMs(kClosingPause, Pump::Yes);
    if (framing.restoresView)
        view.centreOn(before);
}

} // namespace

void showSequence(Animator& animator, Sequence sequence, Unit& unit, TilePos target)
{
    const auto show = [&](auto scene, Framing framing) {
        frame(animator, target, framing, [&] { scene(animator, unit, target); });
    };
    const rules::GameState& state = unit.state();
    switch (sequence) {
    case Sequence::AirDropFlight:
        return show(showAirDropFlight, {.needsBattleAnimations = false, .pausesAtEnd = false});
    case Sequence::Paradrop:
        return show(showParadrop, {.needsBattleAnimations = false, .pausesAtEnd = false, .restoresView = false});
    case Sequence::MissileFlight: return show(showMissileFlight, {.restoresView = false});
    case Sequence::NuclearStrike: return show(showNuclearStrike, {});
    case Sequence::MissileDefence: return show(showMissileDefence, {.pausesAtEnd = false});
    // The view comes back only when the bomber's owner is local; after another player's run it
    // stays on the target.
    case Sequence::BombingRun: return show(showBombingRun, {.restoresView = state.isLocal(unit.owner)});
    case Sequence::AntiAirFire:
        // With battle animations off the frame below plays no scene, so a message tells of the
        // interception instead.
        if (!state.game.prefers(rules::Preference::AnimateBattles))
            state.notifier.mapMessage(target, "AIRSAMINTERCEPTED", {}, /*wait=*/false);
        return show(showAntiAirFire, {});
    }
}

void showAirCombat(Animator& animator, Unit& aircraft, TilePos spot, Unit& interceptor, bool interceptorWins)
{
    frame(animator, spot, {}, [&] { showDogfight(animator, aircraft, spot, interceptor, interceptorWins); });
}

} // namespace interface
