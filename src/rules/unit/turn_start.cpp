// The start of a unit's turn: perils, healing and fresh moves.
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"

namespace rules {

using core::Ability;
using core::TechFlag;
using core::TerrainType;

namespace {

constexpr int kSinksOneIn = 2;
constexpr int kJungleDiseaseOneIn = 1000;

bool sinks(const Unit& unit)
{
    // The roll comes last, so a random number is drawn only for a ship that is really at risk.
    return risksSinking(unit.leader(), unit.unitType(), unit.tile().terrain()) &&
           unit.state().game.random(kSinksOneIn, "Unit Sink Ship Rand") == 0;
}

bool catchesJungleDisease(const Unit& unit)
{
    return unit.unitType().populationCost == 0 && unit.order == UnitOrder::Fortified &&
           unit.tile().terrain() == TerrainType::Jungle &&
           unit.state().game.random(kJungleDiseaseOneIn, "Unit Jungle Disease Rand") == 0;
}

void perish(Unit& unit, std::string_view messageKey)
{
    GameState& state = unit.state();
    // The message and the death gesture need the unit's type and position, so they come before its
    // removal.
    if (state.isLocal(unit.owner)) {
        state.notifier.mapMessage(unit.pos, messageKey, {unit.unitType().name});
        state.stage.playGesture(unit, UnitGesture::Death);
    }
    unit.remove(0, Removal::OwnDoing);
}

void facePerils(Unit& unit)
{
    if (sinks(unit)) {
        if (unit.state().isLocal(unit.owner))
            unit.state().stage.centreOn(unit.pos);
        perish(unit, "SHIPSUNK");
    } else if (catchesJungleDisease(unit)) {
        perish(unit, "UNITJUNGLEDISEASE");
    }
}

/// A human player's unit that only held still to heal reports for duty; a garrison stays at its post.
bool wakesWhenHealed(const Unit& unit)
{
    if (!unit.state().isHuman(unit.owner) || unit.order != UnitOrder::Fortified || unit.carrier())
        return false;
    const GameTile& tile = unit.tile();
    // Sea and air units wake wherever they healed. A land unit wakes only on open land, not in a
    // city or colony.
    return !unit.isLand() || (tile.isLand() && !tile.hasCity() && !tile.hasColony());
}

void recover(Unit& unit)
{
    // This must be read before startTurn resets movesUsed and the Rested flag, or units that moved
    // last turn would pass as rested.
    const bool rested = unit.movesUsed == 0 || unit.flags.has(UnitFlag::Rested);
    if (unit.damage <= 0 || !rested || !unit.canHealAt(unit.pos))
        return;
    unit.heal();
    // An undamaged unit has already returned above, so it is woken only on the turn its last
    // damage heals, and can be fortified again afterwards.
    if (unit.damage == 0 && wakesWhenHealed(unit))
        unit.cancelOrders();
}

void endReconnaissance(Unit& unit)
{
    unit.flags.clear(UnitFlag::Reconnoitring);
    // The reconnaissance tile is saved as the previous position before it is cleared, and sight is
    // recounted only after both have changed.
    unit.previousPos = unit.reconPos;
    unit.reconPos = core::kNoTile;
    unit.recountSight();
    unit.updateVision(VisionUpdate::Landed);
}

} // namespace

bool risksSinking(const Leader& owner, const core::UnitType& type, TerrainType terrain)
{
    const bool atSea = terrain == TerrainType::Sea && type.has(Ability::SinksInSea);
    const bool onOcean = terrain == TerrainType::Ocean && type.has(Ability::SinksInOcean);
    // The terrain decides which technology protects the ship: one for sea, another for ocean. A
    // single wonder of safe travel covers both.
    return (atSea || onOcean) && !owner.knowsTechWithFlags(atSea ? TechFlag::SeaTrade : TechFlag::OceanTrade) &&
           owner.countWondersWithEffect(core::WonderFlag::SafeSeaTravel) == 0;
}

void Unit::startTurn()
{
    // Passengers face no perils of their own; those are rolled for the carrier.
    if (!carrier())
        facePerils(*this);
    // A perished unit must stop here, before anything below heals it or updates its sight.
    if (m_removed)
        return;

    recover(*this);
    if (isSea() && isHolding())
        updateVision();
    if (flags.has(UnitFlag::Reconnoitring))
        endReconnaissance(*this);

    movesUsed = 0;
    flags.clear({UnitFlag::Rested, UnitFlag::PromotionFailed, UnitFlag::Attacked, UnitFlag::FiredDefensively});
}

bool Unit::canHealAt(core::TilePos where) const
{
    const GameTile& there = m_state.world.tileAt(where);
    // Ships do not heal on water, and nobody heals on a tile held by foreigners, whatever pacts or
    // wonders say.
    if ((isSea() && there.isWater()) || isForeignHeld(where))
        return false;
    const int host = there.owner();
    return host == 0 || host == owner || leader().hasPact(host, Pact::RightOfPassage) ||
           leader().countImprovementsWithEffect(core::SmallWonderFlag::HealsInEnemyTerritory) > 0;
}

void Unit::heal()
{
    // If elite units have 5 base hit points, full care heals 4, a city 2 and open country 1.
    // Division rounds down, so a full care below 4 would heal nothing in the open. An army's
    // pooled damage can exceed full care and take several turns.
    const int fullCare = levelRecord(core::Experience::Elite).baseHitPoints - 1;
    const int healed = isAtBase() ? fullCare : isInCity() ? fullCare / 2 : fullCare / 4;
    damage = std::max(damage - healed, 0);
}

} // namespace rules
