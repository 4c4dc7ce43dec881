#pragma once

#include "core/map/player_set.h"
#include "rules/unit/step.h"
#include "rules/world/neighbour_table.h"
#include "rules/world/path.h"
#include "rules/world/world.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace rules {

class GameState;
class Leader;
class Unit;

/// How far from each tile the nearest danger lies, as the steps of searches have found it: it spares looking for the
/// same danger twice, and is forgotten tile by tile, since a search looks around only a few of the tiles.
class ThreatMemo {
public:
    /// What the memo holds for a tile that has not been looked at.
    static constexpr std::int8_t kUnknown = -1;

    explicit ThreatMemo(std::size_t tileCount) : m_rings(tileCount, kUnknown) {}

    std::int8_t ring(int tile) const { return m_rings[static_cast<std::size_t>(tile)]; }
    void learn(int tile, std::int8_t ring)
    {
        m_rings[static_cast<std::size_t>(tile)] = ring;
        m_learnt.push_back(tile);
    }
    void forget()
    {
        for (const int tile : m_learnt)
            m_rings[static_cast<std::size_t>(tile)] = kUnknown;
        m_learnt.clear();
    }

private:
    std::vector<std::int8_t> m_rings;
    std::vector<int> m_learnt;
};

/// Which steps between neighbouring tiles a unit, or a trade route, may take, and what they cost. It gathers once what
/// all the steps of a search have in common, so it must not outlive a change of the game.
class StepRules {
public:
    /// `unit` and `threatMemo` may be null.
    StepRules(const GameState& state, const Unit* unit, int player, PathFlags flags, ThreatMemo* threatMemo = nullptr);

    /// A path may end on a foreign tile, but does not go on from it.
    bool mayLeave(const GameTile& from) const
    {
        return !m_unit || has(PathFlag::CostOnly) || from.looksEmptyTo(m_player) || mayLeaveHeld(from);
    }
    /// Whether the destination is unexplored and the search gambles on it: the step is then allowed, at one move.
    bool isGamble(const GameTile& to) const { return m_gambles && !to.isExploredBy(m_player); }
    /// For the step in `direction` 1..8 from `from` to its neighbour `to`.
    bool mayEnter(const GameTile& from, const GameTile& to, int direction) const
    {
        return mayEverEnter(to) && mayStepInto(from, to, direction);
    }
    /// What `mayEnter` asks of the destination alone. When it refuses, every step onto the tile is refused, until the
    /// game changes.
    bool mayEverEnter(const GameTile& to) const
    {
        return has(PathFlag::CostOnly) ||
               ((!m_hasTileTerms || termsAllowEntering(to)) && (!m_unit || unitMayEverEnter(to)));
    }
    /// The rest of `mayEnter`, for a destination that `mayEverEnter` allows.
    bool mayStepInto(const GameTile& from, const GameTile& to, int direction) const
    {
        return has(PathFlag::CostOnly) || ((!m_hasTileTerms || termsAllowLeaving(from)) && respectsBorders(from, to) &&
                                           (!m_unit || unitMayStepInto(from, to, direction)));
    }
    /// What the steps out of one tile have in common, gathered once for all of them: `cost` and `mayStepInto` then ask
    /// less of each step.
    struct Departure {
        const GameTile* from = nullptr;
        int index = 0;             ///< Of `from` in the world.
        bool costsOneMove = false; ///< Every step out costs a move: from water, or for a unit that flies.
        // Whether roads or railroads onward go on from here: not out of the land of a player whose borders are closed.
        bool hasRoad = false;
        bool hasRailroad = false;
        /// The directions in which a river keeps roads from helping, as `riverBit` has them.
        std::uint8_t riverBars = 0;
        bool termsAllowLeaving = true;
        int leastCost = 0; ///< No step out costs less.
        /// The world's neighbour table and tiles, by which a step of a ship across a corner is judged.
        const NeighbourTable* table = nullptr;
        std::span<const GameTile> tiles;
    };
    /// `table` holds the neighbours of every tile of `tiles`, the world's.
    Departure departure(const GameTile& from, int index, const NeighbourTable& table,
                        std::span<const GameTile> tiles) const;
    /// `cost` and `mayStepInto` for a step from the departure's tile, which `mayLeave` allows.
    int cost(const Departure& from, const GameTile& to, int direction) const;
    bool mayStepInto(const Departure& from, const GameTile& to, int direction, int toIndex) const
    {
        return has(PathFlag::CostOnly) || (from.termsAllowLeaving && respectsBorders(*from.from, to) &&
                                           (!m_unit || unitMayStepInto(from, to, direction, toIndex)));
    }
    /// For a search without a unit, such as a trade route's, to which the direction makes no difference.
    bool mayEnter(const GameTile& from, const GameTile& to) const { return mayEnter(from, to, 0); }
    /// For a trade route over water: `mayEnter(tile, tile)`, read off the tile alone and so quicker.
    bool mayStayOn(const GameTile& tile) const;
    /// All that `mayStayOn` takes from the player for a tile without a city: while these stay the same, so does the
    /// answer for such a tile that has not changed.
    struct SeaTerms {
        core::PlayerSet enemies;
        bool overSea = false;
        bool overOcean = false;

        bool operator==(const SeaTerms&) const = default;
    };
    SeaTerms seaTerms() const { return {m_enemies, m_tradesOverSea, m_tradesOverOcean}; }
    /// In movement points, whatever the unit has left.
    int cost(const GameTile& from, const GameTile& to, int direction) const;
    /// Whether the unit could go down if it ended its turn there.
    bool maySinkOn(const GameTile& tile) const
    {
        return (m_sinksInSea && tile.terrain() == core::TerrainType::Sea) ||
               (m_sinksInOcean && tile.terrain() == core::TerrainType::Ocean);
    }

    /// Whether the unit keeps away from danger, and so may write to `threatMemo`.
    bool looksForThreats() const { return m_isTimid; }

    /// Among equally quick paths the search prefers home ground, and cheap or else defensible terrain.
    int penalty(const GameTile& to) const { return territoryPenalty(to.owner()) + groundOf(to).penalty; }
    /// The same for the last step of a path, which a computer player would rather not take across a river.
    int goalPenalty(const GameTile& from, const GameTile& to, int direction) const;

private:
    static constexpr int kRoadCost = 1;
    static constexpr int kRailroadCost = 0;

    static constexpr int kHomePenalty = 1;
    static constexpr int kOpenLandPenalty = 2;
    static constexpr int kTrespassPenalty = 3;

    /// What a terrain means to this search.
    struct Ground {
        int cost = 0;
        int penalty = 0;
    };

    const Ground& groundOf(const GameTile& tile) const { return m_ground[static_cast<std::size_t>(tile.terrain())]; }
    int terrainPenalty(core::TerrainType terrain, int riverBonus) const;
    int territoryPenalty(int owner) const { return m_territoryPenalty[static_cast<std::uint8_t>(owner)]; }
    bool has(PathFlag flag) const { return m_flags.has(flag); }
    /// A human's paths must not give away what the player cannot see.
    int occupantOf(const GameTile& tile) const;
    bool mayAttack(int player) const;
    /// `mayLeave` for a tile where something may stand.
    bool mayLeaveHeld(const GameTile& from) const;
    // The parts of `mayEverEnter` and `mayStepInto`. Most steps of a search are settled by the inline ones.
    bool termsAllowEntering(const GameTile& to) const;
    bool termsAllowLeaving(const GameTile& from) const;
    bool unitMayEverEnter(const GameTile& to) const;
    bool mayEnterHeld(const GameTile& to) const;
    bool unitMayStepInto(const GameTile& from, const GameTile& to, int direction) const;
    bool unitMayStepInto(const Departure& from, const GameTile& to, int direction, int toIndex) const;
    bool isOwnCity(const GameTile& tile) const { return tile.hasCity() && tile.cityOwner() == m_unitOwner; }
    bool isBlocked(const GameTile& from, const GameTile& to, int direction) const;
    bool isBlocked(const Departure& from, const GameTile& to, int direction) const;
    bool isSafe(const GameTile& from, const GameTile& to) const { return isSafe(from, indexOf(from), to, indexOf(to)); }
    bool isSafe(const GameTile& from, int fromIndex, const GameTile& to, int toIndex) const;
    int threatRing(const GameTile& tile, int index) const;
    /// Around most tiles stands nobody whom a computer player's unit fears, as the owners of the units around the tile
    /// tell: the ring of danger there is then 0, known without a look or the memo.
    bool isQuiet(const GameTile& tile) const
    {
        return !m_isHuman && (m_world.ownersNear(tile.pos()) & m_fearedOwners).none();
    }
    int indexOf(const GameTile& tile) const { return m_world.indexOfTile(tile); }
    bool respectsBorders(const GameTile& from, const GameTile& to) const
    {
        return to.owner() == 0 || to.owner() == from.owner() || mayCrossBorder(from, to);
    }
    bool mayCrossBorder(const GameTile& from, const GameTile& to) const;
    bool carriesSeaTrade(const GameTile& tile) const;

    const GameState& m_state;
    const World& m_world;
    const Unit* m_unit;
    int m_unitOwner = -1;
    const Leader& m_leader;
    int m_player;
    PathFlags m_flags;
    ThreatMemo* m_threatMemo;

    int m_oneMove;
    bool m_isHuman;
    /// Whether the flags, or a human's knowledge, ask anything of the tiles themselves.
    bool m_hasTileTerms;
    bool m_hasBridges;
    bool m_tradesOverSea = false;
    bool m_tradesOverOcean = false;
    bool m_sinksInSea = false;
    bool m_sinksInOcean = false;
    bool m_gambles = false;
    bool m_flies = false;
    bool m_hasRoadsEverywhere = false;
    bool m_isWheeled = false;
    bool m_isTimid = false; ///< The unit has no defence, and nobody steers it by hand.
    // Whom a timid unit keeps away from, enemies or anybody armed, and how far around a tile it looks for them.
    bool m_fearsAnybody = false;
    int m_threatReach = core::kNeighbourhood;
    core::PlayerSet m_fearedOwners; ///< For a computer player: whose units around a tile may be a danger.
    bool m_keepsOffWater = false;   ///< A unit of the land.
    bool m_keepsOffLand = false;    ///< A unit of the sea.
    // Players by how their territory stands to this one.
    core::PlayerSet m_enemies;
    core::PlayerSet m_closedBorders;
    std::array<Ground, core::kTerrainCount> m_ground;
    int m_leastGroundCost = 0;
    std::array<std::int8_t, 256> m_territoryPenalty; ///< By the owner of the ground, as a tile holds it.
};

inline bool StepRules::unitMayEverEnter(const GameTile& to) const
{
    // A search can neither call for a transport nor land passengers, so a unit keeps to its element but for its
    // owner's cities, as `Unit::moveBlocked` has it.
    if ((to.isWater() ? m_keepsOffWater : m_keepsOffLand) && !isOwnCity(to))
        return false;
    return to.looksEmptyTo(m_player) || mayEnterHeld(to);
}

inline bool StepRules::unitMayStepInto(const GameTile& from, const GameTile& to, int direction) const
{
    return !isBlocked(from, to, direction) && (!m_isTimid || to.hasUnits() || isQuiet(to) || isSafe(from, to));
}

inline bool StepRules::unitMayStepInto(const Departure& from, const GameTile& to, int direction, int toIndex) const
{
    return !isBlocked(from, to, direction) &&
           (!m_isTimid || to.hasUnits() || isQuiet(to) || isSafe(*from.from, from.index, to, toIndex));
}

/// `Unit::moveBlocked` for a step that `unitMayEverEnter` allows, which keeps the unit to its element or takes it into
/// its owner's city: of the terrain's blocks only wheels and narrows are left, and neither holds in that city.
inline bool StepRules::isBlocked(const GameTile& from, const GameTile& to, int direction) const
{
    const bool blocked = m_keepsOffWater
                             ? m_isWheeled && wheelsNeedRoad(from, to)
                             : m_keepsOffLand && from.isWater() && crossesIsthmus(m_world, from.pos(), direction);
    return blocked && !isOwnCity(to);
}

/// `isBlocked` for a step from a departure's tile. A ship's step across a corner reads the shores on either side off
/// the neighbour table instead of working out where they lie, since a search at sea asks it of most of its steps.
inline bool StepRules::isBlocked(const Departure& from, const GameTile& to, int direction) const
{
    if (!m_keepsOffLand || !from.from->isWater())
        return isBlocked(*from.from, to, direction);
    // As `crossesIsthmus`: a step across a corner with land on both sides of it.
    const auto isWater = [&](int side) {
        const int near = (*from.table)[from.index][from.table->placeOf(side)];
        return near != NeighbourTable::kOffMap && from.tiles[near].isWater();
    };
    const bool squeezes = direction > 0 && !core::isEdgeDirection(direction) &&
                          !isWater(core::previousDirection(direction)) && !isWater(core::nextDirection(direction));
    return squeezes && !isOwnCity(to);
}

inline int StepRules::cost(const GameTile& from, const GameTile& to, int direction) const
{
    if (from.isWater() || to.isWater() || m_flies)
        return m_oneMove;
    if (m_hasRoadsEverywhere)
        return kRoadCost;

    const bool roadsHelp = (m_hasBridges || !from.hasRiverTowards(direction)) && !m_closedBorders.has(from.owner()) &&
                           !m_closedBorders.has(to.owner());
    if (roadsHelp && from.hasRailroad() && to.hasRailroad())
        return kRailroadCost;
    if (roadsHelp && from.hasRoad() && to.hasRoad())
        return kRoadCost;
    return groundOf(to).cost;
}

inline StepRules::Departure StepRules::departure(const GameTile& from, int index, const NeighbourTable& table,
                                                 std::span<const GameTile> tiles) const
{
    Departure departure{
        .from = &from, .index = index, .costsOneMove = from.isWater() || m_flies, .table = &table, .tiles = tiles};
    departure.termsAllowLeaving = !m_hasTileTerms || termsAllowLeaving(from);
    // A step onto water, or into the unknown, costs a move.
    departure.leastCost = m_oneMove;
    if (departure.costsOneMove)
        return departure;
    if (m_hasRoadsEverywhere) {
        departure.leastCost = std::min(m_oneMove, kRoadCost);
        return departure;
    }
    if (!m_closedBorders.has(from.owner())) {
        departure.hasRoad = from.hasRoad();
        departure.hasRailroad = from.hasRailroad();
        departure.riverBars = m_hasBridges ? 0 : from.riverFlags();
    }
    departure.leastCost = departure.hasRailroad ? kRailroadCost
                          : departure.hasRoad   ? std::min({m_oneMove, m_leastGroundCost, kRoadCost})
                                                : std::min(m_oneMove, m_leastGroundCost);
    return departure;
}

/// As `cost` for the tiles themselves.
inline int StepRules::cost(const Departure& from, const GameTile& to, int direction) const
{
    if (from.costsOneMove || to.isWater())
        return m_oneMove;
    if (m_hasRoadsEverywhere)
        return kRoadCost;

    if ((from.hasRoad || from.hasRailroad) && (from.riverBars & core::riverBit(direction)) == 0 &&
        !m_closedBorders.has(to.owner())) {
        if (from.hasRailroad && to.hasRailroad())
            return kRailroadCost;
        if (from.hasRoad && to.hasRoad())
            return kRoadCost;
    }
    return groundOf(to).cost;
}

} // namespace rules
