#pragma once

#include "core/io/data_io.h"
#include "core/map/map.h"
#include "core/map/player_set.h"
#include "rules/world/game_tile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace rules {

class City;
class GameState;

/// The water beside a land tile.
struct AdjacentWater {
    bool found = false; ///< Whether any neighbour is water, be it blocked or not.
    int direction = 0;  ///< Towards the largest body of water that is not blocked; 0 for none.
    int waterBody = -1; ///< That body's continent id.
};

/// One bit for each tile of a map, by the tile's index.
struct TileBits {
    std::span<const std::uint64_t> words;

    bool has(int index) const { return (words[static_cast<std::size_t>(index) / 64] >> (index % 64) & 1U) != 0; }
};

/// The map of the running game, with territory, yields and lines of sight. Geometry, spirals and distances are
/// those of `core::MapGrid`; questions about the cities and units on tiles are in `map_queries.h`.
class World : public core::Map, public core::DataIO {
public:
    explicit World(GameState& state) : m_state(state) {}
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    GameTile& tileAtIndex(int index) { return m_gameTiles[index]; }
    const GameTile& tileAtIndex(int index) const { return m_gameTiles[index]; }
    GameTile& tileAt(core::TilePos pos) { return tileAtIndex(indexOf(pos)); }
    const GameTile& tileAt(core::TilePos pos) const { return tileAtIndex(indexOf(pos)); }
    /// All tiles in index order; each knows its `pos`.
    std::span<GameTile> tiles() { return m_gameTiles; }
    std::span<const GameTile> tiles() const { return m_gameTiles; }
    /// The index of one of this world's tiles.
    int indexOfTile(const GameTile& tile) const { return static_cast<int>(&tile - m_gameTiles.data()); }
    /// For each tile by index, the city from which the player's road network through it was traced; -1 for none.
    std::span<std::int16_t> tradeNetworkIds(int player) { return ofPlayer(std::span(m_tradeNetworkIds), player); }
    std::span<const std::int16_t> tradeNetworkIds(int player) const
    {
        return ofPlayer(std::span(m_tradeNetworkIds), player);
    }
    /// For each tile by index, the overlays that the player saw on it last, as the low byte of the flag word.
    std::span<std::uint8_t> rememberedOverlays(int player) { return ofPlayer(std::span(m_rememberedOverlays), player); }
    std::span<const std::uint8_t> rememberedOverlays(int player) const
    {
        return ofPlayer(std::span(m_rememberedOverlays), player);
    }
    /// Calls `visit(index)`, in index order, for each tile that the player may not know as it is: at least every tile
    /// that it has not explored or remembers otherwise than it is, whether it sees the tile now or not. A tile found
    /// known as it is is left out from then on, until its overlays change.
    template <typename Visit>
    void forEachStaleTile(int player, Visit visit);
    /// Whether the tile is in the set of the player that `forEachStaleTile` reads. Inline, since passes over many
    /// tiles ask it to leave most of them unread.
    bool mayBeStale(int player, int index) const
    {
        const std::uint64_t word = m_staleTiles[static_cast<std::size_t>(player) * staleWordsPerPlayer() + index / 64];
        return (word >> (index % 64) & 1U) != 0;
    }
    /// The indexes, ascending, of the tiles that carry a resource. Valid until a resource changes.
    std::span<const int> resourceTiles() const;
    /// Changes whenever the tiles' continent ids may have changed, for those who keep an id.
    std::uint32_t continentNumbering() const { return m_continentNumbering; }
    /// The indexes, ascending, of the tiles of a continent; none for -1. Listed with the chokepoints, and so valid
    /// until the continents or the chokepoints change.
    std::span<const int> continentTiles(int id) const;
    /// The same for the chokepoints of a continent.
    std::span<const int> chokepointTiles(int id) const;
    /// The cities on the continent, in the order of their ids; none for an id that is not a continent's. Valid until a
    /// city is founded or destroyed, or the continents are numbered anew.
    std::span<const City* const> citiesOn(int continent) const;
    /// Whether a coast tile of the body of water lies among the first `count` spiral entries around each tile, the tile
    /// itself left out. Kept for each body and count asked about until the terrain or the continents change.
    TileBits tilesNearCoast(int body, int count) const;
    /// Whether each of those kept is what it would be if made anew.
    bool areCoastBandsSound() const;
    /// The indexes, ascending, of the tiles that are the player's territory. Valid until any territory changes.
    std::span<const int> territoryTiles(int player) const;
    /// The indexes, ascending, of the tiles with a barbarian camp. Valid until a camp comes or goes.
    std::span<const int> campTiles() const;
    /// The indexes, ascending, of the tiles with a road, whether or not it counts there (see `GameTile::hasRoad`).
    /// Valid until a road comes or goes.
    std::span<const int> roadTiles() const;

    /// Where the first `count` spiral entries around the tile all lie on the map, none across a seam: for each entry,
    /// what to add to the tile's index for that of the entry's tile. Else none.
    std::optional<std::span<const int>> spiralSteps(core::TilePos centre, int count) const
    {
        count = std::min(count, core::kSpiralSize);
        int rings = 0;
        while (core::spiralCount[rings] < count)
            ++rings;
        // A ring reaches two columns and two rows farther than the one inside it.
        const int reach = 2 * rings;
        if (centre.x < reach || centre.x >= width - reach || centre.y < reach || centre.y >= height - reach)
            return std::nullopt;
        return std::span<const int>(m_spiralSteps[centre.y & 1]).first(count);
    }

    // Making the world

    /// An ocean of the present `width` and `height`, with a trade network to match.
    void reset();
    /// Generates a random world after `reset`. The caller chooses the seed, for instance from the clock.
    void generate(std::uint32_t seed);
    /// Takes over a scenario's map and makes it ready for play.
    void finishLoadedMap(const core::Map& map);
    /// Gives every camp that came with the map its name and its barbarians.
    void populateBarbarianCamps();
    /// Flags the tiles whose loss would cut a landmass or a body of water into two large parts.
    void markChokepoints();
    void computeSightMask(core::TilePos pos);
    void computeSightMasks();

    // Saved games

    /// Reading needs the rules loaded, and also initialises the trade network. It checks everything but the ids of
    /// cities and colonies, which are left to `hasValidReferences`.
    void serialize(core::Archive& archive) override;
    /// Whether tiles, cities and colonies agree about each other, once all are loaded.
    bool hasValidReferences() const;

    // Sites

    core::SiteCheck checkColonySite(core::TilePos pos, int player) const;
    bool checkResourceSite(core::TilePos pos, int good) const;

    // Territory

    /// Gives every tile to the player whose borders reach it. May recurse, since borders open goody huts.
    void recomputeTerritory();
    /// With all that follows: sight, the replay, and the end of a colony, camp or hut on the tile.
    void setTileOwner(core::TilePos pos, int owner);
    const City& strongerClaim(const City& a, const City& b) const;
    /// The owner of the city on the tile, else of the strongest one beside it, else 0.
    int territoryClaimant(core::TilePos pos) const;
    /// The player who gets an unclaimed tile because it lies between two of that player's tiles, else 0.
    /// With a direction, answers as if the neighbour there belonged to `player`.
    int cornerClaim(core::TilePos pos, int direction = 0, int player = 0) const;
    /// Whether no tile that the last update of the territory left unsettled could now be claimed from its corners,
    /// as the next update takes for granted of those whose corners have not changed since.
    bool quietCornersHold() const;
    /// Whether the tile or a neighbour is the player's territory.
    bool ownsTileNear(core::TilePos pos, int player) const;

    // Changes of the ground

    /// Also mends the art and, with it, possibly the neighbours' terrain and the continents' ids.
    void setTileTerrain(core::TerrainType terrain, core::TilePos pos);
    /// Removes the tile's good. A strategic one turns up somewhere else.
    void depleteResource(core::TilePos pos, bool notify);

    // What a tile would yield to a player if it were of `terrain`. `assumeImproved` counts irrigation, mine, road and
    // railroad as present; `city`, which may be null, is the one whose improvements and wonders count.

    int tileFood(core::TilePos pos, core::TerrainType terrain, int player, bool assumeImproved, const City* city) const;
    int tileShields(core::TilePos pos, core::TerrainType terrain, int player, bool assumeImproved,
                    const City* city) const;
    int tileCommerce(core::TilePos pos, core::TerrainType terrain, int player, bool assumeImproved,
                     const City* city) const;

    // Units nearby

    /// How far the counts of units around a tile reach, as a number of spiral entries: three rings.
    static constexpr int kCrowdRings = 3;
    static constexpr int kCrowdReach = core::spiralCount[kCrowdRings];
    /// The players of whom a unit stands on the tile or within `kCrowdReach` of it. A player who is not in it has no
    /// unit there for a search of that neighbourhood to find.
    core::PlayerSet ownersNear(core::TilePos pos) const { return m_ownersNear[static_cast<std::size_t>(indexOf(pos))]; }
    /// Counts a unit in or out of the neighbourhoods of a tile, as it is linked to the tile or unlinked from it.
    void countUnitNear(core::TilePos pos, int owner, int change);
    /// The count for each player and then tile, as `countUnitNear` keeps it.
    std::span<const int> unitsNear() const { return m_unitsNear; }
    /// The players with a unit on a tile of the continent; none for an id that is not a continent's.
    core::PlayerSet ownersOn(int continent) const;
    /// Counts a unit in or out of the continent of its tile, as it is linked to the tile or unlinked from it.
    void countUnitOn(const GameTile& tile, int owner, int change);
    /// The count for each continent and then player, as `countUnitOn` keeps it.
    std::span<const int> unitsOnContinents() const;
    /// How many of the player's units linked to a tile within `kCrowdReach` of this one see it, as `Unit::seesTile`
    /// tells; the units count themselves in and out as they are linked and as what they see changes.
    int unitSightCount(int player, core::TilePos pos) const
    {
        return m_unitSights[static_cast<std::size_t>(player) * tileCount() + indexOf(pos)];
    }
    void countUnitSight(int player, core::TilePos pos, int change)
    {
        std::uint16_t& count = m_unitSights[static_cast<std::size_t>(player) * tileCount() + indexOf(pos)];
        count = static_cast<std::uint16_t>(count + change);
    }
    /// The counts of the player's units that see each tile, by tile index.
    std::span<const std::uint16_t> unitSightCounts(int player) const
    {
        return ofPlayer(std::span(m_unitSights), player);
    }

    // Water

    /// Fresh water or an irrigated neighbour; with `throughCities`, also a neighbouring city that has either.
    bool hasIrrigationSource(core::TilePos pos, bool throughCities) const;
    /// Water that holds units of others than `player` is blocked; for player -1 none is.
    AdjacentWater findAdjacentWater(core::TilePos pos, int player = -1) const;

private:
    friend class GameTile;

    std::vector<core::Tile*> newTiles(int count) override;
    void tileChanged(core::TilePos pos) override;
    void continentsChanged(const std::vector<int>& formerIds) override;
    int colonyOwnerAt(core::TilePos pos) const override { return tileAt(pos).colonyOwner(); }

    /// One player's part of an array that holds each player's value for every tile, player by player.
    template <typename T>
    std::span<T> ofPlayer(std::span<T> values, int player) const
    {
        return values.subspan(static_cast<std::size_t>(player) * tileCount(), tileCount());
    }
    /// One player's part of `m_staleTiles`.
    std::span<std::uint64_t> staleTileWords(int player)
    {
        return std::span(m_staleTiles)
            .subspan(static_cast<std::size_t>(player) * staleWordsPerPlayer(), staleWordsPerPlayer());
    }
    std::size_t staleWordsPerPlayer() const { return (static_cast<std::size_t>(tileCount()) + 63) / 64; }
    /// The tile may now look to every player otherwise than it remembers it, and a camp may have come or gone.
    void overlaysChanged(const GameTile& tile, core::TileFlags before);
    /// The continents' chokepoints are listed again, with their tiles, when next asked for.
    void chokepointsChanged() { m_continentTiles.clear(); }
    /// The two chunks of a tile in a saved game.
    void serializeTile(core::Archive& archive, int index);
    int siteValue(core::TilePos pos) const;
    void showProgress() const;
    void collectStartLocations();
    void prepareForPlay();
    /// Lists the tiles of each continent, and its chokepoints, unless they are listed already.
    void listContinentTiles() const;
    /// Moves a tile from one owner's list of territory to another's, keeping both in order.
    void moveTerritoryTile(int index, int oldOwner, int owner);

    GameState& m_state;
    std::vector<GameTile> m_gameTiles;
    // What each tile holds for every player, apart from the tiles so that they stay small: by player, then tile.
    std::vector<std::int16_t> m_tradeNetworkIds;
    std::vector<std::uint8_t> m_rememberedOverlays;
    /// By player, then tile, one bit a tile: the tiles that `forEachStaleTile` visits.
    std::vector<std::uint64_t> m_staleTiles;
    mutable std::optional<std::vector<int>> m_resourceTiles;
    mutable std::optional<std::vector<int>> m_campTiles;
    mutable std::optional<std::vector<int>> m_roadTiles;    ///< Kept up to date once listed.
    mutable std::vector<std::vector<int>> m_continentTiles; ///< Empty until it is asked for.
    mutable std::vector<std::vector<int>> m_chokepoints;    ///< By continent, listed with its tiles.
    mutable std::vector<std::vector<int>> m_territoryTiles; ///< By owner; kept up to date once listed.
    mutable bool m_unownedTilesListed = false;              ///< Whether the list of nobody's tiles is up to date.
    std::vector<int> m_unitsNear;                           ///< By owner, then tile.
    std::vector<core::PlayerSet> m_ownersNear;              ///< By tile: the owners whose count there is not 0.
    std::vector<std::uint16_t> m_unitSights;                ///< By player, then tile: `unitSightCount`.
    /// By continent, then player: the units on its tiles. Counted from the tiles' units when first asked for under
    /// the present continent ids, and kept up to date from then on.
    mutable std::vector<int> m_unitsOnContinent;
    mutable std::vector<core::PlayerSet> m_ownersOnContinent; ///< By continent: the owners whose count is not 0.
    mutable std::uint32_t m_unitsOnContinentNumbering = 0;    ///< The numbering they were counted under; 0 for none.
    /// What `tilesNearCoast` keeps, under the numbering of the continents and the changes of terrain that it was made
    /// at.
    struct CoastBand {
        int body;
        int count;
        std::vector<std::uint64_t> bits;
    };
    mutable std::vector<CoastBand> m_coastBands;
    mutable std::uint32_t m_coastBandsNumbering = 0;
    mutable std::uint64_t m_coastBandsTerrain = 0;
    std::uint64_t m_terrainChanges = 0;
    /// By continent, as `citiesOn` lists them, under the numbering and the cities' changes that they were listed at.
    mutable std::vector<std::vector<const City*>> m_citiesOnContinent;
    mutable std::uint32_t m_citiesOnContinentNumbering = 0;
    mutable std::uint64_t m_citiesOnContinentChanges = 0;
    std::uint32_t m_continentNumbering = 1;
    /// One bit a tile: those that the last update of the territory left unsettled, with no claim from their corners;
    /// empty when not known, as after a change of owner outside an update.
    std::vector<std::uint64_t> m_quietCorners;
    bool m_updatingTerritory = false;
    /// For a tile in an even and in an odd row, the steps in index from the tile to each spiral entry around it.
    std::array<std::array<int, core::kSpiralSize>, 2> m_spiralSteps{};
};

// What a tile holds for each player, kept by the world

inline core::TileFlags GameTile::rememberedOverlays(int player) const
{
    return core::TileFlags::fromBits(m_world->rememberedOverlays(player)[m_world->indexOfTile(*this)]);
}

inline void GameTile::rememberOverlays(int player)
{
    m_world->rememberedOverlays(player)[m_world->indexOfTile(*this)] = static_cast<std::uint8_t>(overlays().bits());
}

template <typename Visit>
void World::forEachStaleTile(int player, Visit visit)
{
    const std::span<std::uint64_t> words = staleTileWords(player);
    const std::span<const std::uint8_t> memories = rememberedOverlays(player);
    for (std::size_t word = 0; word < words.size(); ++word) {
        for (std::uint64_t bits = words[word]; bits != 0; bits &= bits - 1) {
            const int bit = std::countr_zero(bits);
            const int index = static_cast<int>(word * 64) + bit;
            const GameTile& tile = m_gameTiles[index];
            // Nothing but a change of its overlays makes a tile so known stale again.
            if (tile.isExploredBy(player) && memories[index] == tile.overlays().bits())
                words[word] &= ~(std::uint64_t{1} << bit);
            else
                visit(index);
        }
    }
}

inline int GameTile::tradeNetworkId(int player) const
{
    return m_world->tradeNetworkIds(player)[m_world->indexOfTile(*this)];
}

inline void GameTile::setTradeNetworkId(int player, int cityId)
{
    m_world->tradeNetworkIds(player)[m_world->indexOfTile(*this)] = static_cast<std::int16_t>(cityId);
}

} // namespace rules
