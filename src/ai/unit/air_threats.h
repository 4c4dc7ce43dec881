#pragma once

#include "ai/unit/common.h"

namespace ai {

/// The foreign aircraft that a unit has to reckon with, gathered once for the many tiles that one decision weighs.
class AirThreats {
public:
    explicit AirThreats(const Unit& unit);

    /// The bombers that could strike the tile: 16 for each of an enemy, 1 for each of a nation that is about to be one.
    int bomberThreat(TilePos pos) const { return weightOver(m_bombers, pos); }
    /// The interceptors that cover the tile, and 1 more for a city's own air defences.
    int countAirThreats(TilePos pos) const;

private:
    struct Aircraft {
        TilePos base;
        int reach = 0;
        int weight = 0;
    };

    int weightOver(const std::vector<Aircraft>& aircraft, TilePos pos) const;

    const Unit& m_unit;
    std::vector<Aircraft> m_bombers;
    std::vector<Aircraft> m_interceptors;
};

} // namespace ai
