// One step to a neighbouring tile: whether it may be taken, and taking it.
#include "rules/city/city.h"
#include "rules/player/leader.h"
#include "rules/unit/onlooker.h"
#include "rules/unit/tile_units.h"
#include "rules/world/map_queries.h"
#include "rules/world/tile_scan.h"

namespace rules {

using core::Ability;
using core::TerrainType;
using core::TilePos;

namespace {

// The order of the tests decides which reason is given when several apply: strength first, then
// the kind of unit, then where it stands.
StepCheck checkAttackOnSite(const Unit& unit)
{
    if (unit.getAttackStrength() == 0)
        return StepCheck::SiteNeedsAttack;
    if (!unit.isLand())
        return StepCheck::SiteNeedsLandUnit;
    if (unit.tile().isWater())
        return unit.canAttackFromCarrier() ? StepCheck::Allowed : StepCheck::SiteNeedsAmphibious;
    return unit.hasAttackLeft() ? StepCheck::Allowed : StepCheck::AlreadyAttacked;
}

StepCheck checkAttackOnUnits(const Unit& unit)
{
    if (unit.getAttackStrength() == 0)
        return StepCheck::UnitsNeedAttack;
    // The rule about water binds land units only. Ships and aircraft go on to the test for an
    // attack left.
    if (unit.isLand() && unit.tile().isWater())
        return unit.canAttackFromCarrier() ? StepCheck::Allowed : StepCheck::UnitsNeedAmphibious;
    return unit.hasAttackLeft() ? StepCheck::Allowed : StepCheck::AlreadyAttacked;
}

MoveBlock blockOnLand(const Unit& unit, const GameTile& from, const GameTile& to, bool interactive)
{
    // Boarding counts only for an interactive step. Callers that pass false, such as the search
    // for a retreat, find water closed to land units even with a transport there.
    if (to.isWater())
        return interactive && unit.findTransport(to.pos()) ? MoveBlock::None : MoveBlock::NeedsTransport;
    if (unit.hasAbility(Ability::Wheeled) && wheelsNeedRoad(from, to))
        return MoveBlock::WheelsNeedRoad;
    return MoveBlock::None;
}

MoveBlock blockAtSea(const Unit& ship, const GameTile& from, const GameTile& to, int direction, bool interactive)
{
    if (to.isWater()) {
        // The squeeze between shores matters from water to water, so a ship leaving a city on land
        // is exempt.
        const bool blocked = from.isWater() && crossesIsthmus(ship.state().world, from.pos(), direction);
        return blocked ? MoveBlock::ShipCannotPass : MoveBlock::None;
    }
    // A step towards land is open if a unit aboard this ship could get off there. moveToNeighbour
    // then unloads and the ship itself stays.
    const auto canLand = [&](const Unit& unit) { return unit.container == ship.id && unit.canDisembarkTo(to.pos()); };
    return interactive && unitsAt(ship.state(), ship.pos).any(canLand) ? MoveBlock::None : MoveBlock::ShipCannotPass;
}

/// What a step costs, given whether the unit had to fight for it.
int costOfStep(const Unit& unit, TilePos to, int direction, bool fought, bool automatic)
{
    const GameState& state = unit.state();
    int cost =
        state.network.stepCost(unit.pos, to, &unit, unit.owner, {PathFlag::CostOnly, PathFlag::Attack}, direction);
    // A negative cost means that the network has no price for the step, so it takes a full turn's
    // moves.
    if (cost < 0)
        cost = unit.getMaxMoves();
    // A step won by fighting costs at least one whole move. With a rate of 3, a step that would be
    // free costs 3 after a fight. Without a fight it stays free by hand and costs 1 when
    // automatic.
    if (fought)
        cost = std::max(cost, state.scenario.rules.roadMovementRate);
    return automatic ? std::max(cost, 1) : cost;
}

Preference preferenceForStep(const Unit& unit, bool automatic)
{
    const GameState& state = unit.state();
    if (state.isLocal(unit.owner)) {
        const bool manual = unit.order == UnitOrder::None && !automatic;
        return manual ? Preference::AnimateOwnMoves : Preference::AnimateOwnAutomaticMoves;
    }
    // Relies on a local leader being there; showStep has made sure of that before it asks.
    return state.localLeader()->isAtWarWithUnit(unit) ? Preference::AnimateEnemyMoves
                                                      : Preference::AnimateFriendlyMoves;
}

/// Shows the step if the local player can see it, and returns what was shown.
std::optional<ShownStep> showStep(Unit& unit, TilePos to, int direction, int cost, bool automatic)
{
    GameState& state = unit.state();
    // Both sight tests are false without a local player, so the dereference at the end is not
    // reached then.
    if (!(localWatches(unit, unit.pos) || localSeesTile(state, to)) || !unit.isVisibleTo(*state.localPlayer))
        return std::nullopt;

    // An emerging unit comes from a tile out of the local player's sight into one within it.
    const ShownStep step{.direction = direction,
                         .free = cost == 0,
                         .animated = state.game.prefers(preferenceForStep(unit, automatic)),
                         .emerging = localSeesTile(state, to) && !localSeesTile(state, unit.pos)};
    const ActionScope acting(unit);
    return state.stage.showStep(unit, step) ? std::optional(step) : std::nullopt;
}

/// Pays for a step that nothing resists any more, takes any city there and enters the tile.
void advance(Unit& unit, TilePos to, int direction, bool fought, bool automatic)
{
    GameState& state = unit.state();
    // Both elements are read before the unit moves, because the rule for landing below still needs
    // to know where it came from.
    const bool fromWater = unit.tile().isWater();
    const bool toWater = state.world.tileAt(to).isWater();
    if (fromWater == toWater)
        state.combat.zoneOfControlFire(unit, unit.pos, to);

    // The cost is reckoned from unit.pos and the step is shown from there, so both come before
    // moveTo.
    const int cost = costOfStep(unit, to, direction, fought, automatic);
    unit.movesUsed += cost;
    // Going ashore uses up all moves of a land unit, whatever the step cost.
    if (unit.isLand() && fromWater && !toWater)
        unit.movesUsed = unit.getMaxMoves();
    const std::optional<ShownStep> shown = showStep(unit, to, direction, cost, automatic);

    // The city changes hands before the unit enters, so moveTo already deals with a city of the
    // new owner when it updates the garrison.
    if (City* city = cityAt(state, to); city && city->ownerId != unit.owner)
        unit.leader().cityChangesHands(*city, &unit, Takeover::Capture);
    unit.moveTo(to);
    // Entering a tile can have consequences for the unit itself. If it is gone by now, there is
    // nothing to finish on the stage.
    if (unit.isRemoved())
        return;

    if (shown)
        state.stage.finishStep(unit, *shown);
    // The map outlines the site that a settler stands on.
    if (state.isLocal(unit.owner) && unit.canPerformAction(core::OrderFlag::BuildCity))
        state.stage.redrawMap();
}

// A retreat stays on land, opens no hut, boards no ship and enters no tile that foreigners hold.
bool canRetreatTo(const Unit& unit, TilePos to)
{
    const GameTile& tile = unit.state().world.tileAt(to);
    return tile.isLand() && !tile.hasGoodyHut() && unit.moveBlocked(unit.pos, to, false) == MoveBlock::None &&
           !unit.isForeignHeld(to);
}

/// The way out that leads away from armed enemies, else any; 0 when there is none.
int retreatDirection(const Unit& unit, int attackDirection)
{
    const GameState& state = unit.state();
    const TileScan enemies{.mode = {ScanMode::Units, ScanMode::ArmedUnits},
                           .viewer = unit.owner,
                           .excludeUnit = unit.id,
                           .radius = 1,
                           .relations = ScanRelation::AtWar};

    const int away = core::directionOfRadiusIndex(attackDirection);
    int fallback = 0;
    // Tries straight away from the attack first, then the directions on either side. If straight
    // away is passable but has armed enemies near it and a side is passable and quiet, the side
    // wins. If no way is quiet, the first passable one is taken.
    for (const int direction : {away, core::nextDirection(away), core::previousDirection(away)}) {
        const std::optional<TilePos> to = state.world.neighbour(unit.pos, direction);
        if (!to || !canRetreatTo(unit, *to))
            continue;
        if (!enemies.found(state, *to))
            return direction;
        if (fallback == 0)
            fallback = direction;
    }
    return fallback;
}

} // namespace

bool wheelsNeedRoad(const GameTile& from, const GameTile& to)
{
    const bool rough = to.terrain() == TerrainType::Mountains || to.terrain() == TerrainType::Jungle;
    // A road on one of the two tiles is not enough, and terrain other than these two does not
    // hinder wheels.
    return rough && !(to.hasRoad() && from.hasRoad());
}

bool crossesIsthmus(const World& world, TilePos from, int direction)
{
    // Only a step across a corner can squeeze between shores. One water tile beside it is enough
    // to pass; a side beyond the map counts as closed.
    if (direction <= 0 || core::isEdgeDirection(direction))
        return false;
    const auto isOpen = [&](int side) {
        const std::optional<TilePos> beside = world.neighbour(from, side);
        return beside && world.tileAt(*beside).isWater();
    };
    return !isOpen(core::previousDirection(direction)) && !isOpen(core::nextDirection(direction));
}

std::optional<StepTarget> Unit::inspectNeighbour(int direction) const
{
    // Only the east-west seam is looked across.
    TilePos to = pos + core::tileSpiral[direction];
    // A step over the east or west border comes out on the other side where the world wraps. One
    // that is still out of bounds gives no target.
    to.x = m_state.world.wrapX(to.x);
    if (!m_state.world.inBounds(to))
        return std::nullopt;

    // Owners are looked up from the point of view of this unit's owner, whose number is passed
    // along.
    return StepTarget{.pos = to,
                      .unitOwner = unitOwnerAt(m_state, to, owner, false),
                      .siteOwner = siteOwnerAt(m_state, to, owner),
                      .occupant = occupantAt(m_state, to, owner, false)};
}

StepCheck Unit::checkStep(int direction) const
{
    const std::optional<StepTarget> target = inspectNeighbour(direction);
    if (!target)
        return StepCheck::OffMap;
    if (movesLeft() == 0)
        return StepCheck::NoMovesLeft;

    const auto isOther = [&](int player) { return player != -1 && player != owner; };
    // Where a tile has both a foreign site and foreign units, the step has to pass both tests. The
    // site is checked first, so its reason is the one given.
    StepCheck attack = isOther(target->siteOwner) ? checkAttackOnSite(*this) : StepCheck::Allowed;
    if (attack == StepCheck::Allowed && isOther(target->unitOwner))
        attack = checkAttackOnUnits(*this);
    if (attack != StepCheck::Allowed)
        return attack;

    // Comes after the tests for attack, so terrain is named as the reason only when nobody's
    // resistance already rules the step out.
    switch (moveBlocked(pos, target->pos, true)) {
    case MoveBlock::WheelsNeedRoad: return StepCheck::WheelsNeedRoad;
    case MoveBlock::ShipCannotPass: return StepCheck::ShipCannotPass;
    case MoveBlock::NeedsTransport: return StepCheck::NeedsTransport;
    case MoveBlock::None: break;
    }

    // Barbarians and empty tiles need no declaration, and neither does a unit that hides its
    // nationality.
    const bool atPeace =
        target->occupant > core::kBarbarians && target->occupant != owner && !leader().isAtWarWith(target->occupant);
    return atPeace && !hasAbility(Ability::HiddenNationality) ? StepCheck::NeedsWarDeclaration : StepCheck::Allowed;
}

MoveBlock Unit::moveBlocked(TilePos from, TilePos to, bool interactive) const
{
    const World& world = m_state.world;
    return moveBlocked(world.tileAt(from), world.tileAt(to), world.neighbourIndex(from, to), interactive);
}

MoveBlock Unit::moveBlocked(const GameTile& from, const GameTile& to, int direction, bool interactive) const
{
    // Aircraft pass everywhere, and a city of the unit's own side is open to all its units. This
    // is how a ship gets into a port on a land tile.
    if (isAir() || (to.hasCity() && to.cityOwner() == owner))
        return MoveBlock::None;
    return isLand() ? blockOnLand(*this, from, to, interactive) : blockAtSea(*this, from, to, direction, interactive);
}

// Carries the step out without calling checkStep or asking about war, so that is up to the caller.
// False means that the unit did not get to the tile; it may have fought or died all the same.
bool Unit::moveToNeighbour(int direction, bool automatic)
{
    if (hasAbility(Ability::Immobile) || !isOnMap() || direction < 1 || direction > core::kDirectionCount)
        return false;
    const std::optional<TilePos> neighbour = m_state.world.neighbour(pos, direction);
    if (!neighbour)
        return false;
    const TilePos to = *neighbour;
    const GameTile& destination = m_state.world.tileAt(to);

    // Towards land without a city, a ship puts its passengers ashore and counts the step as done,
    // though it does not move.
    if (isSea() && destination.isLand() && !destination.hasCity()) {
        unloadAt(to);
        return true;
    }
    Unit* ship = nullptr;
    if (isLand() && destination.isWater()) {
        // The transport is sought before anything is provoked, so a unit without one is turned
        // back with no consequences.
        ship = findTransport(to, true);
        if (!ship)
            return false;
    }

    // Noted before the fight, which can empty the tile. contested must still tell afterwards
    // whether the step was fought for.
    const int unitOwner = unitOwnerAt(m_state, to, owner, false);
    const int occupant = occupantAt(m_state, to, owner, false);
    const bool contested = unitOwner != -1 && unitOwner != owner;
    if (contested) {
        flags.set(UnitFlag::Attacked);
        const AttackResult result = attackStep(to, occupant, direction);
        if (result == AttackResult::Stayed)
            spendMove();
        // Only a tile that has been won and cleared is entered. A win with defenders left ends
        // here as well.
        if (result != AttackResult::TileFree)
            return false;
    } else {
        // A tile without foreign units can still hold a foreign city, colony or camp, and entering
        // it is an act against the owner. provoke ignores a tile with no occupant.
        provokeAt(occupant, to);
    }
    if (m_removed)
        return false;

    advance(*this, to, direction, contested, automatic);
    // Boarding follows the move because the ship is on the destination tile.
    if (ship)
        loadInto(*ship);
    return true;
}

bool Unit::retreat(int direction)
{
    const int way = retreatDirection(*this, direction);
    if (way == 0)
        return false;

    // The neighbour exists, since retreatDirection skips directions without one, so it can be
    // dereferenced unchecked.
    const TilePos to = *m_state.world.neighbour(pos, way);
    // Shown from the old position, so it has to precede moveTo. The retreat adds nothing to
    // movesUsed.
    if (localWatches(*this, pos) || localSeesTile(m_state, to))
        m_state.stage.showRetreat(*this, way);
    setOrder(UnitOrder::None);
    moveTo(to);
    return true;
}

void Unit::spendMove()
{
    // movesUsed is counted in fractions of a move, and roadMovementRate of them make a whole one.
    // A step priced by the network can therefore cost less than this.
    movesUsed += m_state.scenario.rules.roadMovementRate;
}

void Unit::spendAttack()
{
    flags.set(UnitFlag::Attacked);
    spendMove();
}

} // namespace rules
