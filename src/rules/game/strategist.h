#pragma once

#include "core/map/tile_pos.h"

#include <cstdint>
#include <memory>

namespace rules {

class City;
class GameState;
class Leader;
class Unit;

/// What the rules need from the computer players besides the virtual operations of `Leader`, `City` and `Unit`:
/// the making of those objects, and the few judgements that belong to no object. Each game has its own.
class Strategist {
public:
    virtual ~Strategist() = default;

    // Every player, city and unit is made here, a human's too.
    virtual std::unique_ptr<Leader> makeLeader(GameState& state, int slot) = 0;
    virtual std::unique_ptr<City> makeCity(GameState& state) = 0;
    virtual std::unique_ptr<Unit> makeUnit(GameState& state) = 0;

    /// Ranks the living players by strength, into their records and `Game::standings`.
    virtual void rankPlayersByPower(GameState& state) = 0;
    /// Every living player plans anew its target on each continent, as `Leader::planContinentTargets` does.
    virtual void planContinentTargets(GameState& state) = 0;

    // The bits of `Game`'s role arrays. `variant` is 0 or 1.
    virtual std::uint32_t improvementRoleMask(const GameState& state, int improvement, int variant) const = 0;
    virtual std::uint32_t unitTypeRoleMask(const GameState& state, int unitType, int variant) const = 0;
    virtual std::uint32_t techRoleMask(const GameState& state, int tech) const = 0;

    /// The worth of founding a city on the tile for `player` (-1 for anybody); 0 when the tile is unusable.
    /// `startPosition` holds it to what a nation's first city needs.
    virtual int citySiteValue(const GameState& state, core::TilePos pos, int player, bool startPosition) const = 0;
};

} // namespace rules
