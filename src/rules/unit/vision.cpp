// What a unit sees, and who sees it.
#include "rules/player/leader.h"
#include "rules/unit/tile_units.h"

#include <bit>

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

/// The first `count` spiral entries, one bit each.
constexpr std::uint64_t firstEntries(int count)
{
    return (std::uint64_t{1} << count) - 1;
}

/// Calls `visit(index, pos)` for each spiral entry around `centre` whose bit is set in `entries`, in the spiral's
/// order and where `World::spiral` finds it: across a seam that wraps, and not at all off the map.
template <typename Visit>
void forEachEntry(const World& world, TilePos centre, std::uint64_t entries, Visit visit)
{
    for (; entries != 0; entries &= entries - 1) {
        const int index = std::countr_zero(entries);
        TilePos pos = centre + core::tileSpiral[index];
        if (world.inBounds(pos) || world.inBounds(pos = world.wrap(pos)))
            visit(index, pos);
    }
}

/// Whether a ship on watch at `origin` sees the tile for lying on its own body of water.
bool isWatchedWater(const GameTile& there, const GameTile& origin)
{
    return there.isWater() && there.continentId() == origin.continentId();
}

/// The spiral entries around `centre` that the unit sees, one bit each, calling `onSeen` with each of those tiles.
template <typename OnSeen>
std::uint64_t entriesSeenFrom(const Unit& unit, TilePos centre, OnSeen onSeen)
{
    const World& world = unit.state().world;
    std::uint64_t entries = 0;
    const auto add = [&](int index, TilePos seen) {
        entries |= std::uint64_t{1} << index;
        onSeen(seen);
    };
    if (visionOrigin(unit) != centre) {
        for (const auto [index, near] : world.spiral(centre, kVisionArea).indexed()) {
            if (unit.seesTile(near))
                add(index, near);
        }
        return entries;
    }
    // Seen from the centre itself, each entry lies at the distance of its ring, as on any map 16 tiles a side or
    // more, and the tile's line of sight is read by the entry's index: the answers of `Unit::seesTile`.
    const GameTile& origin = world.tileAt(centre);
    const bool onWatch = unit.isSea() && unit.isHolding();
    const std::uint64_t inSight =
        firstEntries(core::kSightArea) & (unit.hasAbility(Ability::Radar) ? ~std::uint64_t{0} : origin.sightMask);
    forEachEntry(world, centre, onWatch ? firstEntries(kVisionArea) : inSight, [&](int index, TilePos near) {
        if ((inSight >> index & 1U) != 0 || isWatchedWater(world.tileAt(near), origin))
            add(index, near);
    });
    return entries;
}

/// Of the first `count` spiral entries around `centre`, those that the unit sees, one bit each.
std::uint64_t entriesSeenAround(const Unit& unit, TilePos centre, int count)
{
    const World& world = unit.state().world;
    const TilePos origin = visionOrigin(unit);
    const std::uint64_t inView = unit.entriesInView();
    if (centre == origin)
        return inView & ((std::uint64_t{1} << count) - 1);
    // Each tile in view lies within the spiral of its origin, and is found again within that of `centre`; one
    // beyond a seam that does not wrap is no entry of it.
    std::uint64_t entries = 0;
    forEachEntry(world, origin, inView, [&](int, TilePos seen) {
        if (const int there = world.neighbourIndex(centre, seen, count); there >= 0)
            entries |= std::uint64_t{1} << there;
    });
    return entries;
}

/// Ends the sight that the owner's units give of a tile, unless another of them still sees it. `seenByUnit` is what
/// `unit.seesTile(target)` answers.
void withdrawSight(const Unit& unit, TilePos target, bool seenByUnit)
{
    // Clearing the sight also refreshes the owner's memory of the tile. Where neither would change, as on most tiles
    // inside its borders, there is nothing to do.
    const GameTile& tile = unit.state().world.tileAt(target);
    if (!tile.unitSight.has(unit.owner) && tile.rememberedOverlays(unit.owner) == tile.overlays())
        return;
    const bool countsItself = unit.seesFromCountedTile() ? seenByUnit : unit.isCountedSeeing(target);
    if (unit.state().world.unitSightCount(unit.owner, target) == (countsItself ? 1 : 0))
        unit.leader().clearUnitSight(target);
}

/// Withdraws sight from those of the tiles around `centre` that the owner sees but the unit does not.
void withdrawUnseen(const Unit& unit, TilePos centre, int spiralEntries)
{
    const World& world = unit.state().world;
    if (unit.seesFromCountedTile()) {
        // Every tile that the unit sees counts it among the owner's units that see it, and only where that count is
        // 0 can the owner's sight end: the count is read first, so that neither what the unit sees nor most tiles
        // need be looked at.
        const std::span<const std::uint16_t> sightCounts = world.unitSightCounts(unit.owner);
        for (const TilePos pos : world.spiral(centre, spiralEntries)) {
            if (sightCounts[world.indexOf(pos)] == 0 && world.tileAt(pos).isSeenBy(unit.owner))
                withdrawSight(unit, pos, false);
        }
        return;
    }
    const std::uint64_t seen = entriesSeenAround(unit, centre, spiralEntries);
    for (const auto [index, pos] : world.spiral(centre, spiralEntries).indexed()) {
        if ((seen >> index & 1U) == 0 && world.tileAt(pos).isSeenBy(unit.owner))
            withdrawSight(unit, pos, false);
    }
}

template <typename Visit>
void forEachTileInView(const Unit& unit, Visit visit)
{
    forEachEntry(unit.state().world, visionOrigin(unit), unit.entriesInView(), [&](int, TilePos pos) { visit(pos); });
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

    if (distance <= kSentryRange && isSea() && isHolding() &&
        isWatchedWater(world.tileAt(target), world.tileAt(origin)))
        return true;
    if (distance > kSightRange)
        return false;
    if (hasAbility(Ability::Radar))
        return true;
    const int index = world.neighbourIndex(origin, target, core::kSightArea);
    return index >= 0 && world.tileAt(origin).isInLineOfSight(index);
}

void Unit::countInSight(TilePos linkedAt) const
{
    World& world = m_state.world;
    m_sightCentre = linkedAt;
    m_sightEntries = entriesSeenFrom(*this, linkedAt, [&](TilePos seen) { world.countUnitSight(owner, seen, +1); });
}

void Unit::countOutOfSight() const
{
    if (m_sightCentre == core::kNoTile)
        return;
    World& world = m_state.world;
    forEachEntry(world, m_sightCentre, m_sightEntries,
                 [&](int, TilePos near) { world.countUnitSight(owner, near, -1); });
    m_sightCentre = core::kNoTile;
    m_sightEntries = 0;
}

void Unit::recountSight() const
{
    if (const TilePos linkedAt = m_sightCentre; linkedAt != core::kNoTile) {
        countOutOfSight();
        countInSight(linkedAt);
    }
}

bool Unit::isCountedSeeing(TilePos target) const
{
    if (m_sightCentre == core::kNoTile)
        return false;
    // An entry off the map is never counted, so an offset across a seam that does not wrap reads as unseen.
    const int index = m_state.world.neighbourIndex(m_sightCentre, target, kVisionArea);
    return index >= 0 && (m_sightEntries >> index & 1U) != 0;
}

std::uint64_t Unit::entriesInView() const
{
    if (!isOnMap())
        return 0;
    return seesFromCountedTile() ? m_sightEntries : entriesSeenFrom(*this, visionOrigin(*this), [](TilePos) {});
}

bool Unit::seesFromCountedTile() const
{
    return m_sightCentre != core::kNoTile && visionOrigin(*this) == m_sightCentre;
}

void recountSightAround(GameState& state, TilePos pos)
{
    for (Unit& unit : state.units) {
        if (unit.isOnMap() && state.world.stepDistance(visionOrigin(unit), pos) <= kSentryRange)
            unit.recountSight();
    }
}

void recountSightAtSea(GameState& state)
{
    for (Unit& unit : state.units) {
        if (unit.isSea() && unit.isHolding())
            unit.recountSight();
    }
}

void Unit::updateVision(VisionUpdate reason) const
{
    if (!isOnMap())
        return;

    // In place, what it sees may have changed since it was counted in the sights: its reconnaissance, for one.
    if (reason == VisionUpdate::InPlace)
        recountSight();
    if (reason == VisionUpdate::Leaving) {
        forEachTileInView(*this, [&](TilePos seen) { withdrawSight(*this, seen, true); });
    } else {
        // Cargo has no view of its own to keep up.
        const bool belowDeck = carrier() && !flags.has(UnitFlag::Reconnoitring);
        // Cargo back from reconnaissance still withdraws what it saw there, which would otherwise stay in sight.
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
    return player >= 0 && m_state.leader(player).relationFlags[owner].has(RelationFlag::SeesAllUnits);
}

} // namespace rules
