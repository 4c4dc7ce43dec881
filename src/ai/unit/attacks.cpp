#include "ai/unit/attacks.h"

#include "ai/player/standing.h"
#include "ai/unit/actions.h"
#include "rules/world/colony.h"

namespace ai {
namespace {

constexpr int kAttackOdds = 256;
constexpr int kSiegeOdds = 512;
constexpr int kOddsPerAggression = 8;
constexpr int kCityOddsBonus = 128;

/// A hunter takes odds that differ by less for equal.
constexpr int kOddsPerPreyValue = 8;
constexpr int kBarbarianChaseTurns = 4;

/// Sorts cities or colonies into those that want a guard and those that could be walked into.
class UnguardedPlaces {
public:
    UnguardedPlaces(Unit& unit, Unguarded whose)
        : m_unit(unit), m_whose(whose), m_continent(continentUnder(unit)), m_foes(attackablePlayers(unit, true))
    {}

    void consider(TilePos pos, int owner)
    {
        const GameState& state = m_unit.state();
        const bool isOwn = owner == m_unit.owner;
        if (!(isOwn ? m_whose == Unguarded::OwnOrForeign : m_foes.has(owner)) ||
            state.world.tileAt(pos).continentId() != m_continent)
            return;
        if (isOwn && countGuardsLike(m_unit, pos) == 0)
            m_own.push_back(pos);
        else if (!isOwn && countLandDefenders(state, pos, m_unit.owner) == 0)
            m_foreign.push_back(pos);
    }

    int planRouteWithin(int maxTurns) const
    {
        const int maxCost = costWithin(m_unit, maxTurns);
        std::optional<TilePos> goal = nearest(m_unit, m_own, PathFlag::Attack, maxCost);
        if (!goal)
            goal = nearest(m_unit, m_foreign, PathFlag::Attack, maxCost);
        return planRoute(m_unit, goal, PathFlag::Attack);
    }

private:
    Unit& m_unit;
    Unguarded m_whose;
    int m_continent;
    core::PlayerSet m_foes;
    Tiles m_own;
    Tiles m_foreign;
};

} // namespace

int attackThreshold(const Leader& owner)
{
    return kAttackOdds + kOddsPerAggression * aggressionOf(owner);
}

int siegeThreshold(const Leader& owner)
{
    return kSiegeOdds + kOddsPerAggression * aggressionOf(owner);
}

int stepTowardUnguardedCity(Unit& unit, Unguarded whose, int maxTurns)
{
    UnguardedPlaces cities(unit, whose);
    for (const City& city : unit.state().cities)
        cities.consider(city.pos(), city.m_cOwner);
    return cities.planRouteWithin(maxTurns);
}

int stepTowardUnguardedColony(Unit& unit, Unguarded whose, int maxTurns)
{
    UnguardedPlaces colonies(unit, whose);
    for (const rules::Colony& colony : unit.state().colonies) {
        if (colony.owner != unit.owner || isLinkedColony(unit.state().world.tileAt(colony.pos), unit.owner))
            colonies.consider(colony.pos, colony.owner);
    }
    return colonies.planRouteWithin(maxTurns);
}

int stepTowardUnguardedPlace(Unit& unit, Unguarded whose, int maxTurns)
{
    const int direction = stepTowardUnguardedCity(unit, whose, maxTurns);
    return direction != 0 ? direction : stepTowardUnguardedColony(unit, whose, maxTurns);
}

std::optional<TilePos> findCertainKill(Unit& unit, core::PlayerSet foes, int range)
{
    const GameState& state = unit.state();
    for (const TilePos pos : tilesAround(state, unit.pos, range, continentUnder(unit))) {
        if (foes.has(unitOwnerAt(state, pos, unit.owner, true)) &&
            state.combat.estimateOdds(unit, pos) == rules::kOddsScale &&
            isReachableThisTurn(unit, pos, PathFlag::Attack))
            return pos;
    }
    return std::nullopt;
}

MostValued<TilePos> findNearbyAttack(Unit& unit, int continent, int threshold)
{
    const GameState& state = unit.state();
    MostValued<TilePos> best;
    int fewestTurns = kOutOfReach;
    for (const TilePos pos : state.world.around(unit.pos, core::kSpiralSize)) {
        const GameTile& tile = state.world.tileAt(pos);
        if (tile.continentId() != continent || tile.looksEmptyTo(unit.owner))
            continue;
        const int occupant = occupantAt(state, pos, unit.owner, true);
        if (occupant == -1 || !unit.mayAttackPlayer(occupant, tile.hasCity()))
            continue;
        const int score = state.combat.estimateOdds(unit, pos) + (tile.hasCity() ? kCityOddsBonus : 0);
        if (score < threshold || score <= best.value)
            continue;

        const bool isByHome = state.world.ownsTileNear(pos, unit.owner);
        const int maxTurns = isByHome ? fewestTurns : std::min(fewestTurns, 1);
        const rules::Path path = pathTo(unit, pos, PathFlag::Attack, costWithin(unit, maxTurns));
        if (const int turns = turnsToCover(unit, path.cost); path && (isByHome || turns == 1)) {
            best.offer(pos, score);
            fewestTurns = turns;
        }
    }
    return best;
}

bool attackAtGoodOdds(Unit& unit)
{
    const MostValued<TilePos> best = findNearbyAttack(unit, continentUnder(unit), siegeThreshold(unit.leader()));
    return stepToward(unit, best.item, PathFlag::Attack);
}

bool huntAcross(Unit& unit, int continent, bool includeTargets, BarbarianPrey barbarians)
{
    const GameState& state = unit.state();
    core::PlayerSet foes = attackablePlayers(unit, includeTargets);
    if (barbarians == BarbarianPrey::Ignored)
        foes.remove(core::kBarbarians);
    if (foes.none())
        return false;

    // Units look like prey when they are of a foe, or of anybody's hidden nationality if barbarians are prey. Who
    // holds a tile without a city, colony or camp is the owner of a unit on it, and so one of those counted around it.
    core::PlayerSet suspects = foes;
    if (foes.has(core::kBarbarians)) {
        for (int player = 0; player < core::kPlayerSlots; ++player)
            suspects.set(player, suspects.has(player) || state.leader(player).hasDisguisedUnits());
    }
    const auto mayHoldPrey = [&](const GameTile& tile) {
        if (tile.hasCity() || tile.hasColony() || tile.hasBarbarianCamp(unit.owner))
            return true;
        return tile.hasUnits() && (state.world.ownersNear(tile.pos()) & suspects).any();
    };

    Cheapest<TilePos> prey;
    int preyValue = 0;
    PathFlags preyFlags;
    for (const TilePos pos : tilesOn(state, continent, mayHoldPrey)) {
        const int occupant = occupantAt(state, pos, unit.owner, true);
        if (!foes.has(occupant))
            continue;
        const bool isBarbarian = occupant == core::kBarbarians;
        const int value = state.combat.estimateOdds(unit, pos) / (kOddsPerPreyValue * (isBarbarian ? 2 : 1)) +
                          (state.world.tileAt(pos).hasCity() ? 1 : 0);
        if (value < preyValue)
            continue;

        PathFlags flags = PathFlag::Attack;
        int maxCost = prey.value - 1;
        if (isBarbarian && barbarians == BarbarianPrey::WithoutTrespass)
            flags.set(PathFlag::NoTrespass);
        else if (isBarbarian)
            maxCost = std::min(maxCost, costWithin(unit, kBarbarianChaseTurns));
        if (const rules::Path path = pathTo(unit, pos, flags, maxCost)) {
            prey.offer(pos, path.cost);
            preyValue = value;
            preyFlags = flags;
        }
    }
    return stepToward(unit, prey.item, preyFlags);
}

} // namespace ai
