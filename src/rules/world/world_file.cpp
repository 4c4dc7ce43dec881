// The world in a saved game.

#include "core/map/map_fields.h"
#include "core/scenario/validation.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/world/colony.h"
#include "rules/world/world.h"

#include <algorithm>

namespace rules {
namespace {

void serializeTile(core::Archive& archive, GameTile& tile)
{
    core::TileData& data = tile.data();
    std::int32_t noUnits = -1; // Units link themselves to their tiles as they are loaded.
    archive.chunk("Tile", [&] {
        archive(data.riverFlags, data.owner);
        archive.pad(2);
        archive(data.resource, noUnits, data.terrainArt, data.flags);
        archive(data.campName, data.cityId, data.colonyId, data.continentId);
    });
    archive.chunk("Tile", [&] {
        archive(tile.explored, tile.unitSight, tile.colonySight, tile.territorySight, tile.sightMask);
        archive(tile.workedBy, tile.tradeNetworkIds, tile.rememberedOverlays);
    });
}

bool hasValidNetworkIds(const GameTile& tile)
{
    return std::all_of(tile.tradeNetworkIds.begin(), tile.tradeNetworkIds.end(),
                       [](int id) { return id >= -1 && id < kMaxCities; });
}

} // namespace

void World::serialize(core::Archive& archive)
{
    auto storedContinentCount = static_cast<std::uint16_t>(continentCount());
    archive.chunk("wrld", [&] { archive(storedContinentCount); });
    archive.chunk("wrld", [&] { core::serializeHeader(archive, *this); });
    archive.chunk("wrld", [&] { core::serializeCharacteristics(archive, characteristics); });
    if (archive.reading()) {
        if (!archive.require(hasValidSize(), "no map has that size"))
            return;
        const core::MapHeader stored = header();
        reset();
        wrapFlags = stored.wrapFlags;
        continents.assign(storedContinentCount, {});
    }

    for (GameTile& tile : tiles())
        serializeTile(archive, tile);
    for (core::Continent& continent : continents)
        archive.chunk("CONT", [&] { archive(continent.isLand, continent.size); });
    archive.elements(goodTileCounts, m_state.scenario.goodCount());

    if (archive.reading() && archive.ok()) {
        const std::string problem = core::findProblemInSettledMap(*this, m_state.scenario);
        archive.require(problem.empty(), problem);
        archive.require(std::all_of(m_gameTiles.begin(), m_gameTiles.end(), hasValidNetworkIds),
                        "a tile is on the road network of no city");
    }
}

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
        if (!isTile(city.pos()) || tileAt(city.pos()).cityId() != city.m_iId)
            return false;
    }
    for (const Colony& colony : m_state.colonies) {
        if (!isTile(colony.pos) || tileAt(colony.pos).colonyId() != colony.id)
            return false;
    }
    return true;
}

} // namespace rules
