/*
 * Gathers, when constructed, what a search by a unit or a trade route needs to know of the
 * player's wars, pacts, techs and terrain, and then settles the steps that the inline checks of
 * the header cannot. Those checks come first and pass on just the harder cases: tiles where
 * something may stand, borders that are crossed, dangers that may be near. The sets of enemies and
 * closed borders are as they stood at construction, while the tiles are read afresh at each
 * question. Looking for danger is the costly part, so its results go into the memo when the caller
 * lends one.
 */
#include "rules/world/step_rules.h"

#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"
#include "rules/world/map_queries.h"
#include "rules/world/unit_counts.h"

#include <algorithm>

namespace rules {
namespace {

using core::TerrainType;

constexpr int kMaxExposurePenalty = 40;
constexpr int kDefencePercentPerPenalty = 5;

/// How far a worker looks out for danger, and another timid unit.
constexpr int kWorkerThreatReach = core::spiralCount[3];
constexpr int kThreatReach = core::kNeighbourhood;
static_assert(kWorkerThreatReach <= World::kCrowdReach && kThreatReach <= World::kCrowdReach,
              "the owners of units around a tile tell where to look for danger");

/// Whom a timid unit keeps away from: any of their units, armed or not.
base::Flags<Foreigners> fearedForeigners(bool fearsAnybody)
{
    base::Flags<Foreigners> feared = Foreigners::IncludeBarbarians;
    feared.set(Foreigners::AtWarOnly, !fearsAnybody);
    return feared;
}

} // namespace

// Members are initialised in the order of their declaration: `m_hasTileTerms` reads `m_isHuman`
// and `m_hasBridges` reads `m_leader`, so these must stay declared before them.
StepRules::StepRules(const GameState& state, const Unit* unit, int player, PathFlags flags, ThreatMemo* threatMemo)
    : m_state(state), m_world(state.world), m_unit(unit), m_unitOwner(unit ? unit->owner : -1),
      m_leader(state.leader(player)), m_player(player), m_flags(flags), m_threatMemo(threatMemo),
      m_oneMove(state.scenario.rules.roadMovementRate), m_isHuman(state.isHuman(player)),
      m_hasTileTerms(m_isHuman ||
                     flags.hasAny({PathFlag::WaterRoute, PathFlag::AvoidEnemyCities, PathFlag::IrrigableOnly})),
      m_hasBridges(m_leader.knowsTechWithFlags(core::TechFlag::Bridges))
{
    // Slot 0 is left out, so ground of owner 0 is neither hostile nor closed.
    for (int other = 1; other < core::kPlayerSlots; ++other) {
        m_enemies.set(other, m_leader.isAtWarWith(other));
        m_closedBorders.set(other, other != player && !m_leader.hasPact(other, Pact::RightOfPassage));
    }
    // Without this flag both stay false, and `carriesSeaTrade` then allows just coast and cities.
    if (has(PathFlag::WaterRoute)) {
        const bool sailsSafely = m_leader.countWondersWithEffect(core::WonderFlag::SafeSeaTravel) > 0;
        m_tradesOverSea = sailsSafely || m_leader.knowsTechWithFlags(core::TechFlag::SeaTrade);
        m_tradesOverOcean = sailsSafely || m_leader.knowsTechWithFlags(core::TechFlag::OceanTrade);
    }
    if (unit) {
        m_sinksInSea = risksSinking(unit->leader(), unit->unitType(), TerrainType::Sea);
        m_sinksInOcean = risksSinking(unit->leader(), unit->unitType(), TerrainType::Ocean);
        m_isTimid = !has(PathFlag::IgnoreDanger) && unit->getDefenceStrength() == 0 &&
                    (!m_isHuman || unit->automated || unit->order == UnitOrder::Explore);
        m_fearsAnybody =
            unit->hasAbility(core::Ability::HiddenNationality) || unit->hasStrategy(core::Strategy::Settle);
        m_threatReach = unit->hasStrategy(core::Strategy::Terraform) ? kWorkerThreatReach : kThreatReach;
        // Filled for a computer player alone: `isQuiet` answers false for a human, whose timid
        // units go on to the memo or the search instead.
        if (m_isTimid && !m_isHuman)
            m_fearedOwners = m_leader.foreignersLookedFor(fearedForeigners(m_fearsAnybody));
        m_gambles = has(PathFlag::ThroughUnexplored) && !has(PathFlag::CostOnly) && !m_sinksInSea && !m_sinksInOcean;
        m_flies = unit->isAir();
        m_keepsOffWater = unit->isLand();
        m_keepsOffLand = !unit->isLand() && !m_flies;
        m_hasRoadsEverywhere = unit->hasAbility(core::Ability::AllTerrainAsRoads);
        m_isWheeled = unit->hasAbility(core::Ability::Wheeled);
    }
    // The owner is taken as an unsigned byte, so that -1 falls on entry 255 and keeps the value
    // for open land instead of reaching outside the array.
    m_territoryPenalty.fill(kOpenLandPenalty);
    for (const int owner : m_closedBorders)
        m_territoryPenalty[owner] = kTrespassPenalty;
    m_territoryPenalty[static_cast<std::uint8_t>(player)] = kHomePenalty;
    // `terrainPenalty` reads the flags and `m_isHuman`, which are set by now. Rivers are left out
    // here, since they depend on the step; `goalPenalty` adds them for the last one.
    for (int terrain = 0; terrain < core::kTerrainCount; ++terrain)
        m_ground[terrain] = {m_oneMove * state.scenario.terrains[terrain].movementCost,
                             terrainPenalty(TerrainType{terrain}, 0)};
    m_leastGroundCost = std::ranges::min(m_ground, {}, &Ground::cost).cost;
}

// For a tile that a human has explored but does not see now, just the owner of a site there
// counts; for an unexplored one the answer is -1, as for an empty tile.
int StepRules::occupantOf(const GameTile& tile) const
{
    if (!m_isHuman || tile.isSeenBy(m_player))
        return occupantAt(m_state, tile, m_player, m_isHuman);
    return tile.isExploredBy(m_player) ? siteOwnerAt(m_state, tile, m_player) : -1;
}

// Needs a unit. `mayLeave` and `mayEverEnter` see to that, as they answer without coming here when
// there is none.
bool StepRules::mayAttack(int player) const
{
    return has(PathFlag::Attack) && m_unit->getAttackStrength() > 0 &&
           (m_leader.isAtWarWith(player) || (!m_isHuman && m_unit->mayAttackPlayer(player, true)));
}

bool StepRules::mayLeaveHeld(const GameTile& from) const
{
    const int occupant = occupantOf(from);
    if (occupant == -1 || occupant == m_player)
        return true;
    // The computer counts on overrunning what cannot defend itself.
    return !m_isHuman && mayAttack(occupant) &&
           countUnitsOnTile(m_state, from.pos(), {.visibleTo = m_player, .role = UnitRole::Defender}) == 0;
}

bool StepRules::termsAllowEntering(const GameTile& to) const
{
    if ((m_isHuman || has(PathFlag::WaterRoute)) && !to.isExploredBy(m_player))
        return false;
    if (has(PathFlag::AvoidEnemyCities) && to.hasCity() && m_leader.isAtWarWith(to.cityOwner()))
        return false;
    if (has(PathFlag::IrrigableOnly) && !to.hasCity() && m_state.scenario.terrain(to.terrain()).irrigationBonus == 0)
        return false;
    // The owner of the ground is asked here, the owner of the city above, and that only under
    // `AvoidEnemyCities`.
    return !has(PathFlag::WaterRoute) || (carriesSeaTrade(to) && !m_enemies.has(to.owner()));
}

bool StepRules::termsAllowLeaving(const GameTile& from) const
{
    if ((m_isHuman || has(PathFlag::WaterRoute)) && !from.isExploredBy(m_player))
        return false;
    return !has(PathFlag::WaterRoute) || carriesSeaTrade(from);
}

// Joins the terms of entering and of leaving for a water route, without testing for that flag. A
// new term for water routes in `termsAllowEntering` or `termsAllowLeaving` has to be added here
// too, or the sea charts will differ from the steps.
bool StepRules::mayStayOn(const GameTile& tile) const
{
    return tile.isExploredBy(m_player) &&
           !(has(PathFlag::AvoidEnemyCities) && tile.hasCity() && m_leader.isAtWarWith(tile.cityOwner())) &&
           carriesSeaTrade(tile) && !m_enemies.has(tile.owner());
}

bool StepRules::carriesSeaTrade(const GameTile& tile) const
{
    switch (tile.terrain()) {
    case TerrainType::Coast: return true;
    case TerrainType::Sea: return m_tradesOverSea;
    case TerrainType::Ocean: return m_tradesOverOcean;
    default: return tile.hasCity();
    }
}

/// For a step into the territory of another owner than that of the tile it comes from.
bool StepRules::mayCrossBorder(const GameTile& from, const GameTile& to) const
{
    // Only coming in from outside the set counts. With the borders of players 3 and 4 both closed,
    // a step from 3 to 4 passes `NoTrespass`, but one from unowned land to 4 does not, so a unit
    // already inside can still move.
    const auto crossesInto = [&](core::PlayerSet lands) { return lands.has(to.owner()) && !lands.has(from.owner()); };
    return !(has(PathFlag::NoTrespass) && crossesInto(m_closedBorders)) &&
           !(has(PathFlag::AvoidEnemyTerritory) && crossesInto(m_enemies)) &&
           !(has(PathFlag::HeedWarnings) && m_leader.relations[to.owner()].toldUsToGetOut > 0);
}

/// `unitMayEverEnter` for a tile where something may stand.
bool StepRules::mayEnterHeld(const GameTile& to) const
{
    const int occupant = occupantOf(to);
    return occupant == -1 || occupant == m_player || mayAttack(occupant);
}

// A step towards danger is refused unless the unit flees and gets farther off: from ring 1 to ring
// 2 is allowed, from 2 to 2 is not, nor is leaving a tile without danger for one with it.
bool StepRules::isSafe(const GameTile& from, int fromIndex, const GameTile& to, int toIndex) const
{
    const int ahead = threatRing(to, toIndex);
    if (ahead == 0)
        return true;
    const int here = has(PathFlag::MayFlee) ? threatRing(from, fromIndex) : 0;
    return here != 0 && ahead > here;
}

/// How many rings away the nearest stranger is that the unit fears; 0 when there is none.
int StepRules::threatRing(const GameTile& tile, int index) const
{
    if (isQuiet(tile))
        return 0;
    // The memo keeps a ring for each tile, but not whom the unit feared or how far it looked, so
    // rings learnt under other terms must be forgotten before it is used again.
    if (m_threatMemo) {
        if (const std::int8_t ring = m_threatMemo->ring(index); ring != ThreatMemo::kUnknown)
            return ring;
    }
    const int nearest = m_leader.findForeignNear(tile.pos(), fearedForeigners(m_fearsAnybody), m_threatReach);
    const auto ring = static_cast<std::int8_t>(nearest == 0 ? 0 : core::spiralRingOf(nearest));
    if (m_threatMemo)
        m_threatMemo->learn(index, ring);
    return ring;
}

int StepRules::goalPenalty(const GameTile& from, const GameTile& to, int direction) const
{
    const int river = from.hasRiverTowards(direction) ? m_state.scenario.rules.riverDefence : 0;
    return territoryPenalty(to.owner()) + terrainPenalty(to.terrain(), river);
}

int StepRules::terrainPenalty(TerrainType terrain, int riverBonus) const
{
    const core::Terrain& record = m_state.scenario.terrain(terrain);
    if (has(PathFlag::PreferEasyTerrain))
        return record.movementCost;
    if (m_isHuman)
        return 0;
    // Higher means more exposed. Without a river, a defence bonus of 50 gives (0 - 50 + 100) / 5 =
    // 10 and no bonus gives 20; a river bonus of 25 raises the latter to 25. Bonuses of 100 or
    // more end at 0.
    return std::clamp((riverBonus - record.defenceBonus + 100) / kDefencePercentPerPenalty, 0, kMaxExposurePenalty);
}

} // namespace rules
