// The world in a saved game.

#include "core/map/map_fields.h"
#include "core/scenario/validation.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/world/colony.h"
#include "rules/world/world.h"

#include <algorithm>
#include <array>

namespace rules {
namespace {

// Accepts -1 and the ids from 0 to kMaxCities - 1; one value outside that range, for one player,
// fails the whole world. Only the range is tested, not whether a city with that id exists.
bool hasValidNetworkIds(const World& world)
{
    for (int player = 0; player < core::kPlayerSlots; ++player) {
        if (!std::ranges::all_of(world.tradeNetworkIds(player), [](int id) { return id >= -1 && id < kMaxCities; }))
            return false;
    }
    return true;
}

} // namespace

void World::serialize(core::Archive& archive)
{
    // Saving writes the current count. Loading overwrites it with the stored one, which is needed
    // before the continent records themselves turn up behind the tiles.
    auto storedContinentCount = static_cast<std::uint16_t>(continentCount());
    archive.chunk("wrld", [&] { archive(storedContinentCount); });
    archive.chunk("wrld", [&] { core::serializeHeader(archive, *this); });
    archive.chunk("wrld", [&] { core::serializeCharacteristics(archive, characteristics); });
    if (archive.reading()) {
        if (!archive.require(hasValidSize(), "no map has that size"))
            return;
        // Copied before reset(), because the wrap flags are put back from this copy afterwards.
        const core::MapHeader stored = header();
        reset();
        wrapFlags = stored.wrapFlags;
        // The CONT loop below reads one record for each element already in the list, so the list
        // must have its stored length by then.
        continents.assign(storedContinentCount, {});
    }

    for (int index = 0; index < tileCount(); ++index)
        serializeTile(archive, index);
    if (archive.reading())
        ++m_continentNumbering;
    for (core::Continent& continent : continents)
        archive.chunk("CONT", [&] { archive(continent.isLand, continent.size); });
    archive.elements(goodTileCounts, m_state.scenario.goodCount());

    // These checks look at tiles and continents together, so they wait until everything is in, and
    // are skipped if the archive has already failed.
    if (archive.reading() && archive.ok()) {
        const std::string problem = core::findProblemInSettledMap(*this, m_state.scenario);
        archive.require(problem.empty(), problem);
        archive.require(hasValidNetworkIds(*this), "a tile is on the road network of no city");
    }
}

void World::serializeTile(core::Archive& archive, int index)
{
    GameTile& tile = tileAtIndex(index);
    core::TileData& data = tile.data();
    // Saving writes -1 here; loading reads the stored value into this local and drops it, which
    // keeps the later fields in place.
    std::int32_t noUnits = -1; // Units link themselves to their tiles as they are loaded.
    archive.chunk("Tile", [&] {
        archive(data.riverFlags, data.owner);
        archive.pad(2);
        archive(data.resource, noUnits, data.terrainArt, data.flags);
        archive(data.campName, data.cityId, data.colonyId, data.continentId);
    });

    // The file lists with each tile what the world keeps for it player by player, a whole map apart.
    const auto stride = static_cast<std::size_t>(tileCount());
    // With 100 tiles, tile 7 is entry 7 for player 0 and entry 207 for player 2.
    std::int16_t* const networkIdsHere = &m_tradeNetworkIds[index];
    std::uint8_t* const memoriesHere = &m_rememberedOverlays[index];
    std::array<std::int16_t, core::kPlayerSlots> networkIds{};
    std::array<std::uint8_t, core::kPlayerSlots> rememberedOverlays{};
    for (std::size_t player = 0; player < core::kPlayerSlots; ++player) {
        networkIds[player] = networkIdsHere[player * stride];
        rememberedOverlays[player] = memoriesHere[player * stride];
    }
    archive.chunk("Tile", [&] {
        archive(tile.explored, tile.unitSight, tile.colonySight, tile.territorySight, tile.sightMask);
        archive(tile.workedBy, networkIds, rememberedOverlays);
    });
    // Saving ends here. Loading has so far filled only the local arrays, and the loop below
    // spreads them back over the maps.
    if (!archive.reading())
        return;
    for (std::size_t player = 0; player < core::kPlayerSlots; ++player) {
        networkIdsHere[player * stride] = networkIds[player];
        memoriesHere[player * stride] = rememberedOverlays[player];
    }
}

// Checks the links in both directions: what a tile names must exist and stand there, and each city
// or colony must be named by its own tile. A city named by two tiles fails, since its position
// matches only one.
bool World::hasValidReferences() const
{
    for (const GameTile& tile : tiles()) {
        const City* city = m_state.cities.objectAt(tile.cityId());
        const Colony* colony = m_state.colonies.objectAt(tile.colonyId());
        const City* worker = m_state.cities.objectAt(tile.workedBy);
        if (tile.hasCity() && (!city || city->pos() != tile.pos()))
            return false;
        if (tile.hasColony() && (!colony || colony->pos != tile.pos()))
            return false;
        if (tile.workedBy != -1 && (!worker || neighbourIndex(worker->pos(), tile.pos(), core::kWorkArea) == -1))
            return false;
    }
    for (const City& city : m_state.cities) {
        // isTile() comes first, so that tileAt() is asked only about positions on the map. Two
        // cities on one tile fail too, as the tile holds a single city id.
        if (!isTile(city.pos()) || tileAt(city.pos()).cityId() != city.id)
            return false;
    }
    for (const Colony& colony : m_state.colonies) {
        if (!isTile(colony.pos) || tileAt(colony.pos).colonyId() != colony.id)
            return false;
    }
    return true;
}

} // namespace rules
