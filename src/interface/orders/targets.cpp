/*
 * Decides which tiles a pointer mode accepts for a unit, and gives the unit its go-to and route
 * orders. Most of the tests for a kind of target fill in one of the constant scans with the unit's
 * owner and id and look for a match on the tile. The count of turns shown for a path is worked out
 * here too.
 */
#include "interface/orders/targets.h"

#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"
#include "rules/world/tile_scan.h"

namespace interface {
namespace {

using core::Job;
using core::TileFlag;
using rules::ScanMode;
using rules::ScanRelation;
using rules::TileScan;
using rules::Unit;

// Own units and cities match neither relation, so scans with this set pass over them.
constexpr base::Flags<ScanRelation> kForeign{ScanRelation::AtWar, ScanRelation::AtPeace};

constexpr TileScan kForeignUnits{.mode = ScanMode::Units, .relations = kForeign};
constexpr TileScan kForeignCities{.mode = ScanMode::Cities, .relations = kForeign};
constexpr TileScan kSomethingToHit{
    .mode = {ScanMode::Units, ScanMode::HealthyDefenders, ScanMode::Cities, ScanMode::Overlays,
             ScanMode::OverlaysOutsideCities},
    .relations = kForeign,
    .overlayMask = {TileFlag::Road, TileFlag::Railroad, TileFlag::Mine, TileFlag::Irrigation, TileFlag::Fortress},
};
/// An airlift lands where a unit may also fly from: a city that trains air units.
constexpr TileScan kOwnAirport{
    .mode = {ScanMode::Cities, ScanMode::CitiesWithImprovement},
    .relations = ScanRelation::Own,
    .improvementFlags = core::ImprovementFlag::VeteranAirUnits,
};
constexpr TileScan kOwnBase{.mode = {ScanMode::Cities, ScanMode::Units, ScanMode::Carriers},
                            .relations = ScanRelation::Own};

// The scan is taken by value, so that the viewer and the excluded unit are set on a copy of the
// shared constant. Leaving out the unit keeps it from being found as its own target.
bool finds(TileScan scan, const Unit& unit, core::TilePos target)
{
    scan.viewer = unit.owner;
    scan.excludeUnit = unit.id;
    return scan.found(unit.state(), target);
}

bool isKnownWater(const Unit& unit, core::TilePos target)
{
    return unit.state().world.tileAt(target).isWater() && unit.leader().hasExplored(target);
}

} // namespace

bool checkTarget(const Unit& unit, PointerMode mode, std::optional<int> range, core::TilePos target)
{
    const rules::World& world = unit.state().world;
    if (!world.inBounds(target))
        return false;
    // This mode ignores the range, so it has to be answered before the distance is measured.
    if (mode == PointerMode::AnyTile)
        return true;
    if (range && world.stepDistance(unit.pos, target) > *range)
        return false;

    switch (mode) {
    case PointerMode::None: return false;
    // Only water that the owner has explored is refused; a refusal over unexplored water would
    // give away what lies there.
    case PointerMode::Airdrop: return !isKnownWater(unit, target) && !finds(kForeignUnits, unit, target);
    case PointerMode::Bombard:
    case PointerMode::Bombing:
        // A nuclear weapon may be aimed at any tile in range, even an empty one.
        return unit.hasAbility(core::Ability::NuclearWeapon) || finds(kSomethingToHit, unit, target);
    case PointerMode::Airlift: return finds(kOwnAirport, unit, target);
    case PointerMode::Rebase: return finds(kOwnBase, unit, target);
    // Precision bombing is aimed at other nations' cities: one's own would take the blows.
    case PointerMode::PrecisionBombing: return finds(kForeignCities, unit, target);
    // The remaining modes, a go-to among them, take any tile that has passed the tests above.
    default: return true;
    }
}

bool canStartRoute(const Unit& unit, PointerMode mode)
{
    if (!unit.hasStrategy(core::Strategy::Terraform))
        return false;
    const rules::Leader& owner = unit.leader();
    switch (mode) {
    case PointerMode::RoadTo: return owner.canTerraformTile(Job::Road, unit.pos);
    case PointerMode::RailroadTo: return owner.canTerraformTile(Job::Railroad, unit.pos);
    case PointerMode::ColonyTo:
        // Either a road can be laid on the unit's tile now, or the technology and the resources
        // for a railroad are at hand.
        return owner.canTerraformTile(Job::Road, unit.pos) ||
               (owner.hasTech(unit.state().scenario.workerJob(Job::Railroad).requiredTech) &&
                owner.hasTerraformResources(Job::Railroad, unit.pos));
    default: return false;
    }
}

void setRouteOrder(Unit& unit, core::TilePos target, rules::UnitOrder order)
{
    const rules::World& world = unit.state().world;
    // A target off the world, on the unit's own tile or on another continent leaves the unit's
    // present order untouched.
    if (!world.inBounds(target) || unit.isAt(target) || world.tileAt(target).continentId() != unit.tile().continentId())
        return;
    unit.setOrder(order);
    unit.gotoPos = target;
}

void setGoToOrder(Unit& unit, core::TilePos target)
{
    unit.setOrder(rules::UnitOrder::GoTo);
    unit.gotoPos = target;
}

std::optional<int> turnsForPath(int cost, int maxMoves, int movesLeft)
{
    if (cost < 0 || maxMoves <= 0)
        return std::nullopt;
    // Rounds up to whole turns, the present one included. With 3 moves a turn and all 3 left, a
    // cost of 3 gives 2 / 3 + 1 = 1 and a cost of 4 gives 3 / 3 + 1 = 2. With none left, a cost of
    // 3 gives 5 / 3 + 1 = 2.
    return cost == 0 ? 0 : (maxMoves + cost - movesLeft - 1) / maxMoves + 1;
}

} // namespace interface
