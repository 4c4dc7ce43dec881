/*
 * Searches the tiles around a centre for units, cities, colonies or overlays that the viewer knows
 * of, and answers with an owner or -1. `TileScan::find` makes a `Scanner` for one run, which tries
 * the kinds in a fixed order and stops at the first that gives an owner. Units are swept over the
 * whole area for the highest owner, while the other kinds share one loop that ends at the first
 * tile that fits. Both pass over tiles that the viewer has not explored. `isWithinRadius` uses the
 * same area for a plain test of distance.
 */
#include "rules/world/tile_scan.h"

#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/tile_units.h"

#include <algorithm>

namespace rules {
namespace {

using core::TilePos;

core::SpiralRange<TilePos> area(const GameState& state, TilePos centre, int radius)
{
    // The clamp keeps the index inside `spiralCount`: a radius of -2 counts as 0, and one above
    // `kMaxRing` as `kMaxRing`.
    return state.world.spiral(centre, core::spiralCount[std::clamp(radius, 0, core::kMaxRing)]);
}

/// One run of a scan. Each `...On` gives the owner that counts on a tile, or -1.
class Scanner {
public:
    Scanner(const GameState& state, const TileScan& scan, TilePos centre)
        : m_state(state), m_scan(scan), m_area(area(state, centre, scan.radius))
    {}

    int find() const
    {
        int owner = wants(ScanMode::Units) ? highestUnitOwner() : -1;
        if (owner < 0 && wants(ScanMode::Cities))
            owner = first(&Scanner::cityOn);
        if (owner < 0 && wants(ScanMode::Colonies))
            owner = first(&Scanner::colonyOn);
        if (owner < 0 && wants(ScanMode::Overlays))
            owner = first(&Scanner::overlayOn);
        return owner;
    }

private:
    bool wants(ScanMode mode) const { return m_scan.mode.has(mode); }

    bool counts(int owner) const
    {
        if (owner == m_scan.viewer)
            return m_scan.relations.has(ScanRelation::Own);
        // Whoever is neither the viewer nor at war with it falls under `AtPeace`; there is no
        // third case.
        const bool atWar = m_state.leader(m_scan.viewer).isAtWarWith(owner);
        return m_scan.relations.has(atWar ? ScanRelation::AtWar : ScanRelation::AtPeace);
    }

    bool fits(const Unit& unit) const
    {
        const Unit* excluded = m_state.units.objectAt(m_scan.excludeUnit);
        // The excluded unit is told by its address. Without one, the `Carriers` condition lets
        // every unit pass.
        return &unit != excluded && counts(unit.owner) && (!wants(ScanMode::ArmedUnits) || unit.isMilitary()) &&
               (!wants(ScanMode::HealthyDefenders) || (unit.getDefenceStrength() > 0 && unit.hitPointsLeft() > 1)) &&
               (!wants(ScanMode::Carriers) || !excluded || unit.canLoadInto(*excluded)) &&
               (!wants(ScanMode::UnitsWithAbility) || unit.unitType().abilities.hasAny(m_scan.ability));
    }

    int highestUnitOwner() const
    {
        const int viewer = m_scan.viewer;
        int highest = -1;
        for (const TilePos pos : m_area) {
            const GameTile& tile = m_state.world.tileAt(pos);
            if (!tile.isExploredBy(viewer))
                continue;
            const bool inSight = tile.isSeenBy(viewer) || m_state.game.gameFlags.has(GameFlag::RevealMap);
            for (const Unit& unit : unitsAt(m_state, tile)) {
                // `fits` judges by the real owner, but the answer is the owner that the viewer
                // sees. With visible owners 2, 5 and 3 in turn, the result is 5.
                if (fits(unit) && (inSight || unit.revealedTo(viewer)) && unit.isVisibleTo(viewer))
                    highest = std::max(highest, unit.visibleOwner(viewer));
            }
        }
        return highest;
    }

    int first(int (Scanner::*ownerOn)(const GameTile&) const) const
    {
        for (const TilePos pos : m_area) {
            const GameTile& tile = m_state.world.tileAt(pos);
            if (const int owner = (this->*ownerOn)(tile); owner >= 0 && tile.isExploredBy(m_scan.viewer))
                return owner;
        }
        return -1;
    }

    int cityOn(const GameTile& tile) const
    {
        const City* city = m_state.cities.objectAt(tile.cityId());
        if (!city || !counts(city->ownerId))
            return -1;
        const bool fits =
            !wants(ScanMode::CitiesWithImprovement) || city->countImprovementsWithFlags(m_scan.improvementFlags) > 0;
        return fits ? city->ownerId : -1;
    }

    int colonyOn(const GameTile& tile) const
    {
        // Tested before `counts`, which would otherwise look up a leader for a negative owner.
        const int owner = tile.colonyOwner();
        return owner >= 0 && counts(owner) ? owner : -1;
    }

    int overlayOn(const GameTile& tile) const
    {
        if (tile.hasCity() && wants(ScanMode::OverlaysOutsideCities))
            return -1;
        // `relations` has no say here: the land's owner is given whoever it is, and 0 for unowned
        // land still ends the search.
        return (tile.overlays() | tile.highFlags()).hasAny(m_scan.overlayMask) ? tile.owner() : -1;
    }

    const GameState& m_state;
    const TileScan& m_scan;
    core::SpiralRange<TilePos> m_area;
};

} // namespace

int TileScan::find(const GameState& state, TilePos centre) const
{
    return Scanner(state, *this, centre).find();
}

bool TileScan::isWithinRadius(const GameState& state, TilePos centre, TilePos pos, int radius)
{
    return area(state, centre, radius).any([pos](TilePos near) { return near == pos; });
}

} // namespace rules
