#pragma once

#include "base/math.h"
#include "tests/rules/support/tiny_game.h"

namespace rules {

/// The tiny game, with means to shape its map and its rules.
class WorldFixture : public TinyGame {
protected:
    using TilePos = core::TilePos;

    WorldFixture() { state.scenario.rules.roadMovementRate = kMove; }

    /// The movement points of one move.
    static constexpr int kMove = 3;

    core::Terrain& terrain(core::TerrainType type) { return state.scenario.terrains[base::toInt(type)]; }

    /// Gives the terrain to every tile of a rectangle, both corners included.
    void paint(TilePos from, TilePos to, core::TerrainType type)
    {
        for (GameTile& each : world.tiles()) {
            if (each.pos().x >= from.x && each.pos().x <= to.x && each.pos().y >= from.y && each.pos().y <= to.y)
                each.setTerrainType(type);
        }
        world.computeContinents();
    }
    void paint(TilePos pos, core::TerrainType type) { paint(pos, pos, type); }

    /// Eastwards along a row, both ends included.
    void layRoad(TilePos from, int toX, core::TileFlag kind = core::TileFlag::Road)
    {
        for (TilePos pos = from; pos.x <= toX; pos.x += 2)
            tile(pos).setFlags(kind);
    }

    /// Without the effects of sight; only the trade routes, which keep what they read of the tiles, are told.
    void exploreAll(int slot)
    {
        for (GameTile& each : world.tiles()) {
            each.explored.add(slot);
            network.tileChanged(each.pos());
        }
    }

    /// Without any of the effects of research.
    void teach(int slot, int technology)
    {
        state.game.techKnownBy[technology].add(slot);
        player(slot).rebuildGrantedImprovements();
    }

    /// Without any of the effects of a declaration.
    void setAtWar(int a, int b) { player(a).atWar[b] = player(b).atWar[a] = true; }

    World& world = state.world;
    TradeNetwork& network = state.network;
};

} // namespace rules
