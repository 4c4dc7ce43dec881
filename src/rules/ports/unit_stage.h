#pragma once

#include "core/map/tile_pos.h"
#include "core/scenario/fixed_orders.h"

namespace rules {

class Unit;
struct Fight;

/// The animations that the rules ask a unit to play once, to the end.
enum class UnitGesture { Death, Victory, Capture };

/// A step that the local player can see, told before the unit leaves its tile.
struct ShownStep {
    int direction = 0;
    bool free = false;     ///< It costs no moves, as on a railroad, and so is not animated.
    bool animated = false; ///< The preferences ask for this kind of move to be run rather than slid.
    bool emerging = false; ///< The local player sees where it leads but not where it starts.
};

/// The short scenes played over the target of an air mission or a missile.
enum class Sequence {
    AirDropFlight,  ///< An aircraft flies in, opens its doors and returns.
    Paradrop,       ///< A paratrooper lands.
    MissileFlight,  ///< A cruise missile flies in and explodes.
    NuclearStrike,  ///< The weapon falls, and the screen flashes.
    MissileDefence, ///< The weapon falls and is shot down.
    BombingRun,     ///< An aircraft flies over and drops its bomb.
    AntiAirFire,    ///< An aircraft is shot down from the ground; without battle animations, "AIRSAMINTERCEPTED".
};

/// The part of the Stage that shows units. The rules decide whether the local player is to see a thing, and call only
/// then; how it looks, and what is left of it with battle animations off, is decided here. Calls block until the
/// animation is over. A unit may be kept by address from unitAdded to unitRemoved; those of a loaded game are not
/// announced. This base is the silent form.
class UnitStage {
public:
    virtual ~UnitStage() = default;

    // Coming and going. These are told of every unit, seen or not.

    /// A new unit, not yet on the map: binds its art (see unitArtPath) and, during the local player's turn, adds one
    /// of theirs to the units that wait for orders.
    virtual void unitAdded(Unit& /*unit*/) {}
    /// The unit has a new `pos`, possibly off the map: its picture jumps there, and an army's front member stands easy.
    virtual void unitPlaced(Unit& /*unit*/) {}
    /// The unit is leaving the game, though still on its tile: drops its animation, its art and its selection.
    virtual void unitRemoved(Unit& /*unit*/) {}
    /// Draws the unit in its default pose again, after it has lost its order, left a carrier or failed to found a city.
    virtual void resetPose(Unit& /*unit*/) {}

    // Orders.

    virtual void selectUnit(Unit* /*unit*/) {}
    /// In place of resetPose when a journey of the local player's unit ends: centres on it and draws a frame.
    virtual void journeyEnded(Unit& /*unit*/) {}

    // Moves.

    /// Centres on the unit if it is off screen and moves its picture one tile. False when the player holds Shift to
    /// skip it.
    virtual bool showStep(Unit& /*unit*/, const ShownStep& /*step*/) { return false; }
    /// After a step for which showStep was true, with the unit on its new tile. A computer player's unit that paid for
    /// it gets one more frame; the view follows the local player's own free step, unless it was a go-to or automated.
    virtual void finishStep(Unit& /*unit*/, const ShownStep& /*step*/) {}
    /// Puts a beaten unit in its default pose and runs it one tile in `direction`, before it is moved.
    virtual void showRetreat(Unit& /*unit*/, int /*direction*/) {}

    // Actions.

    /// Does nothing for a unit that is not on screen or lacks the animation.
    virtual void playGesture(Unit& /*unit*/, UnitGesture /*gesture*/) {}
    /// A worker has put a turn's work into a job: it keeps to that job's animation until its pose is reset.
    virtual void showWork(Unit& /*unit*/, core::Job /*job*/) {}
    /// Centres on a settler, plays its building animation and stops drawing it.
    virtual void showFounding(Unit& /*unit*/) {}
    /// Centres on the target; the unit turns towards it and fires. Only with battle animations on.
    virtual void showBombardStrike(Unit& /*unit*/, core::TilePos /*target*/) {}
    /// Holds play for so long, with the map still animating.
    virtual void pause(int /*milliseconds*/) {}

    // Air missions and missiles. The rules lend the local player sight of the nine tiles at the target meanwhile.

    /// With battle animations off, all but the two air drop sequences only centre on the target and pause briefly.
    virtual void showSequence(Sequence /*sequence*/, Unit& /*unit*/, core::TilePos /*target*/) {}
    /// The two meet over `spot` and the loser falls. Their damage is final already.
    virtual void showAirCombat(Unit& /*aircraft*/, core::TilePos /*spot*/, Unit& /*interceptor*/,
                               bool /*interceptorWins*/)
    {}

    // A fight: beginFight, perhaps showDefensiveFire, then rounds, then endFight.

    /// Marks both sides as fighting, so that they are drawn on top of their tiles, and brings the target into view.
    virtual void beginFight(const Fight& /*fight*/) {}
    /// Artillery on the target tile fires at the attacker; the damage follows.
    virtual void showDefensiveFire(const Fight& /*fight*/, Unit& /*bombarder*/) {}
    /// Before the first round, and whenever an army sends another member forward: the two face each other, from afar
    /// if both attack at range and the attacker cannot withdraw, else with the attacker half-way to the target.
    virtual void openAttackAnimation(const Fight& /*fight*/, Unit& /*attackingMember*/, Unit& /*defendingMember*/) {}
    /// One exchange of blows, or a pause without battle animations, before a side loses a hit point.
    virtual void showRound(const Fight& /*fight*/, Unit& /*attackingMember*/, Unit& /*defendingMember*/) {}
    /// `loser`, one of the two sides, falls; its removal follows.
    virtual void showDefeat(const Fight& /*fight*/, Unit& /*loser*/) {}
    /// Clears the marks and returns the survivors to their poses and tiles; a winner that is about to advance into
    /// the emptied tile may stay where it stands. One side may be removed by now.
    virtual void endFight(const Fight& /*fight*/) {}

    // Fire.

    /// Marks a unit that is about to be bombarded as fighting, and centres on it.
    virtual void beginBombardment(Unit& /*target*/) {}
    /// Clears the mark. The target may be removed by now.
    virtual void endBombardment(Unit& /*target*/) {}
    /// A unit turns in `direction` and fires at one that slips past it; a pause without battle animations.
    virtual void showZoneOfControlFire(Unit& /*shooter*/, int /*direction*/) {}
};

} // namespace rules
