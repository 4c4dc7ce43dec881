// What a unit sees, and who sees it.
#include "rules/player/leader.h"
#include "rules/unit/tile_units.h"

namespace rules {

using core::Ability;
using core::TilePos;

namespace {

constexpr int kSightRange = 2;
/// A ship on watch sees this far over its own body of water.
constexpr int kSentryRange = 3;
/// The spiral entries within which any unit can see.
constexpr int kVisionArea = core::spiralCount[kSentryRange];

TilePos visionOrigin(const Unit& unit)
{
    return unit.flags.has(UnitFlag::Reconnoitring) ? unit.reconPos : unit.pos;
}

bool isSeenByComrade(const Unit& unit, TilePos target)
{
    const GameState& state = unit.state();
    const auto sees = [&](const Unit& other) {
        return other.owner == unit.owner && &other != &unit && other.seesTile(target);
    };
    return state.world.spiral(target, kVisionArea).any([&](TilePos pos) {
        return unitsAt(state, state.world.tileAt(pos)).any(sees);
    });
}

/// Ends the sight that the owner's units give of a tile, unless another of them still sees it.
void withdrawSight(const Unit& unit, TilePos target)
{
    // Clearing the sight also refreshes the owner's memory of the tile. Where neither would change, as on most tiles
    // inside its borders, the search for other watchers is spared.
    const GameTile& tile = unit.state().world.tileAt(target);
    if (!tile.unitSight.has(unit.owner) && tile.rememberedOverlays(unit.owner) == tile.overlays())
        return;
    if (!isSeenByComrade(unit, target))
        unit.leader().clearUnitSight(target);
}

/// Withdraws sight from those of the tiles around `centre` that the owner sees but the unit does not.
void withdrawUnseen(const Unit& unit, TilePos centre, int spiralEntries)
{
    const World& world = unit.state().world;
    for (const TilePos pos : world.spiral(centre, spiralEntries)) {
        if (world.tileAt(pos).isSeenBy(unit.owner) && !unit.seesTile(pos))
            withdrawSight(unit, pos);
    }
}

template <typename Visit>
void forEachTileInView(const Unit& unit, Visit visit)
{
    const int entries = unit.isSea() && unit.isHolding() ? kVisionArea : core::kSightArea;
    for (const TilePos pos : unit.state().world.spiral(visionOrigin(unit), entries)) {
        if (unit.seesTile(pos))
            visit(pos);
    }
}

bool spotsSubmarineAt(const Leader& player, TilePos pos)
{
    for (const Unit& unit : player.units()) {
        if (unit.hasAbility(Ability::SeesSubmarines) && unit.seesTile(pos))
            return true;
    }
    return false;
}

} // namespace

bool Unit::seesTile(TilePos target) const
{
    if (!isOnMap())
        return false;
    const World& world = m_state.world;
    const TilePos origin = visionOrigin(*this);
    const int distance = world.stepDistance(origin, target);

    if (distance <= kSentryRange && isSea() && isHolding()) {
        const GameTile& there = world.tileAt(target);
        if (there.isWater() && there.continentId() == world.tileAt(origin).continentId())
            return true;
    }
    if (distance > kSightRange)
        return false;
    if (hasAbility(Ability::Radar))
        return true;
    const int index = world.neighbourIndex(origin, target, core::kSightArea);
    return index >= 0 && world.tileAt(origin).isInLineOfSight(index);
}

void Unit::updateVision(VisionUpdate reason) const
{
    if (!isOnMap())
        return;

    if (reason == VisionUpdate::Leaving) {
        forEachTileInView(*this, [&](TilePos seen) { withdrawSight(*this, seen); });
    } else {
        // Cargo has no view of its own to keep up.
        const bool belowDeck = carrier() && !flags.has(UnitFlag::Reconnoitring);
        if (belowDeck && reason != VisionUpdate::Landed)
            return;
        if (!belowDeck) {
            Leader& player = leader();
            forEachTileInView(*this, [&](TilePos seen) { player.markTileSeen(seen); });
        }
        if (const TilePos centre = reason == VisionUpdate::InPlace ? pos : previousPos; centre != core::kNoTile)
            withdrawUnseen(*this, centre, kVisionArea);
    }
    if (m_state.isLocal(owner))
        m_state.stage.redrawMiniMap();
}

void Unit::hideVisionAround(TilePos centre) const
{
    withdrawUnseen(*this, centre, core::kSightArea);
    m_state.stage.redrawMiniMap();
}

bool Unit::isVisibleTo(int player) const
{
    if (player == owner)
        return true;
    if (const Unit* holder = carrier())
        return holder->isVisibleTo(player);
    if (!hasAbility(Ability::Submarine))
        return true;
    if (player < 0)
        return false;

    // A computer player at peace is let in on the secret, so that its ships do not blunder into a war.
    const Leader& viewer = m_state.leader(player);
    if (revealedTo(player) || !(viewer.isHuman() || viewer.isAtWarWith(owner)))
        return true;
    return spotsSubmarineAt(viewer, pos);
}

bool Unit::revealedTo(int player) const
{
    return player >= 0 && m_state.leader(player).m_auRelationFlags[owner].has(RelationFlag::SeesAllUnits);
}

} // namespace rules
