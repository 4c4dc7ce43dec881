/*
 * Runs a unit's turn as a series of steps, until the unit rests, dies, runs out of moves or has to
 * wait for its player. A step carries out the unit's order if it has one; otherwise it makes one
 * decision, as an escort, a barbarian or by role, and that decision may leave an order for the
 * next step. An escort takes its turn inside that of its ward, before the first step and after
 * each one, so that the two stay together. In the move rounds, a unit's turn comes up once for
 * each round that its type belongs to. The remaining methods are rules that other code asks of a
 * unit: whom it may attack, whom an army wants and which escort it keeps.
 */
#include "ai/unit/computer_unit.h"

#include "ai/unit/escorts.h"
#include "ai/unit/roles.h"
#include "ai/unit/standing_orders.h"
#include "ai/unit/surroundings.h"
#include "ai/unit/worker_jobs.h"
#include "base/math.h"
#include "base/scoped_value.h"

#include <bit>

namespace ai {
namespace {

/// Ends the turn of a unit that neither gets anywhere nor comes to rest.
constexpr int kMostStepsPerTurn = 129;

/// By strategy bit.
constexpr std::array<void (*)(Unit&), core::kStrategyCount> kRoles = {
    aiOffense,    aiDefense,    aiArtillery,  aiExploreRole,  aiArmy,           aiCruiseMissile,
    aiAirBombard, aiAirDefense, aiNavalPower, aiAirTransport, aiNavalTransport, aiNavalCarrier,
    aiTerraform,  aiSettle,     aiLeader,     aiTacticalNuke, aiIcbm,           aiNavalMissileTransport,
};

/// Who moves in each of the first rounds. Then come all but the transports, the transports, and everybody.
constexpr std::array kFirstRounds = {
    Strategy::Icbm,         Strategy::NavalMissileTransport,
    Strategy::TacticalNuke, Strategy::CruiseMissile,
    Strategy::NavalCarrier, Strategy::AirDefence,
    Strategy::AirBombard,   Strategy::Artillery,
    Strategy::NavalPower,   Strategy::Offence,
    Strategy::Defence,      Strategy::Army,
};
// The twelve rounds above are 0 to 11, which puts passengers in 12, transports in 13 and everybody
// in 14.
constexpr int kPassengersRound = kFirstRounds.size();
constexpr int kTransportsRound = kPassengersRound + 1;
constexpr int kLastRound = kTransportsRound + 1;
// Fifteen rounds in all. Adding a strategy to the table stops the build here until kMoveRounds in
// the header is raised too.
static_assert(kLastRound + 1 == kMoveRounds);

bool movesInRound(const core::UnitType& type, int round)
{
    // A type with several strategies moves in the round of each. A missile transport, for
    // instance, has rounds 1, 13 and 14.
    if (base::inRange(round, kPassengersRound))
        return type.has(kFirstRounds[round]);
    const bool isTransport =
        type.aiStrategies.hasAny({Strategy::AirTransport, Strategy::NavalTransport, Strategy::NavalMissileTransport});
    return round == kLastRound || round == (isTransport ? kTransportsRound : kPassengersRound);
}

/// Whether its order is only the outcome of an earlier decision, which is to be made afresh.
bool isDueForNewPlan(const Unit& unit)
{
    // Cargo that holds is left at rest until something wakes it. Aircraft are the exception and
    // decide afresh even aboard a carrier.
    return unit.order == UnitOrder::Garrison || (unit.isHolding() && (!unit.carrier() || unit.isAir()));
}

void letEscortMove(const Unit& ward)
{
    if (Unit* escort = ward.escort())
        escort->takeTurn();
}

/// The tiles that a human's unit has been on this turn, by which it notices that it goes in circles.
class Trail {
public:
    explicit Trail(const Unit& unit) : m_tiles{unit.pos} {}

    void follow(Unit& unit)
    {
        // A step that did not move the unit is no return to a tile and must not count as one.
        if (unit.isAt(m_tiles.back()))
            return;
        // The count covers earlier visits, since this one is added below. On the way A, B, A an
        // ordinary unit loses its orders at the second A, while an automated one may return once
        // and is stopped at its third visit.
        if (std::ranges::count(m_tiles, unit.pos) == (unit.automated ? 2 : 1))
            unit.cancelOrders();
        m_tiles.push_back(unit.pos);
    }

private:
    Tiles m_tiles;
};

} // namespace

void ComputerUnit::takeTurn()
{
    // Two units can be each other's escorts.
    if (m_isTakingTurn || !isOnMap())
        return;
    // The flag is reset on every way out. While it is set, a call that comes back through the
    // escort returns at once instead of recursing without end.
    const base::ScopedValue taking(m_isTakingTurn, true);

    // Happens on each call, so a computer's unit that came to rest in one round thinks again in a
    // later one, when others have moved.
    if (isSteeredByComputer(*this) && isDueForNewPlan(*this))
        setOrder(UnitOrder::None);
    if (!isHolding())
        letEscortMove(*this);
    takeSteps();
}

void ComputerUnit::takeSteps()
{
    std::optional<Trail> trail;
    // Units with a ward are not watched, since they go where the ward goes and may have to retrace
    // their steps.
    if (state().isHuman(owner) && !ward())
        trail.emplace(*this);
    pathLength = 0;
    // Other units may have moved since the last turn, so ways found then can no longer be relied
    // on.
    m_waysToWard.forget();

    bool searchHolds = false;
    for (int i = 0; i < kMostStepsPerTurn && !isHolding() && hitPointsLeft() > 0 && movesLeft() > 0; ++i) {
        // Each step may change what a path search reads, so cached searches are dropped unless the
        // last step was a mere decision, as worked out below.
        if (!searchHolds)
            state().network.resetPathCache();
        // A human's unit without orders waits for its player. This is tested at every step,
        // because an order may be finished or cancelled in mid-turn.
        if (order == UnitOrder::None && !isSteeredByComputer(*this))
            return;
        const bool isDeciding = order == UnitOrder::None;
        const TilePos from = pos;
        const int movesBefore = movesUsed;
        const int damageBefore = damage;
        // Both calls answer true when the unit has no hit points left, and then neither escort nor
        // trail follows it.
        if (isDeciding ? aiDispatch() : performJob())
            return;
        // A decision that found the way to a goal and did nothing but take a GoTo order to it leaves the world as its
        // search saw it, so the order's first step takes that search up again, unless an escort moves meanwhile.
        searchHolds = isDeciding && order == UnitOrder::GoTo && isAt(from) && movesUsed == movesBefore &&
                      damage == damageBefore && !escort();
        letEscortMove(*this);
        if (trail)
            trail->follow(*this);
    }
}

void ComputerUnit::aiMoveInRound(int round)
{
    if (movesInRound(unitType(), round))
        takeTurn();
}

bool ComputerUnit::aiDispatch()
{
    if (!aiEscort(*this, m_waysToWard)) {
        // The lowest strategy bit picks the role, so a unit with bits 1 and 4 acts as a defender,
        // not as an army. Without any bit the result lies beyond the table, and the unit skips its
        // turn.
        const int role = std::countr_zero(unitType().aiStrategies.bits());
        if (owner == core::kBarbarians)
            aiBarbarian(*this);
        else if (role < core::kStrategyCount)
            kRoles[role](*this);
        else
            skipTurn();
    }
    return hitPointsLeft() == 0;
}

bool ComputerUnit::performJob()
{
    switch (order) {
    // Nothing is done for these three.
    case UnitOrder::None:
    case UnitOrder::Fortified:
    case UnitOrder::AirSuperiority: break;
    case UnitOrder::Mine:
    case UnitOrder::Irrigation:
    case UnitOrder::Fort:
    case UnitOrder::Road:
    case UnitOrder::Railroad:
    case UnitOrder::PlantForest:
    case UnitOrder::ClearForest:
    case UnitOrder::ClearJungle:
    case UnitOrder::ClearPollution: doTerrainJob(*this, jobOfOrder(order)); break;
    case UnitOrder::GoTo: goToTarget(*this); break;
    case UnitOrder::BuildRoadTo:
    case UnitOrder::BuildRailroadTo: buildRoadTo(*this); break;
    case UnitOrder::BuildColony: buildColonyAt(*this); break;
    case UnitOrder::IrrigateForCity: irrigateForCity(*this); break;
    case UnitOrder::AutoWork: autoWork(*this); break;
    case UnitOrder::AutoClearForests: clearForests(*this); break;
    case UnitOrder::AutoClearJungles: clearJungles(*this); break;
    case UnitOrder::AutoClearPollution: clearPollution(*this); break;
    case UnitOrder::ImproveCityTiles: improveCityTiles(*this); break;
    case UnitOrder::Explore: aiExplore(*this); break;
    case UnitOrder::Heal: aiHeal(*this); break;
    case UnitOrder::Guard: aiGuard(*this); break;
    case UnitOrder::Garrison: aiGarrison(*this); break;
    case UnitOrder::Hunt: aiHunt(*this); break;
    }
    return hitPointsLeft() == 0;
}

int ComputerUnit::continent() const
{
    // A ship in port counts as being in the largest water body beside the city, even if the city
    // borders others. On land or off the map the answer is -1.
    if (const City* port = city())
        return port->largestAdjacentWaterBody();
    return isOnMap() && tile().isWater() ? tile().continentId() : -1;
}

// An army with 3 places takes up to 2 attackers and 1 defender. A candidate with both strategies
// is judged as an attacker.
bool ComputerUnit::wantsArmyMember(const Unit& candidate) const
{
    // One place is kept for a defender.
    if (candidate.hasStrategy(Strategy::Offence))
        return countAboard(*this, Strategy::Offence) < transportCapacity() - 1;
    return candidate.hasStrategy(Strategy::Defence) && countAboard(*this, Strategy::Defence) == 0;
}

bool ComputerUnit::mayAttackPlayer(int player, bool includeTargets) const
{
    if (player == owner)
        return false;
    if (includeTargets ? isEnemyOrTarget(leader(), player) : leader().isAtWarWith(player))
        return true;
    // A unit of hidden nationality may also attack players with whom there is no war, unless
    // relations with them are gracious.
    return hasAbility(Ability::HiddenNationality) &&
           leader().relationBand(player, false) != rules::RelationBand::Gracious;
}

bool ComputerUnit::mayAttackUnit(const Unit& other, bool includeTargets) const
{
    // The owner that this unit's player sees is what counts, which need not be the real one.
    return mayAttackPlayer(other.visibleOwner(owner), includeTargets);
}

void ComputerUnit::upgradeIfPossible()
{
    // A unit that can start a golden age is not upgraded while goldenAgeEnd is still -1, as the
    // new type might lack that ability.
    const bool couldStartGoldenAge = hasAbility(Ability::StartsGoldenAge) && leader().goldenAgeEnd == -1;
    if (!couldStartGoldenAge && canUpgrade())
        upgrade();
}

bool ComputerUnit::keepsEscort(const Unit& candidate) const
{
    const Unit* present = escort();
    // The present escort must not be refused as a candidate, or needsEscort would turn it away
    // from its own ward.
    if (!present || present == &candidate)
        return false;
    const rules::World& world = state().world;
    // On equal distance the present escort stays: at 2 tiles it is kept against a candidate at 2,
    // but not against one at 1. An escort weaker in defence than its ward is not kept however near
    // it is.
    return world.distance(present->pos, pos) <= world.distance(candidate.pos, pos) && !outclasses(*this, *present);
}

} // namespace ai
