#pragma once

#include "ai/unit/common.h"

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

// Where a unit can get to, and how soon. There is never a path to the tile that it stands on.
//
// All questions with the same flags share one search, which goes no farther than they need: say how far is too far.

namespace ai {

rules::Path pathTo(Unit& unit, TilePos goal, PathFlags flags = {}, int maxCost = rules::kAnyPathCost);
/// The path that the unit would have if it stood on `start`.
rules::Path pathFrom(Unit& unit, TilePos start, TilePos goal, PathFlags flags, int maxCost = rules::kAnyPathCost);

/// Whether `pathTo` would find a path, asked of a search of its own that leaves the shared one to be taken up again.
bool hasPathApart(Unit& unit, TilePos goal, PathFlags flags, int maxCost);
/// Whether there is a path to a neighbouring tile. A step straight onto it is one, so only a neighbour that cannot be
/// stepped onto takes a search.
bool hasPathToNeighbour(Unit& unit, TilePos neighbour, PathFlags flags = {});

/// This turn is the first; a path that costs nothing, as on a railroad, takes 0 turns.
int turnsToCover(const Unit& unit, int pathCost);
/// The most that a path may cost if it is to take no more than so many turns.
int costWithin(const Unit& unit, int turns);
/// Whether the path takes exactly one turn, which a free one does not.
bool isReachableThisTurn(Unit& unit, TilePos goal, PathFlags flags = {});

/// The goal with the cheapest path; the first of equals.
std::optional<TilePos> nearest(Unit& unit, std::span<const TilePos> goals, PathFlags flags = {},
                               int maxCost = kOutOfReach - 1);
/// Whether `nearest` would find a goal. It may search less.
bool canReachAny(Unit& unit, std::span<const TilePos> goals, PathFlags flags = {}, int maxCost = kOutOfReach - 1);
/// The index of the goal that takes the fewest turns; the last of equals.
std::optional<int> soonest(Unit& unit, std::span<const TilePos> goals, PathFlags flags, int maxTurns = kOutOfReach);

/// The direction of the first step toward the goal; 0 when there is none.
int directionTo(Unit& unit, TilePos goal, PathFlags flags = {});

/// The cheapest ways that a unit has found to a goal, by which its next steps toward it are known without a search as
/// long as nothing that a search reads has changed but the unit's place. That is for whoever keeps the record to see
/// to: it is to be forgotten at anything but a step that can have changed nothing else, and told of each such step.
class KnownWays {
public:
    void forget() { m_tiles.clear(); }
    /// The unit has taken a step that changed nothing else.
    void arrive(const Unit& unit);

private:
    friend int directionAlong(Unit& unit, TilePos goal, KnownWays& ways);

    struct Tile {
        std::int64_t cost = 0;  ///< That of the search, penalties and all.
        std::vector<int> ahead; ///< The tiles of the ways that a step from this one leads to.
    };

    /// The first step from the unit's tile, if the ways are known from there; else 0.
    int nextStep(const Unit& unit, TilePos goal) const;
    /// What the shared search just made from the unit's tile, which found the way to the goal, tells of the ways
    /// there.
    void learn(const Unit& unit, TilePos goal);

    int m_unitId = -1;
    TilePos m_goal = core::kNoTile;
    PathFlags m_flags;           ///< Those of the search, as `directionTo` asks for a path to the goal.
    int m_movesLeft = 0;         ///< The unit's, where the search started.
    bool m_isWithinTurn = false; ///< Whether the goal can be reached with those moves.
    bool m_leadsBackFree = true; ///< Whether the unit's steps since then can all be retraced at no cost.
    std::unordered_map<int, Tile> m_tiles;
};

/// `directionTo` with the default flags. When the unit stands on one of the known ways, its next step is found without
/// a search; otherwise the ways are learnt from the search.
int directionAlong(Unit& unit, TilePos goal, KnownWays& ways);
/// The same, with the steps after that one queued in a computer player's unit.
int planRoute(Unit& unit, std::optional<TilePos> goal, PathFlags flags = {});

} // namespace ai
