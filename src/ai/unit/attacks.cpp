#include "ai/unit/attacks.h"

#include "ai/player/standing.h"
#include "ai/unit/actions.h"
#include "rules/world/colony.h"

#include <limits>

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
        if (isOwn && !hasGuardsLike(m_unit, pos))
            m_own.push_back(pos);
        else if (!isOwn && !hasLandDefender(state, pos, m_unit.owner))
            m_foreign.push_back(pos);
    }

    /// The owners of the places that it takes.
    core::PlayerSet owners() const
    {
        core::PlayerSet owners = m_foes;
        owners.set(m_unit.owner, m_whose == Unguarded::OwnOrForeign);
        return owners;
    }

    int planRouteWithin(int maxTurns) const
    {
        const int maxCost = costWithin(m_unit, maxTurns);
        std::optional<TilePos> goal = nearest(m_unit, m_own, PathFlag::Attack, maxCost);
        if (!goal)
            goal =
                nearest(m_unit, maxTurns == 1 ? withinReachThisTurn(m_foreign) : m_foreign, PathFlag::Attack, maxCost);
        return planRoute(m_unit, goal, PathFlag::Attack);
    }

private:
    /// The places less those that the unit surely cannot get to this turn, which a search would only look for in vain.
    Tiles withinReachThisTurn(Tiles places) const
    {
        std::erase_if(places, [&](TilePos pos) {
            if (!isSurelyOutOfReach(m_unit, pos, 1))
                return false;
            m_unit.state().network.checkAnswer(m_unit.pos, pos, m_unit, PathFlags{PathFlag::Attack, PathFlag::Cached},
                                               false, 0, costWithin(m_unit, 1));
            return true;
        });
        return places;
    }

    Unit& m_unit;
    Unguarded m_whose;
    int m_continent;
    core::PlayerSet m_foes;
    Tiles m_own;
    Tiles m_foreign;
};

/// A foe that a hunter sees, and how it would go for it.
struct Prey {
    TilePos pos;
    int value = 0;
    PathFlags flags = PathFlag::Attack;
    int mostCost = kOutOfReach - 1; ///< Barbarians are chased only so far.
};

/// The hunter takes the prey in map order: each that is worth no less and is nearer replaces the one before.
std::optional<TilePos> chooseInMapOrder(Unit& unit, const std::vector<Prey>& prey, PathFlags& chosenFlags)
{
    Cheapest<TilePos> best;
    int bestValue = 0;
    for (const Prey& candidate : prey) {
        if (candidate.value < bestValue)
            continue;
        const int maxCost = std::min(best.value - 1, candidate.mostCost);
        if (const rules::Path path = pathTo(unit, candidate.pos, candidate.flags, maxCost)) {
            best.offer(candidate.pos, path.cost);
            bestValue = candidate.value;
            chosenFlags = candidate.flags;
        }
    }
    return best.item;
}

/// The prey chosen, if any.
struct Choice {
    std::optional<TilePos> pos;
};

/// The choice of `chooseInMapOrder` from what is known when the ways to all tiles up to `known` movement points are,
/// with the cost of each way to the prey in `costs`, or -1 when it is not known to be within `known`. Nothing while
/// the choice still depends on ways not yet known.
std::optional<Choice> choiceSoFar(const std::vector<Prey>& prey, const std::vector<int>& costs, int known)
{
    // Until some prey is taken whatever the ways not yet known turn out to be, any before it that may still be within
    // reach may have been taken first, and set the worth to beat.
    bool isUndecided = false;
    int mostAtStake = 0;
    std::size_t first = 0;
    for (; first < prey.size(); ++first) {
        if (costs[first] < 0 && known < prey[first].mostCost) {
            isUndecided = true;
            mostAtStake = std::max(mostAtStake, prey[first].value);
        } else if (costs[first] >= 0 && costs[first] <= prey[first].mostCost) {
            break;
        }
    }
    if (first == prey.size())
        return isUndecided ? std::nullopt : std::optional(Choice{});
    // Its way is cheaper than any not yet known, so it is taken; after it only cheaper ways count, and those are known.
    if (prey[first].value < mostAtStake)
        return std::nullopt;
    Cheapest<TilePos> best;
    best.offer(prey[first].pos, costs[first]);
    int bestValue = prey[first].value;
    for (std::size_t i = first + 1; i < prey.size(); ++i) {
        if (prey[i].value >= bestValue && costs[i] >= 0 && costs[i] <= prey[i].mostCost &&
            best.offer(prey[i].pos, costs[i]))
            bestValue = prey[i].value;
    }
    return Choice{best.item};
}

/// The same choice when all prey take one kind of way. The first prey in map order that can be reached sets the worth
/// to beat, however far away it is, so the ways are searched nearest first instead, only until the choice is known.
std::optional<TilePos> chooseNearestFirst(Unit& unit, const std::vector<Prey>& prey, PathFlags flags)
{
    std::vector<int> costs(prey.size(), -1);
    int known = -1;
    for (;;) {
        if (const std::optional<Choice> choice = choiceSoFar(prey, costs, known))
            return choice->pos;
        // No farther than the nearest limit, so that no search goes beyond what the choice in map order would take.
        Tiles unknown;
        int limit = kOutOfReach - 1;
        for (std::size_t i = 0; i < prey.size(); ++i) {
            if (costs[i] < 0 && known < prey[i].mostCost) {
                unknown.push_back(prey[i].pos);
                limit = std::min(limit, prey[i].mostCost);
            }
        }
        const std::optional<TilePos> next = nearest(unit, unknown, flags, limit);
        known = next ? pathTo(unit, *next, flags).cost : limit;
        for (std::size_t i = 0; i < prey.size(); ++i) {
            if (const rules::Path path = costs[i] < 0 ? pathTo(unit, prey[i].pos, flags, known) : rules::Path{})
                costs[i] = path.cost;
        }
    }
}

/// Calls `visit(index)`, in ascending order, for each index from `first` to `last` whose byte has one of the `bits`.
/// Such bytes are few, so a block of them is first tested all at once.
template <typename Visit>
void forEachByteWith(std::span<const std::uint8_t> bytes, int first, int last, std::uint8_t bits, Visit visit)
{
    constexpr int kBlock = 256;
    const auto visitEach = [&](int from, int to) {
        for (int index = from; index < to; ++index) {
            if ((bytes[index] & bits) != 0)
                visit(index);
        }
    };
    int start = first;
    for (; start + kBlock <= last + 1; start += kBlock) {
        const std::span<const std::uint8_t, kBlock> block = bytes.subspan(start).first<kBlock>();
        std::uint8_t any = 0;
        for (const std::uint8_t byte : block)
            any |= byte;
        if ((any & bits) != 0)
            visitEach(start, start + kBlock);
    }
    visitEach(start, last + 1);
}

/// The tiles of the continent where a hunter may find some of the `foes`, in index order: their cities and colonies,
/// the camps that stand or that its owner remembers when the barbarians are foes, and the tiles with units of the
/// `suspects`. Who holds a city or a colony is its owner and who holds a camp the barbarians, so no other can be prey.
/// Only the players with units on the continent are gone over for those.
std::vector<int> huntingGrounds(const Unit& hunter, int continent, core::PlayerSet foes, core::PlayerSet suspects)
{
    const GameState& state = hunter.state();
    const rules::World& world = state.world;
    std::vector<int> grounds;
    const std::span<const int> continentTiles = world.continentTiles(continent);
    if (continentTiles.empty())
        return grounds;
    const auto add = [&](TilePos pos) {
        if (world.inBounds(pos) && world.tileAt(pos).continentId() == continent)
            grounds.push_back(world.indexOf(pos));
    };
    for (const City* city : world.citiesOn(continent)) {
        if (foes.has(city->ownerId))
            grounds.push_back(world.indexOf(city->pos()));
    }
    for (const rules::Colony& colony : state.colonies) {
        if (foes.has(colony.owner))
            add(colony.pos);
    }
    if (foes.has(core::kBarbarians)) {
        for (const int index : world.campTiles())
            add(world.positionOf(index));
        // A memory is the low byte of the overlays.
        static_assert(static_cast<std::uint32_t>(core::TileFlag::BarbarianCamp) <=
                      std::numeric_limits<std::uint8_t>::max());
        constexpr auto kCamp = static_cast<std::uint8_t>(core::TileFlag::BarbarianCamp);
        forEachByteWith(world.rememberedOverlays(hunter.owner), continentTiles.front(), continentTiles.back(), kCamp,
                        [&](int index) {
                            if (world.tileAtIndex(index).continentId() == continent)
                                grounds.push_back(index);
                        });
    }
    const core::PlayerSet present = suspects & world.ownersOn(continent);
    for (const int player : present) {
        for (const Unit& unit : state.leader(player).units())
            add(unit.pos);
    }
    std::ranges::sort(grounds);
    const auto [last, end] = std::ranges::unique(grounds);
    grounds.erase(last, end);
    return grounds;
}

} // namespace

bool isSurelyOutOfReach(const Unit& unit, TilePos goal, int turns)
{
    const GameState& state = unit.state();
    const rules::World& world = state.world;
    const int oneMove = state.scenario.rules.roadMovementRate;
    const bool isEveryStepAMove =
        oneMove > 0 && unit.getMaxMoves() > 0 && !unit.hasAbility(Ability::AllTerrainAsRoads) &&
        std::ranges::all_of(state.scenario.terrains,
                            [](const core::Terrain& terrain) { return terrain.movementCost >= 1; });
    if (!isEveryStepAMove || turns < 1 || turns > core::kMaxRing)
        return false;
    const auto stepsIn = [&](int moves) { return (moves + oneMove - 1) / oneMove; };
    const int rings = stepsIn(unit.movesLeft()) + (turns - 1) * stepsIn(unit.getMaxMoves());
    if (rings > core::kMaxRing || world.stepDistance(unit.pos, goal) <= rings)
        return false;
    const Leader& owner = unit.leader();
    return !world.spiral(goal, core::spiralCount[rings]).any([&](TilePos pos) {
        const GameTile& tile = world.tileAt(pos);
        const int landlord = tile.owner();
        return (tile.hasRoad() || tile.hasRailroad()) &&
               (landlord == 0 || landlord == unit.owner || owner.hasPact(landlord, rules::Pact::RightOfPassage));
    });
}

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
    // Only the cities of the owners that it takes, on its continent, are looked at, in the order of their ids as among
    // all cities.
    const core::PlayerSet owners = cities.owners();
    for (const City* city : unit.state().world.citiesOn(continentUnder(unit))) {
        if (owners.has(city->ownerId))
            cities.consider(city->pos(), city->ownerId);
    }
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
        const int maxCost = costWithin(unit, maxTurns);
        if (isSurelyOutOfReach(unit, pos, maxTurns)) {
            unit.state().network.checkAnswer(unit.pos, pos, unit, PathFlags{PathFlag::Attack, PathFlag::Cached}, false,
                                             0, maxCost);
            continue;
        }
        const rules::Path path = pathTo(unit, pos, PathFlag::Attack, maxCost);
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

    // Where no city, colony or camp stands, prey is a unit of a suspect, so only the tiles of those are looked at.
    std::vector<Prey> prey;
    for (const int index : huntingGrounds(unit, continent, foes, suspects)) {
        const GameTile& tile = state.world.tileAtIndex(index);
        if (!mayHoldPrey(tile))
            continue;
        const TilePos pos = tile.pos();
        const int occupant = occupantAt(state, pos, unit.owner, true);
        if (!foes.has(occupant))
            continue;
        const bool isBarbarian = occupant == core::kBarbarians;
        Prey& found = prey.emplace_back(pos);
        found.value = state.combat.estimateOdds(unit, pos) / (kOddsPerPreyValue * (isBarbarian ? 2 : 1)) +
                      (state.world.tileAt(pos).hasCity() ? 1 : 0);
        if (isBarbarian && barbarians == BarbarianPrey::WithoutTrespass)
            found.flags.set(PathFlag::NoTrespass);
        else if (isBarbarian)
            found.mostCost = std::min(found.mostCost, costWithin(unit, kBarbarianChaseTurns));
    }

    PathFlags flags = PathFlag::Attack;
    const bool takesOneWay = std::ranges::all_of(prey, [&](const Prey& one) { return one.flags == flags; });
    const std::optional<TilePos> chosen =
        takesOneWay ? chooseNearestFirst(unit, prey, flags) : chooseInMapOrder(unit, prey, flags);
    return stepToward(unit, chosen, chosen ? flags : PathFlags{});
}

} // namespace ai
