#pragma once

#include "core/map/player_set.h"
#include "rules/world/path.h"

#include <cstdint>
#include <span>

namespace rules {

class GameState;
class GameTile;
class Leader;
class Unit;

/// Which steps between neighbouring tiles a unit, or a trade route, may take, and what they cost. It gathers once what
/// all the steps of a search have in common, so it must not outlive a change of the game.
class StepRules {
public:
    /// What `threatMemo` holds for a tile that has not been looked at.
    static constexpr std::int8_t kUnknownThreat = -1;

    /// `unit` may be null. `threatMemo`, a value for each tile, spares looking for the same danger twice.
    StepRules(const GameState& state, const Unit* unit, int player, PathFlags flags,
              std::span<std::int8_t> threatMemo = {});

    /// A path may end on a foreign tile, but does not go on from it.
    bool mayLeave(const GameTile& from) const;
    /// Whether the destination is unexplored and the search gambles on it: the step is then allowed, at one move.
    bool isGamble(const GameTile& to) const;
    bool mayEnter(const GameTile& from, const GameTile& to) const;
    /// In movement points, whatever the unit has left.
    int cost(const GameTile& from, const GameTile& to, int direction) const;
    /// Whether the unit could go down if it ended its turn there.
    bool maySinkOn(const GameTile& tile) const;

    /// Among equally quick paths the search prefers home ground, and cheap or else defensible terrain.
    int penalty(const GameTile& from, const GameTile& to, int direction, bool isGoal) const;

private:
    bool has(PathFlag flag) const { return m_flags.has(flag); }
    int knownOccupant(const GameTile& tile) const;
    bool mayAttack(int player) const;
    bool unitMayEnter(const GameTile& from, const GameTile& to) const;
    bool isSafe(const GameTile& from, const GameTile& to) const;
    int threatRing(const GameTile& tile) const;
    bool respectsBorders(const GameTile& from, const GameTile& to) const;
    bool carriesSeaTrade(const GameTile& tile) const;

    const GameState& m_state;
    const Unit* m_unit;
    const Leader& m_leader;
    int m_player;
    PathFlags m_flags;
    std::span<std::int8_t> m_threatMemo;

    int m_oneMove;
    bool m_isHuman;
    bool m_hasBridges;
    bool m_tradesOverSea = false;
    bool m_tradesOverOcean = false;
    bool m_sinksInSea = false;
    bool m_sinksInOcean = false;
    bool m_isTimid = false; ///< The unit has no defence, and nobody steers it by hand.
    // Players by how their territory stands to this one.
    core::PlayerSet m_enemies;
    core::PlayerSet m_closedBorders;
};

} // namespace rules
