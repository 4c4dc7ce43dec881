#pragma once

#include "rules/game/game_state.h"
#include "rules/unit/unit.h"

#include <iterator>
#include <vector>

namespace rules {

/// The units on one tile, from the one placed last to the one placed first. The tile holds the id of the first, and
/// each unit points to the next. No unit may enter or leave the tile during a walk: take a snapshot for that.
class TileUnits {
public:
    using value_type = Unit;
    using difference_type = std::ptrdiff_t;

    TileUnits() = default;
    TileUnits(const GameState& state, const core::Tile& tile) : m_unit(state.units.objectAt(tile.unitChainHead())) {}

    TileUnits begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }
    bool operator==(std::default_sentinel_t) const { return m_unit == nullptr; }
    Unit& operator*() const { return *m_unit; }
    TileUnits& operator++()
    {
        m_unit = m_unit->m_nextOnTile;
        return *this;
    }
    void operator++(int) { ++*this; }

    bool empty() const { return m_unit == nullptr; }

    /// The first unit that `matches`, if any.
    template <typename Predicate>
    Unit* find(Predicate matches) const
    {
        for (Unit& unit : *this) {
            if (matches(unit))
                return &unit;
        }
        return nullptr;
    }

    template <typename Predicate>
    bool any(Predicate matches) const
    {
        return find(matches) != nullptr;
    }

    template <typename Predicate>
    int count(Predicate matches) const
    {
        int total = 0;
        for (const Unit& unit : *this)
            total += matches(unit) ? 1 : 0;
        return total;
    }

    /// The units as they stand now. Ask each whether it `isRemoved` before acting on it.
    std::vector<Unit*> snapshot() const;

    /// A snapshot of the units that `match`, in id order.
    template <typename Predicate>
    std::vector<Unit*> byId(Predicate matches) const
    {
        std::vector<Unit*> units;
        for (Unit& unit : *this) {
            if (matches(unit))
                units.insert(std::find_if(units.begin(), units.end(), [&](Unit* u) { return u->id > unit.id; }), &unit);
        }
        return units;
    }

    /// Puts a unit at the head of the tile's chain, or takes it out, and counts it in or out of the neighbourhood.
    /// For Unit::moveTo and the loader.
    static void link(Unit& unit, GameTile& tile);
    static void unlink(Unit& unit, GameTile& tile);

private:
    Unit* m_unit = nullptr;
};

inline TileUnits unitsAt(const GameState& state, const core::Tile& tile)
{
    return {state, tile};
}

/// None for a position off the map.
inline TileUnits unitsAt(const GameState& state, core::TilePos pos)
{
    return state.world.inBounds(pos) ? TileUnits(state, state.world.tileAt(pos)) : TileUnits();
}

} // namespace rules
