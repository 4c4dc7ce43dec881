#pragma once

#include "core/map/job_effects.h"
#include "core/map/player_set.h"
#include "core/map/tile.h"

#include <cstdint>

namespace rules {

class GameState;
class World;

/// A tile of the running game: what the players know of it, who works it and which road networks it is part of.
///
/// It knows its game and its place, so its setters have their effects on cities and trade. They hide the plain ones
/// of `core::Tile` rather than override them: change a tile in play through a `GameTile`, not through its base.
///
/// Path searches and passes over the whole map read many tiles, so a tile fills one cache line. What it holds for
/// every player one by one, and is seldom asked, the world keeps apart: see `World::tradeNetworkIds`. The accessors
/// of those are defined with the world, in world.h, which is the header to include.
class alignas(64) GameTile : public core::Tile {
public:
    core::PlayerSet explored;
    core::PlayerSet unitSight;
    core::PlayerSet colonySight;
    core::PlayerSet territorySight;
    std::uint32_t sightMask = 0; ///< Bit i: spiral entry i (0..24) is in line of sight from here.
    std::int16_t workedBy = -1;  ///< A city id.

    GameTile(World& world, core::TilePos pos);

    core::TilePos pos() const { return {m_x, m_y}; }

    // What a player knows

    bool isExploredBy(int player) const { return explored.has(player); }
    /// Whether a unit, a colony or the territory of the player has the tile in sight now.
    bool isSeenBy(int player) const { return (unitSight | colonySight | territorySight).has(player); }
    bool isInLineOfSight(int spiralIndex) const { return (sightMask >> spiralIndex & 1U) != 0; }
    /// The overlays that the player saw here last.
    core::TileFlags rememberedOverlays(int player) const;
    /// Makes the present overlays what the player remembers of the tile.
    void rememberOverlays(int player);

    // Overlays as a player knows them: the true ones for player 0 and for whoever sees the tile, else the remembered.

    core::TileFlags overlays(int player = 0) const
    {
        return player <= 0 || isSeenBy(player) ? Tile::overlays() : rememberedOverlays(player);
    }
    /// Under a city or a colony, a road or railroad counts only once its owner could build one.
    bool hasRoad(int player = 0) const { return overlays(player).has(core::TileFlag::Road) && isOpen(core::Job::Road); }
    bool hasRailroad(int player = 0) const
    {
        return overlays(player).has(core::TileFlag::Railroad) && isOpen(core::Job::Railroad);
    }
    bool hasMine(int player = 0) const { return overlays(player).has(core::TileFlag::Mine); }
    bool hasIrrigation(int player = 0) const { return overlays(player).has(core::TileFlag::Irrigation); }
    bool hasFortress(int player = 0) const { return overlays(player).has(core::TileFlag::Fortress); }
    bool hasGoodyHut(int player = 0) const { return overlays(player).has(core::TileFlag::GoodyHut); }
    bool hasPollution(int player = 0) const { return overlays(player).has(core::TileFlag::Pollution); }
    bool hasBarbarianCamp(int player = 0) const { return overlays(player).has(core::TileFlag::BarbarianCamp); }
    bool hasOverlay(core::Overlay kind) const;
    /// No unit, city or colony is here, nor a camp that the player knows of: a quick test before `occupantAt`.
    bool looksEmptyTo(int player) const
    {
        return !hasUnits() && !hasCity() && !hasColony() && !hasBarbarianCamp(player);
    }

    // Questions that need the game. -1 is none.

    /// The city from which the player's road network through the tile was traced.
    int tradeNetworkId(int player) const;
    void setTradeNetworkId(int player, int cityId);

    int cityOwner() const;
    int colonyOwner() const;
    /// The tile's good, if the player knows the technology that reveals it.
    int getVisibleResource(int player) const;
    /// A road outside the territory of the player's enemies.
    bool hasUsableRoad(int player) const;
    /// Whether the city here is the one that the player has made its target on this continent.
    bool holdsContinentCity(int player) const;
    core::TerrainType clearedTerrain() const;
    core::TerrainType warmedTerrain() const;

    // Changes. The city that works the tile recomputes its yields.

    /// A new road joins trade networks; pollution drives the worker off the tile.
    void setFlags(core::TileFlags mask);
    /// A lost road may split a trade network; cities around cleared pollution rearrange their workers.
    void clearFlags(core::TileFlags mask);
    /// As `core::Tile` does it, without the effects of `setFlags` and `clearFlags`.
    void setOverlay(core::Overlay kind);
    /// Removing the river of a flood plain also changes its terrain, with the effects of `setTerrainType`.
    void clearOverlay(core::Overlay kind);
    /// Leaves `Map::goodTileCounts` to the caller.
    void setResource(int good);
    /// Also renews the lines of sight around, but not the art; see `World::setTileTerrain`.
    void setTerrainType(core::TerrainType terrain);
    /// Lets the city that works the tile, if any, recompute its yields.
    void refreshWorkingCity();

private:
    bool isOpen(core::Job job) const { return (!hasCity() && !hasColony()) || holderCanBuild(job); }
    bool holderCanBuild(core::Job job) const;
    GameState& state() const;

    std::int16_t m_x;
    std::int16_t m_y;
    World* m_world;
};

} // namespace rules
